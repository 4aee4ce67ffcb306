#pragma once
#include <glm/vec2.hpp>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace eng {

// Keyboard and pointer state of the current frame, fed by the window or the driver.
class Input {
 public:
  // Keys are named as the driver names them: "space", "escape", "a".."z", "0".."9", "f11",
  // "left", "right", "up", "down", "shift" (either one). Mouse buttons other than
  // the primary one, which is the pointer, are keys too: "mouseright", "mousemiddle".
  void KeyDown(const std::string& key);
  void KeyUp(const std::string& key);
  bool GetKey(const std::string& key) const { return held_.count(key) > 0; }
  bool GetKeyDown(const std::string& key) const { return pressed_.count(key) > 0; }
  bool GetKeyUp(const std::string& key) const { return released_.count(key) > 0; }
  bool AnyKeyDown() const { return !pressed_.empty(); }
  // A press taken by the interface (a gamepad's A on a focused control) is
  // no longer a press for the game this frame.
  void Consume(const std::string& key) { pressed_.erase(key); }

  // Pointer in screen pixels, origin top left.
  glm::vec2 pointer{0, 0};
  bool pointerHeld = false;
  // Movement of the pointer and the scroll wheel during this frame.
  glm::vec2 pointerDelta{0, 0};
  float scroll = 0;  // wheel notches, positive away from the user

  // Named axes of this frame: "Mouse X" and "Mouse Y" (pointer movement, one
  // unit per ten pixels, y up), "Mouse ScrollWheel" (a tenth per notch), and
  // the axes a front end holds (SetAxis: a gamepad's "Pad LeftX",
  // "Pad LeftY", "Pad RightX", "Pad RightY", -1..1, y up). 0 for any other.
  float GetAxis(std::string_view name) const;
  void SetAxis(const std::string& name, float value) { axes_[name] = value; }

  // Called by the engine at the end of every frame.
  void EndFrame();

 private:
  std::set<std::string> held_, pressed_, released_;
  std::map<std::string, float, std::less<>> axes_;  // held until changed
};

}  // namespace eng
