#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "inventory/ObjectType.h"

namespace eng {
class StringTable;
}

// One catalogue entry. Fields a record does not give stay 0.
struct ObjectInfo {
  int id = 0;
  std::string name;
  std::string icon_name;  // the picture is "image/" + icon_name
  std::string description;
  ObjectType type = ObjectType::food;
  int hp = 0, hungry = 0, thirsty = 0;  // what using it adds (food only)
  int price_buy = 0;
  int price_sell = 0;  // paid per piece by the waste buyer (waste only)
  int weight = 0;      // of one piece
};

// One record of the catalogue text: "id,name,description,icon,kind,..."
// with the numbers the kind needs (food: hp, hungry, thirsty, price_buy,
// weight; lottery: price_buy, weight; waste: price_sell, weight). A kind
// word other than "food", "lottery" and "waste" reads as food. Nothing, with
// `why` set, when the record has too few fields or a number is not one.
std::optional<ObjectInfo> ParseObjectInfo(std::string_view record, std::string* why);

// The name and the description a player reads: the string table's
// ("item.101.name", "item.101.about") in the player's language, else the
// catalogue's own words.
std::string ItemName(const eng::StringTable& table, const ObjectInfo& info);
// What the item does for the player, in words: food its gains ("饱食 +20
// 口渴 +5"), waste what the waste buyer pays, a lottery ticket that it can win.
std::string ItemEffect(const eng::StringTable& table, const ObjectInfo& info);
std::string ItemAbout(const eng::StringTable& table, const ObjectInfo& info);
