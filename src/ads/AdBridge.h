#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class AndroidHost;
}

// The ad bridge: turns the game's ad requests into calls of the Android host
// activity's static methods, and takes the host's answers (viewsuccess,
// SwitchPay) as operations. One bridge lives for the whole process; copies
// that later scene loads bring remove themselves.
class AdBridge : public eng::Behaviour {
 public:
  static inline eng::Ref<AdBridge> _Instance;

  int Switch = 0;          // the ad switch as last sent through SwitchPay
  int viewstate = 0;        // reward outcome of the video asked for; 0 once it has paid
  eng::ObjectRef viewnode;  // the panel that receives the outcomes that go to a panel; none once paid

  // The requests the game makes, through the live bridge (none: skipped).
  static void Interstitial(const std::string& placement);
  static void RewardedVideo(int outcome);
  // The same for the outcomes paid to the asker (7 to 11): leaves it in viewnode.
  static void RewardedVideo(int outcome, eng::Object& asker);
  static void HideBanner();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;

  void ShowAd(std::string placement);
  void ShowAdXX();
  void ShowAdZS();
  void ShowAdBN();
  void hideAdBN();
  void showAdicon();
  void hideAdicon();
  void RequestStar();
  void QuitGame();
  bool isNewDay();
  // True with chance (id - 1) in 100.
  bool Probability(int id);

  // The rewarded video was watched to the end: pays the outcome in viewstate
  // through the operation its row names (RewardOutcome.h), at most once a
  // request (viewstate and viewnode are spent first).
  void viewsuccess();
  void SwitchPay(std::string text);

 private:
  // Obtains the activity handle for the live bridge unless it has one.
  void AndroidSingle();
  // Calls a static method of the Android activity; skipped without a handle.
  void CallActivityStatic(std::string_view method, const std::vector<std::string>& args = {});
  // Outcome 5, the revive from the game-over scene: 30 health, satiety and
  // thirst, then the city.
  void ReviveInCity();
  eng::AndroidHost* s_jo = nullptr;  // the activity handle; null when it could not be obtained
};
