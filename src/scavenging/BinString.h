#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The stored contents of a trash bin under its bin key: for each cell its
// code followed by ",", then "|", for each cell its cover followed by ",",
// then "|" and the trap counter, e.g. "0,5,118,|0,0,1,|1" for three cells.
// A code is 5 for a trap, otherwise the cell's item id (0: empty); a cover
// is 0 while the cell is covered and 1 once it is uncovered. "0" alone (or
// nothing) means the bin has no contents yet.
// The one writer and the one reader of that string.
inline constexpr int kTrapCode = 5;

struct BinCell {
  int code = 0;  // kTrapCode, an item id, or 0
  bool uncovered = false;
  bool operator==(const BinCell&) const = default;
};

struct BinContents {
  std::vector<BinCell> cells;
  int counter = 0;  // what the trap counter shows
  bool operator==(const BinContents&) const = default;
};

std::string ToBinString(const BinContents& contents);

struct BinRead {
  std::optional<BinContents> contents;  // none: the bin is drawn afresh
  std::string damage;                   // why a stored string was refused; empty for "0" or a good one
};

// Reads a stored string for a panel of `cells` cells. "0" and the empty
// text read as no contents. Anything else must be exactly three parts of
// `cells` entries, `cells` entries and one number, with codes 0, 5 or an id
// `isItem` accepts and covers 0 or 1; a string that is not is refused whole
// (no contents, `damage` says why), so a damaged bin opens as a fresh one.
BinRead FromBinString(std::string_view text, size_t cells, const std::function<bool(int)>& isItem);
