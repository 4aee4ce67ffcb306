// The gamepad's d-pad walks the controls of the interface: which control is
// the next one each way, which count at all (shown, interactable, not
// covered), A pressing the chosen one, and the focus following a panel that
// opens and closes.
#include <gtest/gtest.h>

#include <functional>

#include "Probe.h"
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PadFocus.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

TEST(PadFocusWays, EachWayReachesTheNearestControlAheadPreferringTheLine) {
  // A 3x3 grid 100 px apart (a1 b1 c1 / a2 b2 c2 / a3 b3 c3, y down), and a
  // stray control far off to the lower right.
  TestEngine t;
  std::vector<PadFocus::Control> controls;
  const char* names[] = {"a1", "b1", "c1", "a2", "b2", "c2", "a3", "b3", "c3"};
  for (int i = 0; i < 9; ++i)
    controls.push_back({&t.engine->CreateObject(names[i]), {100.0f + 100 * float(i % 3), 100.0f + 100 * float(i / 3)}});
  controls.push_back({&t.engine->CreateObject("stray"), {560, 330}});
  auto name = [](Object* o) { return o ? o->name() : std::string("none"); };
  struct Case {
    const char* from;
    glm::vec2 way;
    const char* to;
  } cases[] = {
      {"b2", {1, 0}, "c2"},  {"b2", {-1, 0}, "a2"}, {"b2", {0, -1}, "b1"}, {"b2", {0, 1}, "b3"},
      {"a1", {0, -1}, "none"},  // nothing ahead: the focus stays
      {"a1", {-1, 0}, "none"},
      {"c2", {1, 0}, "stray"},  // the only control that way, even off the line
      {"a3", {1, 0}, "b3"},     // the next on the row, not the nearer stray
  };
  for (const Case& c : cases) {
    size_t from = size_t(std::find(std::begin(names), std::end(names), std::string(c.from)) - std::begin(names));
    EXPECT_EQ(name(PadFocus::Toward(controls, controls[from].centre, c.way)), c.to) << c.from << " way " << c.way.x << "," << c.way.y;
  }
  // Reading order: the top row first, its leftmost; a row may be a little ragged.
  controls[0].centre.y = 108;
  std::swap(controls[0], controls[2]);
  EXPECT_EQ(name(PadFocus::First(controls)), "a1");
  EXPECT_EQ(PadFocus::First({}), nullptr);
}

class Focus : public ::testing::Test {
 protected:
  void SetUp() override {
    Trace().clear();
    // A column of three buttons (the middle one switched off), one covered
    // by a dimming sheet, and a panel (hidden) with two buttons of its own.
    assets.Scene("ui", R"({"objects": [
      {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
       "components": [{"class": "Canvas"}, {"class": "Probe", "id": "canvas"}],
       "children": [
        {"name": "top", "rect": {"anchor": [0, 0], "size": [200, 60]}, "position": [300, 600],
         "components": [{"class": "Image"}, {"class": "Button", "onClick": [{"target": "Canvas", "op": "Say", "args": ["top"]}]}]},
        {"name": "off", "rect": {"anchor": [0, 0], "size": [200, 60]}, "position": [300, 500],
         "components": [{"class": "Image"}, {"class": "Button", "interactable": false}]},
        {"name": "low", "rect": {"anchor": [0, 0], "size": [200, 60]}, "position": [300, 400],
         "components": [{"class": "Image"}, {"class": "Button", "onClick": [{"target": "Canvas", "op": "Say", "args": ["low"]}]}]},
        {"name": "hidden", "rect": {"anchor": [0, 0], "size": [200, 60]}, "position": [300, 200],
         "components": [{"class": "Image"}, {"class": "Button"}]},
        {"name": "sheet", "rect": {"anchor": [0, 0], "size": [400, 200]}, "position": [300, 200], "components": [{"class": "Image"}]},
        {"name": "panel", "active": false, "rect": {"anchor": [0, 0], "size": [600, 300]}, "position": [800, 400],
         "components": [{"class": "Image"}],
         "children": [
          {"name": "ok", "rect": {"size": [150, 60]}, "position": [-100, 0],
           "components": [{"class": "Image"}, {"class": "Button", "onClick": [{"target": "Canvas", "op": "Say", "args": ["ok"]}]}]},
          {"name": "close", "rect": {"size": [150, 60]}, "position": [100, 0],
           "components": [{"class": "Image"}, {"class": "Button"}]}]}
      ]}]})");
    ASSERT_TRUE(t.engine->LoadSceneNow("ui", nullptr));
    t.Frames(1);
    Trace().clear();
  }
  void Press(const char* key) {
    t.engine->input().KeyDown(key);
    t.Frames(1);
    t.engine->input().KeyUp(key);
    t.Frames(1);
  }
  // A pressed, and what the press did (a panel opening) done that frame.
  void PressAThen(const std::function<void()>& did) {
    t.engine->input().KeyDown("pad_a");
    t.Frames(1);
    did();
    t.engine->input().KeyUp("pad_a");
    t.Frames(1);
  }
  Object* O(const char* path) { return t.engine->Root("Canvas")->FindChild(path); }
  Object* Focused() { return Events(*t.engine).focused(); }
  std::vector<std::string> Said() {
    std::vector<std::string> out;
    for (auto& s : Trace())
      if (s.rfind("say:", 0) == 0) out.push_back(s);
    return out;
  }

  TestAssets assets;
  TestEngine t{assets.root()};
};

TEST_F(Focus, TheDpadWalksTheControlsATapCouldReachAndAPressesTheChosenOne) {
  Press("pad_a");  // A before the d-pad chooses nothing and presses nothing
  EXPECT_EQ(Focused(), nullptr);
  Press("pad_down");  // the first press picks the top control
  EXPECT_EQ(Focused(), O("top"));
  Press("pad_down");  // past the switched-off button
  EXPECT_EQ(Focused(), O("low"));
  Press("pad_down");  // the covered button is not reachable
  EXPECT_EQ(Focused(), O("low"));
  EXPECT_TRUE(Said().empty());
  Press("pad_a");
  EXPECT_EQ(Said(), std::vector<std::string>{"say:canvas:low"});
  // A press of the pointer puts the focus away.
  Events(*t.engine).PointerDown({10, 10});
  Events(*t.engine).PointerUp({10, 10});
  t.Frames(1);
  EXPECT_EQ(Focused(), nullptr);
}

TEST_F(Focus, APanelThatOpensTakesTheFocusAndGivesItBackWhenItCloses) {
  Press("pad_down");
  ASSERT_EQ(Focused(), O("top"));
  // A presses "top", which opens the panel (beside it: "top" stays reachable).
  PressAThen([&] { O("panel")->SetActive(true); });
  EXPECT_EQ(Focused(), O("panel/ok"));
  Press("pad_right");
  EXPECT_EQ(Focused(), O("panel/close"));
  // Its close button shuts it: back to the control that opened it.
  PressAThen([&] { O("panel")->SetActive(false); });
  EXPECT_EQ(Focused(), O("top"));
  // A control that goes away without A: the first one left.
  Press("pad_down");
  ASSERT_EQ(Focused(), O("low"));
  O("low")->SetActive(false);
  t.Frames(1);
  EXPECT_EQ(Focused(), O("top"));
}

}  // namespace
}  // namespace eng::testutil
