// The story's front screens and free roam: the scene graph with its waits,
// the sound switch, the level locks, the store pages and the pause panel.
#include "StoryTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world/WorldSystems.h"
#include "story/PrefsXY.h"

// A missing object or one without a button also gives false, so a mistyped path looks the same as
// a locked button. It reads the flag alone and says nothing about whether the button is shown.
bool StoryTest::Interactable(const std::string& path) {
  eng::Object* o = At(path);
  return o && o->Get<eng::Button>() && o->Get<eng::Button>()->interactable;
}

namespace {

TEST(PrefsXY, BooleansAreIntKeysOfOneAndZero) {
  eng::Log log;
  log.SetEcho(false);
  eng::PrefStore prefs(log);
  PrefsXY::SetBool(prefs, "a", true);
  PrefsXY::SetBool(prefs, "b", false);
  EXPECT_EQ(prefs.GetInt("a"), 1);
  EXPECT_EQ(prefs.GetInt("b"), 0);
  // The default counts only while the key is absent: a stored 0 stays false even with a default of
  // true. Of the stored values just the integer 1 is true; 2, -1 and the string "1" are all false,
  // whatever the default.
  struct Case {
    std::optional<eng::PrefValue> stored;
    bool plain, defaultTrue, defaultFalse;
  } cases[] = {
      {std::nullopt, false, true, false}, {0, false, false, false},  {1, true, true, true},
      {2, false, false, false},           {-1, false, false, false}, {std::string("1"), false, false, false},
  };
  for (auto& c : cases) {
    // Clears what the case before left, or a row without a stored value would read the old one.
    prefs.Delete("k");
    if (c.stored) {
      if (auto* i = std::get_if<int>(&*c.stored)) prefs.SetInt("k", *i);
      else prefs.SetString("k", std::get<std::string>(*c.stored));
    }
    // Traces which type the variant holds; 9 marks the row that stores nothing, where there is no
    // value to ask.
    SCOPED_TRACE(c.stored ? prefs.Get("k")->index() : 9);
    EXPECT_EQ(PrefsXY::GetBool(prefs, "k"), c.plain);
    EXPECT_EQ(PrefsXY::GetBool(prefs, "k", true), c.defaultTrue);
    EXPECT_EQ(PrefsXY::GetBool(prefs, "k", false), c.defaultFalse);
  }
}

class FrontMenus : public StoryTest {};

// Every wait is checked from both sides: the splash screen must still be there after 7.9 seconds
// and gone after 8.1, and each menu button takes between 2.9 and 3.1 seconds.
TEST_F(FrontMenus, TheScreensFollowOneAnotherAfterTheirWaits) {
  Load("Splash");
  Wait(7.9f);
  EXPECT_EQ(e().sceneName(), "Splash");
  Wait(0.2f);
  ASSERT_EQ(e().sceneName(), "MainMenu");
  t.Frames(1);
  struct Step {
    const char* button;
    const char* scene;
  } road[] = {{"Canvas/Play", "ModeSelection"},        {"Canvas/Back", "MainMenu"},
              {"Canvas/Play", "ModeSelection"},        {"Canvas/storyCard/StoryMode", "LevelSelection"},
              {"Canvas/Back", "ModeSelection"},        {"Canvas/freeRoamCard/FreeRoam", "FreeRoam"}};
  // The steps form one walk, each starting in the scene the step before reached, so their order
  // matters. The scene check is an ASSERT because after a wrong scene the next button path would
  // not exist.
  for (auto& s : road) {
    SCOPED_TRACE(s.button);
    std::string from = e().sceneName();
    Tap(s.button);
    EXPECT_TRUE(Shown("Canvas/loading"));
    Wait(2.9f);
    EXPECT_EQ(e().sceneName(), from);
    Wait(0.2f);
    ASSERT_EQ(e().sceneName(), s.scene);
    t.Frames(1);
  }
}

TEST_F(FrontMenus, MenuWaitsRunWithTheClockAtOneAndLevelButtonsKeepIt) {
  Load("MainMenu");
  // With the clock at 0 a scheduled scene change would never come due, so Play has to set it back
  // to 1 before it waits.
  e().SetTimeScale(0);
  e().Find("Canvas")->Send("Play");
  EXPECT_EQ(e().time().timeScale, 1);
  Wait(3.1f);
  ASSERT_EQ(e().sceneName(), "ModeSelection");

  Load("LevelSelection");
  EXPECT_EQ(e().time().timeScale, 1);  // the level choice's set-up
  // At half speed a wait of three game seconds takes six seconds of frames, which is why the level
  // appears between 5.9 and 6.1.
  e().SetTimeScale(0.5f);
  Tap("Canvas/Levels/#0");
  EXPECT_EQ(GameManager::Instance().selected_Level, 1);
  EXPECT_TRUE(t.Logged("1"));
  EXPECT_EQ(e().time().timeScale, 0.5f);
  Wait(5.9f);
  EXPECT_EQ(e().sceneName(), "LevelSelection");
  Wait(0.2f);
  EXPECT_EQ(e().sceneName(), "Level1");
}

// The static flag MainMenu::soundIsFirstTime decides: while it is set, loading the main menu
// overwrites the stored 0 with 1. Later loads in the same run respect the stored value. The flag
// outlives scene loads, so the test sets it by hand to start a new run.
TEST_F(FrontMenus, SoundOffSurvivesTheMenusUntilTheNextRun) {
  prefs().SetInt("Sound", 0);
  Load("MainMenu");  // the first main menu of a run switches sound on
  EXPECT_EQ(prefs().GetInt("Sound"), 1);
  EXPECT_TRUE(Music());
  EXPECT_EQ(At("Canvas/Btn_Sound")->Get<eng::Image>()->sprite, "on");

  Tap("Canvas/Btn_Sound");
  EXPECT_EQ(prefs().GetInt("Sound"), 0);
  EXPECT_EQ(e().volume(), 0);
  EXPECT_FALSE(Music());
  EXPECT_EQ(At("Canvas/Btn_Sound")->Get<eng::Image>()->sprite, "off");

  Load("ModeSelection");
  Load("MainMenu");
  EXPECT_EQ(prefs().GetInt("Sound"), 0);
  EXPECT_FALSE(Music());
  EXPECT_EQ(At("Canvas/Btn_Sound")->Get<eng::Image>()->sprite, "off");
  Load("LevelSelection");  // its music plays on creation and stops at set-up
  EXPECT_FALSE(Music());

  Load("MainMenu");
  Tap("Canvas/Btn_Sound");
  EXPECT_EQ(prefs().GetInt("Sound"), 1);
  EXPECT_EQ(e().volume(), 1);
  EXPECT_TRUE(Music());

  MainMenu::soundIsFirstTime = true;  // a new run of the program
  prefs().SetInt("Sound", 0);
  Load("MainMenu");
  EXPECT_TRUE(Music());
  EXPECT_EQ(prefs().GetInt("Sound"), 1);
}

// The button turns 1 into 0 and 0 into 1; a value of 2 matches neither, so preference, music and
// volume all stay as they were.
TEST_F(FrontMenus, ASoundValueOtherThanZeroOrOneMakesTheButtonDoNothing) {
  Load("MainMenu");
  prefs().SetInt("Sound", 2);
  Tap("Canvas/Btn_Sound");
  EXPECT_EQ(prefs().GetInt("Sound"), 2);
  EXPECT_TRUE(Music());
  EXPECT_EQ(e().volume(), 1);
}

TEST_F(FrontMenus, LevelsAreLockedUntilTheLevelBeforeIsWon) {
  // Paths count from zero and levels from one, so entry i of both lists belongs to level i + 1.
  auto open = [&] {
    std::vector<bool> v;
    for (int i = 0; i < 10; ++i) v.push_back(Interactable("Canvas/Levels/#" + std::to_string(i)));
    return v;
  };
  auto padlocks = [&] {
    std::vector<bool> v;
    for (int i = 0; i < 10; ++i) v.push_back(Shown("Canvas/Levels/#" + std::to_string(i) + "/lock"));
    return v;
  };
  std::vector<bool> fresh{true, false, false, false, false, false, false, false, false, false};
  std::vector<bool> freshLocks(10, true);
  freshLocks[0] = false;

  // No level keys exist yet, so an absent key has to count as locked for levels 2 to 10, while
  // level 1 is open without one.
  Load("LevelSelection");  // a fresh install, before the first-run set-up
  t.Frames(1);
  EXPECT_EQ(open(), fresh);
  EXPECT_EQ(padlocks(), freshLocks);

  Load("Splash");  // the first-run set-up
  // The keys are stored the other way round from what one may expect: 1 means locked and 0 means
  // open.
  for (int n = 2; n <= 10; ++n) EXPECT_EQ(prefs().GetInt("level" + std::to_string(n)), 1) << n;
  EXPECT_EQ(prefs().GetInt("isFirstTime"), 1);
  EXPECT_EQ(prefs().GetInt("Sound"), 1);

  PrefsXY::SetBool(prefs(), "level2", false);  // level 1 won
  // Sound is set to 0 as a tell-tale: if the set-up ran again, it would put both this and level2
  // back to 1.
  prefs().SetInt("Sound", 0);
  Load("Splash");  // set up already: nothing changes
  EXPECT_EQ(prefs().GetInt("level2"), 0);
  EXPECT_EQ(prefs().GetInt("Sound"), 0);

  Load("LevelSelection");
  t.Frames(1);
  auto won = fresh;
  won[1] = true;
  EXPECT_EQ(open(), won);
  EXPECT_FALSE(Shown("Canvas/Levels/#1/lock"));
  Tap("Canvas/Levels/#2");  // locked: no level is chosen
  EXPECT_EQ(GameManager::Instance().selected_Level, 0);
  EXPECT_FALSE(Shown("Canvas/loading"));
  Tap("Canvas/Levels/#1");
  EXPECT_EQ(GameManager::Instance().selected_Level, 2);
}

TEST_F(FrontMenus, StorePagesAndQuitting) {
  Load("MainMenu");
  Tap("Canvas/More");
  Tap("Canvas/RateUs");
  Tap("Canvas/CrossPromo");
  EXPECT_TRUE(t.Logged("open store page https://play.google.com/store/apps/dev?id=larkspurworks"));
  EXPECT_TRUE(t.Logged("open store page https://play.google.com/store/apps/details?id=com.larkspurworks.curbside"));
  EXPECT_TRUE(t.Logged("open store page https://play.google.com/store/apps/details?id=com.larkspurworks.streetfighter"));
  EXPECT_FALSE(t.app.QuitRequested());
  // The key is noticed when a frame runs, so the request appears only after t.Frames(1). The Quit
  // button in the next test needs no frame after its tap.
  e().input().KeyDown("escape");
  t.Frames(1);
  EXPECT_TRUE(t.app.QuitRequested());
}

TEST_F(FrontMenus, QuitButtonEndsTheApp) {
  Load("MainMenu");
  Tap("Canvas/Quit");
  EXPECT_TRUE(t.app.QuitRequested());
}

}  // namespace

namespace {

class FreeRoam : public StoryTest {
 protected:
  // Walking needs the world simulation, which the menu tests above do without; it is added before
  // any scene is loaded.
  FreeRoam() { eng::AddWorldSystems(e()); }
};

TEST_F(FreeRoam, TheDistrictIsWalkableAndThePausePanelLeadsBack) {
  Load("FreeRoam");
  t.Frames(1);
  eng::Object* hero = At("3rdPersonController");
  ASSERT_NE(hero, nullptr);
  glm::vec3 from = hero->WorldPosition();
  e().input().KeyDown("w");
  Wait(2);
  e().input().KeyUp("w");
  // More than 4 units along z in two seconds means an average of over 2 units a second.
  EXPECT_GT(hero->WorldPosition().z - from.z, 4);

  Tap("UI/pause");
  EXPECT_TRUE(Shown("Panels/PausePanel"));
  EXPECT_EQ(e().time().timeScale, 0);
  glm::vec3 paused = hero->WorldPosition();
  e().input().KeyDown("w");
  Wait(1);
  e().input().KeyUp("w");
  // Compared exactly: with the clock at 0 a held key must not move the hero by even a fraction.
  EXPECT_EQ(hero->WorldPosition(), paused);
  Tap("Panels/PausePanel/box/Resume");
  EXPECT_FALSE(Shown("Panels/PausePanel"));
  EXPECT_EQ(e().time().timeScale, 1);

  Tap("UI/pause");
  Tap("Panels/PausePanel/box/Menu");
  EXPECT_EQ(e().sceneName(), "MainMenu");
  // The Menu button has left the scene, so it is loaded afresh for the second way out. Levels
  // leads to ModeSelection here, not to LevelSelection.
  Load("FreeRoam");
  Tap("UI/pause");
  Tap("Panels/PausePanel/box/Levels");
  EXPECT_EQ(e().sceneName(), "ModeSelection");
}

}  // namespace
