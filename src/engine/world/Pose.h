#pragma once
#include <string_view>

namespace eng {

// The procedural motions of blocky characters, one per animation state.
enum class PoseKind { Idle, Walk, Run, Jump, PunchLeft, PunchRight, Kick, Hurt, Fall, Cheer };

// Where a blocky character's limbs are, for a renderer to draw: swing angles
// in degrees about the body's sideways axis (positive swings forward), the
// torso's lean (positive forward; a fall on the back ends at -90) and how far
// the whole body is lifted, in metres.
struct Pose {
  float leftArm = 0, rightArm = 0;
  float leftLeg = 0, rightLeg = 0;
  float torso = 0;
  float lift = 0;

  // The pose of `kind` at `normalizedTime` (1 = one play of the clip);
  // looping motions repeat, the others hold their last pose.
  static Pose Of(PoseKind kind, float normalizedTime, bool loop);
};

// "idle", "walk", "run", "jump", "punchLeft", "punchRight", "kick", "hurt",
// "fall", "cheer"; false for any other name.
bool PoseKindFromName(std::string_view name, PoseKind* out);

}  // namespace eng
