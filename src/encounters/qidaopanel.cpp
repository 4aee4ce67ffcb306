/*
 * Pays out the outcome shown on the panel, once, or trades it for a rewarded video. Ask records
 * the code of the requested video in asked_, and the matching success method goes on only if
 * Answered finds that code still pending. Code 9 belongs to viewmoneysuccess, 10 to
 * viewitemsuccess and 11 to againsuccess. Hide clears the code, so leaving or taking the single
 * reward cancels a pending video.
 */
#include "encounters/qidaopanel.h"

#include "ads/AdBridge.h"
#include "control/player.h"
#include "encounters/DiaLogManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/device/ParseNumber.h"
#include "engine/ui/Text.h"
#include "inventory/bag.h"
#include "survival/playgame.h"

namespace {

void AddMoney(int n) {
  if (playgame* stats = playgame::_instance.get()) stats->addmoney(n);
}

void AddItem(int id, int num) {
  if (bag* b = bag::_instance.get()) b->GetId(id, num);
}

}  // namespace

// The amount is read back from the text on the page; a missing label or text that is no number
// counts as 0.
int qidaopanel::Amount() const {
  const eng::Object* o = moneynum.get();
  const auto* t = o ? o->Get<eng::Text>() : nullptr;
  return t ? eng::ParseNumber<int>(t->text).value_or(0) : 0;
}

void qidaopanel::Hide() {
  asked_ = 0;
  object().SetActive(false);
}

void qidaopanel::Ask(int code) {
  // Set before the request, so that an answer arriving during the call already finds its code.
  asked_ = code;
  if (AdBridge* b = AdBridge::_Instance.get()) b->viewnode = object().ref();
  AdBridge::RewardedVideo(code);
}

// A success that comes late (the player took the single amount or left) or
// twice, or that belongs to an earlier encounter, pays nothing.
bool qidaopanel::Answered(int code) {
  if (!object().shown() || asked_ != code) return false;
  asked_ = 0;
  return true;
}

void qidaopanel::likai() {
  AdBridge::HideBanner();
  Hide();
}

void qidaopanel::getmoney() {
  // Hide turns the panel off, so a second press is ignored here.
  if (!object().shown()) return;
  AdBridge::HideBanner();
  AddMoney(Amount());
  Hide();
}

// The panel stays up while the video is pending, because Answered refuses once it is hidden.
void qidaopanel::get2money() {
  AdBridge::HideBanner();
  Ask(9);
}

void qidaopanel::viewmoneysuccess() {
  if (!Answered(9)) return;
  AdBridge::HideBanner();
  // A page showing 7 pays 14. The single amount has not been paid by then, since getmoney hides
  // the panel and clears the code.
  AddMoney(2 * Amount());
  Hide();
}

void qidaopanel::getitem() {
  if (!object().shown()) return;
  AdBridge::HideBanner();
  AddItem(itemid, 1);
  Hide();
}

void qidaopanel::getitem2() { Ask(10); }

void qidaopanel::viewitemsuccess() {
  if (!Answered(10)) return;
  AdBridge::HideBanner();
  AddItem(itemid, 2);
  Hide();
}

void qidaopanel::againqitao() { Ask(11); }

// Unlocks the touched person's kind and opens its dialogue again; with
// nobody touched by now it only hides the panel.
void qidaopanel::againsuccess() {
  if (!Answered(11)) return;
  AdBridge::HideBanner();
  player* p = player::_instance.get();
  eng::Object* touched = p ? p->coller.get() : nullptr;
  DiaLogManager* dialogue = DiaLogManager::_instance.get();
  if (touched && dialogue)
    if (bool* flag = dialogue->FlagOf(touched->tag)) *flag = true;
  // Hidden before showdialog runs, so the old outcome is closed when the dialogue opens.
  Hide();
  if (touched && dialogue) dialogue->showdialog();
}

void qidaopanel::zaiciqidao() {
  // Reaches its target by object name and message, and does nothing when no such object is found.
  if (eng::Object* o = engine().Find("DialogManager")) o->Send("shuaxin");
}

CURBSIDE_CLASS(qidaopanel, c.op("likai", &qidaopanel::likai)
                               .op("getmoney", &qidaopanel::getmoney)
                               .op("get2money", &qidaopanel::get2money)
                               .op("viewmoneysuccess", &qidaopanel::viewmoneysuccess)
                               .op("getitem", &qidaopanel::getitem)
                               .op("getitem2", &qidaopanel::getitem2)
                               .op("viewitemsuccess", &qidaopanel::viewitemsuccess)
                               .op("againqitao", &qidaopanel::againqitao)
                               .op("againsuccess", &qidaopanel::againsuccess)
                               .op("zaiciqidao", &qidaopanel::zaiciqidao););
