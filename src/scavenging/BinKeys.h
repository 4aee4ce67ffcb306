#pragma once
#include <array>
#include <span>
#include <string_view>

// The eleven bin keys of the preference store, in the order the refill
// writes them: the four trash boxes, then the seven trash cans.
inline constexpr std::array<std::string_view, 11> kBinKeys = {
    "lajixiang1", "lajixiang2", "lajixiang3", "lajixiang4", "lajitong1", "lajitong2",
    "lajitong3",  "lajitong4",  "lajitong5",  "lajitong6",  "lajitong7"};

// The keys a box panel and a can panel open; no panel opens "lajitong7".
inline constexpr std::span<const std::string_view> kBoxKeys{kBinKeys.data(), 4};
inline constexpr std::span<const std::string_view> kCanKeys{kBinKeys.data() + 4, 6};
