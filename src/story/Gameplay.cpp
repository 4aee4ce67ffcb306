/*
 * Runs one level from set-up to outcome. Awake instantiates the scenery and the chosen level's
 * prefab and puts the player at the marker; Start then shows the objective or starts the
 * introduction routine. Update waits until the enemy group has no children left and picks the
 * ending by level number; in levels 3 and 5 that brings out an item instead of declaring the win.
 * Routines and panels share the engine's time scale: a routine stops it behind the information
 * panel, and that panel's button starts it again.
 */
#include "story/Gameplay.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/AudioSource.h"
#include "story/GameManager.h"
#include "story/PrefsXY.h"
#include "story/Screens.h"

namespace {

// The levels that open with a cut-scene and the information panel; the others get the objective
// panel.
bool Introduced(int n) { return n == 4 || n == 6 || n == 8 || n == 9; }

}  // namespace

// The objectives are the string table's "story.objective.N"; level 6 has none.
std::string Gameplay::Objective(const eng::StringTable& table, int level) {
  std::string id = "story.objective." + std::to_string(level);
  return table.Has(id) ? table.Get(id) : "";
}

void Gameplay::Fields(eng::FieldVisitor& v) {
  v("PausePanel", PausePanel);
  v("LevelSucessPanel", LevelSucessPanel);
  v("LevelFailedPanel", LevelFailedPanel);
  v("ObjectivePanel", ObjectivePanel);
  v("environment", environment);
  v("player", player);
  v("itemCollected", itemCollected);
  v("levelToInstantiate", levelToInstantiate);
  v("levelInformationCanvas", levelInformationCanvas);
  v("environmentInstantiate", environmentInstantiate);
  v("levelRoot", levelRoot);
  v("enemies", enemies);
  v("items", items);
  v("levelCamera", levelCamera);
  v("ui", ui);
  v("minimap", minimap);
  v("timer", timer);
}

// Read afresh at each call. While no level is chosen it gives 0, for which Awake adds no level
// content and Update declares no win.
int Gameplay::Level() const { return GameManager::Instance().selected_Level; }

void Gameplay::Awake() {
  eng::Object* root = levelRoot.get();
  if (environmentInstantiate && !environment.empty()) engine().Instantiate(environment, root);
  int n = Level();
  if (n >= 1 && n <= 10) {
    // Level 3 takes entry 2. The size check lets a list shorter than ten leave the later levels
    // without content instead of reading past its end.
    if (size_t(n) <= levelToInstantiate.size()) engine().Instantiate(levelToInstantiate[size_t(n - 1)], root);
    if (eng::Object* canvases = levelInformationCanvas.get())
      if (eng::Object* info = canvases->child(size_t(n - 1))) info->SetActive(true);
  }
  // Looked up after the prefabs are instantiated, so that a marker that comes with them can be
  // found.
  eng::Object* start = engine().Find("PlayerPosition");
  playerPosition = start ? start->ref() : eng::ObjectRef();
  if (eng::Object* p = player.get(); p && start) {
    engine().Place(*p, start->WorldPosition());
    p->SetWorldRotation(start->WorldRotation());
  }
}

void Gameplay::Start() {
  if (engine().prefs().GetInt("Sound") == 0) {
    engine().SetVolume(0);
    if (eng::AudioSource* music = BGSound(engine())) music->Stop();
  }
  // The flag is static and would carry over from the level played before; it stays false until
  // ObjectivePanelOkBtn sets it.
  timer = false;
  int n = Level();
  if (!Introduced(n)) {
    engine().SetTimeScale(1);
    eng::Show(ObjectivePanel, true);
    ObjectiveText();
  }
  auto find = [&](const char* name) {
    eng::Object* o = engine().Find(name);
    return o ? o->ref() : eng::ObjectRef();
  };
  // These lookups replace whatever the fields held, and they come before the introduction starts
  // because it uses ui, minimap, levelCamera, items and enemies.
  enemies = find("Enemies");
  items = find("Items");
  levelCamera = find("LevelCamera");
  ui = find("UI");
  minimap = find("MiniMapCanvas");
  if (Introduced(n)) StartRoutine(Introduction(n));
}

void Gameplay::Update() {
  eng::Object* group = enemies.get();
  // A missing group is not an empty one: without "Enemies" the level is never won from here.
  if (!group || group->childCount() > 0) return;
  switch (Level()) {
    case 1: case 2: case 7: case 8: case 9: case 10:
      // This branch is reached on every frame once the group is empty, so the flag keeps the win
      // from being scheduled again. A loss within the 2 s still comes first, since Win then finds
      // the level decided.
      if (!winPending_) {
        winPending_ = true;
        Invoke("Win", 2);
      }
      break;
    case 3: case 5:
      // Set when the item is brought out, not when it is picked up. It stops the sequence from
      // starting twice; the win itself comes from Player when it touches the item.
      if (!itemCollected) {
        itemCollected = true;
        StartRoutine(ItemSequence());
      }
      break;
    case 4:
      // The win is timed to leave 4 s for the dance in front of the cut-scene camera; level 6
      // below does the same with 5 s and hides the screen canvases too.
      if (!endStarted_) {
        endStarted_ = true;
        Animate("Girl", "RunningDanceLoop");
        CutSceneCamera(true);
        Invoke("Win", 4);
      }
      break;
    case 6:
      if (!endStarted_) {
        endStarted_ = true;
        ScreenGui(false);
        CutSceneCamera(true);
        Animate("Companion", "CheerJump");
        Invoke("Win", 5);
      }
      break;
    default:
      break;
  }
}

eng::Routine Gameplay::ItemSequence() {
  ScreenGui(false);
  if (eng::Object* group = items.get())
    if (eng::Object* item = group->child(0)) item->SetActive(true);
  CutSceneCamera(true);
  // The clock may stop only after this wait, which runs on scaled time and would not end at scale
  // 0. InformationPanelOkBtn later restarts the clock and brings the canvases back.
  co_await eng::Seconds(6);
  CutSceneCamera(false);
  InformationPanel();
  engine().SetTimeScale(0);
}

// Plays the opening shot, then leaves the game stopped behind the information panel. Level 8 has a
// scene of its own lasting 2 + 3 + 2 = 7 s; the others hold the camera for 4 s (level 4), 3 s
// (level 6) or 3.2 s (level 9).
eng::Routine Gameplay::Introduction(int level) {
  ScreenGui(false);
  CutSceneCamera(true);
  if (level == 8) {
    co_await eng::Seconds(2);
    ShowAll(items.get());
    Animate("Public", "WalkInjuredRoot");
    co_await eng::Seconds(3);
    Animate("Public", "ZombieDie");
    co_await eng::Seconds(2);
    CutSceneCamera(false);
    InformationPanel();
    engine().SetTimeScale(0);
    // Leaves before the shared ending, so level 8 keeps its "Public" group and its enemies are not
    // switched on here.
    co_return;
  }
  co_await eng::Seconds(level == 4 ? 4 : level == 6 ? 3 : 3.2f);
  CutSceneCamera(false);
  if (level != 9)
    if (eng::Object* bystanders = engine().Find("Public")) engine().Destroy(*bystanders);
  InformationPanel();
  engine().SetTimeScale(0);
  // The clock is already stopped, so the enemies appear while the player is still reading the
  // panel.
  ShowAll(enemies.get());
}

void Gameplay::ScreenGui(bool on) {
  eng::Show(ui, on);
  eng::Show(minimap, on);
}

// The cut-scene camera is the first child of "LevelCamera"; a level without one simply plays on
// without the shot.
void Gameplay::CutSceneCamera(bool on) {
  if (eng::Object* cameras = levelCamera.get())
    if (eng::Object* cut = cameras->child(0)) cut->SetActive(on);
}

void Gameplay::InformationPanel() {
  if (eng::Object* info = engine().Find("Information"))
    if (eng::Object* panel = info->child(0)) panel->SetActive(true);
}

void Gameplay::ShowAll(eng::Object* group) {
  if (!group) return;
  for (auto& child : group->children()) child->SetActive(true);
}

// A character plays the state; a group ("Public") plays it on each of its people.
void Gameplay::Animate(const char* name, const char* state) {
  eng::Object* o = engine().Find(name);
  if (!o) return;
  // An animator on the named object itself wins, and its children are then left alone.
  if (auto* animator = o->Get<eng::Animator>()) {
    animator->Play(state);
    return;
  }
  for (auto& child : o->children())
    if (auto* animator = child->Get<eng::Animator>()) animator->Play(state);
}

void Gameplay::InformationPanelOkBtn() {
  if (eng::Object* info = engine().Find("Information"))
    if (eng::Object* panel = info->child(0)) panel->SetActive(false);
  ScreenGui(true);
  engine().SetTimeScale(1);
}

// Unlike the information panel's button this leaves the time scale alone, since Start set it to 1
// when it showed the panel.
void Gameplay::ObjectivePanelOkBtn() {
  eng::Show(ObjectivePanel, false);
  timer = true;
}

void Gameplay::ObjectiveText() {
  eng::Object* o = engine().Find("ObjectiveText");
  objectiveText = o ? o->ref() : eng::ObjectRef();
  auto* text = o ? o->Get<eng::Text>() : nullptr;
  // Without a text component the objective is dropped, but the reference above is still stored.
  if (!text) return;
  text->text = Objective(engine().strings(), Level());
}

void Gameplay::Win() {
  if (decided_) return;
  decided_ = true;
  engine().log().Info("YouWin");
  // False means unlocked: winning level 3 writes "level4" as false, and LevelSelection then opens
  // the fourth button. Level 10 writes "level11", which that screen does not read.
  PrefsXY::SetBool(engine().prefs(), "level" + std::to_string(Level() + 1), false);
  engine().SetTimeScale(0);
  eng::Show(LevelSucessPanel, true);
}

void Gameplay::Lose() {
  if (decided_) return;
  decided_ = true;
  engine().SetTimeScale(0);
  eng::Show(LevelFailedPanel, true);
}

void Gameplay::Pause() {
  if (decided_) return;
  engine().SetTimeScale(0);
  eng::Show(PausePanel, true);
}

void Gameplay::Resume() {
  // Once the level is decided the clock has to stay stopped behind the result panel, so a late
  // Resume is ignored.
  if (decided_) return;
  engine().SetTimeScale(1);
  eng::Show(PausePanel, false);
}

void Gameplay::LevelSelection() {
  engine().SetTimeScale(1);
  engine().LoadScene("LevelSelection");
}

// Leaves the time scale as it is; MainMenu sets it to 1 when it starts.
void Gameplay::Menu() { engine().LoadScene("MainMenu"); }

CURBSIDE_CLASS(Gameplay, c.op("Win", &Gameplay::Win)
                             .op("Lose", &Gameplay::Lose)
                             .op("Pause", &Gameplay::Pause)
                             .op("Resume", &Gameplay::Resume)
                             .op("LevelSelection", &Gameplay::LevelSelection)
                             .op("Menu", &Gameplay::Menu)
                             .op("ObjectivePanelOkBtn", &Gameplay::ObjectivePanelOkBtn)
                             .op("InformationPanelOkBtn", &Gameplay::InformationPanelOkBtn)
                             .op("ObjectiveText", &Gameplay::ObjectiveText););
