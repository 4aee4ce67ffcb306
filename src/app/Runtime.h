#pragma once
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DesktopSettings.h"
#include "app/Options.h"
#include "engine/core/Backend.h"
#include "engine/sdl/Gamepads.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/setup/Platform.h"
#include "host/AdOverlay.h"
#include "host/StandInAds.h"

// The running program: the platform's services, the stand-in Android host,
// the front end (a window unless headless) and the engine, built from the
// command line.
class Runtime {
 public:
  // The game on its first scene (options.scene), with the window unless
  // headless. Null with `error` set when the data folder cannot be made, the
  // window cannot be opened or the first scene is refused. A window's game
  // sets itself up on a thread of its own while the window starts, where the
  // build has threads. A headless run that `draws` (a script that takes
  // screenshots) starts its off-screen renderer at once, on a thread of its
  // own where the build has threads, so that EGL, the shaders and the first
  // scene's pictures get ready while the game sets itself up.
  static std::unique_ptr<Runtime> Create(const Options& options, const std::string& assetsRoot, std::string* error,
                                         bool draws = false);
  ~Runtime();

  // Loads a scene between frames, as a scene switch at the end of a frame
  // would; false with the loader's message when the file is refused.
  bool LoadScene(const std::string& name, std::string* error);
  // One frame of `dt` seconds: window events, the ad stand-in, the engine's
  // frame and drawing; only the window events while the app is in the
  // background (minimised), so the game's clock stands still. False once the
  // window is closed or the game quits, and headless once a scene was refused.
  bool Step(float dt);
  // Headless, the loader's message for a scene it refused during play: the
  // run ends with it (a window goes back to the scene that asked instead).
  std::optional<std::string> RefusedScene();
  // Interactive play until the window closes, the game quits or `stop` says so
  // (in the browser it returns at once, the page playing on: eng::RunFrameLoop).
  void Play(const std::function<bool()>& stop);
  // Frames as Play runs them (at most `fps` a second, each as long as the
  // wall-clock time since the last) for `seconds` of the wall clock; false
  // once the window closes, the game quits or `stop` says so.
  bool PlayFor(double seconds, const std::function<bool()>& stop);
  // The game is ending: quit hooks, then the preference store is flushed
  // (and, headless, closed).
  void Shutdown();

  // The front end that draws: the window, else the off-screen renderer,
  // started by Create or made on first use (when `create`); null with
  // `error` set when there is none.
  eng::Backend* Renderer(bool create, std::string* error);
  // The gamepads: opened with the window's second frame (a pad already
  // plugged in is found then), or on first use (when `create`); null with
  // `error` set when SDL's controller support cannot start.
  eng::Gamepads* Pads(bool create, std::string* error);

  eng::Engine& engine() { return *platform_.engine; }
  host::StandInAds& ads() { return ads_; }
  // Set when the date is fixed (--date, or any scripted run).
  eng::FixedDate* fixedDate() { return platform_.fixedDate ? &*platform_.fixedDate : nullptr; }

 private:
  // `locales`: the system's preferred languages (a window's first start speaks the first it has).
  Runtime(const Options& options, std::uint64_t seed, const std::vector<std::string>& locales);
  // After the window's first frame: the sound device, the gamepads.
  void FinishStart();

  Options options_;
  eng::Platform platform_;
  host::StandInAds ads_;
  host::AdOverlay adOverlay_{ads_};
  std::unique_ptr<eng::SdlAudio> sound_;  // the window's; the engine's sound output
  std::unique_ptr<eng::Backend> window_;
  bool shown_ = false, started_ = false;  // the window's first frame drawn; FinishStart ran
  DesktopSettings settings_;
  std::unique_ptr<eng::Gamepads> pads_;
  std::unique_ptr<eng::Backend> offscreen_;
  std::optional<std::string> offscreenError_;  // set once making the off-screen renderer failed
  struct Made {
    std::unique_ptr<eng::Backend> backend;
    std::string error;
  };
  std::future<Made> offscreenStarting_;  // the off-screen renderer on its way, from Create
  struct Started {
    std::unique_ptr<Runtime> game;
    std::string error;
  };
};
