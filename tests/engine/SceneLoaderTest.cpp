// Scene and prefab files: fields, references, prefab instances with
// overrides, and refusal of bad files with one message naming the place.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Probe.h"
#include "engine/ui/Button.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

// Each test writes its files through `assets` and then loads them with an engine opened on the
// same root. The "pip" prefab and words.txt are there for every test.
class Loading : public ::testing::Test {
 protected:
  void SetUp() override {
    Trace().clear();
    // "pip/lit" starts at the prefab's own root name. Instances get other names in the tests
    // below, and the reference must still find the "lit" child of its own instance.
    assets.Prefab("pip", R"({"name": "pip", "rect": {"size": [20, 20]},
      "components": [{"class": "Probe", "id": "pip", "other": "pip/lit"}],
      "children": [{"name": "lit", "components": [{"class": "Text", "text": "on"}]}]})");
    assets.TextFile("words.txt", "a,b,c");
  }
  // Writes `json` as the scene "bad", which is why messages are expected to mention bad.json, and
  // returns the loader's message. A load that succeeds marks the test as failed but does not stop
  // it, so the caller's own checks still run.
  std::string Refusal(const std::string& json) {
    assets.Scene("bad", json);
    std::string error;
    EXPECT_FALSE(t.engine->LoadSceneNow("bad", &error));
    return error;
  }
  // Must stay declared before `t`: members are built in declaration order and `t` takes its root
  // from here. Destruction runs the other way, so the engine goes before the assets.
  TestAssets assets;
  TestEngine t{assets.root()};
};

TEST_F(Loading, FieldsReferencesAndTransformsAreBound) {
  // "root/kid/#0" mixes names with an index: "#0" picks the first child of "kid", which is
  // "grandkid". The button in the second root refers back to the first by its name.
  assets.Scene("ok", R"({"objects": [
    {"name": "root", "position": [1, 2, 3], "scale": [2, 2, 2],
     "components": [{"class": "Probe", "id": "r", "other": "root/kid/#0", "pings": 4}],
     "children": [{"name": "kid", "children": [{"name": "grandkid", "tag": "t"}]}]},
    {"name": "ui", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "pivot": [0, 0], "size": [-10, 8]},
     "components": [{"class": "Button", "onClick": [{"target": "root", "op": "Say", "args": ["hi"]}]}]}]})");
  // Asserted rather than expected, because the lines below dereference what the load created.
  ASSERT_TRUE(t.engine->LoadSceneNow("ok", nullptr));
  Object* root = t.engine->Root("root");
  auto* p = root->Get<Probe>();
  EXPECT_EQ(p->id, "r");
  EXPECT_EQ(p->pings, 4);
  EXPECT_EQ(p->other.get(), root->FindChild("kid/grandkid"));
  EXPECT_EQ(root->localPosition, glm::vec3(1, 2, 3));
  EXPECT_EQ(root->FindChild("kid/grandkid")->tag, "t");
  Object* ui = t.engine->Root("ui");
  ASSERT_TRUE(ui->rect);
  EXPECT_EQ(ui->rect->anchorMax, glm::vec2(1, 0.5f));
  EXPECT_EQ(ui->rect->size, glm::vec2(-10, 8));
  auto* b = ui->Get<Button>();
  ASSERT_EQ(b->onClick.size(), 1u);
  EXPECT_EQ(b->onClick[0].target.get(), root);
  // std::get throws if the argument was stored as another type, so this checks the type as well as
  // the value.
  EXPECT_EQ(std::get<std::string>(b->onClick[0].args[0]), "hi");
}

TEST_F(Loading, PrefabInstancesTakeOverridesAndKeepTheirOwnReferences) {
  // "pip0" overrides only the name. "pip1" also moves the root, changes one field of its Probe
  // and, through "patch", reaches the child "lit" by name.
  assets.Scene("ok", R"({"objects": [{"name": "row", "children": [
    {"prefab": "pip", "name": "pip0"},
    {"prefab": "pip", "name": "pip1", "position": [30, 0],
     "components": [{"class": "Probe", "id": "second"}],
     "patch": {"lit": {"active": false, "components": [{"class": "Text", "text": "off"}]}}}]}]})");
  ASSERT_TRUE(t.engine->LoadSceneNow("ok", nullptr));
  Object* row = t.engine->Root("row");
  ASSERT_EQ(row->childCount(), 2u);
  Object* pip0 = row->child(0);
  Object* pip1 = row->child(1);
  EXPECT_EQ(pip0->name(), "pip0");
  EXPECT_EQ(pip0->Get<Probe>()->id, "pip");
  // Both instances are checked against their own child: had the reference been bound to one shared
  // object, one of the two checks would fail.
  EXPECT_EQ(pip0->Get<Probe>()->other.get(), pip0->child(0));
  EXPECT_EQ(pip1->Get<Probe>()->id, "second");
  EXPECT_EQ(pip1->behaviours().size(), 1u);  // the override changed the prefab's Probe, added none
  EXPECT_EQ(pip1->Get<Probe>()->other.get(), pip1->child(0));
  EXPECT_FALSE(pip1->child(0)->activeSelf());
  EXPECT_EQ(pip1->child(0)->Get<Text>()->text, "off");
  // The patch on "pip1" must not leak into the prefab or its other instance, so "pip0" keeps the
  // prefab's text.
  EXPECT_EQ(pip0->child(0)->Get<Text>()->text, "on");
  EXPECT_EQ(pip1->localPosition.x, 30);
}

TEST_F(Loading, AnEntryMayCarryTwoBehavioursOfOneClassAndAnOverrideChangesTheFirst) {
  assets.Prefab("pair", R"({"name": "pair", "components": [
    {"class": "Probe", "id": "first"}, {"class": "Probe", "id": "second"}]})");
  // The entry gives no name, so the root keeps the prefab's name, "pair". It sets only "pings", so
  // the first Probe must keep the id "first" from the prefab.
  assets.Scene("ok", R"({"objects": [{"prefab": "pair", "components": [{"class": "Probe", "pings": 3}]}]})");
  ASSERT_TRUE(t.engine->LoadSceneNow("ok", nullptr));
  Object* pair = t.engine->Root("pair");
  ASSERT_EQ(pair->behaviours().size(), 2u);
  // Taken by index, since both behaviours have the same class and their order is what tells them
  // apart.
  auto* first = dynamic_cast<Probe*>(pair->behaviours()[0].get());
  auto* second = dynamic_cast<Probe*>(pair->behaviours()[1].get());
  EXPECT_EQ(first->id, "first");
  EXPECT_EQ(first->pings, 3);
  EXPECT_EQ(second->id, "second");
  EXPECT_EQ(second->pings, 0);
}

TEST_F(Loading, TextAssetsAreRead) {
  // Text assets are read through a TextAsset field; the engine's own classes
  // have none, so check the reader directly.
  EXPECT_EQ(t.engine->assets().Text("words.txt"), std::optional<std::string>("a,b,c"));
  EXPECT_EQ(t.engine->assets().Text("../scenes/x.json"), std::nullopt);
  EXPECT_EQ(t.engine->assets().Text("missing.txt"), std::nullopt);
}

// Each bad file is refused with one message that names the file, the object
// path and the field, and nothing of it is created.
TEST_F(Loading, BadFilesAreRefusedNamingFileObjectAndField) {
  struct Case {
    const char* json;
    // Each of these must occur somewhere in the message; their order is not checked.
    std::vector<std::string> mentions;
  };
  // The colons in ": a:" pin down the object path, as a bare "a" would match almost any message.
  // 99999999999 is a whole number but exceeds the 2147483647 that a 32-bit int holds, so it is
  // refused for its range and not its type. In "a/?" the question mark stands for a child that has
  // no name, because its entry gives none and its prefab cannot be found.
  const Case cases[] = {
      {R"({"objects": [{"name": "a", "children": [{"name": "b", "components": [{"class": "Nope"}]}]}]})",
       {"bad.json", "a/b", "Nope", "unknown class"}},
      {R"({"objects": [{"name": "a", "components": [{"class": "Probe", "colour": 1}]}]})",
       {"bad.json", ": a:", "Probe.colour", "unknown field"}},
      {R"({"objects": [{"name": "a", "components": [{"class": "Probe", "other": "a/ghost"}]}]})",
       {"bad.json", ": a:", "Probe.other", "a/ghost"}},
      {R"({"objects": [{"name": "a", "components": [{"class": "Probe", "pings": "many"}]}]})",
       {"bad.json", ": a:", "Probe.pings", "whole number"}},
      {R"({"objects": [{"name": "a", "components": [{"class": "Probe", "pings": 1.5}]}]})",
       {"Probe.pings", "whole number"}},
      {R"({"objects": [{"name": "a", "components": [{"class": "Probe", "pings": 99999999999}]}]})",
       {"Probe.pings", "range"}},
      {R"({"objects": [{"name": "a", "position": [1, "x", 3]}]})", {": a:", "position"}},
      {R"({"objects": [{"name": "a", "wobble": true}]})", {": a:", "wobble", "unknown key"}},
      {R"({"objects": [{"name": "a", "components": [{"class": "Button",
           "onClick": [{"target": "a", "op": "Fly"}]}]}]})",
       {": a:", "Button.onClick[0]", "Fly"}},
      {R"({"objects": [{"name": "a", "components": [{"class": "Probe"}, {"class": "Button",
           "onClick": [{"target": "a", "op": "Say", "args": [3]}]}]}]})",
       {"Button.onClick[0]", "Say"}},
      {R"({"objects": [{"name": "a", "children": [{"prefab": "nothing"}]}]})", {"a/?", "prefab", "nothing"}},
      {R"({"objects": [{"name": "a", "children": [{"prefab": "pip", "patch": {"ghost": {}}}]}]})",
       {"patch.ghost", "no such child"}},
      {R"({"objects": [{"components": []}]})", {"name"}},
      {R"({"objects": {"name": "a"}})", {"objects"}},
      {R"({"objects": [ {"name": "a"}, )", {"bad.json", "not valid JSON"}},
  };
  for (const Case& c : cases) {
    std::string error = Refusal(c.json);
    for (auto& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << c.json << "\n  -> " << error;
    // One engine serves all the cases, so an object left behind by one refusal would show up here
    // and in the cases after it.
    EXPECT_TRUE(t.engine->roots().empty()) << c.json;
    // The message has to stay on a single line, even for JSON that spans two.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 0) << error;
  }
}

// Objects named "n" nested `levels` deep, the innermost holding `inner`.
std::string NestedScene(int levels, const std::string& inner = "") {
  std::string json = R"({"objects": [)";
  // Opens `levels` objects and leaves each child list open for the next; the second loop closes
  // them. With levels = 2 and no `inner` the result is {"objects": [{"name": "n", "children":
  // [{"name": "n", "children": []}]}]}.
  for (int i = 0; i < levels; ++i) json += R"({"name": "n", "children": [)";
  json += inner;
  for (int i = 0; i < levels; ++i) json += "]}";
  return json + "]}";
}

// A tree 10,000 levels deep is refused with a message, not a stack overflow.
// 100 levels load; levels inside prefab instances count too.
TEST_F(Loading, ObjectsNestAtMostAHundredLevels) {
  std::string error = Refusal(NestedScene(10000));
  // Only the first 300 characters are printed, which keeps a failure readable if the message is
  // long.
  EXPECT_NE(error.find("objects nest deeper than 100 levels"), std::string::npos) << error.substr(0, 300);
  EXPECT_NE(Refusal(NestedScene(101)).find("deeper than 100"), std::string::npos);
  assets.Prefab("pair", R"({"name": "p", "children": [{"name": "q"}]})");
  // 99 levels plus the prefab's root "p" make 100, which alone would load; its child "q" is the
  // 101st.
  EXPECT_NE(Refusal(NestedScene(99, R"({"prefab": "pair"})")).find("deeper than 100"), std::string::npos);

  // Exactly at the limit, so this must load where 101 levels did not.
  assets.Scene("ok", NestedScene(100));
  ASSERT_TRUE(t.engine->LoadSceneNow("ok", &error)) << error;
  Object* o = t.engine->Root("n");
  while (o->childCount()) o = o->child(0);
  std::string path = "n";
  // The path starts with one "n" and gains 99 more, giving the 100 names expected of the innermost
  // object.
  for (int i = 1; i < 100; ++i) path += "/n";
  EXPECT_EQ(o->Path(), path);
}

// A scene, prefab or text asset that is a FIFO is refused at once; opening
// it would wait for a writer for good.
TEST_F(Loading, FilesThatAreNotRegularAreRefusedWithoutBlocking) {
  // The pipes lie in the folders the loader reads from, under names it would look up. Mode 0600
  // lets the owner read them, so permissions are not what causes the refusal.
  ASSERT_EQ(mkfifo((assets.root() + "/scenes/fifo.json").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((assets.root() + "/prefabs/fifo.json").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((assets.root() + "/text/fifo.txt").c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(t.engine->LoadSceneNow("fifo", &error));
  EXPECT_NE(error.find("fifo.json: not a regular file"), std::string::npos) << error;
  // Without an error string to fill, a refusal shows as a null object here and as an empty
  // optional for text.
  EXPECT_EQ(t.engine->Instantiate("fifo", nullptr), nullptr);
  EXPECT_EQ(t.engine->assets().Text("fifo.txt"), std::nullopt);
}

TEST_F(Loading, APrefabThatContainsItselfIsRefused) {
  // Each instance would hold another one, so expansion has no natural end and must be cut off by a
  // depth limit.
  assets.Prefab("loop", R"({"name": "loop", "children": [{"prefab": "loop"}]})");
  std::string error = Refusal(R"({"objects": [{"prefab": "loop"}]})");
  EXPECT_NE(error.find("too deep"), std::string::npos) << error;
}

TEST_F(Loading, SceneNamesCannotLeaveTheAssetsFolder) {
  std::string error;
  // SetUp has written the prefab "pip", so this path leads to a real file. Expecting "bad scene
  // name" shows that the name itself is refused, not that a file was not found.
  EXPECT_FALSE(t.engine->LoadSceneNow("../prefabs/pip", &error));
  EXPECT_NE(error.find("bad scene name"), std::string::npos);
}

}  // namespace
}  // namespace eng::testutil
