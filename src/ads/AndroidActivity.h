#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AndroidHost;
class Engine;
}  // namespace eng

// The host activity's handle, looked up as both bridges do: the host when it
// can be reached ("jni init finish"), else null with the error line
// "get static object fail***".
eng::AndroidHost* ObtainActivity(eng::Engine& engine);

// Calls a static method of the activity; skipped without a handle.
void CallActivity(eng::AndroidHost* activity, std::string_view method, const std::vector<std::string>& args = {});
