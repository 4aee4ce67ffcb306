// The string table: its files, what a damaged line costs, the fall-back to
// the default language, and texts that follow a change of language.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/StringTable.h"
#include "engine/ui/Text.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

// Loads small tab-separated tables from strings and checks the texts they give and the warnings
// they log. Table pairs a string table with a log of its own, so a test sees just the warnings of
// its own load. The last test goes through a whole engine instead: files in an asset folder, Text
// components in a scene and the language preference, with a frame run after each change so that
// the texts can follow.
struct Table {
  explicit Table(std::string_view contents) {
    log.SetEcho(false);
    table.Load(contents, "t.tsv", log);
  }
  std::string Warnings() const {
    // Each call starts from a cursor of its own at 0, so a test can ask for the warnings more than
    // once.
    uint64_t cursor = 0;
    std::string all;
    for (auto& l : log.Since(cursor)) all += l.text + "\n";
    return all;
  }
  Log log;
  StringTable table;
};

TEST(StringTableFile, TextsByIdInEachLanguageWithEscapes) {
  // Mixes both kinds of line ending, a comment before the header and an empty line. The doubled
  // backslashes put a backslash and a letter into the file, so the table has to do the unescaping.
  Table t("# a comment\r\nid\tzh\ten\r\n\nhello\t你好\tHello\r\ntwo\t一\\n二\tone\\ttwo \\\\ three\nonly\t只有中文\n"
          "blank\t空的\t\n");
  // A missing last column and an empty one are both allowed without a warning; they only fall
  // back.
  EXPECT_EQ(t.Warnings(), "");
  EXPECT_EQ(t.table.languages(), (std::vector<std::string>{"zh", "en"}));
  // No language has been chosen yet, so the first column, zh, is the one in use.
  EXPECT_EQ(t.table.Get("hello"), "你好");
  EXPECT_EQ(t.table.Get("two"), "一\n二");
  ASSERT_TRUE(t.table.SetLanguage("en"));
  EXPECT_EQ(t.table.Get("hello"), "Hello");
  EXPECT_EQ(t.table.Get("two"), "one\ttwo \\ three");
  // No English yet: the Chinese shows, never an empty label.
  EXPECT_EQ(t.table.Get("only"), "只有中文");
  EXPECT_EQ(t.table.Get("blank"), "空的");
  // An unknown id shows itself; an unknown language changes nothing.
  EXPECT_EQ(t.table.Get("no.such"), "no.such");
  EXPECT_FALSE(t.table.SetLanguage("fr"));
  EXPECT_EQ(t.table.language(), "en");
}

TEST(StringTableFile, ADamagedLineCostsOnlyItselfWithALogLine) {
  struct Case {
    const char* line;
    const char* warning;
  };
  const Case cases[] = {
      {"bad id\t坏\tbad", "t.tsv:3: bad id"},
      {"esc\t坏\\q\tbad", "t.tsv:3: a bad escape"},
      {"end\t坏\\", "t.tsv:3: a bad escape"},
      {"many\t一\tone\textra", "t.tsv:3: more texts than the header has languages"},
      {"keep\t重复\tagain", "t.tsv:3: the id keep is already in the table"},
      {"noid", "t.tsv:3: no text in the default language"},
      {"empty\t\tEnglish only", "t.tsv:3: no text in the default language"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Table t(std::string("id\tzh\ten\nkeep\t留\tkept\n") + c.line + "\nafter\t后\tafter\n");
    EXPECT_NE(t.Warnings().find(c.warning), std::string::npos) << t.Warnings();
    // Also covers the repeated id: the first text stays and the later one is dropped.
    EXPECT_EQ(t.table.Get("keep"), "留");
    // The line after the damaged one must still load.
    EXPECT_EQ(t.table.Get("after"), "后");
  }
}

TEST(StringTableFile, AFileWithoutItsHeaderIsSkippedWhole) {
  // In turn: no header at all, the default language not in the first text column, and a language
  // name with a character it may not have.
  for (const char* contents : {"hello\t你好\tHello\n", "id\ten\tzh\nhello\tHello\t你好\n", "id\tzh\tb@d\nhello\t你好\n"}) {
    SCOPED_TRACE(contents);
    Table t(contents);
    EXPECT_NE(t.Warnings().find("file skipped"), std::string::npos);
    EXPECT_FALSE(t.table.Has("hello"));
  }
}

TEST(StringTableFile, FormatFillsPlacesAndSurvivesABadPattern) {
  Table t("id\tzh\ten\nday\t第{}天\tDay {}\nbroken\t第{天\tDay {\n");
  EXPECT_EQ(t.table.Format("day", 3), "第3天");
  // A pattern that cannot be filled comes back as it is written.
  EXPECT_EQ(t.table.Format("broken", 3), "第{天");
  EXPECT_EQ(t.table.Format("day"), "第{}天");  // too few arguments
}

TEST(StringTableEngine, TextsFollowTheLanguagePreferenceHiddenOnesToo) {
  TestAssets assets;
  // The two scene texts come from different files, so both must end up in the same table.
  assets.TextFile("strings/a.tsv", "id\tzh\ten\nclose\t关闭\tClose\n");
  assets.TextFile("strings/b.tsv", "id\tzh\ten\npause\t暂停\tPause\n");
  assets.TextFile("strings/notes.txt", "not a table");
  assets.Scene("s", R"({"objects": [
    {"name": "a", "components": [{"class": "Text", "textId": "close"}]},
    {"name": "b", "active": false, "components": [{"class": "Text", "textId": "pause"}]},
    {"name": "c", "components": [{"class": "Text", "text": "12"}]}]})");
  TestEngine t(assets.root());
  ASSERT_TRUE(t.engine->LoadSceneNow("s", nullptr));
  // Looks the object up again on each call and copies its text, so every check sees the current
  // state; it finds the inactive object b too.
  auto text = [&](const char* name) { return t.engine->Root(name)->Get<Text>()->text; };
  EXPECT_EQ(text("a"), "关闭");
  // Object b is inactive, yet its text has to be right before it is ever shown.
  EXPECT_EQ(text("b"), "暂停");
  t.prefs.SetString("setting_language", "en");
  t.Frames(1);
  EXPECT_EQ(text("a"), "Close");
  EXPECT_EQ(text("b"), "Pause");
  // A text without a textId is left alone by a change of language.
  EXPECT_EQ(text("c"), "12");
  // A language the table lacks keeps the one shown.
  t.prefs.SetString("setting_language", "xx");
  t.Frames(1);
  EXPECT_EQ(text("a"), "Close");
  // With no preference set, the texts go back to the default language.
  t.prefs.Delete("setting_language");
  t.Frames(1);
  EXPECT_EQ(text("a"), "关闭");
  EXPECT_FALSE(t.Logged("string table"));
}

}  // namespace
}  // namespace eng::testutil
