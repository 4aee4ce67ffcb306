#pragma once

namespace eng {

// The frame clock. Scaled time stands still while timeScale is 0.
struct Time {
  float deltaTime = 0;          // scaled seconds of this frame
  float unscaledDeltaTime = 0;  // real seconds of this frame
  float timeScale = 1;
  double time = 0;          // scaled seconds since start
  double unscaledTime = 0;  // real seconds since start
  long long frameCount = 0;
};

}  // namespace eng
