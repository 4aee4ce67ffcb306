/*
 * Keeps KeyAd, the value that decides whether promotion ads are requested from the Android host.
 * Start obtains the host handle, then launches two timed coroutines: one reads KeyAd from the
 * host, the other later acts on it. SwitchPay can overwrite KeyAd from text, and RangeAd tests it
 * too.
 */
#include "ads/AndroidCall.h"

#include <algorithm>
#include <climits>

#include "ads/AllDay.h"
#include "ads/AndroidActivity.h"
#include "engine/device/AndroidHost.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/device/ParseNumber.h"

void AndroidCall::Awake() {
  // A copy already removed by the keep-alive list must not take over, but it
  // still runs the day's test, as every new AndroidCall does.
  if (!object().destroyed())
    Instance = eng::Ref<AndroidCall>(std::static_pointer_cast<AndroidCall>(shared_from_this()));
  isNewDay();
}

void AndroidCall::Start() {
  eng::Log& log = engine().log();
  log.Info("你走没走");
  s_jo = ObtainActivity(engine());
  log.Info("你走没走Assignment");
  // Both routines use s_jo, so it is set before they start; without a host, KeyAd keeps its value.
  StartRoutine(ReadSwitch());
  log.Info("你走没走AndroidSingle");
  StartRoutine(Promote());
}

eng::Routine AndroidCall::ReadSwitch() {
  co_await eng::Seconds{0.5f};
  engine().log().Info("get hb Switch  a============");
  CallActivity(s_jo, "getAdSwitch");
  if (s_jo) KeyAd = s_jo->CallStaticInt("getAdSwitch1");
  engine().log().Info("get ad Switch  b=" + std::to_string(KeyAd));
}

eng::Routine AndroidCall::Promote() {
  // ReadSwitch waits 0.5 s and this waits 3 s, so the host's answer is in KeyAd before it is
  // tested.
  co_await eng::Seconds{3};
  if (KeyAd == 1) {
    CallActivity(s_jo, "showPushAd");
    engine().log().Info("=====Open显示内推");
  }
}

void AndroidCall::Update() {
  eng::Input& in = engine().input();
  if (in.GetKeyDown("p")) engine().log().Info("xingbuxing");
  if (in.GetKeyDown("o"))  // held at the int range, as addmoney holds money
    engine().prefs().SetInt("TOTAL_CASH", int(std::min<long long>(INT_MAX, engine().prefs().GetInt("TOTAL_CASH") + 5000LL)));
}

bool AndroidCall::isNewDay() { return IsNewDay(engine()); }

void AndroidCall::RangeAd() {
  int draw = engine().random().Range(0, 2);
  engine().log().Info("======走没走是几==" + std::to_string(draw));
  if (draw == 2 && KeyAd != 0) {
    CallActivity(s_jo, "endPushAd");
    engine().log().Info("======显示内推");
  }
}

void AndroidCall::SwitchPay(std::string text) {
  engine().log().Info("AndroidCall SwitchPay " + text);
  // Text that does not parse as a number leaves KeyAd unchanged.
  if (auto value = eng::ParseNumber<int>(text)) KeyAd = *value;
}

CURBSIDE_CLASS(AndroidCall, c.op("isNewDay", &AndroidCall::isNewDay)
                                .op("RangeAd", &AndroidCall::RangeAd)
                                .op("SwitchPay", &AndroidCall::SwitchPay););
