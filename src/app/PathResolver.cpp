/*
 * Resolves a path in two steps: the part before the first slash picks a starting object through
 * the engine, and the rest goes to that object's FindChild.
 */
#include "app/PathResolver.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

eng::Object* ResolvePath(const eng::Engine& engine, std::string_view path) {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  eng::Object* start = nullptr;
  auto after = [&](std::string_view prefix) { return first.substr(prefix.size()); };
  if (first.starts_with("name:")) {
    // A bare "name:" leaves start null, so the result is null.
    if (!after("name:").empty()) start = engine.Find(after("name:"));  // no '/': the first shown of that name
  } else if (first.starts_with("tag:")) {
    if (!after("tag:").empty()) start = engine.FindWithTag(after("tag:"));
  } else if (first.starts_with("class:")) {
    if (!after("class:").empty()) start = engine.FindWithClass(after("class:"));
  } else {
    start = engine.Root(first);
  }
  if (!start || slash == std::string_view::npos) return start;
  // For "name:Canvas/a/#2" the search starts at Canvas and FindChild receives "a/#2".
  return start->FindChild(path.substr(slash + 1));
}
