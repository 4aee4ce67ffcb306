// The follow camera: following, the secondary-button orbit with its pitch
// limits, the zoom, and the view area's turn that the follow keeps.
#include <glm/gtc/quaternion.hpp>

#include "ControlTest.h"
#include "control/FollowPlayer.h"
#include "control/shijiao.h"

namespace {

class Camera : public ControlTest {
 protected:
  eng::Object& Rig() { return *At("CameraRig"); }
  eng::Object& View() { return *At("CameraRig/view/Main Camera"); }
  shijiao& Turner() { return *At("CameraRig/view")->Get<shijiao>(); }
  FollowPlayer& Follow() { return *Rig().Get<FollowPlayer>(); }
  glm::vec3 ViewOffset() { return View().WorldPosition() - Body().WorldPosition(); }
  // The turn from `a` to `b` about the vertical, -180 to 180 degrees.
  float Turn(glm::vec3 a, glm::vec3 b) {
    float d = glm::degrees(std::atan2(b.x, b.z) - std::atan2(a.x, a.z));
    return d > 180 ? d - 360 : d < -180 ? d + 360 : d;
  }
  // One frame with the pointer moved by `d` screen pixels.
  void Mouse(glm::vec2 d) {
    Events(e()).PointerMove(e().input().pointer + d);
    t.Frames(1);
  }
};

TEST_F(Camera, ItStartsBehindAndAboveLookingAtTheBodyAndFollowsIt) {
  glm::vec3 offset = ViewOffset();
  EXPECT_LT(offset.z, -5);
  EXPECT_GT(offset.y, 2);
  glm::vec3 toBody = glm::normalize(-offset);
  EXPECT_GT(glm::dot(View().Forward(), toBody), 0.999f);
  e().Place(Body(), {3, 0, 20});
  t.Frames(2);
  EXPECT_NEAR(glm::length(ViewOffset() - offset), 0, 1e-3);
}

TEST_F(Camera, TheSecondaryButtonOrbitsWithinThePitchLimits) {
  glm::vec3 before = ViewOffset();
  float pitch = FollowPlayer::Pitch(View().WorldRotation());
  ASSERT_GT(pitch, 15);
  ASSERT_LT(pitch, 40);
  e().input().KeyDown("mouseright");
  Mouse({60, 0});  // 6 units of "Mouse X": 30 degrees about the body's up axis
  glm::vec3 turned = ViewOffset();
  EXPECT_NEAR(Turn(before, turned), 30, 0.1);
  EXPECT_NEAR(turned.y, before.y, 1e-3);

  Mouse({0, 20});  // down: the camera climbs 10 degrees
  EXPECT_NEAR(FollowPlayer::Pitch(View().WorldRotation()), pitch + 10, 0.1);
  struct Case {
    glm::vec2 move;
    const char* what;
  };
  const Case undone[] = {{{20, 100}, "to 85 degrees"},
                         {{20, 260}, "over the top and down the other side"},
                         {{20, -100}, "up past the horizon, to about 350"}};
  for (const Case& c : undone) {
    SCOPED_TRACE(c.what);
    glm::vec3 from = ViewOffset();
    Mouse(c.move);  // only the horizontal part stays
    EXPECT_NEAR(ViewOffset().y, from.y, 1e-3);
    EXPECT_NEAR(Turn(from, ViewOffset()), 10, 0.1);
  }

  e().input().KeyUp("mouseright");
  glm::vec3 last = ViewOffset();
  Mouse({80, 0});  // the frame of the release does not turn
  Mouse({80, 0});
  EXPECT_NEAR(glm::length(ViewOffset() - last), 0, 1e-3);
}

TEST_F(Camera, PitchReadsFromZeroToThreeSixty) {
  auto look = [](float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); };
  EXPECT_NEAR(FollowPlayer::Pitch(look(30)), 30, 1e-3);
  EXPECT_NEAR(FollowPlayer::Pitch(look(-10)), 350, 1e-3);  // slightly up: outside the range
  EXPECT_NEAR(FollowPlayer::Pitch(look(85)), 85, 1e-3);
}

TEST_F(Camera, TheScrollWheelZoomsBetweenFourAndEighteen) {
  struct Case {
    float length, notches, want;
  };
  const Case cases[] = {{10, 10, 5}, {6, 10, 4}, {10, -10, 15}, {16, -10, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    Follow().offset = glm::normalize(glm::vec3(0, 1, -2)) * c.length;
    e().input().scroll = c.notches;
    Follow().ScrollView();
    EXPECT_NEAR(glm::length(Follow().offset), c.want, 1e-4);
    EXPECT_FLOAT_EQ(Follow().distance, c.want);
  }
  e().input().scroll = 0;
  float before = glm::length(Follow().offset);
  e().input().scroll = 2;  // the wheel, in a frame
  t.Frames(1);
  EXPECT_NEAR(glm::length(Follow().offset), before - 1, 1e-3);
}

TEST_F(Camera, ADragOnTheEmptyScreenTurnsTheViewAndTheFollowKeepsTheTurn) {
  glm::vec3 before = ViewOffset();
  glm::vec2 empty(640, 420);
  Events(e()).PointerDown(empty);
  t.Frames(1);
  EXPECT_TRUE(Turner().isRotating);
  EXPECT_TRUE(t.Logged("按下"));
  Mouse({40, 0});  // "Mouse X" 4: 20 degrees
  Events(e()).PointerUp(e().input().pointer);
  t.Frames(1);
  EXPECT_FALSE(Turner().isRotating);
  EXPECT_NEAR(Turn(before, ViewOffset()), 20, 0.1);
  e().Place(Body(), {-2, 0, 42});
  t.Frames(3);
  EXPECT_NEAR(Turn(before, ViewOffset()), 20, 0.1);
  EXPECT_NEAR(glm::length(ViewOffset()), glm::length(before), 1e-3);
}

}  // namespace

namespace {

TEST_F(Camera, SceneryBetweenTheBodyAndTheCameraDrawsTheCameraIn) {
  glm::vec3 open = ViewOffset();
  e().Place(Body(), {10.6f, 0.2f, 9});  // at the shop fronts, the camera over an awning
  t.Frames(3);
  glm::vec3 near = ViewOffset();
  EXPECT_LT(glm::length(near), glm::length(open) - 1);
  EXPECT_GT(glm::dot(glm::normalize(near), glm::normalize(open)), 0.99f);  // on its line of sight
  EXPECT_NEAR(glm::length(Rig().WorldPosition() - Body().WorldPosition()), glm::length(open), 1e-3);
  e().Place(Body(), {0, 0, 20});
  t.Frames(2);
  EXPECT_LT(glm::length(ViewOffset()), glm::length(open) - 0.1f);  // easing back out
  t.Frames(150);
  EXPECT_NEAR(glm::length(ViewOffset()), glm::length(open), 1e-3);
}

}  // namespace

namespace {

// The device's camera sensitivity scales both turns: the secondary-button
// orbit and the drag on the empty screen; out-of-range values are held to
// 25..400 percent.
TEST_F(Camera, TheCameraSensitivityScalesEveryTurn) {
  struct Case {
    int percent;
    float degrees;  // for 40 px, 20 degrees at 100 percent
  };
  const Case cases[] = {{100, 20}, {200, 40}, {50, 10}, {10, 5}, {1000, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    prefs().SetInt("setting_camera", c.percent);
    glm::vec3 before = ViewOffset();
    e().input().KeyDown("mouseright");
    Mouse({40, 0});
    e().input().KeyUp("mouseright");
    t.Frames(1);
    EXPECT_NEAR(Turn(before, ViewOffset()), c.degrees, 0.1);
    before = ViewOffset();
    Events(e()).PointerDown({640, 420});
    t.Frames(1);
    Mouse({40, 0});
    Events(e()).PointerUp(e().input().pointer);
    t.Frames(1);
    EXPECT_NEAR(Turn(before, ViewOffset()), c.degrees, 0.1);
  }
}

class Recentering : public Camera {
 protected:
  // Walks the body along its facing (turned `heading` degrees from +z) for
  // `seconds` at 1 m/s (the street stays clear of walls), 60 frames a second.
  void Walk(float heading, float seconds) {
    Body().localRotation = glm::angleAxis(glm::radians(heading), glm::vec3(0, 1, 0));
    for (int i = 0; i < int(seconds * 60); ++i) {
      e().Place(Body(), Body().WorldPosition() + Body().Forward() * (1.0f / 60));
      t.Frames(1);
    }
  }
  // The view's turn away from behind the body.
  float OffBehind() { return Turn(-Body().Forward(), ViewOffset()); }
};

TEST_F(Recentering, AfterAFewSecondsOfWalkingTheViewEasesBackBehind) {
  Walk(30, 2.5f);  // walking off to one side: not yet
  EXPECT_NEAR(std::abs(OffBehind()), 30, 1);
  Walk(30, 1.5f);
  float eased = std::abs(OffBehind());
  EXPECT_LT(eased, 27);
  EXPECT_GT(eased, 3);  // eased, not snapped
  Walk(30, 5);
  EXPECT_LT(std::abs(OffBehind()), 3);
  float length = glm::length(ViewOffset());
  t.Frames(120);  // standing still: nothing moves
  EXPECT_NEAR(glm::length(ViewOffset()), length, 1e-3);
}

TEST_F(Recentering, ItNeverFightsADragAndCanBeSwitchedOff) {
  Events(e()).PointerDown({640, 420});  // a drag held on the empty screen
  t.Frames(1);
  Walk(30, 6);
  EXPECT_NEAR(std::abs(OffBehind()), 30, 1);
  Events(e()).PointerUp(e().input().pointer);
  t.Frames(1);
  Walk(30, 2.5f);  // the delay counts from the release
  EXPECT_NEAR(std::abs(OffBehind()), 30, 1);
  prefs().SetInt("setting_recenter", 0);
  Walk(30, 6);
  EXPECT_NEAR(std::abs(OffBehind()), 30, 1);
}

TEST_F(Recentering, WalkingAcrossOrTowardsTheViewKeepsIt) {
  for (float heading : {90.0f, -90.0f, 180.0f}) {  // 5 m each, back and forth
    SCOPED_TRACE(heading);
    glm::vec3 before = ViewOffset();
    Walk(heading, 5);
    EXPECT_NEAR(Turn(before, ViewOffset()), 0, 0.5);
  }
}

}  // namespace
