#include "engine/sdl/PageKeyboard.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <cstring>
#include <string_view>
#endif

namespace eng {

#if defined(__EMSCRIPTEN__)

namespace {

// The longest run of whole UTF-8 characters at the start of `text` that fits
// `bytes` (an SDL event's text holds at most 31 bytes and its end).
std::size_t WholeCharacters(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text.size();
  std::size_t n = bytes;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

}  // namespace

// Called by the page (web/page.js) with what was typed or composed.
extern "C" EMSCRIPTEN_KEEPALIVE void curbside_text_input(const char* utf8) {
  std::string_view text(utf8);
  while (!text.empty()) {
    SDL_Event e{};
    e.text.type = SDL_TEXTINPUT;
    e.text.timestamp = SDL_GetTicks();
    std::size_t n = WholeCharacters(text, sizeof e.text.text - 1);
    if (n == 0) break;  // no whole character: not text
    std::memcpy(e.text.text, text.data(), n);
    SDL_PushEvent(&e);
    text.remove_prefix(n);
  }
}

extern "C" EMSCRIPTEN_KEEPALIVE void curbside_text_editing(const char* utf8) {
  std::string_view text(utf8);
  SDL_Event e{};
  e.edit.type = SDL_TEXTEDITING;
  e.edit.timestamp = SDL_GetTicks();
  std::size_t n = WholeCharacters(text, sizeof e.edit.text - 1);
  std::memcpy(e.edit.text, text.data(), n);
  e.edit.start = 0;
  e.edit.length = 0;
  SDL_PushEvent(&e);
}

void StartPageKeyboard(const SDL_Rect& at) {
  EM_ASM({ if (Module.pageKeyboard) Module.pageKeyboard(true, $0, $1, $2, $3); }, at.x, at.y, at.w, at.h);
}

void StopPageKeyboard() {
  EM_ASM({ if (Module.pageKeyboard) Module.pageKeyboard(false, 0, 0, 0, 0); });
}

#else

void StartPageKeyboard(const SDL_Rect&) {}

void StopPageKeyboard() {}

#endif

}  // namespace eng
