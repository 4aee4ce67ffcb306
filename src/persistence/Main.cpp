/*
 * Drives the menu by showing and hiding its panels. The chosen slot number travels in the
 * preference "data": createnewfile and continuegame write it, contine and del read it later. Each
 * way into the game calls contine first, to copy the slot's record into the player state, then
 * overwrites single keys where needed, and shows the loading object last. A typed name is masked
 * by namechange and checked again by playgame.
 */
#include "persistence/Main.h"

#include "ads/AdBridge.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"
#include "persistence/BannedWords.h"
#include "persistence/PlayerState.h"
#include "persistence/SlotData.h"
#include "survival/Audio.h"
#include "survival/NewcomerCard.h"

void Main::Fields(eng::FieldVisitor& v) {
  v("main1", main1);
  v("main2", main2);
  v("createfile", createfile);
  v("createname", createname);
  v("continuefile", continuefile);
  v("loading", loading);
  v("playname", playname);
  v("nametext", nametext);
  v("tishi", tishi);
  v("mingan", mingan);
  v("objectsInfoListText", objectsInfoListText);
}

// Static, because the Main that sets it in del is not the one that reads it in Start after the
// scene has loaded.
bool Main::slotsNext_ = false;

void Main::Start() {
  eng::Show(main1, !slotsNext_);
  eng::Show(main2, slotsNext_);
  // Cleared once read, so the next load of the menu opens on the title unless another delete sets
  // it.
  slotsNext_ = false;
  eng::Show(createfile, false);
  eng::Show(createname, false);
  eng::Show(loading, false);
}

void Main::enterplay() {
  Audio::Sound(1);
  eng::Show(main1, false);
  eng::Show(main2, true);
}

void Main::backtotitle() {
  Audio::Sound(1);
  eng::Show(main2, false);
  eng::Show(main1, true);
}

void Main::createnewfile(int num) {
  AdBridge::Interstitial("main");
  Audio::Sound(5);
  eng::Show(createfile, true);
  // Stored before any name is chosen, since createnewname and playgame find their slot through
  // this key.
  engine().prefs().SetInt("data", num);
  engine().prefs().SetInt(NewcomerCard::KeyFor(num), 1);  // a new game: its first minutes get the card
}

void Main::closecreatefile() {
  Audio::Sound(1);
  eng::Show(createfile, false);
}

void Main::closecreatename() {
  Audio::Sound(1);
  eng::Show(createname, false);
}

void Main::createnewname() {
  Audio::Sound(1);
  eng::Show(createfile, false);
  // contine writes the whole record, name included, so the new name has to be set after it or it
  // would be overwritten.
  contine();
  const int slot = engine().prefs().GetInt("data");
  // Any number other than 1 and 2 takes the third name.
  engine().prefs().SetString("playername", slot == 2 ? "玩家2" : slot == 1 ? "玩家1" : "玩家3");
  eng::Show(loading, true);
}

// Masks only the first listed word found in the entry. With the list "ab,cd", the text "abcd"
// becomes "**cd" in one call and "****" in the next.
void Main::namechange() {
  auto* entry = playname.get() ? playname->Get<eng::TextEntry>() : nullptr;
  if (!entry) return;
  const std::string text = entry->text();
  engine().log().Info("改变*********" + text);
  for (const std::string& word : SplitWords(objectsInfoListText.text)) {
    if (text.find(word) == std::string::npos) continue;
    engine().log().Info("包含屏蔽字True");
    const std::string masked = MaskWord(text, word);
    engine().log().Info("包含屏蔽字2" + masked);
    entry->SetText(masked);  // a change of its own: the next word is masked by the next call
    return;
  }
}

void Main::playgame() {
  Audio::Sound(1);
  auto* label = nametext.get() ? nametext->Get<eng::Text>() : nullptr;
  // A missing label counts as an empty name and is turned away below.
  const std::string name = label ? label->text : "";
  eng::Log& log = engine().log();
  log.Info("输入名字" + name);
  if (name.empty()) {
    eng::Show(tishi, true);
    // Invoke takes the operation as text, so the string must match the name registered at the end
    // of the file.
    Invoke("closetishiname", 1);
    return;
  }
  auto refuse = [&](const std::string& word) {
    log.Info("包含敏感词汇");
    log.Info("===========" + word);
    eng::Show(mingan, true);
    Invoke("closemingantxt", 1);
  };
  // The loop runs on after a hit, so the log gets a line for every listed word; the flag then
  // stops the start once all checks are done.
  bool refused = false;
  for (const std::string& word : SplitWords(objectsInfoListText.text)) {
    const bool contains = name.find(word) != std::string::npos;
    log.Info(contains ? "True" : "False");
    if (contains) {
      refused = true;
      refuse(word);
    }
  }
  // A "/" would split the slot string, so such a name is refused as well.
  if (name.find('/') != std::string::npos) {
    refused = true;
    refuse("/");
  }
  if (refused) return;
  // As in createnewname, the record is copied first and the typed name put over it.
  contine();
  engine().prefs().SetString("playername", name);
  eng::Show(loading, true);
}

void Main::closetishiname() { eng::Show(tishi, false); }

void Main::closemingantxt() { eng::Show(mingan, false); }

void Main::continuegame(int num) {
  AdBridge::Interstitial("main");
  Audio::Sound(1);
  SlotData* slot = SlotNumber(num);
  // Only a health of exactly 0 counts as dead; a slot without a live object counts as alive.
  const bool dead = slot && slot->record.hp == 0;
  if (eng::Object* panel = continuefile.get()) {
    // Children 3 and 5 exclude each other: a living slot shows child 3, a dead one child 5. Both
    // are set each time, because the same panel serves all slots.
    if (eng::Object* go = panel->child(3)) go->SetActive(!dead);
    if (eng::Object* revive = panel->child(5)) revive->SetActive(dead);
  }
  eng::Show(continuefile, true);
  engine().prefs().SetInt("data", num);
}

void Main::closecontinuegame() {
  Audio::Sound(1);
  eng::Show(continuefile, false);
}

void Main::continegame() {
  contine();
  Audio::Sound(1);
  eng::Show(loading, true);
}

// Changes no game state itself: the reviving is done by fuhuosuccess.
void Main::fuhuo() { AdBridge::RewardedVideo(6); }

void Main::fuhuosuccess() {
  contine();
  Audio::Sound(1);
  eng::PrefStore& prefs = engine().prefs();
  // These replace the values contine has just copied, the health of 0 among them, so they must
  // come after it. Only the player state changes; the slot's record keeps its 0.
  prefs.SetInt("hp", 30);
  prefs.SetInt("hungry", 30);
  prefs.SetInt("water", 30);
  eng::Show(loading, true);
}

void Main::del() {
  if (SlotData* slot = SlotNumber(engine().prefs().GetInt("data"))) slot->del();
  // Set before the load, so that the new menu's Start finds it.
  slotsNext_ = true;
  engine().LoadScene("Main");
}

void Main::contine() {
  // Without a live slot for the number nothing is written, and the player state stays as it was.
  if (SlotData* slot = SlotNumber(engine().prefs().GetInt("data"))) WritePlayerState(slot->record, engine().prefs());
}

CURBSIDE_CLASS(Main, c.op("enterplay", &Main::enterplay)
                         .op("backtotitle", &Main::backtotitle)
                         .op("createnewfile", &Main::createnewfile)
                         .op("closecreatefile", &Main::closecreatefile)
                         .op("closecreatename", &Main::closecreatename)
                         .op("createnewname", &Main::createnewname)
                         .op("namechange", &Main::namechange)
                         .op("playgame", &Main::playgame)
                         .op("closetishiname", &Main::closetishiname)
                         .op("closemingantxt", &Main::closemingantxt)
                         .op("continuegame", &Main::continuegame)
                         .op("closecontinuegame", &Main::closecontinuegame)
                         .op("continegame", &Main::continegame)
                         .op("fuhuo", &Main::fuhuo)
                         .op("fuhuosuccess", &Main::fuhuosuccess)
                         .op("del", &Main::del)
                         .op("contine", &Main::contine););
