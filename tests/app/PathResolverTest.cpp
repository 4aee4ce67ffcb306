/*
 * Runs a table of paths through ResolvePath on the driver scene. The first part of a path picks a
 * starting object, by root name or by a name:, tag: or class: search, and each later part steps to
 * a child by name or by # and an index from 0. An empty or unknown part makes the whole path find
 * nothing.
 */
#include "app/PathResolver.h"

#include <gtest/gtest.h>

#include "DriverScene.h"
#include "engine/core/Engine.h"

namespace {

TEST(PathResolver, FindsObjectsByEveryKindOfPath) {
  eng::testutil::TestAssets assets;
  assets.Scene("Drive", kDriverScene);
  assets.TextFile("note.txt", "a note");
  eng::testutil::TestEngine t(assets.root());
  std::string error;
  ASSERT_TRUE(t.engine->LoadSceneNow("Drive", &error)) << error;
  // path -> the found object's path ("" = nothing)
  const std::pair<const char*, const char*> cases[] = {
      {"Canvas", "Canvas"},
      {"Canvas/pad", "Canvas/pad"},
      {"Canvas/#1", "Canvas/entry"},
      {"Canvas/entry/#0", "Canvas/entry/label"},
      {"Canvas/panel/deep", "Canvas/panel/deep"},  // hidden, reached after the first part
      {"Ghost", "Ghost"},                          // a hidden root by its name
      {"Ghost/inner", "Ghost/inner"},
      {"name:twin", "Canvas/twin"},  // the first shown of that name
      {"name:body", "World/body"},
      {"name:deep", ""},  // hidden: not found by name
      {"name:inner", ""},
      {"name:World/#1", "World/twin"},
      {"tag:thing", "Canvas/twin"},
      {"tag:deeptag", ""},
      {"class:DriverProbe", "AdBridge"},
      {"class:TextEntry/label", "Canvas/entry/label"},
      {"class:Text", "Canvas/entry/label"},
      {"class:Nope", ""},
      {"name:", ""},
      {"tag:", ""},
      {"class:", ""},
      {"Canvas/#9", ""},
      {"Canvas/#x", ""},
      {"Canvas/", ""},
      {"Canvas//pad", ""},
      {"Nowhere", ""},
      {"", ""},
  };
  for (auto& [path, expected] : cases) {
    eng::Object* o = ResolvePath(*t.engine, path);
    // A null result is compared as empty text, and the object's full path tells the two objects
    // named twin apart.
    EXPECT_EQ(o ? o->Path() : "", expected) << path;
  }
}

}  // namespace
