#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Object.h"
#include "engine/world/LocalPose.h"

namespace eng {

class Engine;

// The drawn world objects (no interface, not `skip` nor anything below it)
// in tree order, as the camera's fade tests them against the lines of
// sight. Still scenery, objects that carry only behaviours that never move
// anything (meshes, static colliders, lights, shadows) below parents of the
// same kind, is kept with its world boxes: they are worked out again only
// when the world's tree changes (Engine::treeVersion) or a still object is
// found moved, a comparison of its local pose a frame. Whatever may move (a
// subtree from the first object with another behaviour down: a walker, the
// camera rig) is kept as a list of its parts, and `MayReach` tells from
// their local poses alone whether any of it can come near a box, so that
// only the few near the lines of sight need their world matrices.
class SightScenery {
 public:
  // A part of a moving subtree: the parts of one follow in tree order,
  // each after its parent.
  struct Part {
    Object* object;
    int parent;  // index in parts(); -1 for the subtree's root
    bool drawn;
  };
  struct Item {
    Object* object;
    glm::mat4 world;   // a still mesh's world matrix; a moving root's parent's
    glm::vec3 halves;  // still mesh: the half sizes of its box grown by the pad
    glm::vec3 lo, hi;  // still mesh: the world-axis box round that grown box
    bool moving;       // a moving subtree, not a still mesh
    float stretch;     // moving: how far the parent's world matrix stretches a length, at most
    size_t first = 0, end = 0;  // its parts
  };

  // Brings the items up to date. Still meshes whose footprint is over
  // `fadeSize` are left out: they never fade.
  const std::vector<Item>& Refresh(Engine& engine, const Object* skip, float pad, float fadeSize);
  const std::vector<Part>& parts() const { return parts_; }
  // Whether some mesh of a moving subtree, grown by the pad, may reach the
  // world-axis box lo-hi: false only when none can.
  bool MayReach(const Item& item, const glm::vec3& lo, const glm::vec3& hi);

  // Calls fn(object, world matrix) on each drawn part of a moving subtree,
  // in tree order.
  template <class F>
  void ForEachMesh(const Item& item, F&& fn) {
    worlds_.resize(item.end - item.first);
    for (size_t i = item.first; i < item.end; ++i) {
      const Part& part = parts_[i];
      const glm::mat4& parent = part.parent < 0 ? item.world : worlds_[size_t(part.parent) - item.first];
      glm::mat4& world = worlds_[i - item.first];
      world = parent * part.object->LocalMatrix();
      if (part.drawn) fn(*part.object, world);
    }
  }

  // The half sizes of the unit mesh box of `world` grown by `pad` metres.
  static glm::vec3 GrownHalves(const glm::mat4& world, float pad);
  // The world-axis box round the box of `world` with those half sizes.
  static void Bounds(const glm::mat4& world, const glm::vec3& halves, glm::vec3& lo, glm::vec3& hi);
  // The middle of the transform's three extents: what is thin from most sides.
  static float Footprint(const glm::mat4& world);

 private:
  struct Pose {
    const Object* object;
    LocalPose pose;
  };
  bool Unmoved() const;
  void Rebuild(Engine& engine);
  void Add(Object& o, const glm::mat4& parent, float stretch);
  void AddParts(Object& o, int parent);

  std::vector<Item> items_;
  std::vector<Part> parts_;
  std::vector<Pose> poses_;     // every still object kept, to tell that none moved
  std::vector<float> reaches_;      // scratch of MayReach, one a part
  std::vector<glm::mat4> worlds_;   // scratch of ForEachMesh, one a part
  bool valid_ = false;
  uint64_t version_ = 0;
  const Object* skip_ = nullptr;
  float pad_ = 0, fadeSize_ = 0;
};

}  // namespace eng
