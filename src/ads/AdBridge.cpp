/*
 * Carries ad requests out to the Android activity and pays the reward when the host reports back.
 * A request comes in through a static function, which finds the live bridge in _Instance, or as a
 * registered operation, and leaves through CallActivityStatic with the handle in s_jo. A rewarded
 * video takes two steps: RewardedVideo stores what to pay, and viewsuccess later reads, clears and
 * pays it. Awake has to run first, as it sets _Instance and obtains the handle.
 */
#include "ads/AdBridge.h"

#include "ads/AllDay.h"
#include "ads/AndroidActivity.h"
#include "ads/RewardOutcome.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/device/ParseNumber.h"

void AdBridge::Interstitial(const std::string& placement) {
  if (AdBridge* b = _Instance.get()) b->ShowAd(placement);
}

// viewstate is set before the call goes out, so an answer finds the outcome to pay.
void AdBridge::RewardedVideo(int outcome) {
  if (AdBridge* b = _Instance.get()) {
    b->viewstate = outcome;
    b->ShowAdXX();
  }
}

// The other overload leaves viewnode alone, so the asker stored here is in place when the video is
// requested.
void AdBridge::RewardedVideo(int outcome, eng::Object& asker) {
  if (AdBridge* b = _Instance.get()) b->viewnode = asker.ref();
  RewardedVideo(outcome);
}

void AdBridge::HideBanner() {
  if (AdBridge* b = _Instance.get()) b->hideAdBN();
}

void AdBridge::Fields(eng::FieldVisitor& v) {
  v("Switch", Switch);
  v("viewstate", viewstate);
  v("viewnode", viewnode);
}

void AdBridge::Awake() {
  if (!_Instance) {
    engine().DontDestroyOnLoad(object());
    _Instance = eng::Ref<AdBridge>(std::static_pointer_cast<AdBridge>(shared_from_this()));
  } else if (_Instance.get() != this) {
    engine().Destroy(object());
  }
  // Runs for a duplicate too, but works on the live bridge: while its handle is null, a later copy
  // that wakes tries again.
  AndroidSingle();
  engine().log().Info("awake");
}

void AdBridge::AndroidSingle() {
  AdBridge* live = _Instance.get();
  if (live && !live->s_jo) live->s_jo = ObtainActivity(engine());
}

void AdBridge::CallActivityStatic(std::string_view method, const std::vector<std::string>& args) {
  CallActivity(s_jo, method, args);
}

void AdBridge::ShowAd(std::string placement) {
  engine().log().Info("调用安坐原生==========" + placement);
  CallActivityStatic("showAdInGame", {placement});
}

void AdBridge::ShowAdXX() {
  engine().log().Info("开始调用安卓");
  CallActivityStatic("showVideoInGame");
  engine().log().Info("显示广告1");
}

void AdBridge::ShowAdZS() {
  engine().log().Info("开始调用安卓");
  CallActivityStatic("exitGame", {"2"});
  engine().log().Info("显示广告2");
}

void AdBridge::ShowAdBN() {
  engine().log().Info("开始调用安卓");
  CallActivityStatic("showBannerInGame");
  engine().log().Info("显示广告3");
}

void AdBridge::hideAdBN() {
  engine().log().Info("开始调用安卓");
  CallActivityStatic("hideBannerInGame");
  engine().log().Info("显示广告4");
}

void AdBridge::showAdicon() {
  engine().log().Info("显示原生icon");
  CallActivityStatic("showAdiconInGame");
}

void AdBridge::hideAdicon() {
  engine().log().Info("隐藏原生icon");
  CallActivityStatic("hideAdiconInGame");
}

void AdBridge::RequestStar() {
  CallActivityStatic("JavaStar");
  engine().log().Info("JavaStar");
}

void AdBridge::QuitGame() {
  engine().log().Info("开始调用安卓");
  CallActivityStatic("QuitGame");
  engine().log().Info("退出游戏");
}

// Asking changes the answer: the first call on a day adds it to the stored "AllDay", so the next
// call that day gives false.
bool AdBridge::isNewDay() { return IsNewDay(engine()); }

// The roll must be below id: 31 passes on 1 to 30, and 1 never passes.
bool AdBridge::Probability(int id) { return engine().random().Range(1, 100) < id; }

void AdBridge::viewsuccess() {
  // The request is spent before it pays: a repeated or late report of the
  // same video finds nothing to pay until the next request arms it again.
  const RewardOutcome* row = FindRewardOutcome(viewstate);
  // Taken before viewnode is reset, because the payer lookup below still needs it.
  eng::Object* target = viewnode.get();
  viewstate = 0;
  viewnode.reset();
  if (!row) return;  // no reward
  if (row->target == RewardOutcome::Target::Bridge) {
    ReviveInCity();
    return;
  }
  // When no payer is found nothing is paid, and the request stays spent.
  if (eng::Behaviour* payer = FindPayer(engine(), *row, target)) payer->Call(row->op, row->args);
}

// The values are stored before the load is requested, so they are in place when the scene starts.
void AdBridge::ReviveInCity() {
  eng::PrefStore& prefs = engine().prefs();
  prefs.SetInt("hp", 30);
  prefs.SetInt("hungry", 30);
  prefs.SetInt("water", 30);
  engine().LoadScene("game");
}

void AdBridge::SwitchPay(std::string text) {
  engine().log().Info("SwitchPay " + text);
  // Text that does not parse as an integer leaves Switch as it was.
  if (auto value = eng::ParseNumber<int>(text)) Switch = *value;
}

CURBSIDE_CLASS(AdBridge, c.op("ShowAd", &AdBridge::ShowAd)
                             .op("ShowAdXX", &AdBridge::ShowAdXX)
                             .op("ShowAdZS", &AdBridge::ShowAdZS)
                             .op("ShowAdBN", &AdBridge::ShowAdBN)
                             .op("hideAdBN", &AdBridge::hideAdBN)
                             .op("showAdicon", &AdBridge::showAdicon)
                             .op("hideAdicon", &AdBridge::hideAdicon)
                             .op("RequestStar", &AdBridge::RequestStar)
                             .op("QuitGame", &AdBridge::QuitGame)
                             .op("isNewDay", &AdBridge::isNewDay)
                             .op("Probability", &AdBridge::Probability)
                             .op("viewsuccess", &AdBridge::viewsuccess)
                             .op("SwitchPay", &AdBridge::SwitchPay););
