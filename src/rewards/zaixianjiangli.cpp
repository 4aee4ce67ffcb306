/*
 * Runs the reward chain as a cycle of countdown and claim. Start brings the stored stage up to the
 * current day, shows it and starts Countdown, which runs time down to zero and enables the button.
 * lingqu and viewsuccess both go through Claim, which pays, stores the next stage and starts the
 * next countdown, until stage 5 ends the chain. The stored stage chooses the picture, but Claim
 * reads the stage back from the picture on the button, so the four sprites must differ.
 */
#include "rewards/zaixianjiangli.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads/AdBridge.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/ObjectInfo.h"
#include "inventory/bag.h"
#include "inventory/propinfo.h"
#include "rewards/GotNotice.h"
#include "rewards/RewardDay.h"

namespace {

constexpr const char* kKey = "zaixianjiangli";
constexpr int kItems[] = {102, 106, 107, 109};  // the reward of stages 1 to 4
constexpr float kWait = 300;                    // seconds before the next reward

eng::Image* ImageOf(const eng::ObjectRef& r) {
  eng::Object* o = r.get();
  return o ? o->Get<eng::Image>() : nullptr;
}

}  // namespace

int zaixianjiangli::Stage() const {
  int s = engine().prefs().GetInt(kKey, 1);
  return s >= 1 && s <= 5 ? s : 1;
}

const std::string& zaixianjiangli::Picture(int stage) const {
  const std::string* pictures[] = {&jiangli1, &jiangli2, &jiangli3, &jiangli4};
  // The clamp keeps the index inside the array: stage 5 gives jiangli4.
  return *pictures[std::clamp(stage, 1, 4) - 1];
}

std::string zaixianjiangli::ShownPicture() const {
  eng::Image* i = ImageOf(image);
  return i ? i->sprite : "";
}

// The first match wins: if jiangli2 and jiangli4 were the same sprite, stage 4 would read as 2 and
// pay the reward of stage 2.
int zaixianjiangli::ShownStage() const {
  for (int s = 1; s <= 4; ++s)
    if (ShownPicture() == Picture(s)) return s;
  return 0;
}

void zaixianjiangli::ShowPicture(const std::string& sprite) {
  if (eng::Image* i = ImageOf(image)) i->sprite = sprite;
}

void zaixianjiangli::SetEnabled(bool on) {
  if (auto* button = object().Get<eng::Button>()) button->interactable = on;
}

void zaixianjiangli::ShowCounting(int stage) {
  ShowPicture(Picture(stage));
  eng::Show(daojishi, true);
  eng::Show(lingqutxt, false);
  eng::Show(mingrtxt, false);
  SetEnabled(false);
}

void zaixianjiangli::ShowDone(bool enabled) {
  ShowPicture(jiangli4);
  eng::Show(daojishi, false);
  eng::Show(lingqutxt, false);
  eng::Show(mingrtxt, true);
  SetEnabled(enabled);
}

void zaixianjiangli::Start() {
  RewardDay day = RewardDay::Read(engine(), "zaixianjianglitoday");
  engine().log().Info("在想奖励=====" + std::to_string(engine().prefs().GetInt(kKey)));
  // Has to come before Stage() is read, or the stage of an earlier day would be shown and counted
  // on.
  if (!day.sameDay) engine().prefs().SetInt(kKey, 1);
  int stage = Stage();
  // The button stays enabled with everything taken, since showzaixianpanel answers stage 5 with
  // the come-back panel.
  if (stage == 5) ShowDone(true);
  else ShowCounting(stage);
  StartRoutine(Countdown());
}

// Takes a second off before writing the text, so a wait of 300 first shows 299 as "04:59". The
// routine ends at zero, and the next stage needs a new one.
eng::Routine zaixianjiangli::Countdown() {
  if (Stage() == 5) co_return;
  while (time > 0) {
    co_await eng::Seconds(1);
    time -= 1;
    int whole = int(time);
    if (eng::Object* o = daojishi.get())
      if (auto* t = o->Get<eng::Text>()) t->text = fmt::format("{:02}:{:02}", whole / 60, whole % 60);
    if (time <= 0) {
      SetEnabled(true);
      eng::Show(daojishi, false);
      eng::Show(lingqutxt, true);
      eng::Show(mingrtxt, false);
    }
  }
}

void zaixianjiangli::showzaixianpanel() {
  if (Stage() == 5) {
    AdBridge::Interstitial("main");
    eng::Show(tommorpanel, true);
    return;
  }
  eng::Show(zaixianpanel, true);
  if (eng::Image* item = ImageOf(zaixianitem)) item->sprite = ShownPicture();
  int stage = ShownStage();
  // Stages count from 1 and the table from 0: stage 3 reads index 2, item 107. Stage 0 finds no
  // entry, and the line keeps its text.
  auto entry = stage ? propinfo::Find(kItems[stage - 1]) : nullptr;
  eng::Object* line = zaixiantext.get();
  auto* text = line ? line->Get<eng::Text>() : nullptr;
  if (entry && text) text->text = engine().strings().Format("rewards.online_pays", ItemName(engine().strings(), *entry));
}

void zaixianjiangli::Claim(int num, bool enableWhenDone) {
  // A claim waits for the countdown: a late video must not skip the wait.
  if (time > 0 || Stage() == 5) return;
  int stage = ShownStage();
  // A picture that is none of the four pays nothing and leaves the stage as it is.
  if (!stage) return;
  if (bag* b = bag::_instance.get()) b->GetId(kItems[stage - 1], num);
  GotNotice(engine(), kItems[stage - 1], num);
  // After stage 4 this stores 5, and from then on the check at the top turns claims away.
  engine().prefs().SetInt(kKey, stage + 1);
  eng::Show(zaixianpanel, false);
  if (stage == 4) {
    ShowDone(enableWhenDone);
    return;
  }
  // Set before the routine starts, because Countdown leaves its loop at once when time is 0. The
  // positive time also blocks a second claim during the new wait.
  time = kWait;
  ShowCounting(stage + 1);
  StartRoutine(Countdown());
}

void zaixianjiangli::lingqu() {
  AdBridge::HideBanner();
  Claim(1, true);
}

void zaixianjiangli::lingqu2() {
  engine().log().Info("看视频双倍领取");
  AdBridge::RewardedVideo(7, object());
}

// Pays double under the same check as the plain claim: if lingqu has already restarted the wait,
// this call pays nothing.
void zaixianjiangli::viewsuccess() {
  AdBridge::HideBanner();
  Claim(2, false);
}

void zaixianjiangli::closePanel(eng::ObjectRef obj) {
  AdBridge::HideBanner();
  eng::Show(obj, false);
}

CURBSIDE_CLASS(zaixianjiangli, c.op("showzaixianpanel", &zaixianjiangli::showzaixianpanel)
                                   .op("lingqu", &zaixianjiangli::lingqu)
                                   .op("lingqu2", &zaixianjiangli::lingqu2)
                                   .op("viewsuccess", &zaixianjiangli::viewsuccess)
                                   .op("closePanel", &zaixianjiangli::closePanel););
