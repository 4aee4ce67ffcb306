#include "app/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/device/DeviceSettings.h"
#include "engine/device/Threads.h"
#include "engine/sdl/PreferredLocales.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/setup/FrameLoop.h"
#include "engine/world/Navigation.h"
#include "settings/SystemLanguage.h"

namespace {

constexpr const char* kWindowIcon = "icon/curbside-64";

std::uint64_t ClockSeed() {
  return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

namespace {

eng::PlatformSettings Settings(const Options& options, std::uint64_t seed) {
  eng::PlatformSettings s;
  s.dataDir = options.dataDir;
  s.seed = seed;
  // Scripted runs keep the date fixed so that `date` can move it.
  if (options.date || options.script) s.fixedDate = options.date.value_or(eng::SystemDate().Today());
  return s;
}

}  // namespace

Runtime::Runtime(const Options& options, std::uint64_t seed, const std::vector<std::string>& locales)
    : options_(options),
      platform_(Settings(options, seed)),
      ads_(platform_.log, host::StandInAds::DefaultSettings(options.ads)) {
  // The terminal shows what needs attention; the file keeps the whole run.
  if (!options.verbose) platform_.log.SetEchoLevel(eng::LogLevel::Warning);
  platform_.log.SetFile(eng::LogFile::Open(options.dataDir + "/curbside.log"));
  if (!options.seed) platform_.log.Info("random seed " + std::to_string(seed) + " (--seed repeats it)");
  platform_.prefs.Open(options.dataDir + "/prefs.sqlite");
  // A first start in a window speaks the system's language from then on;
  // headless runs keep the default, so scripts read the same texts anywhere.
  if (!options.headless && !platform_.prefs.Has(eng::DeviceSettings::kLanguage))
    platform_.prefs.SetString(eng::DeviceSettings::kLanguage,
                              SystemLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"),
                                             locales));
}

std::unique_ptr<Runtime> Runtime::Create(const Options& options, const std::string& assetsRoot, std::string* error,
                                         bool draws) {
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec || !std::filesystem::is_directory(options.dataDir, ec)) {
    *error = "cannot make the data folder " + options.dataDir + (ec ? ": " + ec.message() : "");
    return nullptr;
  }
  std::future<Made> offscreen;
  if (eng::kThreads && draws && options.headless) {
    eng::BackendOptions o{options.width, options.height, false, "", assetsRoot, options.scene};
    offscreen = std::async(std::launch::async, [o] {
      Made made;
      made.backend = eng::CreateBackend("offscreen", o, &made.error);
      return made;
    });
  }
  // A window's game sets itself up (log, store, engine, the first scene and
  // the sounds it plays at once) on a thread of its own while this thread,
  // the one SDL wants for the window and its events, starts the window, GL
  // and the renderer. Without threads the same steps run one after the
  // other. The sound device opens after the first frame (FinishStart).
  // The system's languages are asked for here, which loads SDL first (the
  // window needs it) before the GL driver loads beside it.
  auto sound = options.headless ? nullptr : std::make_unique<eng::SdlAudio>();
  const std::uint64_t seed = options.seed.value_or(ClockSeed());
  const auto locales = options.headless ? std::vector<std::string>{} : eng::PreferredLocales();
  auto setUp = [&options, &assetsRoot, &locales, seed, audio = sound.get()] {
    Started s;
    s.game.reset(new Runtime(options, seed, locales));
    s.game->platform_.Start(assetsRoot, {options.width, options.height}, &s.game->ads_, audio, true)
        .SetOverlay(&s.game->adOverlay_);
    if (!s.game->LoadScene(options.scene, &s.error)) s.game.reset();
    // A street's walkers need their navigation mesh on the first frame.
    else if (auto* navigation = s.game->engine().system<eng::Navigation>(); navigation && !options.headless)
      navigation->Prebuild(s.game->engine());
    return s;
  };
  std::future<Started> starting;
  Started started;
  if (eng::kThreads && !options.headless) starting = std::async(std::launch::async, setUp);
  else started = setUp();
  std::unique_ptr<eng::Backend> window;
  std::string why;
  if (!options.headless) {
    eng::Assets assets(assetsRoot);
    window = eng::CreateBackend(
        "sdl", {options.width, options.height, true, assets.SpritePath(kWindowIcon), assetsRoot, options.scene}, &why);
  }
  if (starting.valid()) started = starting.get();
  if (!options.headless && !window) {
    *error = why.ends_with("not available in this build") ? "windowed play is not available in this build" : why;
    return nullptr;
  }
  if (!started.game) {
    *error = started.error;
    return nullptr;
  }
  std::unique_ptr<Runtime> g = std::move(started.game);
  g->offscreenStarting_ = std::move(offscreen);
  g->window_ = std::move(window);
  g->sound_ = std::move(sound);
  return g;
}

void Runtime::FinishStart() {
  started_ = true;
  if (sound_) sound_->OpenDevice();
  if (!pads_) {
    std::string why;
    pads_ = eng::Gamepads::Open(&why);
    if (!pads_) platform_.log.Warning(why);
  }
}

Runtime::~Runtime() {
  platform_.engine.reset();  // before the sound device and the front ends it uses
}

bool Runtime::LoadScene(const std::string& name, std::string* error) { return engine().LoadSceneNow(name, error); }

bool Runtime::Step(float dt) {
  // What the first frame does without: from the second frame on.
  if (window_ && shown_ && !started_) FinishStart();
  if (window_ && !window_->Pump(engine())) return false;
  if (pads_) pads_->Pump(engine());
  settings_.Apply(engine(), window_.get());
  // Input that comes meanwhile waits for the game to be back.
  if (engine().suspended()) return !platform_.app.QuitRequested();
  ads_.Tick(engine(), dt);
  engine().Frame(dt);
  if (window_) window_->Render(engine());
  shown_ = shown_ || window_;
  return !platform_.app.QuitRequested() && !RefusedScene();
}

std::optional<std::string> Runtime::RefusedScene() {
  if (window_ || engine().refusedScene().empty()) return std::nullopt;
  return engine().refusedScene();
}

void Runtime::Play(const std::function<bool()>& stop) {
  using Clock = std::chrono::steady_clock;
  // The window runs at most `fps` frames a second, vsync or not, so an idle
  // screen costs little; headless without a script runs at 60.
  const int fps = window_ ? options_.fps : 60;
  const float ordinary = 1.0f / float(fps);
  auto last = Clock::now();
  eng::RunFrameLoop(fps, [this, stop, ordinary, last]() mutable {
    if (stop()) return eng::FrameOutcome::kStop;
    if (engine().suspended()) {
      // In the background: only the window's events, a few times a second,
      // and the time away is not counted, so the first frame back (run by the
      // Step that hears the window come back) is an ordinary one.
      if (!Step(ordinary)) return eng::FrameOutcome::kStop;
      last = {};  // counted anew from the frame after the nap
      return eng::FrameOutcome::kIdle;
    }
    auto now = Clock::now();
    if (last == Clock::time_point{}) last = now;
    float dt = window_ ? std::min(0.1f, std::chrono::duration<float>(now - last).count()) : ordinary;
    last = now;
    return Step(dt) ? eng::FrameOutcome::kNext : eng::FrameOutcome::kStop;
  });
}

bool Runtime::PlayFor(double seconds, const std::function<bool()>& stop) {
  using Clock = std::chrono::steady_clock;
  const int fps = window_ ? options_.fps : 60;
  const float ordinary = 1.0f / float(fps);
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(ordinary));
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  auto last = Clock::now() - period, next = last;
  while (Clock::now() < end) {
    auto now = Clock::now();
    float dt = window_ ? std::min(0.1f, std::chrono::duration<float>(now - last).count()) : ordinary;
    last = now;
    if (!Step(dt) || (stop && stop())) return false;
    next = std::max(next + period, Clock::now());
    std::this_thread::sleep_until(std::min(next, end));
  }
  return true;
}

eng::Gamepads* Runtime::Pads(bool create, std::string* error) {
  if (!pads_ && create) pads_ = eng::Gamepads::Open(error);
  if (!pads_ && !create) *error = "no gamepads";
  return pads_.get();
}

void Runtime::Shutdown() {
  engine().Shutdown();
  // Headless, the store's file is closed (its write-ahead log folded in), as
  // taking the game down always did: scripts and tools find the save in the
  // file alone. A window leaves the log beside the file for its next start to
  // fold in, which spares the end two waits for the disk.
  if (!window_) platform_.prefs.Close();
}

eng::Backend* Runtime::Renderer(bool create, std::string* error) {
  if (window_) return window_.get();
  if (create && offscreenStarting_.valid()) {
    Made made = offscreenStarting_.get();
    offscreen_ = std::move(made.backend);
    if (!offscreen_) offscreenError_ = made.error;
  }
  if (!offscreen_ && create && !offscreenError_) {
    std::string why;
    offscreen_ =
        eng::CreateBackend("offscreen",
                           {options_.width, options_.height, false, "", engine().assets().root(), engine().sceneName()},
                           &why);
    if (!offscreen_) offscreenError_ = why;
  }
  if (!offscreen_) *error = offscreenError_.value_or("nothing drawn yet (a headless run draws for screenshot)");
  return offscreen_.get();
}
