// The JSON export of the game being played.
#include <sys/stat.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "GameTest.h"
#include "persistence/jsonsave.h"

namespace {

class JsonExport : public GameTest {
 protected:
  void SetUp() override { Load("game"); }
  std::string File() { return e().dataDir() + "data1.Json"; }
  std::string Read() { return eng::testutil::ReadFile(File()); }
  jsonsave& writer() { return *At("jsonsave")->Get<jsonsave>(); }
};

TEST_F(JsonExport, WritesTheSeventeenKeysInRecordOrderEveryThreeSeconds) {
  prefs().SetInt("data", 2);  // any slot: the file name stays the same
  prefs().SetString("playername", "玩家\"2\"");
  prefs().SetInt("hp", 80);
  prefs().SetInt("money", -20);
  prefs().SetString("bagdata", "0");
  prefs().SetInt("today", 20210309);
  prefs().SetString("lajitong6", "104");
  Wait(2.9f);
  EXPECT_FALSE(std::filesystem::exists(File()));
  Wait(0.2f);
  auto doc = nlohmann::ordered_json::parse(Read());
  std::vector<std::string> keys;
  for (auto& [k, v] : doc.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "hp", "hungry", "water", "money", "bagdata", "today",
                                            "lajixiang1", "lajixiang2", "lajixiang3", "lajixiang4", "lajitong1",
                                            "lajitong2", "lajitong3", "lajitong4", "lajitong5", "lajitong6"}));
  EXPECT_EQ(doc["name"], "玩家\"2\"");
  EXPECT_EQ(doc["hp"], 80);
  EXPECT_EQ(doc["hungry"], 0);
  EXPECT_EQ(doc["money"], -20);
  EXPECT_EQ(doc["today"], 20210309);
  EXPECT_EQ(doc["lajitong6"], "104");
  EXPECT_EQ(doc["lajixiang1"], "");
  EXPECT_NE(Read().find("\n    \"hp\": 80,\n"), std::string::npos);  // one key per line
  EXPECT_FALSE(std::filesystem::exists(File() + ".tmp"));
}

TEST_F(JsonExport, RepeatedWritesOfTheSameStateAreByteIdentical) {
  prefs().SetString("playername", "玩家1");
  ASSERT_TRUE(writer().SaveJson());
  std::string first = Read();
  ASSERT_TRUE(writer().SaveJson());
  EXPECT_EQ(Read(), first);
}

TEST_F(JsonExport, AFailedWriteIsLoggedOnceAndRetriedEveryFrame) {
  std::filesystem::create_directory(File());  // a folder in the way: the rename fails
  Wait(3.1f);
  EXPECT_TRUE(t.Logged("data1.Json"));
  EXPECT_GE(writer().time, 3.0f);  // not reset: tried again next frame
  // A plain information line, like the game's other diagnostics.
  int lines = 0;
  uint64_t cursor = 0;
  auto count = [&] {
    for (auto& l : t.log.Since(cursor)) {
      if (l.text.find("data1.Json") == std::string::npos) continue;
      ++lines;
      EXPECT_EQ(l.level, eng::LogLevel::Info) << l.text;
    }
  };
  count();
  t.Frames(10);
  count();
  EXPECT_EQ(lines, 1);

  std::filesystem::remove(File());
  t.Frames(1);
  EXPECT_LT(writer().time, 0.1f);
  EXPECT_TRUE(nlohmann::json::accept(Read()));
}

// With the file writer busy in the background (another large write), the
// timer still restarts in the frame the export is handed over, so the frame
// whose state the next export holds does not depend on the disk.
TEST(JsonExportTimer, RestartsWhenTheWriteIsIssuedNotWhenItEnds) {
  FakeAndroidHost host;
  eng::testutil::TestEngine t(CURBSIDE_ASSETS, &host, "/tmp", true);
  std::string error;
  ASSERT_TRUE(t.engine->LoadSceneNow("game", &error)) << error;
  t.Frames(1);
  jsonsave& writer = *t.engine->Root("jsonsave")->Get<jsonsave>();
  while (writer.time + 1.0f / 60 < 3.0f) t.Frames(1);
  t.files.Replace(t.data / "busy", std::string(64 << 20, 'x'));
  t.Frames(1);
  EXPECT_EQ(writer.time, 0.0f);
  // The 64 MB write may outlast one Flush on a loaded machine.
  bool written = false;
  for (int i = 0; i < 30 && !written; ++i) written = t.files.Flush();
  ASSERT_TRUE(written);
  EXPECT_TRUE(nlohmann::json::accept(eng::testutil::ReadFile(t.engine->dataDir() + "data1.Json")));
}

}  // namespace
