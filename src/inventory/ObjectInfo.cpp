/*
 * Parses one catalogue record into an ObjectInfo and words an entry for the player. The parser
 * splits at commas, lets the kind in field 4 choose which number fields follow, and fills them
 * through a list of pointers. Names and descriptions come from the string table when it has them,
 * else from the record.
 */
#include "inventory/ObjectInfo.h"

#include "engine/core/StringTable.h"

#include <vector>

#include "engine/device/ParseNumber.h"

namespace {

// Keeps empty pieces, so "a,,b" gives three and an empty text gives one. The pieces are views into
// `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char by) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(by, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// A signed decimal with white space (a carriage return too) around it.
std::optional<int> Number(std::string_view field) {
  const char* space = " \t\r\n\v\f";
  size_t first = field.find_first_not_of(space);
  if (first == std::string_view::npos) return std::nullopt;
  field = field.substr(first, field.find_last_not_of(space) - first + 1);
  // Drops a plus sign, so "+5" is passed on as "5"; "+-5" keeps its plus, or it would be passed on
  // as "-5".
  if (field.size() > 1 && field[0] == '+' && field[1] != '-') field.remove_prefix(1);
  return eng::ParseNumber<int>(field);
}

}  // namespace

std::optional<ObjectInfo> ParseObjectInfo(std::string_view record, std::string* why) {
  std::vector<std::string_view> f = Split(record, ',');
  ObjectInfo info;
  // Where the numbers from field 5 on go, in record order; a new kind needs its own list in the
  // switch and its word in the test before it.
  std::vector<int*> numbers;
  if (f.size() > 4) {
    if (f[4] == "lottery") info.type = ObjectType::lottery;
    else if (f[4] == "waste") info.type = ObjectType::waste;
    switch (info.type) {
      case ObjectType::food:
        numbers = {&info.hp, &info.hungry, &info.thirsty, &info.price_buy, &info.weight};
        break;
      case ObjectType::lottery:
        numbers = {&info.price_buy, &info.weight};
        break;
      case ObjectType::waste:
        numbers = {&info.price_sell, &info.weight};
        break;
    }
  }
  // Food needs 5 + 5 = 10 fields and the other kinds 5 + 2 = 7; further fields are ignored. A
  // comma inside a name or description would shift the fields after it.
  if (f.size() < 5 + numbers.size() || numbers.empty()) {
    *why = "too few fields (" + std::to_string(f.size()) + ")";
    return std::nullopt;
  }
  auto id = Number(f[0]);
  if (!id) {
    *why = "the id is not a number";
    return std::nullopt;
  }
  info.id = *id;
  info.name = std::string(f[1]);
  info.description = std::string(f[2]);
  info.icon_name = std::string(f[3]);
  for (size_t i = 0; i < numbers.size(); ++i) {
    auto n = Number(f[5 + i]);
    if (!n) {
      *why = "field " + std::to_string(5 + i) + " is not a number";
      return std::nullopt;
    }
    *numbers[i] = *n;
  }
  return info;
}

static std::string Shown(const eng::StringTable& table, const ObjectInfo& info, const char* part,
                         const std::string& own) {
  std::string id = "item." + std::to_string(info.id) + "." + part;
  return table.Has(id) ? table.Get(id) : own;
}

std::string ItemName(const eng::StringTable& table, const ObjectInfo& info) {
  return Shown(table, info, "name", info.name);
}

std::string ItemEffect(const eng::StringTable& table, const ObjectInfo& info) {
  if (info.type == ObjectType::waste) return table.Format("item.sells_for", info.price_sell);
  if (info.type == ObjectType::lottery) return table.Get("item.lottery_effect");
  std::string out;
  const std::pair<const char*, int> gains[] = {
      {"common.health", info.hp}, {"common.food", info.hungry}, {"common.thirst", info.thirsty}};
  // A zero gain is left out. Only a positive number needs its sign added, as to_string writes the
  // minus: 20 gives " +20" and -5 gives " -5".
  for (auto [word, n] : gains)
    if (n != 0) out += (out.empty() ? "" : "  ") + table.Get(word) + (n > 0 ? " +" : " ") + std::to_string(n);
  return out;
}

std::string ItemAbout(const eng::StringTable& table, const ObjectInfo& info) {
  return Shown(table, info, "about", info.description);
}
