/*
 * Walks the engine's object tree into a list of still meshes with ready-made world boxes and
 * moving subtrees kept as parts. Refresh reuses that list until the tree, its arguments or a still
 * object's local pose changes. Motion inside a moving subtree causes no rebuild; MayReach instead
 * bounds it from the current local poses. Refresh must come before MayReach, which reads the parts
 * and the pad that it stored.
 */
#include "engine/world/SightScenery.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/world/BlobShadow.h"
#include "engine/world/Collider.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/PointLight.h"

namespace eng {

namespace {

// Whether nothing on the object moves it or what hangs below it.
bool StandsStill(const Object& o) {
  // An object without behaviours passes as still, so plain grouping nodes do not turn their
  // subtree into a moving one.
  return std::all_of(o.behaviours().begin(), o.behaviours().end(), [](const auto& b) {
    Behaviour* p = b.get();
    return dynamic_cast<MeshRenderer*>(p) || dynamic_cast<Collider*>(p) || dynamic_cast<Light*>(p) ||
           dynamic_cast<PointLight*>(p) || dynamic_cast<BlobShadow*>(p);
  });
}

// How far a scale (with any rotation) can stretch a length, at most.
float Stretch(const glm::vec3& scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

}  // namespace

glm::vec3 SightScenery::GrownHalves(const glm::mat4& world, float pad) {
  glm::vec3 halves;
  for (int i = 0; i < 3; ++i) {
    // The column's length is the world size of one local unit, so dividing by it turns the pad
    // into local units: extent 2 and pad 0.1 give 0.55, which is 1.1 m in the world. A flattened
    // axis gets no pad, as the division would blow up.
    float extent = glm::length(glm::vec3(world[i]));
    halves[i] = 0.5f + (extent > 1e-6f ? pad / extent : 0);
  }
  return halves;
}

void SightScenery::Bounds(const glm::mat4& world, const glm::vec3& halves, glm::vec3& lo, glm::vec3& hi) {
  for (int i = 0; i < 3; ++i) {
    float reach = 0;
    // Absolute values add up the farthest corner on this world axis: a unit cube turned 45 degrees
    // reaches 2 * 0.707 * 0.5 = 0.707 along the two axes it turns in.
    for (int j = 0; j < 3; ++j) reach += std::abs(world[j][i]) * halves[j];
    lo[i] = world[3][i] - reach;
    hi[i] = world[3][i] + reach;
  }
}

float SightScenery::Footprint(const glm::mat4& world) {
  float e[3] = {glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])), glm::length(glm::vec3(world[2]))};
  std::sort(e, e + 3);
  // A wall of 4 x 3 x 0.1 gives 3, a post of 0.1 x 5 x 0.1 gives 0.1.
  return e[1];
}

const std::vector<SightScenery::Item>& SightScenery::Refresh(Engine& engine, const Object* skip, float pad,
                                                             float fadeSize) {
  // The pad and fade size are baked into the items, so a new value forces a rebuild. The version
  // is tested before Unmoved, which follows the stored object pointers: they are read only while
  // the tree is the one they came from.
  if (!valid_ || version_ != engine.treeVersion() || skip != skip_ || pad != pad_ || fadeSize != fadeSize_ ||
      !Unmoved()) {
    skip_ = skip;
    pad_ = pad;
    fadeSize_ = fadeSize;
    Rebuild(engine);
  }
  return items_;
}

bool SightScenery::MayReach(const Item& item, const glm::vec3& lo, const glm::vec3& hi) {
  // Worked from the leaves up: how far from each part's origin, in its own
  // frame, its meshes and those below it reach. Rotations keep lengths, so
  // only positions and scales count.
  constexpr float kBoxReach = 0.8661f;  // half the diagonal of the unit box, a little over
  // The item must be a moving one: a still item has an empty part range, and reaches_[0] below
  // would not exist.
  reaches_.assign(item.end - item.first, 0.0f);
  // Parts follow their parents, so going backwards completes a part's reach before it is passed
  // up.
  for (size_t i = item.end; i-- > item.first;) {
    const Part& part = parts_[i];
    float& r = reaches_[i - item.first];
    if (part.drawn) r = std::max(r, kBoxReach);
    if (part.parent < 0) continue;
    const Object& o = *part.object;
    float& up = reaches_[size_t(part.parent) - item.first];
    // A drawn leaf 2 away from its parent at scale 3 needs 2 + 3 * 0.8661, about 4.6, in the
    // parent's frame.
    up = std::max(up, glm::length(o.localPosition) + Stretch(o.localScale) * r);
  }
  const Object& root = *item.object;
  glm::vec3 centre = glm::vec3(item.world * glm::vec4(root.localPosition, 1));
  // Growing a box by the pad on three axes moves a corner by up to sqrt(3) pads, hence 1.733. The
  // other small extras absorb rounding, so that an error leans towards true.
  float reach = item.stretch * Stretch(root.localScale) * reaches_[0] * 1.001f + pad_ * 1.733f + 1e-3f;
  for (int i = 0; i < 3; ++i)
    if (lo[i] > centre[i] + reach || hi[i] < centre[i] - reach) return false;
  return true;
}

bool SightScenery::Unmoved() const {
  return std::all_of(poses_.begin(), poses_.end(), [](const Pose& p) { return p.pose.Same(*p.object); });
}

void SightScenery::Rebuild(Engine& engine) {
  items_.clear();
  parts_.clear();
  poses_.clear();
  for (auto& root : engine.roots())
    if (root->shown()) Add(*root, glm::mat4(1), 1);
  version_ = engine.treeVersion();
  valid_ = true;
}

void SightScenery::Add(Object& o, const glm::mat4& parent, float stretch) {
  if (o.rect || &o == skip_) return;  // the interface, and what is left out
  bool drawn = o.Get<MeshRenderer>();
  if (!drawn && o.children().empty()) return;
  if (!StandsStill(o)) {
    // The matrix stored is the parent's, since the root's own local pose may change from frame to
    // frame. The end index is known only after AddParts has run.
    Item item{&o, parent, {}, {}, {}, true, stretch, parts_.size(), 0};
    AddParts(o, -1);
    item.end = parts_.size();
    items_.push_back(item);
    return;
  }
  // Recorded even if the object is not drawn or is too large to fade, because moving it would
  // still shift the boxes of what hangs below.
  poses_.push_back({&o, LocalPose::Of(o)});
  glm::mat4 world = parent * o.LocalMatrix();
  if (drawn && Footprint(world) <= fadeSize_) {
    Item item{&o, world, GrownHalves(world, pad_), {}, {}, false, 0};
    Bounds(world, item.halves, item.lo, item.hi);
    items_.push_back(item);
  }
  for (auto& c : o.children())
    if (c->shown()) Add(*c, world, stretch * Stretch(o.localScale));
}

void SightScenery::AddParts(Object& o, int parent) {
  if (o.rect || &o == skip_) return;
  bool drawn = o.Get<MeshRenderer>();
  if (!drawn && o.children().empty()) return;
  const int self = int(parts_.size());
  parts_.push_back({&o, parent, drawn});
  for (auto& c : o.children())
    if (c->shown()) AddParts(*c, self);
}

}  // namespace eng
