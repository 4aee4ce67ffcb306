/*
 * Turns controller state into keys and axes by polling: Pump refreshes SDL, has Plug bring the
 * open handles up to date, then compares the names held now with held_ and passes on the
 * differences. The two tables tie SDL's codes to the names that Pump and the virtual pad's setters
 * use. The virtual pad is a device like the others to SDL, so what is set on it reaches the engine
 * through a later Pump.
 */
#include "engine/sdl/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

namespace eng {

namespace {

struct ButtonName {
  SDL_GameControllerButton button;
  const char* name;   // without "pad_"
  const char* alias;  // the keyboard's key for the same deed, or null
};
constexpr ButtonName kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "a", "space"},
    {SDL_CONTROLLER_BUTTON_B, "b", "escape"},
    {SDL_CONTROLLER_BUTTON_X, "x", "e"},
    {SDL_CONTROLLER_BUTTON_Y, "y", nullptr},
    {SDL_CONTROLLER_BUTTON_BACK, "back", "escape"},
    {SDL_CONTROLLER_BUTTON_START, "start", nullptr},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "lb", nullptr},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rb", "f"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "ls", nullptr},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "rs", nullptr},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "up", nullptr},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down", nullptr},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left", nullptr},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right", nullptr},
};

struct AxisName {
  SDL_GameControllerAxis axis;
  const char* name;   // the driver's
  const char* input;  // Input's
  // Used in both directions: Pump multiplies what SDL reports by it, SetVirtualAxis what it is
  // given, so up is positive outside SDL.
  float sign;         // SDL's y grows downwards
};
constexpr AxisName kAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, "leftx", "Pad LeftX", 1},
    {SDL_CONTROLLER_AXIS_LEFTY, "lefty", "Pad LeftY", -1},
    {SDL_CONTROLLER_AXIS_RIGHTX, "rightx", "Pad RightX", 1},
    {SDL_CONTROLLER_AXIS_RIGHTY, "righty", "Pad RightY", -1},
};

// A share of the full throw. Beyond it the value passes unscaled, so a stick jumps from 0 to about
// 0.15: raw 4915 reads 0, raw 4916 does not.
constexpr float kDeadZone = 0.15f;

const ButtonName* Button(std::string_view name) {
  for (const auto& b : kButtons)
    if (name == b.name) return &b;
  return nullptr;
}

const AxisName* Axis(std::string_view name) {
  for (const auto& a : kAxes)
    if (name == a.name) return &a;
  return nullptr;
}

}  // namespace

bool Gamepads::KnownButton(std::string_view name) { return Button(name) != nullptr; }
bool Gamepads::KnownAxis(std::string_view name) { return Axis(name) != nullptr; }

std::unique_ptr<Gamepads> Gamepads::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    *error = std::string("gamepads: ") + SDL_GetError();
    return nullptr;
  }
  return std::unique_ptr<Gamepads>(new Gamepads);
}

Gamepads::~Gamepads() {
  // The handles are closed while the subsystem still runs; shutting it down comes last.
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  std::string ignored;
  DetachVirtual(&ignored);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Controllers that went away are closed; new ones opened.
void Gamepads::Plug() {
  // Closing within the test is sound because erase_if asks once for each element, so no pad is
  // closed twice.
  std::erase_if(pads_, [](SDL_GameController* pad) {
    if (SDL_GameControllerGetAttached(pad)) return false;
    SDL_GameControllerClose(pad);
    return true;
  });
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    // Matching by instance id keeps a pad that is already open from being opened again on every
    // Pump.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
    bool open = std::any_of(pads_.begin(), pads_.end(), [id](SDL_GameController* pad) {
      return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id;
    });
    if (!open)
      if (SDL_GameController* pad = SDL_GameControllerOpen(i)) pads_.push_back(pad);
  }
}

void Gamepads::Pump(Engine& engine) {
  SDL_GameControllerUpdate();
  Plug();
  // One set for all pads merges shared names: with B and Back both down, "escape" is in it once
  // and goes up only when both are let go.
  std::set<std::string> held;
  for (SDL_GameController* pad : pads_)
    for (const auto& b : kButtons)
      if (SDL_GameControllerGetButton(pad, b.button)) {
        held.insert(std::string("pad_") + b.name);
        if (b.alias) held.insert(b.alias);
      }
  // A press of A that begins while the d-pad's focus shows presses the
  // chosen control only: no jump, also once the screen it pressed is gone.
  bool aDown = held.count("pad_a") > 0;
  // The focus is looked at only in the Pump where A goes down; the answer then holds until A is
  // released.
  if (aDown && !aHeld_) {
    auto* events = engine.system<EventSystem>();
    aPressesFocus_ = events && events->focused();
  }
  aHeld_ = aDown;
  // Only "space" is taken out; "pad_a" is still sent.
  if (aDown && aPressesFocus_) held.erase(Button("a")->alias);
  Input& input = engine.input();
  // Only differences are sent: a button held through ten Pumps gives one KeyDown and, once let go,
  // one KeyUp.
  for (const std::string& key : held_)
    if (!held.count(key)) input.KeyUp(key);
  for (const std::string& key : held)
    if (!held_.count(key)) input.KeyDown(key);
  held_ = std::move(held);
  for (const auto& a : kAxes) {
    float value = 0;
    for (SDL_GameController* pad : pads_) {
      // SDL's range reaches -32768, which would give slightly less than -1 without the clamp.
      float v = std::clamp(float(SDL_GameControllerGetAxis(pad, a.axis)) / 32767.0f, -1.0f, 1.0f) * a.sign;
      // Strictly greater, so on a tie the pad opened earlier wins.
      if (std::abs(v) > std::abs(value)) value = v;
    }
    input.SetAxis(a.input, std::abs(value) < kDeadZone ? 0 : value);
  }
}

// The raw button of the virtual joystick that the controller mapping reads
// as `button`. SDL's mapping for a virtual joystick follows the button's
// number, but a build with a default mapping (the browser's "Standard
// Gamepad") puts Back, Start and the rest elsewhere.
int Gamepads::RawButton(int button) const {
  SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForButton(virtualPad_, SDL_GameControllerButton(button));
  // Where the mapping ties the button to something else or to nothing, its own number is used, as
  // the virtual joystick has a raw button for each.
  return bind.bindType == SDL_CONTROLLER_BINDTYPE_BUTTON ? bind.value.button : button;
}

int Gamepads::RawAxis(int axis) const {
  SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForAxis(virtualPad_, SDL_GameControllerAxis(axis));
  return bind.bindType == SDL_CONTROLLER_BINDTYPE_AXIS ? bind.value.axis : axis;
}

bool Gamepads::AttachVirtual(std::string* error) {
  // Attaching again succeeds and keeps the pad already there.
  if (virtual_) return true;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Virtual gamepad";
  int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index >= 0) {
    virtual_ = SDL_JoystickOpen(index);
    virtualPad_ = SDL_GameControllerOpen(index);
  }
  if (!virtual_ || !virtualPad_) {
    *error = std::string("pad attach: ") + SDL_GetError();
    // The error text is taken before this cleaning up, whose own SDL calls could replace it.
    if (virtualPad_) SDL_GameControllerClose(virtualPad_);
    if (virtual_) SDL_JoystickClose(virtual_);
    virtual_ = nullptr;
    virtualPad_ = nullptr;
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    return false;
  }
  return true;
}

bool Gamepads::DetachVirtual(std::string* error) {
  if (!virtual_) return true;
  // The device index moves as others come and go: find ours by its id.
  SDL_JoystickID id = SDL_JoystickInstanceID(virtual_);
  // The id had to be read first: the handle cannot be asked once it is closed.
  SDL_GameControllerClose(virtualPad_);
  SDL_JoystickClose(virtual_);
  virtual_ = nullptr;
  virtualPad_ = nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) {
      if (SDL_JoystickDetachVirtual(i) != 0) {
        *error = std::string("pad detach: ") + SDL_GetError();
        return false;
      }
      return true;
    }
  // No device has the id any more, so it counts as detached.
  return true;
}

bool Gamepads::SetVirtualButton(std::string_view name, bool down) {
  const ButtonName* b = Button(name);
  // The tests come before RawButton, which asks virtualPad_: that handle is set exactly while
  // virtual_ is.
  return b && virtual_ && SDL_JoystickSetVirtualButton(virtual_, RawButton(b->button), down ? 1 : 0) == 0;
}

bool Gamepads::SetVirtualAxis(std::string_view name, float value) {
  const AxisName* a = Axis(name);
  if (!a || !virtual_) return false;
  // The clamp comes before the cast to keep the number within 16 bits. Half up on "lefty", 0.5,
  // becomes -0.5 by the sign, then -16383.5, rounded to -16384.
  auto raw = Sint16(std::lround(std::clamp(value * a->sign, -1.0f, 1.0f) * 32767.0f));
  return SDL_JoystickSetVirtualAxis(virtual_, RawAxis(a->axis), raw) == 0;
}

}  // namespace eng
