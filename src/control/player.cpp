/*
 * Keeps the touched object and its action button in step with the trigger contacts. An entering
 * object is touched at once and, if tagged, goes to the end of inside_; an exit clears the touch
 * and falls back to the last entry left there. Other classes read coller through _instance, which
 * Awake sets.
 */
#include "control/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

namespace {

constexpr std::array<std::string_view, 10> kBins = {"lajixiang1", "lajixiang2", "lajixiang3", "lajixiang4",
                                                    "lajitong1",  "lajitong2",  "lajitong3",  "lajitong4",
                                                    "lajitong5",  "lajitong6"};
// The shopman and wasteman count as people here, though DiaLogManager::FlagOf has no lock flag for
// them.
constexpr std::array<std::string_view, 9> kPeople = {"shopman",  "wasteman",  "gentleman", "tyrantman",  "oldman",
                                                     "youngman", "youngwoman", "workman",  "beautywoman"};

}  // namespace

bool player::IsBin(std::string_view tag) { return std::find(kBins.begin(), kBins.end(), tag) != kBins.end(); }

bool player::IsPerson(std::string_view tag) { return std::find(kPeople.begin(), kPeople.end(), tag) != kPeople.end(); }

void player::Fields(eng::FieldVisitor& v) {
  v("coller", coller);
  v("attack", attack);
  v("attack1", attack1);
  v("attack2", attack2);
  v("playanim", playanim);
}

void player::Awake() { _instance = object().GetRef<player>(); }

void player::Start() { Show(false, false, false); }

void player::Show(bool punch, bool search, bool talk) {
  if (eng::Object* o = attack.get()) o->SetActive(punch);
  if (eng::Object* o = attack1.get()) o->SetActive(search);
  if (eng::Object* o = attack2.get()) o->SetActive(talk);
}

void player::OnTriggerEnter(eng::Object& other) {
  engine().log().Info(fmt::format("{}:进入该触发器的对象是：{}", float(engine().time().time), other.name()));
  if (!other.tag.empty()) {
    // Removing an earlier entry first makes a repeated contact the newest instead of listing it
    // twice.
    std::erase(inside_, other.ref());
    inside_.push_back(other.ref());
  }
  Touch(other);
}

void player::Touch(eng::Object& other) {
  coller = other.ref();
  if (IsBin(other.tag)) Show(false, true, false);
  else if (IsPerson(other.tag)) Show(false, false, true);
}

void player::OnTriggerExit(eng::Object& other) {
  Show(false, false, false);
  coller.reset();
  // Dead and hidden objects go too, so back() can be dereferenced. If a bin was entered before a
  // workman, the workman's exit leaves the bin last and search shows again.
  std::erase_if(inside_, [&](const eng::ObjectRef& r) { return !r || r.get() == &other || !r->shown(); });
  if (!inside_.empty()) Touch(*inside_.back());
}

CURBSIDE_CLASS(player);
