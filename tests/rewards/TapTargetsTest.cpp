// On a 1280x720 phone, held either way, every control a player can tap on
// every screen of the city mode is at least a fingertip across: 80 px, about
// 7 mm on a 5-inch screen. Each screen is opened as the game opens it, and
// only controls that a tap at their centre reaches count (not those under a
// dimming).
#include <algorithm>
#include <sstream>

#include "RewardsTest.h"
#include "engine/core/Behaviour.h"

namespace {

constexpr float kFingertip = 80;

class TapTargets : public RewardsTest {
 protected:
  // The object on top at the centre of a box, and the first one up from it
  // that takes presses: what a tap there would press; null when the centre
  // is off the screen (the parked bag).
  eng::Object* Pressed(const eng::UiBox& box) {
    glm::vec2 at = eng::ToScreen(e().screen(), (box.min + box.max) * 0.5f);
    if (at.x < 0 || at.y < 0 || at.x > float(e().screen().width) || at.y > float(e().screen().height)) return nullptr;
    eng::Object* hit = Events(e()).Raycast(at);
    for (; hit; hit = hit->parent())
      for (auto& b : hit->behaviours())
        if (b->PointerEvents() & (eng::kPointerClick | eng::kPointerDown)) return hit;
    return nullptr;
  }

  // Every reachable control on screen narrower than a fingertip, with its
  // size in pixels; empty when all are large enough.
  std::string SmallTargets() {
    std::ostringstream small;
    int reachable = 0;
    eng::WalkUi(e(), [&](eng::Object& o, const eng::UiBox& box) {
      if (Pressed(box) != &o) return;  // not a control, or not reached
      if (auto* button = o.Get<eng::Button>(); button && !button->interactable) return;
      ++reachable;
      glm::vec2 px = box.size() / eng::ToCanvasLength(e().screen(), 1);
      if (std::min(px.x, px.y) < kFingertip) small << "\n  " << o.Path() << ": " << int(px.x) << "x" << int(px.y);
    });
    EXPECT_GT(reachable, 0) << "no control on screen";
    return small.str();
  }

  // Each screen starts from the same stored state.
  void Open(const std::string& screen) {
    prefs().SetString("playername", "阿强");
    prefs().SetInt("hungry", 51);
    prefs().SetInt("water", 51);
    // Food, waste and a scratch ticket first, so the use panel opens a ticket.
    prefs().SetString("bagdata",
                      "107,101,118,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                      "|1,3,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
    if (screen == "game over") return Load("GameOver");
    if (screen.starts_with("menu")) {
      prefs().SetString("data2",
                        "阿强/0/40/30/250/101,2/20261201/a/b/c/d/e/f/g/h/i/j");  // a dead slot
      Load("Main");
      if (screen == "menu settings") return Tap("Canvas/main1/settings");
      if (screen != "menu title") Tap("Canvas/main1/play");
      t.Frames(1);  // the slot cards fill themselves in
      if (screen == "menu new game") Tap("Canvas/main2/dataobj1/empty");
      if (screen == "menu revive") Tap("Canvas/main2/dataobj2/filled");
      return;
    }
    EnterCity();
    if (screen == "pause" || screen == "settings") Tap("Canvas/GamePanel/pause");
    if (screen == "settings") Tap("Canvas/GamePanel/pausepanel/box/settings");
    if (screen == "bag" || screen == "use panel" || screen == "ticket") Tap("Canvas/GamePanel/bagbutton");
    if (screen == "use panel" || screen == "ticket") Tap("Canvas/bag/grid/cell0/#1");
    if (screen == "ticket") Tap("Canvas/bag/useproppanel(Clone)/use");
    if (screen == "shop") At("Canvas/shoppanel")->Send("open");
    if (screen == "dialogue") {
      e().BeginContact(*At("Player"), *At("city/oldman"));
      t.Frames(1);
      Tap("Canvas/ControlPad/attack2");
    }
    if (screen.starts_with("begging")) {
      int page = screen == "begging money" ? 0 : screen == "begging item" ? 1 : 2;
      e().Find("DialogManager")->Send("showqidao", {page, page == 1 ? 110 : 7});
    }
    if (screen == "lock") At("CityBlock/crate")->Send("openlock");
    if (screen == "box search" || screen == "can search") {
      e().BeginContact(*At("Player"), *e().FindWithTag(screen == "box search" ? "lajixiang1" : "lajitong2"));
      t.Frames(1);
      Tap("Canvas/ControlPad/attack1");
    }
    if (screen == "notices") {
      stats().addhungry(-1);  // both fall to 50: two notices
      stats().addwater(-1);
    }
    if (screen == "daily reward") Tap("Canvas/DailyReward/button");
    if (screen == "online reward") {
      Wait(10.2f);
      Tap("Canvas/OnlineReward/button");
    }
    t.Frames(3);  // panels set themselves up and slide in
  }
};

TEST_F(TapTargets, EveryControlOfEveryScreenIsAFingertipAcross) {
  for (eng::ScreenSize size : {eng::ScreenSize{720, 1280}, eng::ScreenSize{1280, 720}})
    for (const char* screen :
         {"menu title",    "menu slots",      "menu new game", "menu revive", "street",     "pause",
          "bag",           "use panel",       "ticket",        "shop",        "dialogue",   "begging money",
          "begging item",  "begging nothing", "lock",          "box search",  "can search", "daily reward",
          "online reward", "notices",         "game over",   "menu settings", "settings"}) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " " + screen);
      e().screen() = size;
      Open(screen);
      EXPECT_EQ(SmallTargets(), "") << "controls under " << kFingertip << " px on the " << screen << " screen";
    }
}

}  // namespace
