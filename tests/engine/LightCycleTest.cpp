// The day-to-dusk slide of the sun's colours on the game clock.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/world/Light.h"
#include "engine/world/LightCycle.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

TEST(LightCycle, GoesFromDayToDuskAndBackOverOnePeriod) {
  TestEngine t;
  Object& sun = t.engine->CreateObject("sun");
  Light* light = sun.AddBehaviour<Light>();
  LightCycle* cycle = sun.AddBehaviour<LightCycle>();
  cycle->period = 4;
  cycle->dayColor = {1, 1, 1, 1};
  cycle->duskColor = {1, 0.5f, 0, 1};
  cycle->dayAmbient = {0.4f, 0.4f, 0.4f, 1};
  cycle->duskAmbient = {0.2f, 0.2f, 0.4f, 1};
  struct {
    double seconds;
    float dusk;
  } points[] = {{0, 0}, {1, 0.5f}, {2, 1}, {3, 0.5f}, {4, 0}, {6, 1}};
  for (auto p : points) EXPECT_NEAR(cycle->DuskAt(p.seconds), p.dusk, 1e-5) << p.seconds;
  t.Frames(20, 0.1f);  // two seconds: full dusk
  EXPECT_NEAR(light->color.g, 0.5f, 0.02f);
  EXPECT_NEAR(light->color.b, 0, 0.02f);
  EXPECT_NEAR(light->ambient.r, 0.2f, 0.01f);
  EXPECT_NEAR(light->ambient.b, 0.4f, 0.01f);
  cycle->period = 0;  // off: stays at day
  EXPECT_EQ(cycle->DuskAt(123), 0);
}

}  // namespace
}  // namespace eng::testutil
