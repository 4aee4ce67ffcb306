// The pair rules of line breaking, for builds without libunibreak, break
// every text the game shows where libunibreak's Unicode rules break it.
#include <gtest/gtest.h>
#include <linebreak.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/StringTable.h"
#include "engine/device/Log.h"
#include "engine/sdl/LineBreakPairs.h"
#include "engine/sdl/TextLayout.h"

namespace eng {
namespace {

// Where each rule set allows a break, as "a|b" marks, so that a failure shows the text.
std::string Marked(const std::u32string& text, bool pairs) {
  static std::once_flag once;
  std::call_once(once, init_linebreak);
  std::vector<char> unicode(text.size());
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), "zh", unicode.data());
  std::u32string out;
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    bool allowed = pairs ? i + 1 < text.size() && LineBreakAllowedBetween(text[i], text[i + 1])
                         : unicode[i] == LINEBREAK_ALLOWBREAK;
    if (allowed) out += U'|';
  }
  std::string utf8;
  for (char32_t c : out) {  // back to UTF-8 for the message
    if (c < 0x80) {
      utf8 += char(c);
    } else if (c < 0x800) {
      utf8 += char(0xC0 | (c >> 6)), utf8 += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      utf8 += char(0xE0 | (c >> 12)), utf8 += char(0x80 | ((c >> 6) & 0x3F)), utf8 += char(0x80 | (c & 0x3F));
    } else {
      utf8 += char(0xF0 | (c >> 18)), utf8 += char(0x80 | ((c >> 12) & 0x3F)), utf8 += char(0x80 | ((c >> 6) & 0x3F)),
          utf8 += char(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

TEST(LineBreakPairs, BreakWhereTheUnicodeRulesBreak) {
  const char* table[] = {
      "隔夜的面包，捏着还算软乎。", "Over 100 slows you down", "（括号）里「引号」",   "W A S D 移动   J 拳",
      "Curbside 街头求生",         "well-known words",        "100%的把握！真的？", "第1关：开始",
      "“你好”，他说。",            "a\nb 文\n字",              "行  两个空格",       "¥100 元",
  };
  for (const char* text : table) {
    std::u32string t = DecodeUtf8(text);
    EXPECT_EQ(Marked(t, true), Marked(t, false));
  }
}

TEST(LineBreakPairs, BreakEveryTextOfTheStringTableAsTheUnicodeRulesDo) {
  const std::string folder = std::string(CURBSIDE_ASSETS) + "/text/strings";
  Log log;
  StringTable table;
  table.LoadFolder(folder, log);
  std::vector<std::string> ids;  // every id, from the first column of each file
  for (auto& file : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(file.path());
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line))
      if (size_t tab = line.find('\t'); tab != std::string::npos) ids.push_back(line.substr(0, tab));
  }
  ASSERT_FALSE(ids.empty());
  for (const std::string& language : table.languages()) {
    ASSERT_TRUE(table.SetLanguage(language));
    for (const std::string& id : ids) {
      std::u32string t = DecodeUtf8(table.Get(id));
      EXPECT_EQ(Marked(t, true), Marked(t, false)) << id << " (" << language << ")";
    }
  }
}

}  // namespace
}  // namespace eng
