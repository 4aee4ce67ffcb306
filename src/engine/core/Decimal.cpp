/*
 * Reads a whole text as a base-10 int: "12" gives 12, while "", "+5", "12x" and "99999999999" give
 * nothing.
 */
#include "engine/core/Decimal.h"

#include <charconv>

namespace eng {

std::optional<int> ParseDecimal(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace eng
