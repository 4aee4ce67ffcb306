#pragma once
#include <string_view>

namespace eng {
class Engine;
class Object;
}  // namespace eng

// Finds the object a driver PATH names: "Root/child/#2" from the first scene
// root of that name (shown or not); or a first part "name:NAME" (the first
// shown object of that name), "tag:TAG" (the first shown object with that
// tag) or "class:CLASS" (the first shown object with a behaviour of that
// class). The parts after the first reach hidden objects too, "#N" being
// child N. Null when nothing is there.
eng::Object* ResolvePath(const eng::Engine& engine, std::string_view path);
