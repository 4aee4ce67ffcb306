#include "persistence/SlotRecord.h"

#include <vector>

#include "engine/device/ParseNumber.h"
#include "engine/ui/TextEntry.h"
#include "survival/ShownName.h"

namespace {

constexpr std::array<std::string_view, 4> kBoxKeys{"lajixiang1", "lajixiang2", "lajixiang3", "lajixiang4"};
constexpr std::array<std::string_view, 6> kCanKeys{"lajitong1", "lajitong2", "lajitong3",
                                                   "lajitong4", "lajitong5", "lajitong6"};

// Visits the fields of a record in order, each as int* or std::string*.
struct Pieces : eng::FieldVisitor {
  std::vector<eng::FieldRef> fields;
  void Visit(std::string_view, eng::FieldRef f) override { fields.push_back(f); }
};

}  // namespace

void SlotRecord::Fields(eng::FieldVisitor& v, std::string_view nameKey) {
  v(nameKey, playername);
  v("hp", hp);
  v("hungry", hungry);
  v("water", water);
  v("money", money);
  v("bagdata", bagdata);
  v("today", today);
  for (size_t i = 0; i < lajixiang.size(); ++i) v(kBoxKeys[i], lajixiang[i]);
  for (size_t i = 0; i < lajitong.size(); ++i) v(kCanKeys[i], lajitong[i]);
}

std::string ToSlotString(const SlotRecord& record) {
  SlotRecord copy = record;
  Pieces p;
  copy.Fields(p);
  std::string out;
  for (auto& f : p.fields) {
    if (&f != &p.fields.front()) out += '/';
    if (auto* i = std::get_if<int*>(&f)) out += std::to_string(**i);
    else out += *std::get<std::string*>(f);
  }
  return out;
}

std::optional<SlotRecord> FromSlotString(std::string_view text) {
  SlotRecord record;
  Pieces p;
  record.Fields(p);
  size_t start = 0;
  for (auto& f : p.fields) {
    if (start > text.size()) return std::nullopt;  // fewer than 17 pieces
    size_t end = text.find('/', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(start, end - start);
    if (auto* i = std::get_if<int*>(&f)) {
      auto value = eng::ParseNumber<int>(piece);
      if (!value) return std::nullopt;
      **i = *value;
    } else {
      *std::get<std::string*>(f) = std::string(piece);
    }
    start = end + 1;
  }
  // A longer stored name (an old or damaged store) is cut to what the name
  // entry takes, so no later save carries its bytes again.
  record.playername = eng::Utf8Prefix(record.playername, kNameCharacters);
  return record;
}
