/*
 * Copies SDL's locale array, which ends at an entry with a null language, then frees it in one
 * call.
 */
#include "engine/sdl/PreferredLocales.h"

#include <SDL.h>

namespace eng {

std::vector<std::string> PreferredLocales() {
  std::vector<std::string> out;
  SDL_Locale* list = SDL_GetPreferredLocales();
  for (SDL_Locale* l = list; l && l->language; ++l)
    out.push_back(std::string(l->language) + (l->country ? std::string("_") + l->country : ""));
  SDL_free(list);
  return out;
}

}  // namespace eng
