#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/world/SightScenery.h"

namespace eng {

// Keeps the view of a target clear. Each frame the object (a camera, the
// child of whatever places it) goes back to its parent's position, the
// wanted eye, unless scenery stands between the target's head and that
// point: a sphere the size of the camera's near plane is swept from the head
// towards the eye, and the eye stays in front of the first large piece of
// scenery it meets, so it is never inside a wall. A wider sweep looks ahead,
// so the eye eases in before a wall reaches it and eases back out once the
// way is clear. Thin pieces (a post: footprint under `skipSize`) do
// not move the eye; they, and anything small that is drawn between the eye
// and the head (a passer-by, a lamp post without a collider), are faded to
// `fadeAlpha` while they block. A character (an object with an Animator or
// a PoseRig) fades whole. With `lowHeight` set, the lines of sight run to
// the target's whole height, not only its head: nothing then hides any of it.
// With `liftMax` above 0, a view pulled in closer than `liftView` swings up
// about the head (by up to liftMax degrees, eased, no further than the free
// space allows) and looks down over the target at the same spot of the
// screen, so that in a tight place the target stays small enough to see
// past and the way ahead stays in view.
class CameraClearance : public Behaviour {
 public:
  ObjectRef target;
  float height = 1.5f;     // the point of the target kept in view, above its origin
  float margin = 0.3f;     // distance kept from the scenery, beyond the sphere
  float radius = 0.35f;    // of the swept sphere: covers the near plane
  float lookAhead = 0.8f;  // how much wider the easing sweep is
  float easeIn = 0.08f;    // seconds (time constant) to ease in front of a wall ahead
  float easeOut = 0.4f;    // seconds to ease back out once it is passed
  float skipSize = 0.5f;   // scenery with a smaller footprint does not move the eye
  float fadeSize = 2.5f;   // drawn things with a smaller footprint fade while they block
  float fadeAlpha = 0.3f;
  float lowHeight = -1;    // the lowest point of the target kept in sight; below 0: only the head
  float liftMax = 0;       // degrees the view may swing up over the target; 0: never
  float liftView = 5;      // the distance from the head a lifted view tries to keep
  float liftEase = 0.3f;   // seconds (time constant) of the swing, up and down

  void Fields(FieldVisitor& v) override {
    v("target", target);
    v("height", height);
    v("margin", margin);
    v("radius", radius);
    v("lookAhead", lookAhead);
    v("easeIn", easeIn);
    v("easeOut", easeOut);
    v("skipSize", skipSize);
    v("fadeSize", fadeSize);
    v("fadeAlpha", fadeAlpha);
    v("lowHeight", lowHeight);
    v("liftMax", liftMax);
    v("liftView", liftView);
    v("liftEase", liftEase);
  }
  void Update() override;
  void OnDestroy() override;

  // How far from the head the eye stands now (negative before the first frame).
  float distance() const { return distance_; }
  // Degrees the view is swung up over the target now.
  float lift() const { return lift_; }
  // The objects faded this frame (characters whole, else single meshes).
  const std::vector<ObjectRef>& faded() const { return faded_; }

 private:
  void Clear(const glm::vec3& head, const glm::vec3& wanted, float dt);
  // The swing up wanted for a view from head along dir (a unit vector) that
  // may reach `length`: the least of a few steps up to liftMax that leaves
  // room for liftView, else the one with the most room.
  float WantedLift(const glm::vec3& head, const glm::vec3& dir, const glm::vec3& axis, float length);
  void Fade(const glm::vec3& feet, const glm::vec3& eye);

  float distance_ = -1;
  float lift_ = 0;
  std::vector<ObjectRef> faded_;
  SightScenery scenery_;
};

}  // namespace eng
