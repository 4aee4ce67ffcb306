#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace eng {

class Behaviour;
class Engine;
class Object;

// Builds objects from scene and prefab files (JSON under assets/). An object
// entry holds "name", "tag", "active", "position", "rotation" (Euler degrees),
// "scale", "rect", "components" (each with "class" and field values) and
// "children"; or "prefab" with overrides of the same keys for the instance
// root and "patch" ({"child/path": {...}}) for objects below it. References
// are paths from the file's root objects ("Canvas/main2/#0"). Anything wrong
// refuses the whole file with one message naming the file, the object path
// and the field. Objects nest at most 100 levels deep.
class SceneLoader {
 public:
  explicit SceneLoader(Engine& engine) : engine_(engine) {}
  bool BuildScene(const std::string& name, std::vector<std::shared_ptr<Object>>& roots, std::string* error);
  std::shared_ptr<Object> BuildPrefab(std::string_view name, std::string* error);

 private:
  struct Scope;
  struct Fixup;
  std::shared_ptr<Object> BuildEntry(const nlohmann::json& entry, Object* parent, Scope& scope);
  // `overriding`: the entry changes an object built from a prefab (an
  // instance or a patch), so a class the object has already changes that
  // behaviour; otherwise every component is a behaviour of its own.
  void ApplyKeys(Object& o, const nlohmann::json& entry, Scope& scope, bool isInstance, bool overriding);
  void ApplyComponent(Object& o, const nlohmann::json& comp, Scope& scope, bool overriding);
  void SetField(Object& o, Behaviour& b, const std::string& field, FieldRef ref, const nlohmann::json& value, Scope& scope);
  void Resolve(Scope& scope);
  [[noreturn]] void Fail(const Scope& scope, const std::string& objectPath, const std::string& field, const std::string& what);

  static constexpr int kMaxDepth = 100;  // levels of objects, prefab instances included

  Engine& engine_;
  int nesting_ = 0;  // prefab instances being built inside one another
  int depth_ = 0;    // levels of the object being built
};

}  // namespace eng
