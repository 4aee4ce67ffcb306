// SDL is loaded when the game first calls it, not when the program starts:
// a window, sound or a gamepad opens it, and a headless run that opens none
// of them never maps SDL and the display, sound and input libraries it
// brings. Each SDL function the front end calls is defined here once and
// forwards to the Debian library's own, found by name on its first call.
// The browser links SDL itself and leaves this file out.
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The runtime soname, not the development package's libSDL2.so link, so the library package alone
// is enough. Its .so.0 part names the binary interface, which has to stay the one SDL.h describes:
// the wrappers cast to the types that header declares.
constexpr const char* kLibrary = "libSDL2-2.0.so.0";

// Maps SDL once for the whole process and returns only when that worked. The handle from dlopen is
// dropped and never closed, so the library stays mapped and the addresses the wrappers keep stay
// valid.
void Load() {
  // Nothing reads this value: it exists for its initialiser. C++ runs that of a local static once,
  // and a second thread arriving meanwhile waits for it to finish, so wrappers first called on
  // different threads can't go on before SDL is mapped.
  [[maybe_unused]] static const bool loaded = [] {
    // RTLD_NOW resolves the library's undefined functions here, so a broken installation fails at
    // this point with a message and not in the middle of a later call. RTLD_GLOBAL is needed by
    // Symbol: its RTLD_NEXT search goes through the global scope and would not find a library
    // opened as local.
    if (!dlopen(kLibrary, RTLD_NOW | RTLD_GLOBAL)) {
      // A package dependency: without it there is no window, sound or pad.
      std::fprintf(stderr, "cannot load %s: %s\n", kLibrary, dlerror());
      // There is no common failure to hand back: the wrappers have many return types, and a caller
      // asking SDL_GetError for the reason would come through here again.
      std::abort();
    }
    return true;
  }();
}

// The next definition after this program's own: SDL's, or that of a library
// preloaded to wrap it (a benchmark's frame counter), as if SDL were linked.
void* Symbol(const char* name) {
  // Has to come before the lookup: until SDL is mapped there may be no later definition of the
  // name, and the search would end in the abort below.
  Load();
  // RTLD_NEXT starts after the object holding this code. A search from the start could find this
  // program's wrapper of the same name, and that wrapper would then call itself without end.
  void* f = dlsym(RTLD_NEXT, name);
  // Null when no later object defines the name, as with an older SDL that has the same soname but
  // not yet that function. This shows only when the function is first called, not when the library
  // is loaded.
  if (!f) {
    std::fprintf(stderr, "%s lacks %s\n", kLibrary, name);
    // Returning null would only move the crash: the wrapper calls the address at once.
    std::abort();
  }
  return f;
}

}  // namespace

// RET NAME(PARAMS) calls the library's NAME with ARGS.
#define CURBSIDE_SDL(RET, NAME, PARAMS, ARGS)                                   \
  extern "C" RET SDLCALL NAME PARAMS {                                          \
    static const auto real = reinterpret_cast<decltype(&NAME)>(Symbol(#NAME)); \
    return real ARGS;                                                           \
  }

// Each entry needs the return type and parameters SDL.h gives, or the two declarations conflict
// and the build stops. The order inside ARGS is less protected: swapping w and h in
// SDL_GL_GetDrawableSize would still compile. For SDL_PollEvent, the first call runs
// Symbol("SDL_PollEvent"), which loads SDL if no other wrapper has, and keeps the address in that
// function's own static; later calls go straight through it. An SDL function newly used by the
// front end needs an entry here, or linking fails for want of a definition.
CURBSIDE_SDL(int, SDL_BuildAudioCVT,
             (SDL_AudioCVT * cvt, SDL_AudioFormat src_format, Uint8 src_channels, int src_rate,
              SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate),
             (cvt, src_format, src_channels, src_rate, dst_format, dst_channels, dst_rate))
CURBSIDE_SDL(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
CURBSIDE_SDL(int, SDL_ConvertAudio, (SDL_AudioCVT * cvt), (cvt))
CURBSIDE_SDL(SDL_Surface *, SDL_CreateRGBSurfaceWithFormatFrom,
             (void *pixels, int width, int height, int depth, int pitch, Uint32 format),
             (pixels, width, height, depth, pitch, format))
CURBSIDE_SDL(SDL_Window *, SDL_CreateWindow, (const char *title, int x, int y, int w, int h, Uint32 flags),
             (title, x, y, w, h, flags))
CURBSIDE_SDL(void, SDL_DestroyWindow, (SDL_Window * window), (window))
CURBSIDE_SDL(void, SDL_FreeSurface, (SDL_Surface * surface), (surface))
CURBSIDE_SDL(void, SDL_FreeWAV, (Uint8 * audio_buf), (audio_buf))
CURBSIDE_SDL(SDL_GLContext, SDL_GL_CreateContext, (SDL_Window * window), (window))
CURBSIDE_SDL(void, SDL_GL_DeleteContext, (SDL_GLContext context), (context))
CURBSIDE_SDL(void, SDL_GL_GetDrawableSize, (SDL_Window * window, int *w, int *h), (window, w, h))
CURBSIDE_SDL(void *, SDL_GL_GetProcAddress, (const char *proc), (proc))
CURBSIDE_SDL(int, SDL_GL_MakeCurrent, (SDL_Window * window, SDL_GLContext context), (window, context))
CURBSIDE_SDL(int, SDL_GL_SetAttribute, (SDL_GLattr attr, int value), (attr, value))
CURBSIDE_SDL(int, SDL_GL_SetSwapInterval, (int interval), (interval))
CURBSIDE_SDL(void, SDL_GL_SwapWindow, (SDL_Window * window), (window))
CURBSIDE_SDL(int, SDL_GameControllerAddMapping, (const char* mappingString), (mappingString))
CURBSIDE_SDL(void, SDL_GameControllerClose, (SDL_GameController *gamecontroller), (gamecontroller))
CURBSIDE_SDL(SDL_bool, SDL_GameControllerGetAttached, (SDL_GameController *gamecontroller), (gamecontroller))
CURBSIDE_SDL(Sint16, SDL_GameControllerGetAxis, (SDL_GameController *gamecontroller, SDL_GameControllerAxis axis),
             (gamecontroller, axis))
CURBSIDE_SDL(SDL_GameControllerButtonBind, SDL_GameControllerGetBindForAxis,
             (SDL_GameController *gamecontroller, SDL_GameControllerAxis axis),
             (gamecontroller, axis))
CURBSIDE_SDL(SDL_GameControllerButtonBind, SDL_GameControllerGetBindForButton,
             (SDL_GameController *gamecontroller, SDL_GameControllerButton button),
             (gamecontroller, button))
CURBSIDE_SDL(Uint8, SDL_GameControllerGetButton, (SDL_GameController *gamecontroller, SDL_GameControllerButton button),
             (gamecontroller, button))
CURBSIDE_SDL(SDL_Joystick *, SDL_GameControllerGetJoystick, (SDL_GameController *gamecontroller), (gamecontroller))
CURBSIDE_SDL(SDL_GameController *, SDL_GameControllerOpen, (int joystick_index), (joystick_index))
CURBSIDE_SDL(void, SDL_GameControllerUpdate, (void), ())
CURBSIDE_SDL(const char *, SDL_GetCurrentVideoDriver, (void), ())
CURBSIDE_SDL(const char *, SDL_GetError, (void), ())
CURBSIDE_SDL(const char *, SDL_GetKeyName, (SDL_Keycode key), (key))
CURBSIDE_SDL(SDL_Locale *, SDL_GetPreferredLocales, (void), ())
CURBSIDE_SDL(void, SDL_GetWindowSize, (SDL_Window * window, int *w, int *h), (window, w, h))
CURBSIDE_SDL(SDL_bool, SDL_GetWindowWMInfo, (SDL_Window * window, SDL_SysWMinfo * info), (window, info))
CURBSIDE_SDL(int, SDL_InitSubSystem, (Uint32 flags), (flags))
CURBSIDE_SDL(SDL_bool, SDL_IsGameController, (int joystick_index), (joystick_index))
CURBSIDE_SDL(int, SDL_JoystickAttachVirtualEx, (const SDL_VirtualJoystickDesc *desc), (desc))
CURBSIDE_SDL(void, SDL_JoystickClose, (SDL_Joystick *joystick), (joystick))
CURBSIDE_SDL(int, SDL_JoystickDetachVirtual, (int device_index), (device_index))
CURBSIDE_SDL(SDL_JoystickGUID, SDL_JoystickGetDeviceGUID, (int device_index), (device_index))
CURBSIDE_SDL(SDL_JoystickID, SDL_JoystickGetDeviceInstanceID, (int device_index), (device_index))
CURBSIDE_SDL(void, SDL_JoystickGetGUIDString, (SDL_JoystickGUID guid, char *pszGUID, int cbGUID),
             (guid, pszGUID, cbGUID))
CURBSIDE_SDL(SDL_JoystickID, SDL_JoystickInstanceID, (SDL_Joystick *joystick), (joystick))
CURBSIDE_SDL(SDL_bool, SDL_JoystickIsVirtual, (int device_index), (device_index))
CURBSIDE_SDL(SDL_Joystick *, SDL_JoystickOpen, (int device_index), (device_index))
CURBSIDE_SDL(int, SDL_JoystickSetVirtualAxis, (SDL_Joystick *joystick, int axis, Sint16 value), (joystick, axis, value))
CURBSIDE_SDL(int, SDL_JoystickSetVirtualButton, (SDL_Joystick *joystick, int button, Uint8 value),
             (joystick, button, value))
CURBSIDE_SDL(SDL_AudioSpec *, SDL_LoadWAV_RW,
             (SDL_RWops * src, int freesrc, SDL_AudioSpec * format, Uint8 ** audio_buf, Uint32 * audio_len),
             (src, freesrc, format, audio_buf, audio_len))
CURBSIDE_SDL(void, SDL_LockAudioDevice, (SDL_AudioDeviceID dev), (dev))
CURBSIDE_SDL(int, SDL_NumJoysticks, (void), ())
CURBSIDE_SDL(SDL_AudioDeviceID, SDL_OpenAudioDevice,
             (const char *device, int iscapture, const SDL_AudioSpec *desired, SDL_AudioSpec *obtained,
              int allowed_changes),
             (device, iscapture, desired, obtained, allowed_changes))
CURBSIDE_SDL(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on))
CURBSIDE_SDL(int, SDL_PollEvent, (SDL_Event * event), (event))
CURBSIDE_SDL(int, SDL_PushEvent, (SDL_Event * event), (event))
CURBSIDE_SDL(void, SDL_QuitSubSystem, (Uint32 flags), (flags))
CURBSIDE_SDL(SDL_RWops *, SDL_RWFromConstMem, (const void *mem, int size), (mem, size))
CURBSIDE_SDL(void, SDL_SetTextInputRect, (const SDL_Rect *rect), (rect))
CURBSIDE_SDL(int, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags), (window, flags))
CURBSIDE_SDL(void, SDL_SetWindowIcon, (SDL_Window * window, SDL_Surface * icon), (window, icon))
CURBSIDE_SDL(void, SDL_StartTextInput, (void), ())
CURBSIDE_SDL(void, SDL_StopTextInput, (void), ())
CURBSIDE_SDL(void, SDL_UnlockAudioDevice, (SDL_AudioDeviceID dev), (dev))
CURBSIDE_SDL(void, SDL_free, (void *mem), (mem))
CURBSIDE_SDL(char *, SDL_getenv, (const char *name), (name))
CURBSIDE_SDL(int, SDL_setenv, (const char *name, const char *value, int overwrite), (name, value, overwrite))

#undef CURBSIDE_SDL
