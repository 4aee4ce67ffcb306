#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace eng {

class Behaviour;
class Engine;
struct ClassInfo;

// The screen rectangle of a user-interface element, relative to its parent's
// rectangle. Its anchored position is the object's local position (x, y).
struct RectData {
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 size{100, 100};  // size offset relative to the anchors
  // At most this big (0 = no limit), shrunk about the pivot; for a stretched
  // panel on a very wide or tall screen.
  glm::vec2 maxSize{0, 0};
  // Content of this size (0 = off) fits inside: the element's own units shrink
  // (never grow) so its children, laid out for this size, stay on screen.
  glm::vec2 fit{0, 0};
};

// A scene object: a node of the object tree with a transform and behaviours.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object(Engine& engine, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Engine& engine() const { return *engine_; }
  ObjectRef ref() { return ObjectRef(shared_from_this()); }

  const std::string& name() const { return name_; }
  void SetName(std::string name);  // the engine's lookups by name follow at once
  std::string tag;

  // Active flags: an object is shown when it and all its ancestors are active.
  bool activeSelf() const { return active_; }
  bool shown() const { return shown_; }
  void SetActive(bool active);

  // Tree.
  Object* parent() const { return parent_; }
  void SetParent(Object* parent);  // nullptr: becomes a scene root
  size_t childCount() const { return children_.size(); }
  Object* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
  // Path below this object, "a/b/#2"; reaches hidden objects too.
  Object* FindChild(std::string_view path) const;
  std::string Path() const;  // from the scene root, "Canvas/main2/dataobj1"
  bool IsDescendantOf(const Object& other) const;

  // Transform.
  glm::vec3 localPosition{0};
  glm::quat localRotation{1, 0, 0, 0};
  glm::vec3 localScale{1};
  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  glm::vec3 WorldPosition() const;
  void SetWorldPosition(const glm::vec3& p);
  glm::quat WorldRotation() const;
  void SetWorldRotation(const glm::quat& q);
  glm::vec3 Forward() const;  // world +z of the object
  // Turns the object about a world axis through a world point (position and
  // rotation), by degrees.
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  // Turns the object so that its +z points along `forward`, its +y as near
  // `up` as it can; with a zero or parallel `up`, by the shortest turn from
  // its current facing. A zero `forward` changes nothing.
  void LookAlong(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});

  // User-interface rectangle; absent for 3D objects.
  std::optional<RectData> rect;

  // Behaviours.
  const std::vector<std::shared_ptr<Behaviour>>& behaviours() const { return behaviours_; }
  Behaviour* AddBehaviour(const ClassInfo& cls);
  template <class T>
  T* AddBehaviour();
  // The first behaviour that is a T (of class T or of one derived from it).
  template <class T>
  T* Get() const {
    for (auto& b : behaviours_)
      if (IsA<T>(*b)) {
        if constexpr (std::is_base_of_v<Behaviour, T>) return static_cast<T*>(b.get());
        else return dynamic_cast<T*>(b.get());
      }
    return nullptr;
  }
  template <class T>
  Ref<T> GetRef() const {
    for (auto& b : behaviours_)
      if (IsA<T>(*b)) return Ref<T>(std::dynamic_pointer_cast<T>(b));
    return {};
  }
  Behaviour* GetByClass(std::string_view className) const;
  // Calls `op` on every behaviour that has it; returns how many did.
  int Send(std::string_view op, const std::vector<Arg>& args = {});

  // Lifetime.
  bool destroyed() const { return destroyed_; }
  bool surviveLoads = false;

 private:
  friend class Engine;
  friend class SceneLoader;
  friend class NameIndex;
  // Whether a behaviour is a T. Every behaviour of a class is the same C++
  // type, so the answer is worked out once a class (a dynamic_cast) and
  // then read by the class's index: the lookups of the frame stay cheap.
  template <class T>
  static bool IsA(Behaviour& b) {
    static std::vector<signed char> known;  // by class index: 0 not yet known, 1 no, 2 yes
    const size_t i = ClassIndex(b);
    if (i == kNoClass) return dynamic_cast<T*>(&b) != nullptr;
    if (i >= known.size()) known.resize(i + 1, 0);
    if (!known[i]) known[i] = dynamic_cast<T*>(&b) ? 2 : 1;
    return known[i] == 2;
  }
  static constexpr size_t kNoClass = size_t(-1);
  static size_t ClassIndex(const Behaviour& b);
  void UpdateShown(bool parentShown);
  // Joins (true) or leaves the engine's tree with all below it.
  void MarkAttached(bool attached);

  std::string name_;
  Engine* engine_;
  Object* parent_ = nullptr;
  std::vector<std::shared_ptr<Object>> children_;
  std::vector<std::shared_ptr<Behaviour>> behaviours_;
  bool active_ = true;
  bool shown_ = false;
  bool attached_ = false;  // part of the engine's tree (not a loader's scratch tree)
  bool destroyed_ = false;
  size_t nameSlot_ = 0;  // where the engine's name index keeps it
};

template <class T>
struct ClassOf {
  static inline const ClassInfo* info = nullptr;  // set when T registers
};

template <class T>
T* Object::AddBehaviour() {
  return static_cast<T*>(AddBehaviour(*ClassOf<T>::info));
}

// Shows or hides the object behind a reference; nothing when it is gone.
inline void Show(const ObjectRef& object, bool on) {
  if (Object* o = object.get()) o->SetActive(on);
}

}  // namespace eng
