/*
 * Turns what happens to the player character into level events. Update watches its health, and
 * touching a trigger starts the meeting with Tony or picks up an item; wins and losses go to
 * Gameplay, which decides whether they still count. The meeting runs from the trigger to TonyOk,
 * then through the CutScene routine to CutSceneOff, which restores the screen canvases.
 */
#include "story/Player.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/thirdperson/Fighter.h"
#include "story/GameManager.h"
#include "story/Gameplay.h"

namespace {

// The information panel: the first child of the shown "Information".
eng::Object* InformationPanel(eng::Engine& engine) {
  eng::Object* info = engine.Find("Information");
  return info ? info->child(0) : nullptr;
}

// The screen canvases, found shown or not.
void ScreenGui(eng::Engine& engine, bool on) {
  for (const char* name : {"UI", "MiniMapCanvas"})
    if (eng::Object* o = engine.Root(name)) o->SetActive(on);
}

void Face(eng::Object& who, const eng::Object& what) {
  glm::vec3 d = what.WorldPosition() - who.WorldPosition();
  // With almost no horizontal distance there is no direction to face, so the rotation stays.
  // Height is ignored to keep the figure upright; a target straight along +x gives atan2(1, 0), a
  // turn of 90 degrees.
  if (d.x * d.x + d.z * d.z < 1e-8f) return;
  who.SetWorldRotation(glm::angleAxis(std::atan2(d.x, d.z), glm::vec3(0, 1, 0)));
}

}  // namespace

void Player::Fields(eng::FieldVisitor& v) {
  v("enemy", enemy);
  v("playerIsAlive", playerIsAlive);
}

void Player::Start() {
  int level = GameManager::Instance().selected_Level;
  engine().log().Info(std::to_string(level));
  if (level == 1) {
    eng::Object* group = engine().Find("Enemies");
    enemy = group ? group->ref() : eng::ObjectRef();
    // Only the children are hidden, not the group itself; CutScene shows them again through the
    // reference kept in enemy.
    if (group)
      for (auto& child : group->children()) child->SetActive(false);
  }
  eng::Object* g = engine().FindWithClass("Gameplay");
  gameplay = g ? g->GetRef<Gameplay>() : eng::Ref<Gameplay>();
}

void Player::Update() {
  auto* fighter = object().Get<eng::Fighter>();
  // Clearing the flag lets the loss be scheduled just once, although health stays at or below 0 on
  // later frames.
  if (playerIsAlive && fighter && fighter->health <= 0) {
    Invoke("Lose", 2);
    playerIsAlive = false;
  }
}

void Player::OnTriggerEnter(eng::Object& other) {
  if (other.name() == "TonyPoint") {
    // The trigger goes at the first touch, so the meeting does not start a second time.
    engine().Destroy(other);
    eng::Object* panel = InformationPanel(engine());
    if (panel) panel->SetActive(true);
    ScreenGui(engine(), false);
    if (eng::Object* tony = engine().Find("Tony")) {
      Face(*tony, object());
      Face(object(), *tony);
    }
    StartRoutine(ShowOkLater(panel ? panel->ref() : eng::ObjectRef()));
  }
  if (other.tag == "Item") {
    auto* fighter = object().Get<eng::Fighter>();
    // Health is tested beside the flag because it can reach 0 before Update has cleared the flag.
    if (!playerIsAlive || (fighter && fighter->health <= 0)) return;  // a dead player picks nothing up
    engine().log().Info("ItemCollected");
    engine().Destroy(other);
    Invoke("Win", 1);
  }
}

eng::Routine Player::ShowOkLater(eng::ObjectRef panel) {
  co_await eng::Seconds(5);
  // The panel is looked up again after the wait, as it may be gone by then. Its third child is the
  // OK button, held back for 5 s.
  if (eng::Object* p = panel.get())
    if (eng::Object* ok = p->child(2)) ok->SetActive(true);
}

void Player::TonyOk() {
  if (eng::Object* panel = InformationPanel(engine())) panel->SetActive(false);
  StartRoutine(CutScene());
}

eng::Routine Player::CutScene() {
  // The meeting over, Tony steps aside onto the pavement, out of the fight and the camera's way.
  eng::Object* tony = engine().Find("Tony");
  if (eng::Object* aside = engine().Find("TonyAside"); tony && aside) {
    engine().Place(*tony, aside->WorldPosition());
    tony->SetWorldRotation(aside->WorldRotation());
  }
  eng::Object* cameras = engine().Find("LevelCamera");
  // Kept as a reference because it is needed again after the 5 s wait.
  eng::ObjectRef cut = cameras && cameras->child(0) ? cameras->child(0)->ref() : eng::ObjectRef();
  eng::Show(cut, true);
  co_await eng::Seconds(5);
  eng::Show(cut, false);
  // The enemies come on only when the shot is over, and the bystanders are hidden in the same
  // step.
  if (eng::Object* group = enemy.get())
    for (auto& child : group->children()) child->SetActive(true);
  if (eng::Object* bystanders = engine().Find("Public")) bystanders->SetActive(false);
  Invoke("CutSceneOff", 0.1f);
}

void Player::CutSceneOff() { ScreenGui(engine(), true); }

void Player::Win() {
  // Does nothing when Start found no level controller; Lose behaves the same way.
  if (Gameplay* g = gameplay.get()) g->Win();
}

void Player::Lose() {
  if (Gameplay* g = gameplay.get()) g->Lose();
}

// Invoke refers to CutSceneOff, Win and Lose by these names, so renaming one means changing its
// Invoke call too.
CURBSIDE_CLASS(Player, c.op("TonyOk", &Player::TonyOk)
                           .op("CutSceneOff", &Player::CutSceneOff)
                           .op("Win", &Player::Win)
                           .op("Lose", &Player::Lose););
