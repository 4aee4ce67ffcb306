/*
 * Feeds window events to AppLifecycle and checks after each one whether the game is suspended.
 * Being minimised, hidden or, when asked for, unfocused are separate reasons to stand still, and
 * the game resumes only when none is left. Both Handle and SetPauseOnFocusLoss return whether that
 * state changed.
 */
#include "engine/core/AppLifecycle.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

using E = WindowEvent;

struct Case {
  const char* what;
  bool pauseOnFocusLoss;
  std::vector<E> events;
  // One entry for each event, read by the same index, so both lists must have the same length.
  std::vector<bool> suspendedAfterEach;
};

TEST(AppLifecycle, StandsStillWhileUnseen) {
  const Case cases[] = {
      {"minimise and restore", false, {E::Minimized, E::Restored}, {true, false}},
      {"hide and show", false, {E::Hidden, E::Shown}, {true, false}},
      {"focus alone does nothing by default", false, {E::FocusLost, E::FocusGained}, {false, false}},
      {"focus pauses when asked", true, {E::FocusLost, E::FocusGained}, {true, false}},
      // Minimising takes the focus too; the game comes back only once both are back.
      {"minimised and unfocused", true, {E::FocusLost, E::Minimized, E::Restored, E::FocusGained},
       {true, true, true, false}},
      {"restored while still hidden", false, {E::Minimized, E::Hidden, E::Restored, E::Shown},
       {true, true, true, false}},
      {"a restore of a window never minimised", false, {E::Restored}, {false}},
  };
  for (const Case& c : cases) {
    AppLifecycle life;
    life.SetPauseOnFocusLoss(c.pauseOnFocusLoss);
    for (size_t i = 0; i < c.events.size(); ++i) {
      bool before = life.suspended();
      bool changed = life.Handle(c.events[i]);
      EXPECT_EQ(life.suspended(), c.suspendedAfterEach[i]) << c.what << ", event " << i;
      EXPECT_EQ(changed, before != life.suspended()) << c.what << ", event " << i;
    }
  }
}

TEST(AppLifecycle, TurningFocusPausingOnWhileUnfocusedSuspendsAtOnce) {
  AppLifecycle life;
  // With focus pausing off the loss changes nothing yet, but it is remembered, which is why the
  // switch below suspends without a new event.
  EXPECT_FALSE(life.Handle(E::FocusLost));
  EXPECT_TRUE(life.SetPauseOnFocusLoss(true));
  EXPECT_TRUE(life.suspended());
  EXPECT_TRUE(life.SetPauseOnFocusLoss(false));
  EXPECT_FALSE(life.suspended());
  // Already off, so there is no change to report.
  EXPECT_FALSE(life.SetPauseOnFocusLoss(false));
}

}  // namespace
}  // namespace eng
