#pragma once

namespace eng {

// Whether this build runs work on threads of its own. A browser page without
// shared memory has none: there such work runs at once, on the game's own
// thread, by the same code.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreads = false;
#else
inline constexpr bool kThreads = true;
#endif

}  // namespace eng
