#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

// One saved game: the player-state values a save slot keeps, in record order.
// The field names are the player-state keys they mirror.
struct SlotRecord {
  std::string playername;
  int hp = 100;
  int hungry = 100;
  int water = 100;
  int money = 0;
  std::string bagdata = "0";
  int today = 20210309;
  std::array<std::string, 4> lajixiang{"0", "0", "0", "0"};
  std::array<std::string, 6> lajitong{"0", "0", "0", "0", "0", "0"};

  // The 17 fields in record order; the first is listed as `nameKey`.
  void Fields(eng::FieldVisitor& v, std::string_view nameKey = "playername");
  bool operator==(const SlotRecord&) const = default;
};

// The slot string: the 17 fields as text joined by "/" (no quoting, so no
// text field may hold a "/"). The one writer and the one reader of it.
std::string ToSlotString(const SlotRecord& record);
// Nothing when the text has fewer than 17 pieces or a piece that must be an
// int is not a decimal 32-bit int; pieces after the 17th are ignored. A
// name longer than the name entry takes is cut to its first characters.
std::optional<SlotRecord> FromSlotString(std::string_view text);
