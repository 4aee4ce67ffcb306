// The dialogue file: the game's own reads whole, and a damaged one is
// refused with the place of its first fault.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "encounters/DialogueTable.h"

namespace {

// Copies the raw text through the stream buffer. A file that cannot be opened gives an empty
// string here, so the failure first shows at the parse assertion.
std::string GameFile() {
  std::ifstream in(std::string(CURBSIDE_ASSETS) + "/text/dialogue.json");
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(DialogueTable, TheGamesFileReadsWhole) {
  std::string error;
  auto table = DialogueTable::Parse(GameFile(), &error);
  // Fatal, because the lines below dereference the table; the message carries the parser's own
  // error.
  ASSERT_TRUE(table) << error;
  EXPECT_EQ(table->speakers.size(), 10u);
  const DialogueSpeaker* old = table->Speaker("oldman");
  ASSERT_TRUE(old);
  EXPECT_EQ(old->choice2, "dialogue.oldman.rob");
  EXPECT_EQ(old->unlock, "oldmanstatetrue");
  // The unlock is optional: a speaker without one reads as empty text.
  EXPECT_TRUE(table->Speaker("shopman")->unlock.empty());
  const DialogueOutcome& rob = table->outcomes.at("dialogue.oldman.rob");
  ASSERT_EQ(rob.draws.size(), 3u);
  EXPECT_EQ(rob.draws[2].name, "h");
  EXPECT_EQ(rob.cases[0].give, DialogueOutcome::Case::Beating);
  // The amount is a position in `draws`, not a quantity: 2 picks the third draw, "h", so
  // reordering the draws would change the damage.
  EXPECT_EQ(rob.cases[0].amount, 2u);
  EXPECT_FALSE(table->outcomes.at("dialogue.tyrantman.beg").cases[0].coins);
}

TEST(DialogueTable, ADamagedFileIsRefusedNamingThePlace) {
  const std::string speaker = R"({"tag": "a", "sound": 1, "line": "l", "choices": ["x", "y"]})";
  // Wraps a body as outcome "x" beside an empty speakers list, which the parser accepts, so the
  // fault it reports lies in the outcome.
  auto outcome = [](const std::string& body) { return R"({"speakers": [], "outcomes": {"x": )" + body + "}}"; };
  struct Case {
    std::string doc;
    const char* error;
  };
  // The order of the parser's checks matters here, since several documents hold more than one
  // fault. The one with "extra" has no outcomes either, yet the unknown key must be the error
  // reported; likewise the bad speaker rows come before the absent outcomes. The draw up to 1e9 is
  // whole in value but is still refused as a number.
  const Case cases[] = {
      {"{\"speakers\": [", "not valid JSON"},
      {"[]", "dialogue: must be an object"},
      {"{}", "dialogue.speakers: must be a list"},
      {R"({"speakers": [], "extra": 1})", "dialogue.extra: unknown key"},
      {"{\"speakers\": [" + speaker + "," + speaker + "]}", "speakers[1].tag: a second row for a"},
      {R"({"speakers": [{"tag": "a", "sound": 1, "line": "l", "choices": ["x"]}]})", "speakers[0].choices: must be two ids"},
      {R"({"speakers": [{"tag": "a", "sound": "3", "line": "l", "choices": ["x", "y"]}]})", "speakers[0].sound: must be a whole number"},
      {R"({"speakers": [{"tag": "a", "sound": 1, "line": "", "choices": ["x", "y"]}]})", "speakers[0].line: must be a text"},
      {R"({"speakers": [{"tag": "a", "sound": 1, "line": "l", "choices": ["x", "y"], "locked": "z"}]})", "go together"},
      {outcome(R"({"draws": [], "cases": []})"), "outcomes.x.draws: must be a list"},
      {outcome(R"({"draws": [["m", 1, 10]], "cases": []})"), "outcomes.x.draws[0]: the first draw is \"r\""},
      {outcome(R"({"draws": [["r", 10, 1]], "cases": []})"), "outcomes.x.draws[0]: low above high"},
      {outcome(R"({"draws": [["r", 1, 10], ["r", 1, 2]], "cases": []})"), "a second draw named r"},
      {outcome(R"({"draws": [["r", 1, 1e9]], "cases": []})"), "must be a whole number"},
      {outcome(R"({"draws": [["r", 1, 10]], "cases": [{"r": [1, 5], "give": "hug", "amount": "r"}]})"),
       "cases[0].give: must be money, item or beating"},
      {outcome(R"({"draws": [["r", 1, 10]], "cases": [{"r": [1, 5], "give": "money", "amount": "m"}]})"),
       "cases[0].amount: names no draw"},
      {outcome(R"({"draws": [["r", 1, 10]], "cases": [{"r": [1, 5], "give": "beating", "amount": "r"}]})"),
       "cases[0].back: missing"},
      {outcome(R"({"draws": [["r", 1, 10]], "cases": [{"r": 3, "give": "money", "amount": "r"}]})"),
       "cases[0].r: must be [low, high]"},
      {outcome(R"({"draws": [["r", 1, 10]], "cases": [{"r": [1, 2], "give": "money", "amount": "r", "coins": 1}]})"),
       "cases[0].coins: must be true or false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.doc);
    std::string error;
    EXPECT_FALSE(DialogueTable::Parse(c.doc, &error));
    // Matches a part of the message, so a case may give just the place or just the reason; a
    // mismatch prints the whole error.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
