#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/AndroidHost.h"

namespace eng {
class Engine;
class Log;
}  // namespace eng

namespace host {


// The desktop's stand-in for the Android host and its ad service. Every call
// is logged as "android: method(args)". A rewarded video ("showVideoInGame")
// pays by posting `viewsuccess` to the ad bridge object only when it was
// watched to the end; how a video ends depends on the mode:
//   manual:  nothing ends by itself; Finish() (the driver's `ad finish`) pays,
//            Close() (`ad close`) closes without paying. No interstitials.
//   demo:    the video pays after 5 s of unscaled time unless closed first;
//            an interstitial ("showAdInGame") shows a 3 s skippable overlay,
//            at most once a minute. The front end draws both from the state
//            below and offers Close() / SkipInterstitial().
//   instant: every video pays at once, in the next frame.
//   desktop: the window's default, for a desktop without an ad network: no
//            interstitial shows; a video is a 3 s stand-in that says what it
//            pays (the texts "ads.pays_N" of the bridge's outcome code N),
//            pays at its end or at once when skipped (Skip()), and pays
//            nothing when closed.
// "getAdSwitch1" answers the adSwitch setting: 1 in demo (a player sees the
// promotion request in the log), 0 otherwise (scripts turn it on through the
// game's own SwitchPay). Other methods, "getAdSwitch" included, only log.
class StandInAds : public eng::AndroidHost {
 public:
  enum class Mode { Manual, Demo, Instant, Desktop };
  static constexpr float kVideoSeconds = 5;
  static constexpr float kDesktopVideoSeconds = 3;
  static constexpr float kInterstitialSeconds = 3;
  static constexpr float kInterstitialGap = 60;

  struct Settings {
    Mode mode = Mode::Manual;
    std::string bridgeObject = "AdBridge";  // the object that hears viewsuccess
    int adSwitch = 0;
  };
  static Settings DefaultSettings(Mode mode);

  StandInAds(eng::Log& log, Settings settings);

  bool Available() const override { return true; }
  void CallStatic(std::string_view method, const std::vector<std::string>& args) override;
  int CallStaticInt(std::string_view method) override;

  // Once per frame, before the engine's frame, with the unscaled frame time.
  void Tick(eng::Engine& engine, float unscaledDt);

  // The rewarded video on screen is watched to the end (paid in the next
  // frame) / closed early. False when no video is showing.
  bool Finish(eng::Engine& engine);
  bool Close();
  void SkipInterstitial() { interstitialLeft_ = 0; }
  // Desktop: the open video ends and pays in the next frame.
  void Skip() { skip_ = videoOpen_ && settings_.mode == Mode::Desktop; }

  bool videoShowing() const { return videoOpen_; }
  float videoSecondsLeft() const;  // demo and desktop countdown; 0 in the other modes
  // Desktop: what the open video pays and the skip button's label, in the
  // player's language (empty until the first tick after the request).
  const std::string& videoPays() const { return pays_; }
  const std::string& skipLabel() const { return skipLabel_; }
  bool interstitialShowing() const { return interstitialLeft_ > kInterstitialSeconds * kSlack; }
  float interstitialSecondsLeft() const { return interstitialShowing() ? float(interstitialLeft_) : 0; }
  Mode mode() const { return settings_.mode; }

 private:
  void OpenVideo();
  void ShowInterstitial();
  void Pay(eng::Engine& engine);
  // The words of what the open video pays, from the bridge's outcome code.
  void Describe(eng::Engine& engine);

  eng::Log& log_;
  Settings settings_;
  double clock_ = 0;  // unscaled seconds of ticks so far
  bool videoOpen_ = false;
  // Frame times are floats a little off the decimal (0.1 -> 0.100000001,
  // 0.02 -> 0.0199999996): the timers add them up in double and forgive a
  // part in ten million, so fifty frames of 0.1 s are the 5 s of a video.
  static constexpr double kSlack = 1e-7;
  double watched_ = 0;         // seconds the open video has been on screen (demo)
  bool payNextFrame_ = false;  // instant mode: a video was asked for
  bool skip_ = false;
  bool described_ = false;
  std::string pays_, skipLabel_;
  double interstitialLeft_ = 0;
  double lastInterstitial_ = -kInterstitialGap;
};

}  // namespace host
