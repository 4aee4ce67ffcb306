// Trigger contacts through Engine::BeginContact / EndContact (the driver's
// touch and untouch, and the physics): each contact begins and ends once, and
// ends when either side is hidden or destroyed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

using V = std::vector<std::string>;

class Contacts : public ::testing::Test {
 protected:
  void SetUp() override {
    Trace().clear();
    player = Make("player", nullptr);
    bin = Make("bin", nullptr);
    volume = Make("volume", bin);
    Trace().clear();
  }
  Object* Make(const std::string& name, Object* parent) {
    Object& o = e().CreateObject(name, parent);
    o.AddBehaviour<Probe>()->id = name;
    return &o;
  }
  Engine& e() { return *t.engine; }
  // The enter and exit lines of the trace, taken.
  V Taken() {
    V out;
    for (auto& line : std::exchange(Trace(), {}))
      if (line.rfind("enter:", 0) == 0 || line.rfind("exit:", 0) == 0) out.push_back(line);
    return out;
  }

  TestEngine t;
  Object *player, *bin, *volume;
};

TEST_F(Contacts, BeginAndEndReachBothSidesOnceEach) {
  e().BeginContact(*volume, *player);
  e().BeginContact(*volume, *player);  // repeated while live: ignored
  e().BeginContact(*player, *volume);  // the same pair the other way round
  EXPECT_EQ(Taken(), (V{"enter:volume:player", "enter:player:volume"}));
  e().EndContact(*player, *volume);
  e().EndContact(*volume, *player);  // already ended
  EXPECT_EQ(Taken(), (V{"exit:player:volume", "exit:volume:player"}));
  e().BeginContact(*volume, *player);  // a new contact after the end
  EXPECT_EQ(Taken(), (V{"enter:volume:player", "enter:player:volume"}));
}

TEST_F(Contacts, EndWithoutBeginAndContactWithHiddenOrSelfAreIgnored) {
  e().EndContact(*volume, *player);
  e().BeginContact(*player, *player);
  bin->SetActive(false);
  e().BeginContact(*volume, *player);
  EXPECT_EQ(Taken(), V{});
  bin->SetActive(true);
  EXPECT_EQ(Taken(), V{});  // showing again does not invent a contact
}

TEST_F(Contacts, DestroyingEitherSideEndsTheContactOnceBeforeItsDestruction) {
  e().BeginContact(*volume, *player);
  e().BeginContact(*bin, *player);
  Taken();
  e().Destroy(*bin);  // the volume goes with its parent
  EXPECT_EQ(Taken(), V{});  // not before the end of the frame
  t.Frames(1);
  V trace = Taken();
  EXPECT_EQ(trace, (V{"exit:volume:player", "exit:player:volume", "exit:bin:player", "exit:player:bin"}));
  e().EndContact(*player, *player);
  t.Frames(2);
  EXPECT_EQ(Taken(), V{});
}

TEST_F(Contacts, ExitComesBeforeTheDestroyedSideHearsItsDestruction) {
  e().BeginContact(*volume, *player);
  Trace().clear();
  e().Destroy(*player);
  t.Frames(1);
  V trace = Trace();
  auto exit = std::find(trace.begin(), trace.end(), "exit:player:volume");
  auto destroyed = std::find(trace.begin(), trace.end(), "destroy:player");
  ASSERT_NE(exit, trace.end());
  ASSERT_NE(destroyed, trace.end());
  EXPECT_LT(exit, destroyed);
}

TEST_F(Contacts, HidingASideOrItsParentEndsTheContactAtOnce) {
  e().BeginContact(*volume, *player);
  Taken();
  bin->SetActive(false);
  EXPECT_EQ(Taken(), (V{"exit:volume:player", "exit:player:volume"}));
  bin->SetActive(true);
  e().EndContact(*volume, *player);  // ended already
  EXPECT_EQ(Taken(), V{});
  e().BeginContact(*volume, *player);
  Taken();
  player->SetActive(false);
  EXPECT_EQ(Taken(), (V{"exit:volume:player", "exit:player:volume"}));
}

TEST_F(Contacts, AnExitHandlerThatHidesAnotherContactEndsEachOnce) {
  // The bin's behaviour hides the player when the volume's contact ends.
  class HideOnExit : public Behaviour {
   public:
    Object* victim = nullptr;
    void OnTriggerExit(Object&) override { victim->SetActive(false); }
  };
  static const Registrar<HideOnExit> registrar("ContactTestHideOnExit", [](auto&) {});
  volume->AddBehaviour<HideOnExit>()->victim = player;
  e().BeginContact(*volume, *player);
  e().BeginContact(*bin, *player);
  Taken();
  volume->SetActive(false);
  EXPECT_THAT(Taken(), ::testing::UnorderedElementsAre("exit:volume:player", "exit:player:volume", "exit:bin:player",
                                                       "exit:player:bin"));
}

}  // namespace
}  // namespace eng::testutil
