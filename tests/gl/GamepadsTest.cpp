// The driver's virtual gamepad presses the controller buttons it names,
// whatever raw layout the controller mapping of the build gives it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/sdl/Gamepads.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

// A browser build maps every pad it does not know as a "Standard Gamepad":
// Back and Start on raw buttons 8 and 9, the d-pad on 12 to 15.
constexpr const char* kStandardLayout =
    ",Virtual gamepad,a:b0,b:b1,x:b2,y:b3,back:b8,start:b9,guide:b16,leftshoulder:b4,rightshoulder:b5,"
    "leftstick:b10,rightstick:b11,dpup:b12,dpdown:b13,dpleft:b14,dpright:b15,leftx:a0,lefty:a1,"
    "rightx:a2,righty:a3,lefttrigger:b6,righttrigger:b7";

TEST(VirtualGamepad, ButtonsAndSticksReachTheInputUnderEitherLayout) {
  TestEngine t;
  std::string error;
  auto pads = Gamepads::Open(&error);
  if (!pads) GTEST_SKIP() << error;
  for (bool standard : {false, true}) {
    SCOPED_TRACE(standard ? "standard layout" : "SDL's own layout");
    ASSERT_TRUE(pads->AttachVirtual(&error)) << error;
    if (standard) {
      // The mapping is taken when the pad is plugged in, and it is stored
      // without the GUID's checksum (its bytes 2 and 3).
      int index = 0;
      while (index < SDL_NumJoysticks() && !SDL_JoystickIsVirtual(index)) ++index;
      ASSERT_LT(index, SDL_NumJoysticks());
      char guid[64];
      SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
      std::fill(guid + 4, guid + 8, '0');
      ASSERT_GE(SDL_GameControllerAddMapping((std::string(guid) + kStandardLayout).c_str()), 0) << SDL_GetError();
      ASSERT_TRUE(pads->DetachVirtual(&error)) << error;
      ASSERT_TRUE(pads->AttachVirtual(&error)) << error;
    }
    for (const char* button : {"a", "back", "start", "up", "right", "rs"}) {
      SCOPED_TRACE(button);
      ASSERT_TRUE(pads->SetVirtualButton(button, true));
      pads->Pump(*t.engine);
      EXPECT_TRUE(t.engine->input().GetKey(std::string("pad_") + button));
      ASSERT_TRUE(pads->SetVirtualButton(button, false));
      pads->Pump(*t.engine);
      EXPECT_FALSE(t.engine->input().GetKey(std::string("pad_") + button));
    }
    ASSERT_TRUE(pads->SetVirtualAxis("righty", 1));
    pads->Pump(*t.engine);
    EXPECT_GT(t.engine->input().GetAxis("Pad RightY"), 0.9f);
    EXPECT_EQ(t.engine->input().GetAxis("Pad LeftX"), 0);
    ASSERT_TRUE(pads->SetVirtualAxis("righty", 0));
    ASSERT_TRUE(pads->DetachVirtual(&error)) << error;
  }
}

}  // namespace
}  // namespace eng::testutil
