#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// SDL's own handles, declared as SDL does, so that the program can hold the
// gamepads without SDL's headers.
typedef struct _SDL_GameController SDL_GameController;
typedef struct _SDL_Joystick SDL_Joystick;

namespace eng {

class Engine;

// Gamepads through SDL's game-controller API, any number, plugged in and
// out while the game runs. Each Pump looks for new and lost controllers and
// feeds what they hold into the engine's input: buttons as keys ("pad_a",
// "pad_b", "pad_x", "pad_y", "pad_back", "pad_start", "pad_lb", "pad_rb",
// "pad_ls", "pad_rs", "pad_up", "pad_down", "pad_left", "pad_right"), some
// also as the keyboard's key for the same deed (A "space" to jump, B and Back
// "escape" to go back, X "e" to search or talk, RB "f" to punch), and the
// sticks as the axes "Pad LeftX", "Pad LeftY", "Pad RightX", "Pad RightY"
// (-1..1, y up; a small dead zone reads 0). With several pads the buttons of
// all count and the stick pushed furthest wins. While the d-pad's focus
// shows (EventSystem::focused), A presses the chosen control and does not jump.
class Gamepads {
 public:
  // Null with `error` set when SDL's controller support cannot start.
  static std::unique_ptr<Gamepads> Open(std::string* error);
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  void Pump(Engine& engine);
  int connected() const { return int(pads_.size()); }

  // A virtual controller (SDL's virtual joystick), as a driver script or a
  // test plugs one in; at most one. False with `error` set on failure.
  bool AttachVirtual(std::string* error);
  bool DetachVirtual(std::string* error);
  // By the names above without "pad_" ("a", "start", "up"); false for an
  // unknown name or with no virtual pad attached.
  bool SetVirtualButton(std::string_view name, bool down);
  // "leftx", "lefty", "rightx", "righty", value -1..1 with y up.
  bool SetVirtualAxis(std::string_view name, float value);

  static bool KnownButton(std::string_view name);
  static bool KnownAxis(std::string_view name);

 private:
  Gamepads() = default;
  void Plug();
  int RawButton(int button) const;
  int RawAxis(int axis) const;
  std::vector<SDL_GameController*> pads_;
  std::set<std::string> held_;  // keys held down last Pump
  bool aHeld_ = false, aPressesFocus_ = false;  // A down; that press began on the d-pad's focus
  SDL_Joystick* virtual_ = nullptr;
  SDL_GameController* virtualPad_ = nullptr;  // the same device, for its mapping
};

}  // namespace eng
