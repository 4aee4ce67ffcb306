#pragma once
#include <optional>
#include <string_view>

namespace eng {

// A whole text as a decimal 32-bit int ("-" allowed, nothing else around
// the digits); nothing when it is not one.
std::optional<int> ParseDecimal(std::string_view text);

}  // namespace eng
