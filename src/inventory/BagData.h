#pragma once
#include <array>
#include <string>
#include <string_view>

// The stored bag under "bagdata": for each of the 25 cells its item id and
// then, after "|", its count, each followed by ",":
// "110,0,118,...,0,|3,0,1,...,0,". "0" alone is the empty bag of a new game.
// The one writer and the one reader of that string.
inline constexpr size_t kBagCells = 25;

struct BagStack {
  int id = 0;  // 0: an empty cell
  int num = 0;
  bool operator==(const BagStack&) const = default;
};

using BagCells = std::array<BagStack, kBagCells>;

std::string ToBagData(const BagCells& cells);

struct BagRead {
  BagCells cells{};
  // Positions read before the first one that could not be (kBagCells when
  // all were); the cells from there on are empty.
  size_t readable = kBagCells;
  bool damaged() const { return readable < kBagCells; }
};

// Absent (empty) and "0" read as an empty bag. Reading stops at the first
// position whose id or count is missing or not a decimal int; entries after
// the 25th are ignored.
BagRead FromBagData(std::string_view text);
