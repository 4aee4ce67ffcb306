/*
 * Builds detached object trees from scene and prefab JSON. BuildEntry makes an object, or a whole
 * prefab, and hands its keys to ApplyKeys, which recurses for children and patches and passes
 * components to ApplyComponent and SetField. References to other objects are only queued in the
 * file's Scope on the way and filled in by Resolve once all of that file's objects exist. A bad
 * entry throws LoadError through Fail; BuildScene and BuildPrefab catch it and return the message,
 * so no half-built tree reaches the caller.
 */
#include "engine/core/SceneLoader.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace eng {

using nlohmann::json;

namespace {

// Carries the finished message from any depth up to the nearest build call, which adds its own
// place or returns it.
struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Field name -> place, as a behaviour lists them.
struct FieldMap : FieldVisitor {
  std::map<std::string, FieldRef, std::less<>> fields;
  // The stored pointers lead into the behaviour itself, so writing through the map sets its
  // fields. A name listed twice keeps its first place.
  void Visit(std::string_view name, FieldRef f) override { fields.emplace(std::string(name), f); }
};

std::string ObjectPath(const Object& o) { return o.Path(); }

}  // namespace

// A reference waiting for every object of its file to exist.
struct SceneLoader::Fixup {
  // The slot points into a field of an object under construction. That field's storage must not
  // move between queueing and Resolve.
  std::string objectPath, field, path;
  ObjectRef* slot = nullptr;
  Binding* binding = nullptr;  // when set, the op is checked against the target
};

// What one file can name: paths are looked up among these roots only. The roots also own the
// objects that the queued slots point into.
struct SceneLoader::Scope {
  std::string file;
  std::vector<std::shared_ptr<Object>> roots;
  std::vector<Fixup> fixups;
};

// Does not return, so callers go on as if the check had passed. The message reads like "file:
// Canvas/a: rect.size: must be [x, y]", and the field part is dropped when empty.
void SceneLoader::Fail(const Scope& scope, const std::string& objectPath, const std::string& field, const std::string& what) {
  std::string msg = scope.file + ": " + (objectPath.empty() ? "(file)" : objectPath);
  if (!field.empty()) msg += ": " + field;
  throw LoadError(msg + ": " + what);
}

bool SceneLoader::BuildScene(const std::string& name, std::vector<std::shared_ptr<Object>>& roots, std::string* error) {
  std::string why;
  const json* doc = engine_.assets().Scene(name, &why);
  if (!doc) {
    if (error) *error = "scene " + name + ": " + why;
    return false;
  }
  Scope scope{engine_.assets().ScenePath(name), {}, {}};
  try {
    if (!doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array())
      Fail(scope, "", "objects", "the file must be an object with an \"objects\" list");
    for (auto& e : (*doc)["objects"]) scope.roots.push_back(BuildEntry(e, nullptr, scope));
    // Waits until every root is built, so an object may refer to one that comes later in the file.
    Resolve(scope);
  } catch (const LoadError& e) {
    if (error) *error = e.what();
    return false;
  }
  // Reached only on success; after a failure the caller's list is as it was.
  roots = std::move(scope.roots);
  return true;
}

std::shared_ptr<Object> SceneLoader::BuildPrefab(std::string_view name, std::string* error) {
  std::string why;
  const json* doc = engine_.assets().Prefab(name, &why);
  if (!doc) {
    if (error) *error = "prefab " + std::string(name) + ": " + why;
    return nullptr;
  }
  Scope scope{engine_.assets().PrefabPath(name), {}, {}};
  try {
    if (!doc->is_object()) Fail(scope, "", "", "a prefab file is one object entry");
    scope.roots.push_back(BuildEntry(*doc, nullptr, scope));
    Resolve(scope);
  } catch (const LoadError& e) {
    if (error) *error = e.what();
    return nullptr;
  }
  return scope.roots.front();
}

std::shared_ptr<Object> SceneLoader::BuildEntry(const json& entry, Object* parent, Scope& scope) {
  // The object has no name yet, so errors up to its creation show "?" below the parent's path.
  std::string where = parent ? parent->Path() + "/?" : "?";
  if (!entry.is_object()) Fail(scope, where, "", "an object entry must be a JSON object");
  // Counts prefabs being built inside one another. Without a limit, a prefab that contains itself
  // would recurse for ever.
  if (nesting_ > 32) Fail(scope, where, "prefab", "prefabs nest too deep (a prefab that contains itself?)");
  // Each level is a call of its own here and in the tree's walks: a file may
  // not drive them into the end of the stack.
  if (depth_ >= kMaxDepth)
    Fail(scope, where, "children", "objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
  // The destructor takes the level off again when a LoadError leaves the function too, so a failed
  // build does not use up depth for the next one.
  struct Level {
    int& depth;
    explicit Level(int& d) : depth(++d) {}
    ~Level() { --depth; }
  } level(depth_);
  std::shared_ptr<Object> o;
  bool isInstance = entry.contains("prefab");
  if (isInstance) {
    if (!entry["prefab"].is_string()) Fail(scope, where, "prefab", "must be a prefab name");
    std::string name = entry["prefab"];
    std::string why;
    const json* doc = engine_.assets().Prefab(name, &why);
    if (!doc) Fail(scope, where, "prefab", why);
    // The prefab's own references resolve inside the prefab.
    Scope inner{engine_.assets().PrefabPath(name), {}, {}};
    try {
      ++nesting_;
      inner.roots.push_back(BuildEntry(*doc, nullptr, inner));
      --nesting_;
      // Done before the instance's own keys are applied, so the prefab's paths still match its own
      // names even when the instance renames its root.
      Resolve(inner);
    } catch (const LoadError& e) {
      // The throw skipped the decrement above. The error travels up through all enclosing prefabs
      // and ends the build, so the count can go straight back to zero.
      nesting_ = 0;
      // Wraps the inner message, so the text names the place in the outer file and then the place
      // inside the prefab.
      Fail(scope, where, "prefab", e.what());
    }
    o = inner.roots.front();
    // Linked by hand instead of through SetParent, which would report a tree change to the engine
    // for an object that is not in its tree.
    if (parent) {
      o->parent_ = parent;
      parent->children_.push_back(o);
    }
  } else {
    if (!entry.contains("name") || !entry["name"].is_string()) Fail(scope, where, "name", "every object needs a name");
    o = std::make_shared<Object>(engine_, entry["name"].get<std::string>());
    if (parent) {
      o->parent_ = parent;
      parent->children_.push_back(o);
    }
  }
  // For an instance these keys go on top of what the prefab set, so both flags are true; a plain
  // object has nothing to override.
  ApplyKeys(*o, entry, scope, isInstance, isInstance);
  return o;
}

// Two numbers are enough and leave z at 0: [3, 4] gives (3, 4, 0). The caller must check ok before
// it trusts the result.
static glm::vec3 Vec3From(const json& v, bool* ok) {
  *ok = v.is_array() && (v.size() == 2 || v.size() == 3);
  glm::vec3 r(0);
  if (!*ok) return r;
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) {
      *ok = false;
      return r;
    }
    r[int(i)] = v[i].get<float>();
  }
  return r;
}

static bool Vec2From(const json& v, glm::vec2* out) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
  *out = {v[0].get<float>(), v[1].get<float>()};
  return true;
}

// Applies the keys in the sorted order in which nlohmann::json keeps them, not in file order:
// children, components, name, then patch. A patch can therefore also reach children that the
// instance itself adds. isInstance allows a patch, and overriding lets components change existing
// behaviours.
void SceneLoader::ApplyKeys(Object& o, const json& entry, Scope& scope, bool isInstance, bool overriding) {
  static const std::set<std::string> keys = {"name", "tag", "active", "position", "rotation", "scale", "rect",
                                             "components", "children", "prefab", "patch"};
  for (auto& [key, value] : entry.items()) {
    // Worked out anew for each key, since "name" may just have changed the path.
    std::string where = ObjectPath(o);
    if (!keys.count(key)) Fail(scope, where, key, "unknown key");
    bool ok = true;
    if (key == "name") {
      if (!value.is_string()) Fail(scope, where, key, "must be text");
      o.SetName(value);
    } else if (key == "tag") {
      if (!value.is_string()) Fail(scope, where, key, "must be text");
      o.tag = value;
    } else if (key == "active") {
      if (!value.is_boolean()) Fail(scope, where, key, "must be true or false");
      o.active_ = value;
    } else if (key == "position") {
      o.localPosition = Vec3From(value, &ok);
    } else if (key == "rotation") {
      // The file gives degrees about x, y and z: [0, 90, 0] is a quarter turn about y.
      o.localRotation = glm::quat(glm::radians(Vec3From(value, &ok)));
    } else if (key == "scale") {
      o.localScale = Vec3From(value, &ok);
      // Vec3From leaves a missing z at 0, which would flatten the object; [2, 3] becomes (2, 3,
      // 1).
      if (ok && value.size() == 2) o.localScale.z = 1;
    } else if (key == "rect") {
      if (!value.is_object()) Fail(scope, where, key, "must be an object");
      // Starts from the rectangle already there, so an override that gives only "size" keeps the
      // prefab's anchors and pivot.
      RectData r = o.rect.value_or(RectData{});
      // Sorted order puts "anchor" before "anchorMax" and "anchorMin", so it sets both corners
      // first and a more exact key then replaces one of them.
      for (auto& [k, v] : value.items()) {
        glm::vec2 p;
        if (!Vec2From(v, &p)) Fail(scope, where, "rect." + k, "must be [x, y]");
        if (k == "anchorMin") r.anchorMin = p;
        else if (k == "anchorMax") r.anchorMax = p;
        else if (k == "anchor") r.anchorMin = r.anchorMax = p;
        else if (k == "pivot") r.pivot = p;
        else if (k == "size") r.size = p;
        else if (k == "maxSize") r.maxSize = p;
        else if (k == "fit") r.fit = p;
        else Fail(scope, where, "rect." + k, "unknown key");
      }
      o.rect = r;
    } else if (key == "components") {
      if (!value.is_array()) Fail(scope, where, key, "must be a list");
      for (auto& c : value) ApplyComponent(o, c, scope, overriding);
    } else if (key == "children") {
      if (!value.is_array()) Fail(scope, where, key, "must be a list");
      // BuildEntry links the child under o itself, so its result is not needed here.
      for (auto& c : value) BuildEntry(c, &o, scope);
    } else if (key == "patch") {
      if (!isInstance) Fail(scope, where, key, "only a prefab instance takes a patch");
      if (!value.is_object()) Fail(scope, where, key, "must map child paths to overrides");
      for (auto& [path, patch] : value.items()) {
        Object* target = o.FindChild(path);
        if (!target) Fail(scope, where, "patch." + path, "no such child in the prefab");
        if (!patch.is_object() || patch.contains("prefab") || patch.contains("patch"))
          Fail(scope, where, "patch." + path, "a patch holds plain object keys");
        // The patched child takes no patch of its own, but its components override. References in
        // a patch join the outer file's scope, so their paths start at that file's roots, not at
        // the prefab.
        ApplyKeys(*target, patch, scope, false, true);
      }
    }
    // Checked once here for position, rotation and scale, the keys that report through ok.
    if (!ok) Fail(scope, where, key, "must be a list of 2 or 3 numbers");
  }
}

void SceneLoader::ApplyComponent(Object& o, const json& comp, Scope& scope, bool overriding) {
  std::string where = ObjectPath(o);
  if (!comp.is_object() || !comp.contains("class") || !comp["class"].is_string())
    Fail(scope, where, "components", "each component needs a \"class\"");
  std::string cls = comp["class"];
  const ClassInfo* info = ClassRegistry::Get().Find(cls);
  if (!info) Fail(scope, where, cls, "unknown class");
  // A prefab instance's override of a class it already has changes that one.
  Behaviour* b = overriding ? o.GetByClass(cls) : nullptr;
  // Outside an override a behaviour is made for each entry, so listing a class twice gives two. It
  // is linked directly, not through AddBehaviour, because the object is not yet part of the
  // engine's tree.
  if (!b) {
    std::shared_ptr<Behaviour> made = info->make();
    made->object_ = &o;
    made->class_ = info;
    o.behaviours_.push_back(made);
    b = made.get();
  }
  FieldMap map;
  b->Fields(map);
  for (auto& [key, value] : comp.items()) {
    if (key == "class") continue;
    auto it = map.fields.find(key);
    // A misspelt field stops the load instead of being ignored.
    if (it == map.fields.end()) Fail(scope, where, cls + "." + key, "unknown field");
    SetField(o, *b, cls + "." + key, it->second, value, scope);
  }
  // Comes after the fields are set, and again whenever an override changes them.
  b->Localize(engine_.strings());
}

// A number, a text, or {"object": "path"} (resolved with the file's references).
static bool ArgFromJson(const json& v, Arg* out) {
  // Whole numbers are tested first because is_number accepts them too: 2 becomes an int and 2.0 a
  // float. An object argument starts as an empty reference that a fixup fills later.
  if (v.is_number_integer()) *out = v.get<int>();
  else if (v.is_number()) *out = v.get<float>();
  else if (v.is_string()) *out = v.get<std::string>();
  else if (v.is_object() && v.size() == 1 && v.contains("object") && v["object"].is_string()) *out = ObjectRef();
  else return false;
  return true;
}

// The pointer type held in ref picks the branch, so the field's C++ type decides which JSON is
// accepted. Objects are only queued here, since the one named may not exist yet.
void SceneLoader::SetField(Object& o, Behaviour&, const std::string& field, FieldRef ref, const json& value, Scope& scope) {
  std::string where = ObjectPath(o);
  // Throws through Fail, so the line after a bad() call runs only for a good value.
  auto bad = [&](const char* what) { Fail(scope, where, field, what); };
  std::visit(
      [&](auto* p) {
        using T = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<T, int>) {
          if (!value.is_number_integer()) bad("must be a whole number");
          // Read as 64 bits before the range check, so 3000000000 is refused rather than cut down
          // to a wrong int.
          long long v = value.get<long long>();
          if (v < INT32_MIN || v > INT32_MAX) bad("out of range for a 32-bit int");
          *p = int(v);
        } else if constexpr (std::is_same_v<T, float>) {
          if (!value.is_number()) bad("must be a number");
          *p = value.get<float>();
        } else if constexpr (std::is_same_v<T, bool>) {
          if (!value.is_boolean()) bad("must be true or false");
          *p = value.get<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
          if (!value.is_string()) bad("must be text");
          *p = value.get<std::string>();
        } else if constexpr (std::is_same_v<T, glm::vec2>) {
          if (!Vec2From(value, p)) bad("must be [x, y]");
        } else if constexpr (std::is_same_v<T, glm::vec3>) {
          bool ok;
          *p = Vec3From(value, &ok);
          if (!ok) bad("must be [x, y, z]");
        } else if constexpr (std::is_same_v<T, Color>) {
          if (!value.is_array() || (value.size() != 3 && value.size() != 4)) bad("must be [r, g, b] or [r, g, b, a]");
          // Starts at all ones, so a colour of three parts is opaque: [1, 0, 0] gives (1, 0, 0,
          // 1).
          Color c(1);
          for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) bad("colour parts must be numbers");
            c[int(i)] = value[i].get<float>();
          }
          *p = c;
        } else if constexpr (std::is_same_v<T, ObjectRef>) {
          if (value.is_null()) return;
          if (!value.is_string()) bad("must be an object path or null");
          scope.fixups.push_back({where, field, value.get<std::string>(), p, nullptr});
        } else if constexpr (std::is_same_v<T, std::vector<ObjectRef>>) {
          if (!value.is_array()) bad("must be a list of object paths");
          // Sized in full before any slot is queued; growing the list item by item could move its
          // elements and leave earlier slots pointing at freed memory.
          p->assign(value.size(), ObjectRef());
          for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_string()) bad("must be a list of object paths");
            scope.fixups.push_back({where, field + "[" + std::to_string(i) + "]", value[i], &(*p)[i], nullptr});
          }
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
          if (!value.is_array()) bad("must be a list of texts");
          p->clear();
          for (auto& s : value) {
            if (!s.is_string()) bad("must be a list of texts");
            p->push_back(s);
          }
        } else if constexpr (std::is_same_v<T, std::vector<Binding>>) {
          if (!value.is_array()) bad("must be a list of {target, op, args}");
          // Full size first, as for object lists: the fixups keep pointers to these bindings and
          // their targets.
          p->assign(value.size(), Binding());
          for (size_t i = 0; i < value.size(); ++i) {
            const json& b = value[i];
            std::string f = field + "[" + std::to_string(i) + "]";
            if (!b.is_object() || !b.contains("target") || !b["target"].is_string() || !b.contains("op") ||
                !b["op"].is_string())
              Fail(scope, where, f, "a binding needs \"target\" and \"op\"");
            Binding& out = (*p)[i];
            out.op = b["op"];
            if (b.contains("args")) {
              if (!b["args"].is_array()) Fail(scope, where, f, "args must be a list");
              for (auto& a : b["args"]) {
                Arg arg;
                if (!ArgFromJson(a, &arg)) Fail(scope, where, f, "args are numbers, texts or {\"object\": path}");
                out.args.push_back(arg);
              }
              // A second pass, because push_back above may move the arguments; their addresses
              // hold only once the list is complete.
              for (size_t k = 0; k < out.args.size(); ++k)
                if (auto* ref = std::get_if<ObjectRef>(&out.args[k]))
                  scope.fixups.push_back({where, f + ".args[" + std::to_string(k) + "]", b["args"][k]["object"], ref, nullptr});
            }
            // Queued after the arguments, so their references are filled by the time the operation
            // is checked against the target.
            scope.fixups.push_back({where, f, b["target"], &out.target, &out});
          }
        } else if constexpr (std::is_same_v<T, TextAsset>) {
          if (!value.is_string()) bad("must name a text asset");
          auto text = engine_.assets().Text(value.get<std::string>());
          if (!text) bad("no such text asset");
          p->name = value.get<std::string>();
          p->text = *text;
        }
      },
      ref);
}

// Fills the queued slots in order. The first part of a path picks a root and the rest is left to
// FindChild: "Canvas/main/#0" finds the root "Canvas", then "main/#0" below it. A path without a
// slash is the root itself.
void SceneLoader::Resolve(Scope& scope) {
  for (auto& f : scope.fixups) {
    Object* target = nullptr;
    size_t slash = f.path.find('/');
    std::string first = f.path.substr(0, slash);
    for (auto& r : scope.roots)
      if (r->name() == first) {
        target = slash == std::string::npos ? r.get() : r->FindChild(f.path.substr(slash + 1));
        // Only the first root of that name is searched, even if a later one with the same name has
        // the child.
        break;
      }
    if (!target) Fail(scope, f.objectPath, f.field, "no object at \"" + f.path + "\"");
    *f.slot = target->ref();
    if (f.binding) {
      // One behaviour whose operation fits in argument count and types is enough. Until then why
      // keeps the latest reason for a mismatch, so the error tells more than that the operation
      // was not found.
      bool found = false;
      std::string why = "no behaviour of \"" + f.path + "\" has the operation " + f.binding->op;
      for (auto& b : target->behaviours()) {
        const Operation* op = b->cls().FindOp(f.binding->op);
        if (!op) continue;
        if (op->params.size() != f.binding->args.size()) {
          why = f.binding->op + " takes " + std::to_string(op->params.size()) + " arguments";
          continue;
        }
        bool fits = true;
        for (size_t i = 0; i < op->params.size(); ++i)
          if (!ArgFits(f.binding->args[i], op->params[i])) fits = false;
        if (fits) found = true;
        else why = f.binding->op + ": argument types do not match";
      }
      if (!found) Fail(scope, f.objectPath, f.field, why);
    }
  }
  // The slots are raw pointers with no use after this, and a second Resolve must not write through
  // them.
  scope.fixups.clear();
}

}  // namespace eng
