// The level scene: objectives and introductions, the win once the enemy
// group is empty, level 3's item, the countdown, pausing, and the first
// outcome of a level standing.
#include <glm/geometric.hpp>

#include "LevelTest.h"
#include "engine/world/Animator.h"
#include "story/timerscript.h"

namespace {

class Levels : public LevelTest {
 protected:
  // Reads from cursor 0 on each call, so it counts whole matching lines since the log began,
  // including those of levels entered earlier in the same test.
  int Count(const std::string& line) {
    uint64_t cursor = 0;
    int n = 0;
    for (auto& l : t.log.Since(cursor)) n += l.text == line;
    return n;
  }
  bool Won() { return Shown("Panels/LevelSucessPanel"); }
  bool Lost() { return Shown("Panels/LevelFailedPanel"); }
  // Level numbers start at one and the canvases at zero: level 2 has its countdown under "#1". The
  // result is dereferenced unchecked, so the level must have one.
  timerscript& countdown(int level) {
    return *At("InformationCanvases/#" + std::to_string(level - 1) + "/Countdown")->Get<timerscript>();
  }
  std::string ReadOut(int level) { return TextOf("InformationCanvases/#" + std::to_string(level - 1) + "/Countdown"); }
  // The cut-scene camera is the first child of LevelCamera, and its being shown stands for a
  // running cut scene.
  bool CutScene() { return e().Find("LevelCamera")->child(0)->shown(); }
};

TEST_F(Levels, LevelsWithAnObjectiveTypeItOutAndTheOthersNeverShowIt) {
  for (int n : {1, 2, 3, 5, 7, 10}) {
    SCOPED_TRACE(n);
    Enter(n);
    EXPECT_TRUE(Shown("Panels/ObjectivePanel"));
    EXPECT_TRUE(Shown("InformationCanvases/#" + std::to_string(n - 1)));
    EXPECT_EQ(e().Find("Information"), At("InformationCanvases/#" + std::to_string(n - 1)));
    std::string full = Gameplay::Objective(e().strings(), n);
    Wait(0.2f);
    std::string typed = TextOf("Panels/ObjectivePanel/box/ObjectiveText");
    // After 0.2 seconds the text must still be incomplete; by 3.2 seconds it has to be whole for
    // each of these levels.
    EXPECT_LT(typed.size(), full.size());
    EXPECT_EQ(full.compare(0, typed.size(), typed), 0) << typed;  // a beginning, in whole characters
    Wait(3);
    EXPECT_EQ(TextOf("Panels/ObjectivePanel/box/ObjectiveText"), full);
    // The flag is static and the round before left it true, so this also proves that entering a
    // level resets it.
    EXPECT_FALSE(Gameplay::timer);
    Ok();
    EXPECT_TRUE(Gameplay::timer);
  }
  for (int n : {4, 6, 8, 9}) {
    SCOPED_TRACE(n);
    Enter(n);
    // Eight seconds outlast the introductions of levels 4, 6 and 8, which the tests below see
    // finished after at most 4.1, 3.1 and 7.1 seconds. The countdown must not have started even
    // then.
    Wait(8);
    EXPECT_FALSE(Shown("Panels/ObjectivePanel"));
    EXPECT_FALSE(Gameplay::timer);
  }
}

// Compared character by character, since the spaces, breaks and tabs are part of the texts: level
// 4's is two spaces, not empty. Numbers outside 1 to 10 give an empty string.
TEST_F(Levels, TheObjectiveTextsKeepTheirSpacesBreaksAndTabs) {
  EXPECT_EQ(Gameplay::Objective(e().strings(), 2), "Find and kill the Thugs");
  EXPECT_EQ(Gameplay::Objective(e().strings(), 4), "  ");
  EXPECT_EQ(Gameplay::Objective(e().strings(), 6), "");
  EXPECT_EQ(Gameplay::Objective(e().strings(), 8),
            "他们正计划接管这座\n城市, 在他们制定计划之前，\n先到房子里把所有的工作 \n\t\t\t\t\t\t\t都按时做完");
  EXPECT_EQ(Gameplay::Objective(e().strings(), 9), "所有的二五仔都被警告了你在水深火\n热中，赶走他们");
  EXPECT_EQ(Gameplay::Objective(e().strings(), 0), "");
  EXPECT_EQ(Gameplay::Objective(e().strings(), 11), "");
  prefs().SetString("setting_language", "en");
  // The changed preference is given one frame to reach the string table before the text is read
  // again.
  t.Frames(1);
  EXPECT_EQ(Gameplay::Objective(e().strings(), 9), "Every thug has been warned that you're in deep water:\ndrive them off");
}

TEST_F(Levels, WithoutALevelChoiceNothingIsBuiltAndTheObjectiveIsEmpty) {
  // Level 0 stands for no choice. There is no enemy group then, so helpers such as enemy() and
  // KillAll() must not be called.
  Enter(0);
  EXPECT_EQ(e().Find("Enemies"), nullptr);
  EXPECT_TRUE(Shown("Panels/ObjectivePanel"));
  Wait(1);
  EXPECT_EQ(TextOf("Panels/ObjectivePanel/box/ObjectiveText"), "");
}

// Two delays follow each other: the dead thugs leave the group about two seconds after they fall,
// and the win comes about two seconds after the group is empty, roughly four seconds in all.
TEST_F(Levels, TheLastEnemyLeavingTheGroupWinsTwoSecondsLaterAndOpensTheNextLevel) {
  Enter(2);
  Ok();
  KillAll();
  t.Frames(1);
  Wait(1.95f);
  EXPECT_GT(enemies()->childCount(), 0u);
  Wait(0.1f);
  EXPECT_EQ(enemies()->childCount(), 0u);
  // Only the thugs go; the empty group object stays in the level.
  EXPECT_NE(At("Level/StoryLevel2(Clone)/Enemies"), nullptr);
  Wait(1.9f);
  EXPECT_FALSE(Won());
  Wait(0.2f);
  EXPECT_TRUE(Won());
  EXPECT_EQ(Count("YouWin"), 1);
  EXPECT_EQ(prefs().GetInt("level3"), 0);
  EXPECT_EQ(e().time().timeScale, 0);
  EXPECT_EQ(prefs().Get("level2"), std::nullopt);  // only the next level is touched
}

TEST_F(Levels, WinningLevelTenWritesTheKeyOfLevelEleven) {
  Enter(10);
  Ok();
  gameplay().Win();
  // The next level's number is not capped at ten. The fallback of 1 shows that the 0 was really
  // written.
  EXPECT_EQ(prefs().GetInt("level11", 1), 0);
}

// On this level an empty group does not win. It reveals the suitcase and starts a cut scene of
// about six seconds, after which the information panel stops the clock until its OK.
TEST_F(Levels, LevelThreeNeedsTheSuitcase) {
  Enter(3);
  Ok();
  eng::Object* suitcase = At("Level/StoryLevel3(Clone)/Items/Suitcase");
  ASSERT_NE(suitcase, nullptr);
  EXPECT_FALSE(suitcase->shown());
  KillAll();
  Wait(2.1f);
  EXPECT_TRUE(suitcase->shown());
  EXPECT_TRUE(CutScene());
  EXPECT_FALSE(Shown("UI"));
  EXPECT_FALSE(Shown("MiniMapCanvas"));
  Wait(5.8f);
  EXPECT_FALSE(Shown("InformationCanvases/#2/panel"));
  Wait(0.3f);
  EXPECT_FALSE(CutScene());
  EXPECT_TRUE(Shown("InformationCanvases/#2/panel"));
  EXPECT_EQ(e().time().timeScale, 0);
  // Ten seconds with the clock stopped and ten more after the OK with it running: neither may win
  // without the suitcase.
  Wait(10);
  EXPECT_FALSE(Won());
  Tap("InformationCanvases/#2/panel/ok");
  EXPECT_FALSE(Shown("InformationCanvases/#2/panel"));
  EXPECT_TRUE(Shown("UI"));
  EXPECT_EQ(e().time().timeScale, 1);
  Wait(10);
  EXPECT_FALSE(Won());

  // Reports the touch directly instead of walking there. The win follows about one second later.
  e().BeginContact(hero(), *suitcase);
  EXPECT_TRUE(t.Logged("ItemCollected"));
  Wait(0.9f);
  EXPECT_FALSE(Won());
  Wait(0.2f);
  EXPECT_TRUE(Won());
  EXPECT_EQ(prefs().GetInt("level4"), 0);
}

TEST_F(Levels, AnItemWinsWhileEnemiesRemainButNotOnceThePlayerIsDead) {
  Enter(3);
  Ok();
  eng::Object* suitcase = At("Level/StoryLevel3(Clone)/Items/Suitcase");
  // Shown by hand, because normally it appears only after the thugs are gone and this test needs
  // them still in the group.
  suitcase->SetActive(true);
  heroFighter().health = 0;
  // One frame lets the death be noticed before the touch, which is the order being tested.
  t.Frames(1);
  e().BeginContact(hero(), *suitcase);
  Wait(3);
  EXPECT_FALSE(t.Logged("ItemCollected"));
  EXPECT_TRUE(Lost());
  EXPECT_FALSE(Won());

  Enter(3);
  Ok();
  suitcase = At("Level/StoryLevel3(Clone)/Items/Suitcase");
  suitcase->SetActive(true);
  e().BeginContact(hero(), *suitcase);
  Wait(1.1f);
  EXPECT_TRUE(Won());
  EXPECT_GT(enemies()->childCount(), 0u);
}

TEST_F(Levels, TheCountdownShowsMinutesAndSecondsAndLosesOneSecondAfterRunningOut) {
  Enter(2);
  // Fractions are cut off, not rounded: 125.7 seconds are 2 minutes and 5 seconds, and 59.99 still
  // shows 00:59. Minutes do not roll over into hours, so 3600.5 shows 60:00.
  struct Case {
    float left;
    const char* shown;
  } cases[] = {{125.7f, "02:05"}, {60, "01:00"}, {59.99f, "00:59"}, {3600.5f, "60:00"}, {1.01f, "00:01"},
               {0.9f, "00:00"}};
  countdown(2).time = 100;
  Wait(1);
  EXPECT_EQ(ReadOut(2), "");  // not started before the objective's OK
  Ok();
  for (auto& c : cases) {
    countdown(2).time = c.left + 1.0f / 60;  // one frame runs off
    t.Frames(1);
    EXPECT_EQ(ReadOut(2), c.shown) << c.left;
  }
  // Slightly more than one frame of 1/60 second, so the time runs out on the second frame. The
  // loss, a second later, then falls between the checks at 0.95 and 1.05 seconds.
  countdown(2).time = 0.02f;
  Wait(0.05f);  // run out: the read-out keeps its last value
  EXPECT_EQ(ReadOut(2), "00:00");
  Wait(0.9f);
  EXPECT_FALSE(Lost());
  Wait(0.1f);
  EXPECT_TRUE(Lost());
  EXPECT_EQ(Count("YouLose"), 1);
  EXPECT_EQ(e().time().timeScale, 0);
}

TEST_F(Levels, ACountdownStartingWithNoTimeLosesOneSecondAfterTheObjective) {
  Enter(2);
  countdown(2).time = 0;
  Wait(5);
  EXPECT_FALSE(Lost());  // it waits for the objective's OK
  // The delay is counted from this tap: the five seconds before it bring the loss no closer.
  Ok();
  Wait(0.95f);
  EXPECT_FALSE(Lost());
  Wait(0.1f);
  EXPECT_TRUE(Lost());
}

// One of the four seconds between the kill and the win passes before the pause. After thirty
// paused seconds the other three are still due, so the win comes between 2.9 and 3.1 seconds after
// Resume.
TEST_F(Levels, PauseFreezesEveryScheduledCall) {
  Enter(2);
  Ok();
  KillAll();
  Wait(1);
  Tap("UI/pause");
  EXPECT_TRUE(Shown("Panels/PausePanel"));
  EXPECT_EQ(e().time().timeScale, 0);
  float before = countdown(2).time;
  Wait(30);
  EXPECT_GT(enemies()->childCount(), 0u);
  EXPECT_EQ(countdown(2).time, before);
  Tap("Panels/PausePanel/box/Resume");
  EXPECT_FALSE(Shown("Panels/PausePanel"));
  Wait(2.9f);
  EXPECT_FALSE(Won());
  Wait(0.2f);
  EXPECT_TRUE(Won());

  e().SetTimeScale(1);  // as the way back to the level choice does
  Enter(4);             // an introduction stands still too
  Wait(1);
  // Called directly because the UI with its pause button is hidden during the introduction. One
  // second of about four has passed, so the panel is due some three seconds after Resume.
  gameplay().Pause();
  Wait(20);
  EXPECT_FALSE(Shown("InformationCanvases/#3/panel"));
  gameplay().Resume();
  Wait(3.1f);
  EXPECT_TRUE(Shown("InformationCanvases/#3/panel"));
}

// Once the level is decided, Resume must not start the clock and Pause must not open its panel. A
// win still on its way is dropped as well, and no key is written for the next level.
TEST_F(Levels, TheFirstOutcomeStandsAndResumeAfterALossChangesNothing) {
  Enter(2);
  Ok();
  heroFighter().health = 0;
  Wait(2.1f);
  ASSERT_TRUE(Lost());
  EXPECT_EQ(Count("You Lose"), 1);
  KillAll();  // a win on its way when the clock runs again
  gameplay().Resume();
  EXPECT_EQ(e().time().timeScale, 0);
  gameplay().Pause();
  EXPECT_FALSE(Shown("Panels/PausePanel"));
  e().SetTimeScale(1);  // even with the clock running the loss stands
  Wait(6);
  EXPECT_FALSE(Won());
  EXPECT_EQ(prefs().Get("level3"), std::nullopt);
  EXPECT_TRUE(Lost());

  Enter(2);
  Ok();
  KillAll();
  Wait(4.1f);
  ASSERT_TRUE(Won());
  gameplay().Resume();
  e().SetTimeScale(1);
  Wait(5);
  // The log still holds the first play, so a count of one also shows that the lost level never
  // reported a win.
  EXPECT_EQ(Count("YouWin"), 1);  // the second play's one win
  EXPECT_FALSE(Lost());
}

TEST_F(Levels, ThePlayersDeathLosesOnceTwoSecondsLater) {
  Enter(2);
  Ok();

  // Below zero counts as dead just as zero does.
  heroFighter().health = -5;
  Wait(1.9f);
  EXPECT_FALSE(Lost());
  Wait(0.2f);
  EXPECT_TRUE(Lost());
  // Death logs "You Lose" while the countdown logs "YouLose", so the two causes can be told apart.
  // The count must stay at one although the hero remains dead for five more seconds of running
  // clock.
  EXPECT_EQ(Count("You Lose"), 1);
  e().SetTimeScale(1);
  Wait(5);
  EXPECT_EQ(Count("You Lose"), 1);
}

// Touching TonyPoint opens the conversation, whose OK button appears after about five seconds. The
// OK starts a cut scene of about five seconds, and only when it ends are the thugs shown. The UI
// returns a moment after that, not in the same step.
TEST_F(Levels, LevelOneMeetsTonyThenTheCutSceneBringsTheThugs) {
  Enter(1);
  Ok();
  ASSERT_NE(enemies(), nullptr);
  for (auto& c : enemies()->children()) EXPECT_FALSE(c->shown());
  eng::Object* point = e().Find("TonyPoint");
  ASSERT_NE(point, nullptr);
  EXPECT_TRUE(Shown("Level/StoryLevel1(Clone)/TonyPoint/sign"));  // the way to him is marked
  glm::vec3 tonyWas = e().Find("Tony")->WorldPosition();
  // Puts the hero to one side, so that Tony has to turn to face him.
  e().Place(hero(), {3, 0, -12});
  e().BeginContact(hero(), *point);
  t.Frames(1);
  EXPECT_EQ(e().Find("TonyPoint"), nullptr);
  EXPECT_TRUE(Shown("InformationCanvases/#0/panel"));
  EXPECT_FALSE(Shown("UI"));
  EXPECT_FALSE(Shown("MiniMapCanvas"));
  glm::vec3 toHero = hero().WorldPosition() - e().Find("Tony")->WorldPosition();
  // Height is left out so that only the heading counts; a dot product above 0.99 means within
  // about 8 degrees.
  EXPECT_GT(glm::dot(glm::normalize(glm::vec3(toHero.x, 0, toHero.z)), e().Find("Tony")->Forward()), 0.99f);
  EXPECT_EQ(e().time().timeScale, 1);
  Wait(4.9f);
  EXPECT_FALSE(Shown("InformationCanvases/#0/panel/ok"));
  Wait(0.2f);
  ASSERT_TRUE(Shown("InformationCanvases/#0/panel/ok"));
  Tap("InformationCanvases/#0/panel/ok");
  EXPECT_FALSE(Shown("InformationCanvases/#0/panel"));
  EXPECT_TRUE(CutScene());
  // He has stepped off the street, out of the way of the fight.
  glm::vec3 tonyIs = e().Find("Tony")->WorldPosition();
  EXPECT_GT(std::abs(tonyIs.x), 5.5f);
  EXPECT_GT(glm::length(tonyIs - tonyWas), 5);
  Wait(4.95f);
  EXPECT_FALSE(enemies()->child(0)->shown());
  Wait(0.1f);
  EXPECT_FALSE(CutScene());
  for (auto& c : enemies()->children()) EXPECT_TRUE(c->shown());
  EXPECT_EQ(e().Find("Public"), nullptr);
  EXPECT_FALSE(Shown("UI"));
  Wait(0.1f);
  EXPECT_TRUE(Shown("UI"));
  EXPECT_TRUE(Shown("MiniMapCanvas"));
  // From here level 1 is won as level 2 is, about four seconds after the last thug falls.
  KillAll();
  Wait(4.1f);
  EXPECT_TRUE(Won());
}

// Here the simulation itself has to find the contacts that other tests report through
// BeginContact.
TEST_F(Levels, WalkingUpToTonyStartsTheMeetingAndWalkingOntoTheSuitcasePicksItUp) {
  Enter(1);
  Ok();
  e().input().KeyDown("w");
  // Gives up after ten seconds of frames at 60 a second, so a hero who never arrives fails the
  // check below instead of hanging the test.
  for (int i = 0; i < 60 * 10 && e().Find("TonyPoint"); ++i) t.Frames(1);
  e().input().KeyUp("w");
  EXPECT_EQ(e().Find("TonyPoint"), nullptr);
  EXPECT_TRUE(Shown("InformationCanvases/#0/panel"));

  Enter(3);
  Ok();
  eng::Object* suitcase = At("Level/StoryLevel3(Clone)/Items/Suitcase");
  suitcase->SetActive(true);
  // The w key walks towards +z, so he starts 3 units before the suitcase. The walk, the touch and
  // the one-second delay of the win all have to fit into the two seconds.
  e().Place(hero(), suitcase->WorldPosition() + glm::vec3(0, 0, -3));
  e().input().KeyDown("w");
  Wait(2);
  e().input().KeyUp("w");
  EXPECT_TRUE(t.Logged("ItemCollected"));
  EXPECT_TRUE(Won());
}

TEST_F(Levels, IntroductionLevelsShowTheirEnemiesAfterTheInformation) {
  Enter(4);
  for (auto& c : enemies()->children()) EXPECT_FALSE(c->shown());
  EXPECT_TRUE(CutScene());
  EXPECT_FALSE(Shown("UI"));
  Wait(4.1f);
  EXPECT_FALSE(CutScene());
  EXPECT_EQ(e().Find("Public"), nullptr);
  EXPECT_TRUE(Shown("InformationCanvases/#3/panel"));
  EXPECT_EQ(e().time().timeScale, 0);
  for (auto& c : enemies()->children()) EXPECT_TRUE(c->shown());
  Tap("InformationCanvases/#3/panel/ok");
  EXPECT_EQ(e().time().timeScale, 1);
  KillAll();
  Wait(2.1f);
  EXPECT_TRUE(CutScene());
  EXPECT_EQ(e().Find("Girl")->Get<eng::Animator>()->state(), "RunningDanceLoop");
  Wait(3.9f);
  EXPECT_FALSE(Won());
  Wait(0.2f);
  EXPECT_TRUE(Won());
}

// The introduction is shorter than level 4's, about three seconds, and the closing cut scene
// longer: the win comes 7.0 to 7.2 seconds after the kill.
TEST_F(Levels, LevelSixsCompanionCheersInTheCutSceneWithTheScreenOff) {
  Enter(6);
  Wait(3.1f);
  EXPECT_EQ(e().Find("Public"), nullptr);
  Tap("InformationCanvases/#5/panel/ok");
  KillAll();
  Wait(2.1f);
  EXPECT_TRUE(CutScene());
  EXPECT_FALSE(Shown("UI"));
  EXPECT_FALSE(Shown("MiniMapCanvas"));
  EXPECT_EQ(e().Find("Companion")->Get<eng::Animator>()->state(), "CheerJump");
  Wait(4.9f);
  EXPECT_FALSE(Won());
  Wait(0.2f);
  EXPECT_TRUE(Won());
  EXPECT_EQ(prefs().GetInt("level7", 1), 0);
}

TEST_F(Levels, InLevelSevenAFriendFightsTheThugsWhileThePlayerStandsBack) {
  Enter(7);
  Ok();
  eng::Object* buddy = e().Find("Friend");
  ASSERT_NE(buddy, nullptr);
  auto* friendFighter = buddy->Get<eng::Fighter>();
  EXPECT_EQ(friendFighter->team, heroFighter().team);
  // Adds up the health missing from all thugs. The player gets no input, so the loss can be put
  // down to the friend.
  auto hurt = [&] {
    float lost = 0;
    for (auto& c : enemies()->children()) {
      auto* f = c->Get<eng::Fighter>();
      lost += f->maxHealth - f->health;
    }
    return lost;
  };
  // Stops at the first blow that lands and allows up to forty seconds for it.
  for (int i = 0; i < 60 * 40 && hurt() == 0; ++i) t.Frames(1);
  EXPECT_GT(hurt(), 0);
  EXPECT_EQ(heroFighter().health, heroFighter().maxHealth);  // nobody came for the player
}

// Compares the strongest thug of each level with that of the level before. Equal values pass, and
// the size of the group is checked only for level 10, which must have more thugs than level 9.
TEST_F(Levels, TheThugsGrowTougherFromLevelFourToLevelTen) {
  float lastHealth = 0, lastBlow = 0;
  size_t lastCount = 0;
  for (int n = 4; n <= 10; ++n) {
    SCOPED_TRACE(n);
    Enter(n);
    float health = 0, blow = 0;
    for (auto& c : enemies()->children()) {
      auto* f = c->Get<eng::Fighter>();
      health = std::max(health, f->maxHealth);
      blow = std::max(blow, f->punchDamage);
    }
    EXPECT_GE(health, lastHealth);
    EXPECT_GE(blow, lastBlow);
    if (n == 10) {
      EXPECT_GT(health, 60);
      EXPECT_GT(enemies()->childCount(), lastCount);
    }
    lastHealth = health, lastBlow = blow, lastCount = enemies()->childCount();
  }
}

// The first bystander stands for the group: injured walk by 2.1 seconds, fallen by 5.1, and the
// panel by 7.1. Unlike on levels 4 and 6, the group is not removed afterwards.
TEST_F(Levels, LevelEightsBystandersStaggerAndFallBeforeTheJobsAreShown) {
  Enter(8);
  eng::Object* people = e().Find("Public");
  ASSERT_NE(people, nullptr);
  auto state = [&] { return people->child(0)->Get<eng::Animator>()->state(); };
  Wait(2.1f);
  EXPECT_EQ(state(), "WalkInjuredRoot");
  for (auto& job : At("Level/StoryLevel8(Clone)/Items")->children()) EXPECT_TRUE(job->shown());
  Wait(3);
  EXPECT_EQ(state(), "ZombieDie");
  EXPECT_FALSE(Shown("InformationCanvases/#7/panel"));
  Wait(2);
  EXPECT_TRUE(Shown("InformationCanvases/#7/panel"));
  EXPECT_EQ(e().time().timeScale, 0);
  EXPECT_NE(e().Find("Public"), nullptr);  // they stay, fallen
}

TEST_F(Levels, NavigationButtonsLeaveTheLevel) {
  Enter(2);
  Ok();
  Tap("UI/pause");
  Tap("Panels/PausePanel/box/LevelSelection");
  EXPECT_EQ(e().sceneName(), "LevelSelection");
  // The pause had stopped the clock, so the button has to start it again or the next scene would
  // stand still.
  EXPECT_EQ(e().time().timeScale, 1);
  Enter(2);
  gameplay().Win();
  Tap("Panels/LevelSucessPanel/box/Menu");
  EXPECT_EQ(e().sceneName(), "MainMenu");
}

TEST_F(Levels, SoundOffSilencesTheLevel) {
  prefs().SetInt("Sound", 0);
  Enter(2);
  EXPECT_FALSE(Music());
  EXPECT_EQ(e().volume(), 0);
  prefs().SetInt("Sound", 1);
  // The first entry left the engine's volume at 0, so the test restores it along with the
  // preference, as the main menu's sound button does.
  e().SetVolume(1);
  Enter(2);
  EXPECT_TRUE(Music());
}

}  // namespace
