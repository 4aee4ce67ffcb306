#pragma once
#include <string>

#include "engine/ui/TextEntry.h"

// The most characters of a player's name: what the name entry takes.
constexpr std::size_t kNameCharacters = 10;

// A player's name as the HUD and the slot list show it: at most the
// characters the name entry takes; a longer stored one (an old or damaged
// store) is cut short with "…", so no screen lays out more than fits.
inline std::string ShownName(const std::string& name) { return eng::Utf8Shortened(name, kNameCharacters); }
