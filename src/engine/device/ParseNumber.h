#pragma once
#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/device/Toolchain.h"

namespace eng {

// The whole text as a number of type T: decimal, an optional "-", nothing
// around it (no spaces, no "+"), within T's range. Nothing when it is not one.
// The one parser behind stored numbers, options and driver scripts.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const char* first = text.data();
  const char* last = first + text.size();
  std::from_chars_result read;
  if constexpr (std::is_floating_point_v<T>)
    read = FloatFromChars(first, last, value);
  else
    read = std::from_chars(first, last, value);
  auto [end, ec] = read;
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace eng
