/*
 * Looks up the Android host through the engine and passes static calls on to it; a null handle
 * makes the call do nothing, so callers need no check.
 */
#include "ads/AndroidActivity.h"

#include "engine/device/AndroidHost.h"
#include "engine/core/Engine.h"

eng::AndroidHost* ObtainActivity(eng::Engine& engine) {
  eng::AndroidHost* host = engine.android();
  if (host && host->Available()) {
    engine.log().Info("jni init finish");
    return host;
  }
  engine.log().Error("get static object fail***");
  return nullptr;
}

void CallActivity(eng::AndroidHost* activity, std::string_view method, const std::vector<std::string>& args) {
  if (activity) activity->CallStatic(method, args);
}
