#pragma once
#include <charconv>
#include <optional>
#include <string_view>

namespace eng {

// The whole text as a number of type T: decimal, an optional "-", nothing
// around it (no spaces, no "+"), within T's range. Nothing when it is not one.
// The one parser behind stored numbers, options and driver scripts.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace eng
