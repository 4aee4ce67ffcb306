// The JSON writer for plain records: listed order, standard escapes,
// pretty-printed one key per line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/JsonWriter.h"

namespace eng {
namespace {

// The defaults are the values the first test expects, picked to need care: text beyond ASCII,
// quotes, a newline and a backslash, a negative number, and 0.5, which binary floats hold exactly.
struct Record {
  std::string name = "玩家1";
  int hp = 100;
  std::string note = "say \"hi\"\n\\ok";
  int money = -20;
  bool dead = false;
  float rate = 0.5f;
  ObjectRef ignored;  // not plain data: left out
  // The order of these calls is the order of the keys in the output. The last field is visited
  // like the others but leaves no key behind.
  void Fields(FieldVisitor& v) {
    v("name", name);
    v("hp", hp);
    v("note", note);
    v("money", money);
    v("dead", dead);
    v("rate", rate);
    v("ignored", ignored);
  }
};

TEST(JsonWriter, WritesFieldsInListedOrderOnePerLine) {
  Record r;
  EXPECT_EQ(WriteJson(r),
            "{\n"
            "    \"name\": \"玩家1\",\n"
            "    \"hp\": 100,\n"
            "    \"note\": \"say \\\"hi\\\"\\n\\\\ok\",\n"
            "    \"money\": -20,\n"
            "    \"dead\": false,\n"
            "    \"rate\": 0.5\n"
            "}");
  EXPECT_EQ(WriteJson(r), WriteJson(r));
}

TEST(JsonWriter, DamagedTextStillGivesValidJson) {
  Record r;
  // The two bytes can never occur in UTF-8. The zero is added as a char because a literal would
  // end at it.
  r.name = std::string("bad\xff\xfe") + '\0' + "end";
  std::string text = WriteJson(r);
  // The false turns exceptions off, so bad text comes back as a discarded value that the next
  // check can report.
  auto parsed = nlohmann::json::parse(text, nullptr, false);
  ASSERT_FALSE(parsed.is_discarded()) << text;
  EXPECT_EQ(parsed["hp"], 100);
  EXPECT_NE(parsed["name"].get<std::string>().find("end"), std::string::npos);
}

}  // namespace
}  // namespace eng
