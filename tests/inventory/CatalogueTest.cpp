// The item catalogue: the record format, where reading stops, and the
// game's own catalogue text against what the rest of the game expects of it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "../support/TestEngine.h"
#include "inventory/ObjectInfo.h"
#include "inventory/propinfo.h"

namespace {

// Checks the catalogue in three settings: single records given to ParseObjectInfo, whole texts
// read by a propinfo in a small scene, and the text that the game scene itself loads. Read expects
// its record to parse and hands back an empty ObjectInfo when it does not, so the caller's own
// checks still run and report. Both fixtures load a scene first and then reach the result through
// propinfo's static members, so no lookup may come before the load.
ObjectInfo Read(const std::string& record) {
  std::string why;
  auto info = ParseObjectInfo(record, &why);
  EXPECT_TRUE(info) << record << ": " << why;
  return info.value_or(ObjectInfo{});
}

// Case and spaces count in the match: "Waste" and "waste " both fall through to food, as does an
// empty field, and none of them gets the record refused.
TEST(CatalogueRecord, KindWordsAreExactAndAnyOtherReadsAsFood) {
  struct Case {
    const char* word;
    ObjectType type;
  } cases[] = {{"food", ObjectType::food},    {"lottery", ObjectType::lottery}, {"waste", ObjectType::waste},
               {"Waste", ObjectType::food},   {"LOTTERY", ObjectType::food},    {"waste ", ObjectType::food},
               {"drink", ObjectType::food},   {"", ObjectType::food}};
  for (auto c : cases) {
    SCOPED_TRACE(c.word);
    // Food needs all five numbers, while waste and lottery manage with two and ignore the rest, so
    // one record shape serves every kind.
    ObjectInfo info = Read(std::string("7,名,说明,icon7,") + c.word + ",1,2,3,4,5");
    EXPECT_EQ(info.type, c.type);
    if (c.type == ObjectType::food) {  // the food layout: hp, hungry, thirsty, price_buy, weight
      EXPECT_EQ(info.hp, 1);
      EXPECT_EQ(info.hungry, 2);
      EXPECT_EQ(info.thirsty, 3);
      EXPECT_EQ(info.price_buy, 4);
      EXPECT_EQ(info.weight, 5);
    }
  }
}

TEST(CatalogueRecord, TextFieldsComeInNameDescriptionIconOrder) {
  // Spaces around a number are accepted, so " 20 " reads as 20, while the same spaces in a text
  // field are kept.
  ObjectInfo info = Read("101, 面包 ,隔夜的 ,item101,food,-2, 20 ,0,6,2\r");
  EXPECT_EQ(info.id, 101);
  EXPECT_EQ(info.name, " 面包 ");  // text is not trimmed
  EXPECT_EQ(info.description, "隔夜的 ");
  EXPECT_EQ(info.icon_name, "item101");
  EXPECT_EQ(info.hp, -2);
  EXPECT_EQ(info.hungry, 20);
  EXPECT_EQ(info.weight, 2);  // the carriage return before a line feed does no harm
}

TEST(CatalogueRecord, SevenFieldWasteAndLotteryRecords) {
  // Seven fields are enough for waste: price_sell, then weight. The two 99s are surplus and must
  // be dropped; if they were read into the buying price or the food values, the checks for 0 would
  // fail.
  ObjectInfo waste = Read("120,纸板,压平能卖钱,item120,waste,5,6,99,99");
  EXPECT_EQ(waste.price_sell, 5);
  EXPECT_EQ(waste.weight, 6);
  EXPECT_EQ(waste.price_buy, 0);
  EXPECT_EQ(waste.hp + waste.hungry + waste.thirsty, 0);
  // For a ticket the first number is price_buy, so the 10 lands there and price_sell stays 0.
  ObjectInfo ticket = Read("107,刮刮乐,万一呢,item107,lottery,10,1");
  EXPECT_EQ(ticket.price_buy, 10);
  EXPECT_EQ(ticket.weight, 1);
  EXPECT_EQ(ticket.price_sell, 0);
}

TEST(CatalogueRecord, RecordsThatCannotBeRead) {
  // The faults are an empty record, too few numbers for food and for waste, an id that is no
  // number, an empty number field, a number with letters after it, an id above 2147483647, and an
  // id alone.
  for (const char* record : {"", "101,面包,软,item101,food,1,2", "120,纸板,卖钱,item120,waste,5",
                             "x,面包,软,item101,food,1,2,3,4,5", "101,面包,软,item101,food,1,2,,4,5",
                             "101,面包,软,item101,food,1,2,3,4,5kg", "9999999999,a,b,c,waste,1,1", "101"}) {
    std::string why;
    EXPECT_FALSE(ParseObjectInfo(record, &why)) << record;
    EXPECT_FALSE(why.empty()) << record;
  }
}

// propinfo on a scene of its own, with the catalogue text given.
class Catalogue : public ::testing::Test {
 protected:
  // Writes the text and a one-object scene that names it, then loads the scene. Each call loads
  // the scene again, so take the reference from the latest call and keep none from an earlier one.
  propinfo& Load(const std::string& text) {
    assets.TextFile("items.txt", text);
    assets.Scene("s", R"({"objects": [{"name": "p", "components": [{"class": "propinfo", "objectsInfoListText": "items.txt"}]}]})");
    std::string error;
    EXPECT_TRUE(t.engine->LoadSceneNow("s", &error)) << error;
    return *propinfo::_instance.get();
  }
  std::vector<int> Ids(const propinfo& p) {
    std::vector<int> ids;
    for (auto& [id, info] : p.objectInfoDict) ids.push_back(id);
    return ids;
  }
  // Must be declared before the engine: members are built in this order, and the engine's
  // initializer uses assets.root().
  eng::testutil::TestAssets assets;
  eng::testutil::TestEngine t{assets.root()};
};

const char* kTwo = "101,面包,软,item101,food,1,20,0,6,2\n118,空瓶,攒着,item118,waste,2,1";

TEST_F(Catalogue, AFinalLineFeedLosesNothingAndLogsNothing) {
  // A line feed at the very end starts no new record. An empty line between records is different:
  // it stops the reading, as the next test shows.
  for (std::string text : {std::string(kTwo), std::string(kTwo) + "\n", std::string(kTwo) + "\r\n"}) {
    propinfo& p = Load(text);
    EXPECT_EQ(Ids(p), (std::vector<int>{101, 118}));
    EXPECT_FALSE(t.Logged("stops here"));
    ASSERT_TRUE(p.GetObjectInfoById(118));
    EXPECT_EQ(p.GetObjectInfoById(118)->price_sell, 2);
    EXPECT_EQ(p.GetObjectInfoById(999), nullptr);
  }
}

TEST_F(Catalogue, ABadRecordStopsTheReadingAndNamesItsLine) {
  // A record can be well formed and still be refused, as with the second 101 and the id 0. Field
  // numbers in the reasons count from 0: in the last record the id is field 0 and the x is field
  // 7.
  struct Case {
    std::string third;  // the record on line 3
    const char* why;
  } cases[] = {{"102,水,解渴,item102,food,0,0,30", "too few fields"},
               {"101,又一个面包,硬,item101,food,1,1,1,1,1", "id 101 is already read"},
               {"", "too few fields"},
               {"0,空,无,item0,waste,1,1", "id 0"},
               {"103,可乐,甜,item103,food,0,2,x,5,3", "field 7 is not a number"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.third);
    // A good record follows the bad one, so a reader that merely skipped bad lines would pick up
    // 104 and fail the test.
    propinfo& p = Load(std::string(kTwo) + "\n" + c.third + "\n104,馒头,管饱,item104,food,1,25,0,4,2\n");
    EXPECT_EQ(Ids(p), (std::vector<int>{101, 118}));  // the first two stay; line 4 is not read
    // The first 101 keeps its name, so a repeated id does not overwrite the entry already read.
    EXPECT_EQ(p.GetObjectInfoById(101)->name, "面包");
    EXPECT_TRUE(t.Logged(std::string("items.txt line 3: ") + c.why)) << c.why;
  }
}

// The game's own catalogue, as the city scene reads it.
class GameCatalogue : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can look up ids without
  // checking the instance again.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(t.engine->LoadSceneNow("game", &error)) << error;
    ASSERT_TRUE(propinfo::_instance);
  }
  eng::testutil::TestEngine t;
};

TEST_F(GameCatalogue, HoldsEveryIdTheGameDrawsWithTheKindsItsUsesNeed) {
  EXPECT_FALSE(t.Logged("stops here"));
  // These sets and the tickets cover 101 to 117, which leaves 118 to 124 to be checked as waste. A
  // new id must join the right set or it is taken for waste.
  std::set<int> eaten{101, 104, 105, 106, 110, 111, 112, 113, 114}, drunk{102, 103, 115, 116, 117};
  std::set<int> tickets{107, 108, 109};  // the daily and online rewards give 107 and 109
  for (int id = 101; id <= 124; ++id) {
    SCOPED_TRACE(id);
    auto info = propinfo::Find(id);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->icon_name, "item" + std::to_string(id));  // a picture of its own under image/
    EXPECT_FALSE(info->name.empty());
    EXPECT_FALSE(info->description.empty());
    EXPECT_GT(info->weight, 0);
    if (eaten.count(id) || drunk.count(id)) {
      EXPECT_EQ(info->type, ObjectType::food);
      EXPECT_GT(info->hungry + info->thirsty, 0);
    } else if (tickets.count(id)) {
      EXPECT_EQ(info->type, ObjectType::lottery);
    } else {
      EXPECT_EQ(info->type, ObjectType::waste);  // what makes no sound when used is sold
      EXPECT_GT(info->price_sell, 0);
    }
  }
  // The sum checked above could come from the wrong need alone, so food that is eaten must raise
  // hungry itself, and a drink thirsty.
  for (int id : eaten) EXPECT_GT(propinfo::Find(id)->hungry, 0) << id;
  for (int id : drunk) EXPECT_GT(propinfo::Find(id)->thirsty, 0) << id;
}

TEST_F(GameCatalogue, EveryShopRowSellsAFoodOrTicketOfTheCatalogueAtItsPrice) {
  // The prefab is read as plain JSON, not loaded by the engine, so the path to the rows is written
  // out here and has to follow changes to the panel's layout.
  std::ifstream file(std::string(CURBSIDE_ASSETS) + "/prefabs/shop.json");
  std::stringstream text;
  text << file.rdbuf();
  auto doc = nlohmann::json::parse(text.str());
  int rows = 0;
  for (auto& row : doc["children"][0]["children"])
    if (row.value("name", "") == "content")
      for (auto& r : row["children"]) {
        if (r.value("prefab", "") != "ShopRow") continue;  // the line that says what the chosen row gives
        ++rows;
        // The id is the name given to the row's item object, stored as text like the price.
        // std::stoi throws on text that does not start with a number, which fails the test.
        int id = std::stoi(r["patch"]["item"]["name"].get<std::string>());
        int price = std::stoi(r["patch"]["price"]["components"][0]["text"].get<std::string>());
        auto info = propinfo::Find(id);
        ASSERT_TRUE(info) << id;
        EXPECT_NE(info->type, ObjectType::waste) << id;
        EXPECT_EQ(info->price_buy, price) << id;
        EXPECT_EQ(r["patch"]["item"]["components"][0]["sprite"], "image/" + info->icon_name) << id;
      }
  // Without this, a renamed prefab or a moved content object would leave nothing to check and the
  // test would still pass.
  EXPECT_GT(rows, 0);
}

}  // namespace
