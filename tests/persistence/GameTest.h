#pragma once
#include <gtest/gtest.h>

#include <string>

#include "../ads/FakeAndroidHost.h"
#include "../support/TestEngine.h"
#include "engine/ui/EventSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

// The game's own scenes on a test engine with a fake Android host.
class GameTest : public ::testing::Test {
 protected:
  eng::Engine& e() { return *t.engine; }
  eng::PrefStore& prefs() { return t.prefs; }

  void Load(const std::string& scene) {
    std::string error;
    ASSERT_TRUE(e().LoadSceneNow(scene, &error)) << error;
    t.Frames(1);
  }
  // Runs frames of 1/60 s for about `seconds` of game time.
  void Wait(float seconds) { t.Frames(int(seconds * 60 + 0.5f)); }

  // An object by path from a root ("Canvas/main2/#0"), shown or not.
  eng::Object* At(const std::string& path) {
    size_t slash = path.find('/');
    eng::Object* root = nullptr;
    for (auto& r : e().roots())
      if (r->name() == path.substr(0, slash)) root = r.get();
    if (!root || slash == std::string::npos) return root;
    return root->FindChild(path.substr(slash + 1));
  }
  bool Shown(const std::string& path) {
    eng::Object* o = At(path);
    return o && o->shown();
  }
  std::string TextOf(const std::string& path) {
    eng::Object* o = At(path);
    auto* text = o ? o->Get<eng::Text>() : nullptr;
    return text ? text->text : "<no text at " + path + ">";
  }

  // A press and release at the screen centre of `path`, then one frame:
  // whatever is on top there receives it, as a player's tap.
  void Tap(const std::string& path) {
    eng::Object* o = At(path);
    ASSERT_TRUE(o && o->shown()) << path << " is not on screen";
    eng::UiBox box;
    ASSERT_TRUE(eng::BoxOf(e(), *o, &box)) << path << " is not under a canvas";
    glm::vec2 at = eng::ToScreen(e().screen(), (box.min + box.max) * 0.5f);
    Events(e()).PointerDown(at);
    Events(e()).PointerUp(at);
    t.Frames(1);
  }

  FakeAndroidHost host;
  eng::testutil::TestEngine t{CURBSIDE_ASSETS, &host};
};
