/*
 * Converts vectors and quaternions between glm and Bullet, one component at a time.
 */
#pragma once
#include <LinearMath/btTransform.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {

// Conversions between the engine's maths types and Bullet's.
inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
// The casts are needed where Bullet is built with double precision.
inline glm::vec3 ToGlm(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
// glm's constructor takes w first, Bullet's takes it last.
inline glm::quat ToGlm(const btQuaternion& q) { return {float(q.w()), float(q.x()), float(q.y()), float(q.z())}; }

}  // namespace eng
