#pragma once
#include <SDL.h>

namespace eng {

// The keyboard of a browser page, for the game's text entries. While an
// entry takes text, the page focuses a hidden text field of its own over the
// entry (`at`, in window pixels), so that a phone raises its on-screen
// keyboard and the browser's input method (Chinese) composes there; what is
// typed or composed comes back to the game as SDL's text-input and
// text-editing events. Keys (Backspace, Enter) reach the game as they do on
// the desktop. Outside a page this does nothing.
void StartPageKeyboard(const SDL_Rect& at);
void StopPageKeyboard();

}  // namespace eng
