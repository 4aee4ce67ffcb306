/*
 * Pays the daily reward by one of two routes that share one claimed flag. getjiangli pays the
 * plain amount at once; getjiangli2 opens the doubled offer, doublegetBtn requests the video and
 * viewsuccess pays the larger amount. Whichever route pays first sets the flag, and the other then
 * returns early.
 */
#include "rewards/meirjiangli.h"

#include "ads/AdBridge.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "inventory/bag.h"
#include "rewards/GotNotice.h"
#include "rewards/RewardDay.h"

namespace {

constexpr int kItem = 109;

// Adds nothing when there is no bag instance.
void Give(int num) {
  if (bag* b = bag::_instance.get()) b->GetId(kItem, num);
}

}  // namespace

bool meirjiangli::Claimed() const { return engine().prefs().GetInt("meirijiangli") != 0; }

void meirjiangli::SetEnabled(bool on) {
  if (auto* button = object().Get<eng::Button>()) button->interactable = on;
}

void meirjiangli::ShowClaimable(bool claimable) {
  eng::Show(lingqu, claimable);
  eng::Show(mingr, !claimable);
}

// Read has already stored the current day when the branch runs, so the new-day branch must clear
// the flag itself. A later Start on the same day gets sameDay and goes by the flag alone.
void meirjiangli::Start() {
  if (RewardDay::Read(engine(), "meirijianglitoday").sameDay) {
    bool claimable = !Claimed();
    ShowClaimable(claimable);
    if (!claimable) SetEnabled(false);
  } else {
    ShowClaimable(true);
    engine().prefs().SetInt("meirijiangli", 0);
    SetEnabled(true);
  }
}

void meirjiangli::getjiangli() {
  if (Claimed()) return;
  AdBridge::HideBanner();
  engine().prefs().SetInt("meirijiangli", 1);
  Give(2);
  GotNotice(engine(), kItem, 2);
  ShowClaimable(false);
  eng::Show(meirpanel, false);
  eng::Show(doublegetpanel, false);  // a late video for the doubled offer must not pay too
  SetEnabled(false);
}

void meirjiangli::getjiangli2() {
  AdBridge::Interstitial("main");
  eng::Show(doublegetpanel, true);
}

// Pays nothing here; the payment waits for viewsuccess.
void meirjiangli::doublegetBtn() {
  engine().log().Info("看视频");
  AdBridge::RewardedVideo(8, object());
}

void meirjiangli::viewsuccess() {
  // If the plain claim was taken in the meantime, this leaves the panels alone as well as the bag.
  if (Claimed()) return;
  AdBridge::HideBanner();
  eng::Show(doublegetpanel, false);
  eng::Show(meirpanel, false);
  AdBridge::Interstitial("main");
  eng::Show(getsuccesspanel, true);
  engine().prefs().SetInt("meirijiangli", 1);
  Give(4);
  ShowClaimable(false);
  SetEnabled(false);
}

void meirjiangli::closegetsuccesspane() {
  AdBridge::HideBanner();
  eng::Show(getsuccesspanel, false);
}

CURBSIDE_CLASS(meirjiangli, c.op("getjiangli", &meirjiangli::getjiangli)
                                .op("getjiangli2", &meirjiangli::getjiangli2)
                                .op("doublegetBtn", &meirjiangli::doublegetBtn)
                                .op("viewsuccess", &meirjiangli::viewsuccess)
                                .op("closegetsuccesspane", &meirjiangli::closegetsuccesspane););
