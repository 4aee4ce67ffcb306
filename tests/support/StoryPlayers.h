#pragma once
// Two players of a story level that act only through the keyboard and taps
// on the screen's buttons, and look only at what the screen shows: where the
// people stand and which way they face, the orange wind-up on a thug's
// chest, the health bars, the panels with their OK buttons and the items.
//
// The good player fights as a careful human would: it locks on to the
// nearest thug, walks up, strikes in three-hit combos, blocks a wind-up in
// front of it a quarter of a second after it shows (as quick as a person),
// rolls away from one behind it or from two at once, backs off
// when crowded, takes the health it finds when hurt, and walks to the
// level's item or to its neighbour. The naive player walks to the nearest
// thug and repeats punch, punch, kick, never guarding.
//
// Tests and the balance benchmark share it.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "engine/core/Engine.h"
#include "engine/thirdperson/Fighter.h"
#include "engine/thirdperson/ThirdPersonController.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"
#include "engine/world/WorldSystems.h"
#include "story/GameManager.h"

namespace eng::testutil {

enum class StoryStyle { Good, Naive };

struct StoryOutcome {
  bool won = false;
  float seconds = 0;     // of play, from the first frame the clock ran
  float health = 0;      // the player's, at the end
  int thugsLeft = 0;
};

class StoryPlayer {
 public:
  StoryPlayer(int level, std::uint64_t seed, StoryStyle style) : style_(style) {
    AddWorldSystems(*t.engine);
    t.random.Seed(seed);
    GameManager::Instance().selected_Level = level;
    loaded_ = t.engine->LoadSceneNow("Level1", &error_);
    if (loaded_) t.Frames(1);
  }

  bool loaded() const { return loaded_; }
  const std::string& error() const { return error_; }
  Engine& engine() { return *t.engine; }

  // Plays until the level is won or lost, or `limit` seconds of play pass.
  StoryOutcome Play(float limit = 480) {
    StoryOutcome out;
    if (!loaded_) return out;
    for (int frame = 0; frame < int(limit * 60 * 3) && !Decided(); ++frame) {
      Step();
      if (e().time().timeScale > 0) out.seconds += 1.0f / 60;
      if (out.seconds >= limit) break;
    }
    out.won = Shown("Panels/LevelSucessPanel");
    if (Fighter* hero = Hero()) out.health = hero->health;
    out.thugsLeft = int(Thugs().size());
    return out;
  }

  // One frame of play: look, choose the keys, run the frame.
  void Step() {
    for (const std::string& k : tapped_) e().input().KeyUp(k);
    tapped_.clear();
    if (!TapOk()) Decide();
    for (const char* k : {"w", "a", "s", "d", "l", "q", "shift"}) {
      bool want = held_.count(k) > 0;
      if (want && !e().input().GetKey(k)) e().input().KeyDown(k);
      if (!want && e().input().GetKey(k)) e().input().KeyUp(k);
    }
    t.Frames(1);
    ++frame_;
  }

  TestEngine t;

 private:
  Engine& e() { return *t.engine; }
  Object* At(const std::string& path) { return e().Find(path); }
  bool Shown(const std::string& path) {
    Object* o = At(path);
    return o && o->shown();
  }
  bool Decided() { return Shown("Panels/LevelSucessPanel") || Shown("Panels/LevelFailedPanel"); }
  Object* HeroObject() { return e().Find("3rdPersonController"); }
  Fighter* Hero() {
    Object* o = HeroObject();
    return o ? o->Get<Fighter>() : nullptr;
  }

  // The OK of whichever panel stops the game, tapped where it shows.
  bool TapOk() {
    Object* info = e().Find("Information");  // the level's own, the one shown
    for (Object* ok : {At("Panels/ObjectivePanel/box/ok"), info ? info->FindChild("panel/ok") : nullptr}) {
      if (!ok || !ok->shown()) continue;
      UiBox box;
      if (!BoxOf(e(), *ok, &box)) continue;
      glm::vec2 at = ToScreen(e().screen(), (box.min + box.max) * 0.5f);
      Events(e()).PointerDown(at);
      Events(e()).PointerUp(at);
      held_.clear();
      return true;
    }
    return false;
  }

  std::vector<Fighter*> Thugs() {
    std::vector<Fighter*> list;
    Object* group = e().Find("Enemies");
    if (!group) return list;
    for (auto& c : group->children())
      if (auto* f = c->Get<Fighter>(); f && c->shown() && !f->dead()) list.push_back(f);
    return list;
  }

  static glm::vec3 Planar(glm::vec3 v) {
    v.y = 0;
    return v;
  }

  // The keys that walk the way of `world` on the screen's axes.
  void Walk(glm::vec3 world, bool run = false) {
    world = Planar(world);
    if (glm::length(world) < 1e-4f) return;
    world = glm::normalize(world);
    Object* cam = e().Find("3rdPersonCamera");
    glm::vec3 f = cam ? Planar(cam->Forward()) : glm::vec3(0, 0, 1);
    if (glm::length(f) < 1e-4f) f = {0, 0, 1};
    f = glm::normalize(f);
    glm::vec3 r(f.z, 0, -f.x);
    float ahead = glm::dot(world, f), side = glm::dot(world, r);
    if (ahead > 0.38f) held_.insert("w");
    if (ahead < -0.38f) held_.insert("s");
    if (side > 0.38f) held_.insert("d");
    if (side < -0.38f) held_.insert("a");
    if (run) held_.insert("shift");
  }
  void Tap(const std::string& key) {
    e().input().KeyDown(key);
    tapped_.push_back(key);
  }

  Object* NearestShown(const char* group, glm::vec3 from) {
    Object* g = e().Find(group);
    Object* best = nullptr;
    float bestDistance = 1e9f;
    if (!g) return nullptr;
    for (auto& c : g->children()) {
      if (!c->shown()) continue;
      float d = glm::length(Planar(c->WorldPosition() - from));
      if (d < bestDistance) {
        bestDistance = d;
        best = c.get();
      }
    }
    return best;
  }

  void Decide() {
    held_.clear();
    Fighter* hero = Hero();
    if (!hero || hero->dead() || e().time().timeScale <= 0) return;
    glm::vec3 at = HeroObject()->WorldPosition();
    // Level 1 starts with the walk to the neighbour, shown by his marker.
    if (Object* tony = e().Find("TonyPoint")) {
      Walk(tony->WorldPosition() - at, true);
      return;
    }
    std::vector<Fighter*> thugs = Thugs();
    Object* item = NearestShown("Items", at);
    if (thugs.empty()) {
      if (item) Walk(item->WorldPosition() - at, true);
      return;
    }
    if (style_ == StoryStyle::Naive) return PlayNaive(*hero, thugs);
    PlayGood(*hero, thugs, item);
  }

  // The thug the lock marks, else the nearest.
  Fighter* Nearest(const std::vector<Fighter*>& thugs, glm::vec3 at, float* distance) {
    auto* hands = HeroObject()->Get<ThirdPersonController>();
    if (Fighter* locked = hands && hands->aiming() ? hands->aimTarget() : nullptr) {
      *distance = glm::length(Planar(locked->object().WorldPosition() - at));
      return locked;
    }
    Fighter* best = nullptr;
    *distance = 1e9f;
    for (Fighter* f : thugs) {
      float d = glm::length(Planar(f->object().WorldPosition() - at));
      if (d < *distance) {
        *distance = d;
        best = f;
      }
    }
    return best;
  }

  void PlayNaive(Fighter& hero, const std::vector<Fighter*>& thugs) {
    glm::vec3 at = hero.object().WorldPosition();
    float distance = 0;
    Fighter* target = Nearest(thugs, at, &distance);
    held_.insert("q");
    if (distance > 1.6f) Walk(target->object().WorldPosition() - at);
    static const char* const kPattern[] = {"j", "j", "k"};
    if (frame_ % 21 == 0 && distance < 2.5f) Tap(kPattern[(frame_ / 21) % 3]);
  }

  void PlayGood(Fighter& hero, const std::vector<Fighter*>& thugs, Object* item) {
    glm::vec3 at = hero.object().WorldPosition();
    glm::vec3 front = Planar(hero.object().Forward());
    if (glm::length(front) > 1e-4f) front = glm::normalize(front);
    float distance = 0;
    Fighter* target = Nearest(thugs, at, &distance);
    // Which blows are coming: a thug showing his wind-up, close, facing me.
    int inFront = 0, behind = 0, close = 0;
    glm::vec3 away(0);
    for (Fighter* f : thugs) {
      glm::vec3 to = Planar(f->object().WorldPosition() - at);
      float d = glm::length(to);
      if (d < 1.8f) ++close;
      // A human needs a quarter of a second to see the flash and act on it.
      int& seen = windupSeen_[f];
      seen = f->phase() == Fighter::Phase::Windup ? seen + 1 : 0;
      if (seen < kReactionFrames || d > 2.6f) continue;
      glm::vec3 dir = d > 1e-4f ? to / d : front;
      glm::vec3 fromFace = Planar(f->object().Forward());
      if (glm::length(fromFace) > 1e-4f && glm::dot(glm::normalize(fromFace), -dir) < 0.3f) continue;
      (glm::dot(dir, front) > 0.5f ? inFront : behind)++;
      away -= dir;
    }
    if (inFront + behind > 0) {
      if (inFront + behind == 1) {
        // One blow coming: turn to it and guard.
        held_.insert("l");
        Walk(-away);
      } else {
        // Roll out of the blows; where the roll is spent, guard.
        Walk(glm::length(away) > 1e-4f ? away : -front);
        Tap("u");
        held_.insert("l");
      }
      return;
    }
    held_.insert("q");
    float health = hero.health / std::max(1.0f, hero.maxHealth);
    // Hurt, with a first-aid kit in sight: go for it.
    if (Object* aid = NearestShown("Aid", at); aid && health < 0.5f) {
      Walk(aid->WorldPosition() - at, true);
      return;
    }
    if (item && distance > 3) {
      Walk(item->WorldPosition() - at, true);
      return;
    }
    if (close >= 3) {
      // Crowded: back away from the crowd, facing it.
      Walk(at - target->object().WorldPosition());
      return;
    }
    glm::vec3 to = target->object().WorldPosition() - at;
    if (distance > 1.5f) {
      Walk(to, distance > 5);
      return;
    }
    if (hero.phase() == Fighter::Phase::Free && frame_ % 4 == 0) {
      static const char* const kCombo[] = {"j", "j", "k"};
      Tap(kCombo[combo_++ % 3]);
    }
  }

  static constexpr int kReactionFrames = 15;
  std::map<const Fighter*, int> windupSeen_;  // frames each thug's wind-up has shown
  StoryStyle style_;
  bool loaded_ = false;
  std::string error_;
  int frame_ = 0, combo_ = 0;
  std::set<std::string> held_;
  std::vector<std::string> tapped_;
};

}  // namespace eng::testutil
