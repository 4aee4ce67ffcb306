// The keep-alive list and the self-hiding panel on a scene of their own.
#include <gtest/gtest.h>

#include "../support/TestEngine.h"
#include "ads/dasdadad.h"

namespace {

using eng::testutil::TestAssets;
using eng::testutil::TestEngine;

TEST(KeepAlive, FirstListKeepsItsObjectsLaterCopiesRemoveTheirs) {
  TestAssets assets;
  assets.Scene("s", R"({"objects": [
    {"name": "list", "components": [{"class": "dasdadad", "DontDestroyObjects": ["list", "kept"]}]},
    {"name": "kept"}, {"name": "plain"}]})");
  assets.Scene("other", R"({"objects": [{"name": "x"}]})");
  TestEngine t(assets.root());
  ASSERT_TRUE(t.engine->LoadSceneNow("s", nullptr));
  eng::Object* kept = t.engine->Root("kept");
  t.engine->LoadScene("other");
  t.Frames(1);
  EXPECT_EQ(t.engine->Root("kept"), kept);
  EXPECT_EQ(t.engine->Root("plain"), nullptr);
  t.engine->LoadScene("s");
  t.Frames(2);  // the copies go at the end of the frame after the load
  int lists = 0, keptCount = 0;
  t.engine->ForEachObject([&](eng::Object& o) {
    lists += o.name() == "list";
    keptCount += o.name() == "kept";
  });
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(keptCount, 1);
  EXPECT_EQ(t.engine->Root("kept"), kept);
  EXPECT_NE(t.engine->Root("plain"), nullptr);  // not on the list: comes with each load
}

TEST(SelfHidingPanel, HidesTwoAndAHalfSecondsAfterItIsShown) {
  TestAssets assets;
  assets.Scene("s", R"({"objects": [{"name": "ad", "active": false, "components": [{"class": "zhonggao"}]}]})");
  TestEngine t(assets.root());
  ASSERT_TRUE(t.engine->LoadSceneNow("s", nullptr));
  t.Frames(120);  // hidden panels keep no time
  eng::Object* ad = t.engine->Root("ad");
  ad->SetActive(true);
  t.Frames(2 + 140);
  EXPECT_TRUE(ad->shown());
  t.Frames(20);
  EXPECT_FALSE(ad->shown());
}

}  // namespace
