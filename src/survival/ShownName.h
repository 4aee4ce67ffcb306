#pragma once
#include <string>

#include "engine/ui/TextEntry.h"

// A player's name as the HUD and the slot list show it: at most the 10
// characters the name entry takes; a longer stored one (an old or damaged
// store) is cut short with "…", so no screen lays out more than fits.
inline std::string ShownName(const std::string& name) { return eng::Utf8Shortened(name, 10); }
