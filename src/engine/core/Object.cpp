/*
 * Implements the object tree: who owns whom, names, shown state, transforms and behaviours.
 * SetParent moves the owning pointer between child lists or the engine's root list, then
 * MarkAttached brings the name index up to date and UpdateShown passes the shown state down. The
 * shown state is cached and must be refreshed after a change, while world transforms are worked
 * out up the parent chain at each call, so writing a local value needs no further step.
 */
#include "engine/core/Object.h"

#include <vector>

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/device/ParseNumber.h"

namespace eng {

Object::Object(Engine& engine, std::string n) : name_(std::move(n)), engine_(&engine) {}
Object::~Object() = default;

void Object::SetName(std::string name) {
  // The index finds its entry by the current name, so the object must leave it before the name
  // changes and rejoin after.
  if (attached_) engine_->names_.Remove(*this);
  name_ = std::move(name);
  if (attached_) engine_->names_.Add(*this);
}

void Object::MarkAttached(bool attached) {
  // An object already in this state is not indexed twice, but the walk still goes on to its
  // children.
  if (attached != attached_) {
    attached_ = attached;
    if (attached) engine_->names_.Add(*this);
    else engine_->names_.Remove(*this);
  }
  for (auto& c : children_) c->MarkAttached(attached);
}

void Object::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  // A root has no parent to ask and counts as having a shown one.
  if (attached_) UpdateShown(parent_ ? parent_->shown_ : true);
}

void Object::UpdateShown(bool parentShown) {
  bool now = parentShown && active_;
  bool was = shown_;
  shown_ = now;
  if (now != was) engine_->TreeChanged(*this);
  if (now && !was) engine_->ObjectShown(*this);
  if (!now && was) engine_->ObjectHidden(*this);
  for (auto& c : children_) c->UpdateShown(now);
}

void Object::SetParent(Object* parent) {
  // Refuses a move that changes nothing, and one under itself or its own descendant, which would
  // make a cycle. A null parent on an unattached object passes, since that is how it becomes a
  // scene root.
  if ((parent == parent_ && (parent || attached_)) || parent == this || (parent && parent->IsDescendantOf(*this)))
    return;
  // The list erased from below may hold the last owner; this pointer keeps the object alive until
  // its new list has it.
  std::shared_ptr<Object> self = shared_from_this();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), self));
  } else if (attached_) {
    auto& roots = engine_->roots_;
    roots.erase(std::find(roots.begin(), roots.end(), self));
  }
  parent_ = parent;
  engine_->TreeChanged(*this);
  if (parent) {
    parent->children_.push_back(self);
    // Indexing comes first, so the whole subtree can be found by name when UpdateShown reports it
    // as shown.
    MarkAttached(parent->attached_);
    if (parent->attached_) UpdateShown(parent->shown_);
  } else {
    engine_->roots_.push_back(self);
    MarkAttached(true);
    UpdateShown(true);
  }
}

Object* Object::FindChild(std::string_view path) const {
  const Object* cur = this;
  size_t start = 0;
  // Takes one part per turn: "a/#2" gives "a", then "#2". An empty path still makes one turn and
  // looks for a child with an empty name.
  while (cur && start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    const Object* next = nullptr;
    if (part.size() > 1 && part[0] == '#') {
      // "#2" is the third child. A bad number or an index past the end leaves next null, which
      // ends the search.
      if (auto index = ParseNumber<size_t>(part.substr(1))) next = cur->child(*index);
    } else {
      for (auto& c : cur->children_)
        if (c->name_ == part) {
          next = c.get();
          break;
        }
    }
    cur = next;
    start = end + 1;
  }
  return const_cast<Object*>(cur);
}

std::string Object::Path() const {
  std::vector<const std::string*> names;
  for (const Object* o = this; o; o = o->parent_) names.push_back(&o->name_);
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (it != names.rbegin()) path += '/';
    path += **it;
  }
  return path;
}

bool Object::IsDescendantOf(const Object& other) const {
  for (const Object* p = parent_; p; p = p->parent_)
    if (p == &other) return true;
  return false;
}

glm::mat4 Object::LocalMatrix() const {
  // Translation times rotation times scale, written out: the rotation's
  // columns scaled, the position in the last column.
  glm::mat4 m = glm::mat4_cast(localRotation);
  m[0] *= localScale.x;
  m[1] *= localScale.y;
  m[2] *= localScale.z;
  m[3] = glm::vec4(localPosition, 1);
  return m;
}

glm::mat4 Object::WorldMatrix() const {
  return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Object::WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }

void Object::SetWorldPosition(const glm::vec3& p) {
  // Brings the world point into the parent's space: under an unturned, unscaled parent at (10, 0,
  // 0), world (12, 0, 0) becomes local (2, 0, 0).
  localPosition = parent_ ? glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(p, 1)) : p;
}

glm::quat Object::WorldRotation() const {
  return parent_ ? parent_->WorldRotation() * localRotation : localRotation;
}

void Object::SetWorldRotation(const glm::quat& q) {
  localRotation = parent_ ? glm::inverse(parent_->WorldRotation()) * q : q;
}

glm::vec3 Object::Forward() const { return WorldRotation() * glm::vec3(0, 0, 1); }

void Object::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  if (glm::dot(axis, axis) < 1e-12f) return;
  glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  SetWorldPosition(point + q * (WorldPosition() - point));
  SetWorldRotation(glm::normalize(q * WorldRotation()));
}

void Object::LookAlong(const glm::vec3& forward, const glm::vec3& up) {
  if (glm::dot(forward, forward) < 1e-12f) return;
  glm::vec3 f = glm::normalize(forward);
  glm::vec3 right = glm::cross(up, f);
  // No sideways axis exists when up is zero or parallel to f, so the object is turned from its
  // present facing instead.
  if (glm::dot(right, right) < 1e-12f) {
    glm::quat now = WorldRotation();
    glm::vec3 from = glm::normalize(now * glm::vec3(0, 0, 1));
    float cosine = glm::clamp(glm::dot(from, f), -1.0f, 1.0f);
    glm::vec3 axis = glm::cross(from, f);
    if (glm::dot(axis, axis) < 1e-12f) axis = now * glm::vec3(0, 1, 0);  // already along, or turned right round
    SetWorldRotation(glm::normalize(glm::angleAxis(std::acos(cosine), glm::normalize(axis)) * now));
    return;
  }
  right = glm::normalize(right);
  // The columns are the object's x, y and z axes: forward (0, 0, 1) with up (0, 1, 0) gives right
  // (1, 0, 0) and no rotation.
  SetWorldRotation(glm::quat_cast(glm::mat3(right, glm::cross(f, right), f)));
}

Behaviour* Object::AddBehaviour(const ClassInfo& cls) {
  std::shared_ptr<Behaviour> b = cls.make();
  b->object_ = this;
  b->class_ = &cls;
  behaviours_.push_back(b);
  if (attached_) engine_->TreeChanged(*this);
  if (shown_) engine_->Awaken(*this);
  return b.get();
}

size_t Object::ClassIndex(const Behaviour& b) { return b.class_ ? b.class_->index : kNoClass; }

Behaviour* Object::GetByClass(std::string_view className) const {
  for (auto& b : behaviours_)
    if (b->className() == className) return b.get();
  return nullptr;
}

int Object::Send(std::string_view op, const std::vector<Arg>& args) {
  int count = 0;
  auto list = behaviours_;  // an operation may add behaviours
  for (auto& b : list)
    if (b->Call(op, args)) ++count;
  return count;
}

}  // namespace eng
