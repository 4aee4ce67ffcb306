/*
 * Owns the devices and the engine, and drives them frame by frame. Create prepares the data
 * folder, opens a window unless the run is headless, and gives the engine pointers to the Game's
 * own members. Play then repeats Step until the stop function, the window or a quit request ends
 * it.
 */
#include "app/Game.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/ui/EventSystem.h"
#include "engine/world/WorldSystems.h"

namespace {

std::uint64_t ClockSeed() {
  return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

Game::Game(const Options& options, std::uint64_t seed)
    : options_(options), random_(seed), ads_(log_, eng::StandInAds::DefaultSettings(options.ads)) {
  if (!options.seed) log_.Info("random seed " + std::to_string(seed) + " (--seed repeats it)");
  prefs_.Open(options.dataDir + "/prefs.sqlite");
  // Scripted runs keep the date fixed so that `date` can move it.
  if (options.date || options.script)
    fixedDate_ = std::make_unique<eng::FixedDate>(options.date.value_or(systemDate_.Today()));
}

std::unique_ptr<Game> Game::Create(const Options& options, const std::string& assetsRoot, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec || !std::filesystem::is_directory(options.dataDir, ec)) {
    *error = "cannot make the data folder " + options.dataDir + (ec ? ": " + ec.message() : "");
    return nullptr;
  }
  // The constructor opens prefs.sqlite inside the data folder, so the folder has to exist by now.
  std::unique_ptr<Game> g(new Game(options, options.seed.value_or(ClockSeed())));
  if (!options.headless) {
    std::string why;
    g->window_ = eng::CreateBackend("sdl", {options.width, options.height, true}, &why);
    if (!g->window_) {
      *error = why.ends_with("not available in this build") ? "windowed play is not available in this build" : why;
      return nullptr;
    }
  }
  eng::Services s;
  s.log = &g->log_;
  s.prefs = &g->prefs_;
  // The cast gives both branches of the conditional a common pointer type.
  s.date = g->fixedDate_ ? static_cast<eng::DateSource*>(g->fixedDate_.get()) : &g->systemDate_;
  s.random = &g->random_;
  s.storePages = &g->pages_;
  s.app = &g->app_;
  s.android = &g->ads_;
  s.files = &g->files_;
  s.audio = g->window_ ? g->window_->audio() : nullptr;
  s.screen = {options.width, options.height};
  // Ends in exactly one added slash at most, so "/tmp/x" becomes "/tmp/x/" and "/" stays "/".
  s.dataDir = options.dataDir.ends_with('/') ? options.dataDir : options.dataDir + "/";
  g->engine_ = std::make_unique<eng::Engine>(s, eng::Assets(assetsRoot));
  g->engine_->SetOverlay(&g->adOverlay_);
  eng::AddEventSystem(*g->engine_);
  eng::AddWorldSystems(*g->engine_);
  return g;
}

Game::~Game() {
  engine_.reset();  // before the front ends whose sound device it may hold
}

bool Game::LoadScene(const std::string& name, std::string* error) { return engine_->LoadSceneNow(name, error); }

bool Game::Step(float dt) {
  // A false from Pump ends play before the game advances, while a quit request is answered only
  // after its frame has run and been drawn.
  if (window_ && !window_->Pump(*engine_)) return false;
  ads_.Tick(*engine_, dt);
  engine_->Frame(dt);
  if (window_) window_->Render(*engine_);
  return !app_.QuitRequested();
}

void Game::Play(const std::function<bool()>& stop) {
  using Clock = std::chrono::steady_clock;
  if (window_) {
    auto last = Clock::now();
    while (!stop()) {
      auto now = Clock::now();
      // Caps the step after a stall: a 2 s pause advances the game by 0.1 s, not by 2 s.
      float dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
      last = now;
      if (!Step(dt)) return;
    }
    return;
  }
  // Headless without a script: real time at 60 frames a second.
  constexpr auto kFrame = std::chrono::microseconds(16667);
  // Deadlines advance by a fixed amount from the start, not from each wake-up, so a late frame
  // does not delay the ones after it; sleep_until returns at once while behind.
  auto next = Clock::now();
  while (!stop()) {
    if (!Step(1.0f / 60)) return;
    next += kFrame;
    std::this_thread::sleep_until(next);
  }
}

void Game::Shutdown() { engine_->Shutdown(); }

eng::Backend* Game::Renderer(bool create, std::string* error) {
  if (window_) return window_.get();
  // The offscreen backend is made on the first request that allows it. A failure is remembered, so
  // later calls report the same reason without trying again.
  if (!offscreen_ && create && !offscreenError_) {
    std::string why;
    offscreen_ = eng::CreateBackend("offscreen", {options_.width, options_.height, false}, &why);
    if (!offscreen_) offscreenError_ = why;
  }
  if (!offscreen_) *error = offscreenError_.value_or("nothing drawn yet (a headless run draws for screenshot)");
  return offscreen_.get();
}
