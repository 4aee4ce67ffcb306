// Bindings that pass an object: {"object": "path"} resolves like any
// reference of the file, and a bad one refuses the file.
#include <gtest/gtest.h>

#include "engine/core/Bindings.h"
#include "engine/ui/Button.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

// Keeps the object its operation was last given, so a test can see what a binding passed.
class Keeper : public Behaviour {
 public:
  ObjectRef got;
  void Take(ObjectRef o) { got = o; }
};
// Registers the class and its operation by name, which is how the scene texts below refer to them.
CURBSIDE_CLASS(Keeper, c.op("Take", &Keeper::Take););

TEST(BindingArg, ObjectArgumentReachesTheOperation) {
  TestAssets assets;
  assets.Scene("s", R"({"objects": [
    {"name": "keeper", "components": [{"class": "Keeper"}]},
    {"name": "panel", "children": [{"name": "inner"}]},
    {"name": "button", "components": [{"class": "Button",
      "onClick": [{"target": "keeper", "op": "Take", "args": [{"object": "panel/inner"}]}]}]}]})");
  TestEngine t(assets.root());
  ASSERT_TRUE(t.engine->LoadSceneNow("s", nullptr));
  // Runs the button's bindings directly, with no press or frame needed.
  Fire(t.engine->Root("button")->Get<Button>()->onClick, t.log);
  // Compares the objects themselves: inner is the panel's first child, so the path was followed
  // below the root.
  EXPECT_EQ(t.engine->Root("keeper")->Get<Keeper>()->got.get(), t.engine->Root("panel")->child(0));
}

TEST(BindingArg, BadObjectArgumentsRefuseTheFile) {
  // arg is placed in the scene text as the binding's only argument, and message is a part of the
  // expected error. The last case, 5, is a permitted kind of argument, but Take wants an object.
  struct Case {
    const char* arg;
    const char* message;
  } cases[] = {
      {R"({"object": "nowhere"})", "onClick[0].args[0]: no object at \"nowhere\""},
      {R"({"object": 3})", "args are numbers, texts or"},
      {R"({"object": "keeper", "extra": 1})", "args are numbers, texts or"},
      {R"(5)", "argument types do not match"},
  };
  for (auto c : cases) {
    TestAssets assets;
    assets.Scene("s", std::string(R"({"objects": [
      {"name": "keeper", "components": [{"class": "Keeper"}]},
      {"name": "button", "components": [{"class": "Button",
        "onClick": [{"target": "keeper", "op": "Take", "args": [)") + c.arg + "]}]}]}]}");
    TestEngine t(assets.root());
    std::string error;
    // The fault is found while the scene loads, without the button ever being fired.
    EXPECT_FALSE(t.engine->LoadSceneNow("s", &error)) << c.arg;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.arg << ": " << error;
  }
}

}  // namespace
}  // namespace eng::testutil
