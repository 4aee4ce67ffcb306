#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace eng {

class Engine;
class Object;
class StringTable;
struct ClassInfo;
struct PointerEvent;

enum PointerKind : unsigned {
  kPointerDown = 1,
  kPointerUp = 2,
  kPointerClick = 4,
  kBeginDrag = 8,
  kDrag = 16,
  kEndDrag = 32,
  kSelect = 64,  // becomes the selected object when pressed (buttons, text entries)
};

// Game logic attached to an object. The engine calls the hooks; behaviours
// list their fields in Fields() and register operations with CURBSIDE_CLASS.
class Behaviour : public std::enable_shared_from_this<Behaviour> {
 public:
  virtual ~Behaviour() = default;

  virtual void Fields(FieldVisitor&) {}
  virtual void Awake() {}   // creation: when the object is first shown
  virtual void Start() {}   // set-up: once, at the start of the frame after creation
  virtual void Update() {}  // per-frame step, while shown
  virtual void OnTriggerEnter(Object& /*other*/) {}
  virtual void OnTriggerExit(Object& /*other*/) {}
  virtual void OnDestroy() {}
  // The app is ending (Engine::Shutdown) or goes to / comes back from the
  // background (Engine::SetBackground).
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // Takes its texts from the table: after the loader sets its fields, and
  // again when the player picks another language.
  virtual void Localize(const StringTable&) {}
  // Pointer events this behaviour takes (a PointerKind mask) and their handler.
  virtual unsigned PointerEvents() const { return 0; }
  virtual void OnPointer(PointerKind, PointerEvent&) {}

  Object& object() const { return *object_; }
  Engine& engine() const;
  const ClassInfo& cls() const { return *class_; }
  const std::string& className() const;
  bool started() const { return started_; }

  // Calls operation `op` of this behaviour after `seconds` on the scaled clock.
  void Invoke(std::string_view op, float seconds);
  void CancelInvoke(std::string_view op);
  // Runs a routine until its first wait; it goes on while the object is shown.
  void StartRoutine(Routine r);
  // Calls a registered operation of this behaviour by name; false when it has none.
  bool Call(std::string_view op, const std::vector<Arg>& args = {});

 private:
  friend class Engine;
  friend class SceneLoader;
  friend class Object;
  Object* object_ = nullptr;
  const ClassInfo* class_ = nullptr;
  bool started_ = false;
  bool awoken_ = false;
  bool dead_ = false;
};

}  // namespace eng
