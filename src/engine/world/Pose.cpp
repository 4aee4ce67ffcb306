/*
 * Computes a blocky character's limb angles, torso lean and lift from a motion kind and a time,
 * keeping no state between calls. The time is first wrapped or clamped to t. Idle, walk, run and
 * cheer then follow one sine wave over t, the jump, punches, kick and hurt follow the linear rise
 * and fall of Strike, and the fall grows linearly. Fields that a case does not set stay at 0.
 */
#include "engine/world/Pose.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

namespace {

constexpr float kTau = 6.2831853f;

// 0 -> 1 -> 0 over t in [0, 1], peaking at `peak`.
float Strike(float t, float peak) { return t < peak ? t / peak : std::max(0.0f, (1 - t) / (1 - peak)); }

}  // namespace

Pose Pose::Of(PoseKind kind, float normalizedTime, bool loop) {
  // Looping keeps the fractional part, so 2.25 becomes 0.25 and -0.25 becomes 0.75. Without
  // looping, times past the end hold at t = 1, where Strike is back at 0 but Fall has its full
  // tilt.
  float t = loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f);
  float swing = std::sin(kTau * t);
  Pose p;
  switch (kind) {
    case PoseKind::Idle:
      p.leftArm = p.rightArm = 2 * swing;  // breathing
      break;
    case PoseKind::Walk:
      p.leftLeg = 30 * swing;
      p.rightLeg = -30 * swing;
      p.leftArm = -25 * swing;
      p.rightArm = 25 * swing;
      break;
    case PoseKind::Run:
      p.leftLeg = 50 * swing;
      p.rightLeg = -50 * swing;
      p.leftArm = -45 * swing;
      p.rightArm = 45 * swing;
      p.torso = 12;
      // The absolute value gives two rises a cycle, one a stride: 0.08 at t = 0.25 and again at t
      // = 0.75.
      p.lift = 0.08f * std::abs(swing);
      break;
    case PoseKind::Jump:
      p.leftArm = p.rightArm = 150 * Strike(t, 0.3f);
      // The legs peak later than the arms: at t = 0.3 the arms are at 150 and the legs at 40 * 0.3
      // / 0.5 = 24.
      p.leftLeg = p.rightLeg = 40 * Strike(t, 0.5f);
      p.lift = 0.5f * std::sin(kTau / 2 * t);
      break;
    case PoseKind::PunchLeft:
      p.leftArm = 90 * Strike(t, 0.4f);
      p.rightArm = 30;
      p.torso = 8 * Strike(t, 0.4f);
      break;
    case PoseKind::PunchRight:
      p.rightArm = 90 * Strike(t, 0.4f);
      p.leftArm = 30;
      p.torso = 8 * Strike(t, 0.4f);
      break;
    case PoseKind::Kick:
      p.rightLeg = 85 * Strike(t, 0.45f);
      p.leftArm = p.rightArm = 25;
      p.torso = -10 * Strike(t, 0.45f);
      break;
    case PoseKind::Hurt:
      p.torso = -20 * Strike(t, 0.25f);
      p.leftArm = p.rightArm = -30 * Strike(t, 0.25f);
      break;
    case PoseKind::Fall:
      p.torso = -90 * t;
      p.leftArm = p.rightArm = 60 * t;
      p.lift = -0.9f * t;  // the body ends lying on the ground
      break;
    case PoseKind::Cheer:
      p.leftArm = p.rightArm = 160 + 15 * swing;
      p.lift = 0.25f * std::abs(swing);
      break;
  }
  return p;
}

bool PoseKindFromName(std::string_view name, PoseKind* out) {
  static constexpr std::pair<std::string_view, PoseKind> names[] = {
      {"idle", PoseKind::Idle},        {"walk", PoseKind::Walk},         {"run", PoseKind::Run},
      {"jump", PoseKind::Jump},        {"punchLeft", PoseKind::PunchLeft}, {"punchRight", PoseKind::PunchRight},
      {"kick", PoseKind::Kick},        {"hurt", PoseKind::Hurt},         {"fall", PoseKind::Fall},
      {"cheer", PoseKind::Cheer}};
  // The match is exact and case-sensitive; when nothing matches, *out is not written.
  for (auto& [n, k] : names)
    if (n == name) {
      *out = k;
      return true;
    }
  return false;
}

}  // namespace eng
