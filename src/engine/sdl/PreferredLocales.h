#pragma once
#include <string>
#include <vector>

namespace eng {

// The user's languages as the platform lists them (SDL_GetPreferredLocales),
// most preferred first, as "en_US" or "zh"; empty when the platform says nothing.
std::vector<std::string> PreferredLocales();

}  // namespace eng
