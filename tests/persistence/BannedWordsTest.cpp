// The banned-word list as a designer may save it: Windows line ends, spaces
// around the commas, doubled commas.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "persistence/BannedWords.h"
#include "persistence/Main.h"

namespace {

// Checks that SplitWords cuts the list at commas, trims the ends of each entry and drops the empty
// ones, and that the menu's name check then works with such a list.
TEST(BannedWords, EntriesAreTrimmedAndEmptyOnesSkipped) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"傻逼,fuck", {"傻逼", "fuck"}},
      {"傻逼,fuck\r\n", {"傻逼", "fuck"}},
      {"傻逼\r\n,fuck\r\n", {"傻逼", "fuck"}},
      {" 傻逼 , fuck ", {"傻逼", "fuck"}},
      {"a,,b,", {"a", "b"}},
      {" \r\n, \t", {}},
      {"two words", {"two words"}},
  };
  for (const auto& [list, words] : cases) EXPECT_EQ(SplitWords(list), words) << list;
}

class CrlfList : public GameTest {};

TEST_F(CrlfList, TheLastWordOfAWindowsListStillRefusesAName) {
  Load("Main");
  Main& menu = *At("Canvas")->Get<Main>();
  // Set after the scene is loaded, so playgame has to use the current text. Untrimmed, the last
  // word would be "fuck" plus a line end and would not be found in the name.
  menu.objectsInfoListText.text = "傻逼,fuck\r\n";
  At("Canvas/createname")->SetActive(true);
  At("Canvas/createname/box/playname/text")->Get<eng::Text>()->text = "fuck";
  menu.playgame();
  EXPECT_TRUE(t.Logged("===========fuck"));
  EXPECT_FALSE(prefs().Has("playername"));
}

}  // namespace
