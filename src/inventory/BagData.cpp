/*
 * Turns the bag's cells into one string and back. Writing builds an id list and a count list side
 * by side and joins them with a bar; reading walks both lists in step, one cell at a time, so the
 * n-th id belongs to the n-th count.
 */
#include "inventory/BagData.h"

#include "engine/device/ParseNumber.h"

std::string ToBagData(const BagCells& cells) {
  std::string ids, counts;
  for (const BagStack& s : cells) {
    ids += std::to_string(s.id) + ',';
    counts += std::to_string(s.num) + ',';
  }
  return ids + '|' + counts;
}

namespace {

// The next comma-ended entry of a list, from `at` on; false at its end.
bool Next(std::string_view list, size_t& at, std::string_view* entry) {
  size_t comma = list.find(',', at);
  // After the last entry `at` is the size or one past it, so "5," and "5" both yield one entry,
  // with no empty one after it.
  if (at >= list.size()) return false;
  if (comma == std::string_view::npos) comma = list.size();
  *entry = list.substr(at, comma - at);
  at = comma + 1;
  return true;
}

}  // namespace

BagRead FromBagData(std::string_view text) {
  BagRead read;
  if (text.empty() || text == "0") return read;
  size_t bar = text.find('|');
  std::string_view ids = text.substr(0, bar);
  std::string_view counts = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
  size_t i = 0, c = 0;
  for (size_t pos = 0; pos < kBagCells; ++pos) {
    std::string_view id, num;
    std::optional<int> idValue, numValue;
    if (Next(ids, i, &id) && Next(counts, c, &num)) {
      idValue = eng::ParseNumber<int>(id);
      numValue = eng::ParseNumber<int>(num);
    }
    // Nothing of a half-read pair is kept: "110,7,|3," gives cell 0 as {110, 3} and readable 1.
    if (!idValue || !numValue) {
      read.readable = pos;
      return read;
    }
    read.cells[pos] = {*idValue, *numValue};
  }
  return read;
}
