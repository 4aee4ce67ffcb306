/*
 * Simulates an ad service: host calls by method name open a video or an interstitial, and Tick
 * moves their timers on. A video ends through Finish, which pays by posting a message to the
 * bridge object, or through Close, which does not pay. Instant mode opens no video and leaves a
 * flag for the next Tick to pay.
 */
#include "host/StandInAds.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/StringTable.h"
#include "engine/device/Log.h"

namespace host {

StandInAds::Settings StandInAds::DefaultSettings(Mode mode) {
  Settings s;
  s.mode = mode;
  s.adSwitch = mode == Mode::Demo ? 1 : 0;
  return s;
}

StandInAds::StandInAds(eng::Log& log, Settings settings) : log_(log), settings_(std::move(settings)) {}

void StandInAds::CallStatic(std::string_view method, const std::vector<std::string>& args) {
  std::string line = "android: " + std::string(method) + "(";
  for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i];
  log_.Info(line + ")");
  if (method == "showVideoInGame") OpenVideo();
  if (method == "showAdInGame") ShowInterstitial();
}

int StandInAds::CallStaticInt(std::string_view method) {
  int answer = method == "getAdSwitch1" ? settings_.adSwitch : 0;
  log_.Info("android: " + std::string(method) + "() = " + std::to_string(answer));
  return answer;
}

void StandInAds::OpenVideo() {
  if (settings_.mode == Mode::Instant) {
    // Paying needs the engine, which this call does not have, so it waits for Tick.
    payNextFrame_ = true;
    return;
  }
  // A second request neither restarts the running video nor queues another.
  if (videoOpen_) {
    log_.Info("android: a rewarded video is already showing");
    return;
  }
  videoOpen_ = true;
  watched_ = 0;
  skip_ = false;
  // The texts come from the engine's string table, so the first Tick after this fills them in.
  described_ = false;
  pays_.clear();
}

namespace {
// Reads one int field of a behaviour by its name.
struct IntField : eng::FieldVisitor {
  explicit IntField(std::string_view n) : name(n) {}
  void Visit(std::string_view field, eng::FieldRef ref) override {
    if (field == name)
      if (int* const* p = std::get_if<int*>(&ref)) value = **p;
  }
  std::string_view name;
  int value = 0;
};
}  // namespace

void StandInAds::Describe(eng::Engine& engine) {
  described_ = true;
  // The value stays 0 when the bridge object or the field is not found, which leads to
  // "ads.pays_0" or, if that text does not exist, to the general one.
  IntField code("viewstate");
  if (eng::Object* bridge = engine.Find(settings_.bridgeObject))
    for (auto& b : bridge->behaviours()) b->Fields(code);
  const eng::StringTable& strings = engine.strings();
  std::string id = "ads.pays_" + std::to_string(code.value);
  pays_ = strings.Has(id) ? strings.Get(id) : strings.Get("ads.pays_something");
  skipLabel_ = strings.Get("ads.skip");
}

void StandInAds::ShowInterstitial() {
  if (settings_.mode != Mode::Demo) return;
  // After one shown at clock 10, the next can show from about 70. lastInterstitial_ starts at
  // minus the gap, so the first request need not wait.
  if (interstitialShowing() || clock_ - lastInterstitial_ < kInterstitialGap * (1 - kSlack)) {
    log_.Info("android: interstitial skipped (one a minute)");
    return;
  }
  lastInterstitial_ = clock_;
  interstitialLeft_ = kInterstitialSeconds;
}

void StandInAds::Tick(eng::Engine& engine, float unscaledDt) {
  clock_ += unscaledDt;
  interstitialLeft_ = std::max(0.0, interstitialLeft_ - unscaledDt);
  if (payNextFrame_) {
    payNextFrame_ = false;
    Pay(engine);
  }
  if (videoOpen_ && settings_.mode == Mode::Desktop) {
    // Comes before the end test, so the texts are set even if the video finishes in this same
    // Tick.
    if (!described_) Describe(engine);
    watched_ += unscaledDt;
    // The slack lets thirty frames of 0.1 s reach the 3 s even if their sum falls a hair short.
    if (skip_ || watched_ >= kDesktopVideoSeconds * (1 - kSlack)) Finish(engine);
  }
  if (videoOpen_ && settings_.mode == Mode::Demo) {
    watched_ += unscaledDt;
    if (watched_ >= kVideoSeconds * (1 - kSlack)) Finish(engine);
  }
}

float StandInAds::videoSecondsLeft() const {
  if (!videoOpen_) return 0;
  if (settings_.mode == Mode::Desktop) return float(std::max(0.0, kDesktopVideoSeconds - watched_));
  if (settings_.mode != Mode::Demo) return 0;
  return float(std::max(0.0, kVideoSeconds - watched_));
}

bool StandInAds::Finish(eng::Engine& engine) {
  if (!videoOpen_) return false;
  // Cleared before paying, so a further Finish or Close returns false and a video pays at most
  // once.
  videoOpen_ = false;
  skip_ = false;
  Pay(engine);
  return true;
}

bool StandInAds::Close() {
  if (!videoOpen_) return false;
  videoOpen_ = false;
  skip_ = false;
  log_.Info("android: rewarded video closed early");
  return true;
}

void StandInAds::Pay(eng::Engine& engine) {
  log_.Info("android: rewarded video watched, viewsuccess to " + settings_.bridgeObject);
  engine.PostMessage(settings_.bridgeObject, "viewsuccess", std::nullopt);
}

}  // namespace host
