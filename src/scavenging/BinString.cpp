/*
 * Turns a bin's cells and counter into one string and back. Reading checks the layout of bars and
 * commas first, then the values one by one, and hands over contents only when all of them have
 * passed.
 */
#include "scavenging/BinString.h"

#include "engine/device/ParseNumber.h"

std::string ToBinString(const BinContents& contents) {
  std::string codes, covers;
  for (const BinCell& c : contents.cells) {
    // The comma follows the last entry too; Entries relies on that when it reads the list.
    codes += std::to_string(c.code) + ',';
    covers += c.uncovered ? "1," : "0,";
  }
  return codes + '|' + covers + '|' + std::to_string(contents.counter);
}

namespace {

// Splits a list of exactly `n` comma-ended entries; false when it holds
// fewer or more.
bool Entries(std::string_view list, size_t n, std::vector<std::string_view>* out) {
  size_t at = 0;
  for (size_t i = 0; i < n; ++i) {
    size_t comma = list.find(',', at);
    if (comma == std::string_view::npos) return false;
    out->push_back(list.substr(at, comma - at));
    at = comma + 1;
  }
  // Nothing may follow the last comma. With n = 2, "0,5," ends at 4, its full length, while
  // "0,5,7" stops at 4 of 5 and is refused.
  return at == list.size();
}

}  // namespace

BinRead FromBinString(std::string_view text, size_t cells, const std::function<bool(int)>& isItem) {
  BinRead read;
  if (text.empty() || text == "0") return read;
  auto refuse = [&](std::string why) {
    read.damage = std::move(why);
    return read;
  };
  size_t bar1 = text.find('|');
  // A missing first bar makes bar2 npos as well, so one test below covers both missing bars.
  size_t bar2 = bar1 == std::string_view::npos ? bar1 : text.find('|', bar1 + 1);
  if (bar2 == std::string_view::npos || text.find('|', bar2 + 1) != std::string_view::npos)
    return refuse("not three parts");
  std::vector<std::string_view> codes, covers;
  // In "0,5,|0,1,|1" the bars are at 4 and 9, so the covers are the 4 characters from 5 on.
  if (!Entries(text.substr(0, bar1), cells, &codes) || !Entries(text.substr(bar1 + 1, bar2 - bar1 - 1), cells, &covers))
    return refuse("not " + std::to_string(cells) + " cells");
  BinContents contents;
  for (size_t p = 0; p < cells; ++p) {
    auto code = eng::ParseNumber<int>(codes[p]);
    auto cover = eng::ParseNumber<int>(covers[p]);
    if (!code || (*code != 0 && *code != kTrapCode && !isItem(*code)))
      return refuse("cell " + std::to_string(p) + " holds no item the catalogue knows");
    if (!cover || (*cover != 0 && *cover != 1)) return refuse("cover " + std::to_string(p) + " is neither 0 nor 1");
    contents.cells.push_back({*code, *cover == 1});
  }
  auto counter = eng::ParseNumber<int>(text.substr(bar2 + 1));
  if (!counter) return refuse("the counter is not a number");
  contents.counter = *counter;
  read.contents = std::move(contents);
  return read;
}
