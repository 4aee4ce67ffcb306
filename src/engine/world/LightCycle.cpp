/*
 * Blends the colours of the Light on the same object along a cosine of game time, doing nothing
 * without one.
 */
#include "engine/world/LightCycle.h"

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/world/Light.h"

namespace eng {

float LightCycle::DuskAt(double seconds) const {
  // Avoids dividing by zero and holds the day look; with period 600, 150 seconds gives 0.5.
  if (period <= 0) return 0;
  double phase = std::fmod(seconds, double(period)) / period;
  return float(0.5 - 0.5 * std::cos(phase * 2 * 3.14159265358979));
}

void LightCycle::Update() {
  Light* light = object().Get<Light>();
  if (!light) return;
  float t = DuskAt(engine().time().time);
  light->color = dayColor + (duskColor - dayColor) * t;
  light->ambient = dayAmbient + (duskAmbient - dayAmbient) * t;
}

CURBSIDE_CLASS(LightCycle);

}  // namespace eng
