#include "control/MoveBtn.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "ads/AdBridge.h"
#include "control/player.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/device/ParseNumber.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/world/Animator.h"
#include "engine/world/Rigidbody.h"
#include "survival/Audio.h"

namespace {

constexpr float kWalkRadius = 150;  // screen pixels: a drag this far or nearer walks
constexpr float kHeavy = 100;       // a bag heavier than this always walks
// Where the keys put the pointer, in screen pixels from the rest point.
constexpr float kKeyWalk = 100, kKeyRun = 300;
// A gamepad's stick pushed all the way is this far: past 60 % it runs.
constexpr float kPadReach = kWalkRadius / 0.6f;

// The bag's weight as its read-out "weightnum" shows it; 0 without one or
// when it shows no number.
float BagWeight(eng::Engine& engine) {
  eng::Object* o = engine.Find("weightnum");
  auto* t = o ? o->Get<eng::Text>() : nullptr;
  if (!t) return 0;
  auto w = eng::ParseNumber<float>(t->text);
  return w && std::isfinite(*w) ? *w : 0;
}

// A search panel is open under "Canvas" (one not yet being removed).
bool SearchPanelOpen(eng::Engine& engine) {
  eng::Object* canvas = engine.Find("Canvas");
  if (!canvas) return false;
  for (auto& c : canvas->children())
    if (!c->destroyed() && (c->name == "laji1(Clone)" || c->name == "laji2(Clone)")) return true;
  return false;
}

void CreatePanel(eng::Engine& engine, const char* prefab) {
  eng::Object* canvas = engine.Find("Canvas");
  if (!canvas) return;
  if (eng::Object* panel = engine.Instantiate(prefab, canvas)) panel->localPosition = {0, 0, 0};
}

}  // namespace

void MoveBtn::Fields(eng::FieldVisitor& v) {
  v("maxRadius", maxRadius);
  v("moveBackPos", moveBackPos);
  v("player", player);
  v("animator", animator);
  v("horizontal", horizontal);
  v("vertical", vertical);
  v("distance", distance);
  v("attackstate", attackstate);
  v("force", force);
}

eng::Animator* MoveBtn::Anim() const {
  eng::Object* o = animator.get();
  return o ? o->Get<eng::Animator>() : nullptr;
}

void MoveBtn::SetState(const char* parameter, int value) {
  if (eng::Animator* a = Anim()) a->SetInteger(parameter, value);
}

// The screen point of the stick base's pivot.
glm::vec2 MoveBtn::RestPoint() const {
  eng::Object* base = object().parent();
  eng::UiBox box;
  if (!base || !base->rect || !eng::BoxOf(engine(), *base, &box)) return moveBackPos;
  return eng::ToScreen(engine().screen(), box.min + box.size() * base->rect->pivot);
}

void MoveBtn::Start() {
  moveBackPos = RestPoint();
  object().localPosition = {0, 0, 0};
}

void MoveBtn::OnPointer(eng::PointerKind kind, eng::PointerEvent& e) {
  if (keyDrag_) EndDrag();
  if (kind == eng::kBeginDrag) {
    pointerDrag_ = true;
    BeginDrag();
  }
  if (kind == eng::kDrag) DragTo(e.position);
  if (kind == eng::kEndDrag) {
    pointerDrag_ = false;
    EndDrag();
  }
}

void MoveBtn::BeginDrag() {
  moveBackPos = RestPoint();  // the window may have changed size since set-up
  Audio::Sound(30);
  if (Audio* a = Audio::_instance.get()) a->looptrue();
}

void MoveBtn::DragTo(glm::vec2 screen) {
  glm::vec2 delta = screen - moveBackPos;
  distance = glm::length(delta);
  glm::vec2 knob = distance > 0 ? delta / distance * std::min(distance, maxRadius) : glm::vec2(0);
  float scale = eng::CanvasScale(engine().screen());
  object().localPosition = {knob.x / scale, -knob.y / scale, 0};

  eng::Object* body = player.get();
  eng::Object* camera = engine().FindWithClass("Camera");
  if (body && camera) {
    glm::vec3 dir = camera->WorldRotation() * glm::vec3(horizontal, 0, vertical);
    dir.y = 0;
    body->LookAlong(dir);
  }
  bool walk = (distance > 0 && distance <= kWalkRadius) || BagWeight(engine()) > kHeavy;
  SetState("state", walk ? 1 : 2);
  Audio::Sound(walk ? 30 : 31);

  eng::Animator* a = Anim();
  if (body && a && a->state() == "Jump") {
    body->SetWorldPosition(body->WorldPosition() + body->Forward() * 2.0f * engine().time().deltaTime);
    engine().log().Info("跳跃移动");
  }
}

void MoveBtn::EndDrag() {
  keyDrag_ = false;
  keyTarget_ = glm::vec2(-1e9f);
  object().localPosition = {0, 0, 0};
  SetState("state", 0);
  if (Audio* a = Audio::_instance.get()) {
    a->stop();
    a->loopfalse();
  }
}

void MoveBtn::Update() {
  horizontal = object().localPosition.x;
  vertical = object().localPosition.y;
  eng::Animator* a = Anim();
  animStateInfo = a ? Playing{a->state(), a->normalizedTime()} : Playing{};
  const auto& [name, t] = animStateInfo;
  if ((name == Attack1State && t > 0.8f) || (name == Attack2State && t > 0.9f) || (name == Attack3State && t > 1.2f)) {
    attackstate = false;
    SetState("state", 0);
    SetState("attack", 0);  // the next press starts a fresh combo
  }
  if (engine().input().GetKeyDown("space")) jump();
  Keys();
}

void MoveBtn::Keys() {
  const eng::Input& in = engine().input();
  auto held = [&](const char* a, const char* b) { return in.GetKey(a) || in.GetKey(b); };
  glm::vec2 steer(float(held("d", "right")) - float(held("a", "left")), float(held("w", "up")) - float(held("s", "down")));
  glm::vec2 stick(in.GetAxis("Pad LeftX"), in.GetAxis("Pad LeftY"));
  if (!pointerDrag_) {
    if (steer != glm::vec2(0) || stick != glm::vec2(0)) {
      if (!keyDrag_) BeginDrag();
      keyDrag_ = true;
      glm::vec2 dir = steer != glm::vec2(0) ? glm::normalize(steer) * (in.GetKey("shift") ? kKeyRun : kKeyWalk)
                                            : stick * kPadReach;
      glm::vec2 target = moveBackPos + glm::vec2(dir.x, -dir.y);
      // Like a finger held still, steady keys make no drag events: one when
      // they change, and one more once the knob's new offset is sampled.
      if (target != keyTarget_) {
        keyTarget_ = target;
        keyEvents_ = 2;
      }
      if (keyEvents_ > 0) {
        --keyEvents_;
        DragTo(target);
      }
    } else if (keyDrag_) {
      EndDrag();
    }
  }
  if (in.GetKeyDown("f")) attack();
  if (in.GetKeyDown("e")) {
    ::player* p = ::player::_instance.get();
    if (!p) return;
    if (eng::Object* search = p->attack1.get(); search && search->shown()) attack();
    else if (eng::Object* talk = p->attack2.get(); talk && talk->shown()) attack2();
  }
}

void MoveBtn::jump() {
  SetState("state", 3);
  if (eng::Object* body = player.get())
    if (auto* rb = body->Get<eng::Rigidbody>()) rb->AddForce((glm::vec3(0, 1, 0) + glm::vec3(0, 0, 1)) * float(force));
  Audio::Sound(32);
  Invoke("backstate", 1.2f);
}

void MoveBtn::backstate() { SetState("state", 0); }

void MoveBtn::attack() {
  AdBridge::Interstitial("main");
  eng::Object* body = engine().Find("Player");
  ::player* p = body ? body->Get<::player>() : nullptr;
  if (!p) return;
  if (eng::Object* touched = p->coller.get()) {
    const std::string& tag = touched->tag;
    // With a search panel open the search does nothing: a second panel on
    // a fresh bin would draw a second set of loot.
    if (!::player::IsBin(tag) || SearchPanelOpen(engine())) return;
    const bool box = tag.starts_with("lajixiang");
    Audio::Sound(box ? 19 : 18);
    CreatePanel(engine(), box ? "laji1" : "laji2");
    return;
  }
  attackstate = true;
  const std::string& state = animStateInfo.name;
  if (state == IdleState) SetState("state", 4);
  else if (state == Attack1State) SetState("attack", 1);
  else if (state == Attack2State) SetState("attack", 2);
}

void MoveBtn::attack2() {
  if (eng::Object* o = engine().FindWithClass("DiaLogManager")) o->Send("showdialog");
}

CURBSIDE_CLASS(MoveBtn, c.op("jump", &MoveBtn::jump)
                            .op("attack", &MoveBtn::attack)
                            .op("attack2", &MoveBtn::attack2)
                            .op("backstate", &MoveBtn::backstate););
