// Layout of the user interface and routing of the pointer to the topmost
// element that takes it.
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/Ui.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

// Records the pointer events it takes, and the object under the pointer at
// the end of a drag.
class DragProbe : public Behaviour {
 public:
  std::vector<std::string> seen;
  std::string droppedOn;
  unsigned PointerEvents() const override { return kBeginDrag | kDrag | kEndDrag | kPointerDown; }
  void OnPointer(PointerKind k, PointerEvent& e) override {
    seen.push_back(k == kPointerDown ? "down" : k == kBeginDrag ? "begin" : k == kDrag ? "drag" : "end");
    if (k == kEndDrag) droppedOn = e.under ? e.under->name() : "";
  }
};
CURBSIDE_CLASS(DragProbe);

class Pointer : public ::testing::Test {
 protected:
  void SetUp() override {
    Trace().clear();
    // Two overlapping buttons; the later sibling is drawn on top. A text
    // label on the top one does not take hits itself.
    assets.Scene("ui", R"({"objects": [
      {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
       "components": [{"class": "Canvas"}, {"class": "Probe", "id": "canvas"}],
       "children": [
        {"name": "under", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [400, 400]},
         "components": [{"class": "Image"}, {"class": "Button", "onClick": [{"target": "Canvas", "op": "Say", "args": ["under"]}]}]},
        {"name": "over", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [200, 200]}, "position": [100, 100],
         "components": [{"class": "Image"}, {"class": "Button", "onClick": [{"target": "Canvas", "op": "Say", "args": ["over"]}]}],
         "children": [{"name": "label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                       "components": [{"class": "Text", "text": "press"}]}]},
        {"name": "glass", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [50, 50]}, "position": [150, 150],
         "components": [{"class": "Image", "raycastTarget": false}]},
        {"name": "item", "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [100, 100]},
         "components": [{"class": "Image"}, {"class": "DragProbe"}]},
        {"name": "entry", "rect": {"anchor": [1, 0], "pivot": [1, 0], "size": [300, 60]},
         "components": [{"class": "Image"}, {"class": "TextEntry", "textComponent": "Canvas/entry/shown",
                        "onValueChanged": [{"target": "Canvas", "op": "Ping"}]}],
         "children": [{"name": "shown", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                       "components": [{"class": "Text"}]}]},
        {"name": "area", "rect": {"anchor": [0, 1], "pivot": [0, 1], "size": [100, 100]},
         "components": [{"class": "Image"}, {"class": "EventTrigger",
                        "onPointerDown": [{"target": "Canvas", "op": "Say", "args": ["down"]}],
                        "onPointerUp": [{"target": "Canvas", "op": "Say", "args": ["up"]}]}]},
        {"name": "corner", "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [100, 50]}, "position": [-10, -10],
         "components": [{"class": "PortraitLayout", "anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20], "scale": 0.5}]},
        {"name": "sheet", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0], "fit": [1280, 720]},
         "components": [{"class": "PortraitLayout", "placed": false, "fit": [720, 1280]}],
         "children": [{"name": "rows", "rect": {"size": [600, 100]},
                       "components": [{"class": "PortraitLayout", "anchor": [0.5, 0.5], "pivot": [0.5, 0.5], "columns": 2, "step": [100, 100]}],
                       "children": [{"name": "a", "position": [-200, 0], "rect": {"size": [100, 100]}},
                                    {"name": "b", "position": [0, 0], "rect": {"size": [100, 100]}},
                                    {"name": "c", "position": [200, 0], "rect": {"size": [100, 100]}}]}]},
        {"name": "panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0], "maxSize": [1600, 0], "fit": [1280, 720]},
         "children": [{"name": "cell", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [100, 100]}}]},
        {"name": "bar", "rect": {"anchor": [0.5, 0.5], "size": [400, 20]},
         "components": [{"class": "Image"}, {"class": "ScrollBar", "size": 0.25, "handle": "Canvas/bar/handle"}],
         "children": [{"name": "handle", "rect": {"anchorMin": [0, 0], "anchorMax": [0.25, 1], "size": [0, 0]}}]}
      ]}]})");
    ASSERT_TRUE(t.engine->LoadSceneNow("ui", nullptr));
    t.Frames(1);
    Trace().clear();
  }
  // Screen pixels (origin top left) of a canvas point (origin bottom left).
  glm::vec2 At(float x, float y) { return ToScreen(t.engine->screen(), {x, y}); }
  void Tap(glm::vec2 p) {
    Events(*t.engine).PointerDown(p);
    Events(*t.engine).PointerUp(p);
    t.Frames(1);
  }
  Object* O(const char* path) { return t.engine->Root("Canvas")->FindChild(path); }
  // What the controls made the canvas do, without its per-frame steps.
  std::vector<std::string> Calls() {
    std::vector<std::string> out;
    for (auto& s : Trace())
      if (s.rfind("update:", 0) != 0) out.push_back(s);
    return out;
  }

  TestAssets assets;
  TestEngine t{assets.root()};
};

TEST_F(Pointer, LayoutFollowsAnchorsPivotAndTheScreenScale) {
  UiBox box;
  ASSERT_TRUE(BoxOf(*t.engine, *O("over"), &box));
  EXPECT_EQ(box.min, glm::vec2(100, 100));
  EXPECT_EQ(box.max, glm::vec2(300, 300));
  ASSERT_TRUE(BoxOf(*t.engine, *O("item"), &box));
  EXPECT_EQ(box.max, glm::vec2(1280, 720));
  // A screen twice the reference size doubles pixels, not canvas units.
  t.engine->screen() = ScreenSize{2560, 1440};
  EXPECT_EQ(ToScreen(t.engine->screen(), {100, 100}), glm::vec2(200, 1440 - 200));
  EXPECT_EQ(ToCanvas(t.engine->screen(), {200, 1240}), glm::vec2(100, 100));
  ASSERT_TRUE(BoxOf(*t.engine, *O("item"), &box));
  EXPECT_EQ(box.max, glm::vec2(1280, 720));
  // A wider screen widens the canvas and keeps the height.
  t.engine->screen() = ScreenSize{1920, 720};
  ASSERT_TRUE(BoxOf(*t.engine, *O("item"), &box));
  EXPECT_EQ(box.max, glm::vec2(1920, 720));
  // A portrait screen keeps its shorter side at 720 units.
  t.engine->screen() = ScreenSize{720, 1280};
  ASSERT_TRUE(BoxOf(*t.engine, *O("item"), &box));
  EXPECT_EQ(box.max, glm::vec2(720, 1280));
  t.engine->screen() = ScreenSize{1080, 2400};
  EXPECT_EQ(ToScreen(t.engine->screen(), {720, 0}), glm::vec2(1080, 2400));
}

TEST_F(Pointer, APanelKeepsToItsMaximumAndShrinksItsContentToFit) {
  struct Case {
    ScreenSize screen;
    glm::vec2 min, max;  // the panel, in canvas units
    float cellSide;      // its 100-unit child, in canvas units
  } cases[] = {
      {{1280, 720}, {0, 0}, {1280, 720}, 100},
      {{3600, 720}, {1000, 0}, {2600, 720}, 100},     // held to 1600 wide, centred
      {{720, 1280}, {0, 0}, {720, 1280}, 56.25f},     // 1280 units of content in 720
      {{800, 600}, {0, 0}, {1280, 960}, 100},         // never grows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
    t.engine->screen() = c.screen;
    UiBox box;
    ASSERT_TRUE(BoxOf(*t.engine, *O("panel"), &box));
    EXPECT_EQ(box.min, c.min);
    EXPECT_EQ(box.max, c.max);
    ASSERT_TRUE(BoxOf(*t.engine, *O("panel/cell"), &box));
    EXPECT_EQ(box.min, c.min);
    EXPECT_FLOAT_EQ(box.size().x, c.cellSide);
  }
}

TEST_F(Pointer, APortraitScreenGivesAnElementItsPortraitPlace) {
  UiBox box;
  ASSERT_TRUE(BoxOf(*t.engine, *O("corner"), &box));
  EXPECT_EQ(box.max, glm::vec2(1270, 710));
  t.engine->screen() = ScreenSize{720, 1280};
  t.Frames(1);
  ASSERT_TRUE(BoxOf(*t.engine, *O("corner"), &box));
  EXPECT_EQ(box.min, glm::vec2(360 - 25, 20));
  EXPECT_EQ(box.max, glm::vec2(360 + 25, 20 + 25));
  t.engine->screen() = ScreenSize{1280, 720};  // turned back
  t.Frames(1);
  ASSERT_TRUE(BoxOf(*t.engine, *O("corner"), &box));
  EXPECT_EQ(box.min, glm::vec2(1170, 660));
  EXPECT_EQ(box.max, glm::vec2(1270, 710));
}

TEST_F(Pointer, APortraitScreenRefitsAPanelAndStacksItsCellsInColumns) {
  UiBox box;
  ASSERT_TRUE(BoxOf(*t.engine, *O("sheet/rows/c"), &box));
  EXPECT_EQ(box.min, glm::vec2(790, 310));
  t.engine->screen() = ScreenSize{720, 1280};
  t.Frames(1);
  // Laid out for 720x1280 units, the panel keeps full size: a cell is 100 pixels.
  ASSERT_TRUE(BoxOf(*t.engine, *O("sheet/rows/a"), &box));
  EXPECT_EQ(box.min, glm::vec2(360 - 100, 640));
  EXPECT_EQ(box.max, glm::vec2(360, 740));
  ASSERT_TRUE(BoxOf(*t.engine, *O("sheet/rows/b"), &box));
  EXPECT_EQ(box.min, glm::vec2(360, 640));
  ASSERT_TRUE(BoxOf(*t.engine, *O("sheet/rows/c"), &box));  // alone in the second row, centred
  EXPECT_EQ(box.min, glm::vec2(360 - 50, 540));
  t.engine->screen() = ScreenSize{1280, 720};  // turned back
  t.Frames(1);
  ASSERT_TRUE(BoxOf(*t.engine, *O("sheet/rows/c"), &box));
  EXPECT_EQ(box.min, glm::vec2(790, 310));
}

// A panel that only refits on portrait screens keeps the place code gives it
// (the bag slid into view), on either kind of screen.
TEST_F(Pointer, AnElementThatPortraitOnlyRefitsKeepsThePlaceCodeGivesIt) {
  for (ScreenSize screen : {ScreenSize{1280, 720}, ScreenSize{720, 1280}}) {
    SCOPED_TRACE(screen.width);
    t.engine->screen() = screen;
    O("sheet")->localPosition = {3000, 0, 0};  // parked out of view
    t.Frames(1);
    EXPECT_EQ(O("sheet")->localPosition.x, 3000);
    O("sheet")->localPosition = {0, 0, 0};  // slid into view
    t.Frames(2);
    EXPECT_EQ(O("sheet")->localPosition.x, 0);
  }
}

TEST_F(Pointer, AnElementIsPlacedWithItsPivotOnAScreenPoint) {
  t.engine->screen() = ScreenSize{2560, 1440};  // screen pixels are half canvas units here
  for (const char* path : {"over", "item", "over/label"}) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(PlaceAtScreen(*t.engine, *O(path), {640, 360}));
    UiBox box;
    ASSERT_TRUE(BoxOf(*t.engine, *O(path), &box));
    const RectData& r = *O(path)->rect;
    EXPECT_EQ(box.min + (box.max - box.min) * r.pivot, ToCanvas(t.engine->screen(), {640, 360}));
  }
  Object& loose = t.engine->CreateObject("loose");
  EXPECT_FALSE(PlaceAtScreen(*t.engine, loose, {1, 1}));
}

TEST_F(Pointer, TheTopmostElementTakesTheClick) {
  Tap(At(150, 150));  // on the label of "over", under the see-through glass
  Tap(At(50, 50));    // only "under" is here
  Tap(At(1000, 400)); // nothing here
  EXPECT_EQ(Calls(), (std::vector<std::string>{"say:canvas:over", "say:canvas:under"}));
  EXPECT_EQ(Events(*t.engine).Raycast(At(150, 150)), O("over"));
  EXPECT_EQ(Events(*t.engine).Raycast(At(160, 160)), O("over"));
}

TEST_F(Pointer, HiddenOrDisabledControlsTakeNothing) {
  O("over")->SetActive(false);
  Tap(At(150, 150));
  O("under")->Get<Button>()->interactable = false;
  Tap(At(150, 150));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"say:canvas:under"}));
}

TEST_F(Pointer, AReleaseAwayFromThePressedButtonIsNoClick) {
  Events(*t.engine).PointerDown(At(150, 150));
  Events(*t.engine).PointerUp(At(50, 50));
  t.Frames(1);
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(O("over")->Get<Button>()->pressed);
}

TEST_F(Pointer, DragGoesToItsHandlerAndEndsOverTheObjectUnderThePointer) {
  auto* probe = O("item")->Get<DragProbe>();
  auto& ev = Events(*t.engine);
  ev.PointerDown(At(1230, 670));
  ev.PointerMove(At(1231, 670));  // below the threshold: no drag yet
  ev.PointerMove(At(600, 300));
  ev.PointerMove(At(200, 200));
  ev.PointerUp(At(200, 200));
  t.Frames(1);
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"down", "begin", "drag", "drag", "end"}));
  EXPECT_EQ(probe->droppedOn, "over");
  EXPECT_EQ(ev.underPointer(), O("over"));
}

// Two fingers at once: a drag held by one while the other taps a button;
// each gets its own press, drag and click. The input's pointer follows the
// finger that went down on no control (it would swing the camera), and goes
// back to the one still held when that lifts.
TEST_F(Pointer, FingersHeldAtOnceEachPressDragAndClickTheirOwn) {
  auto* probe = O("item")->Get<DragProbe>();
  auto& ev = Events(*t.engine);
  Input& in = t.engine->input();
  ev.PointerDown(At(1230, 670), 1);
  ev.PointerMove(At(1100, 600), 1);
  ev.PointerDown(At(150, 150), 2);  // on "over", while the drag goes on
  ev.PointerMove(At(1000, 500), 1);
  ev.PointerUp(At(150, 150), 2);
  t.Frames(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"say:canvas:over"}));
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"down", "begin", "drag", "drag"}));
  EXPECT_TRUE(in.pointerHeld);
  EXPECT_EQ(in.pointer, At(1000, 500));  // both on controls: the earliest held leads

  ev.PointerDown(At(800, 400), 3);  // on nothing: it takes the view
  ev.PointerMove(At(820, 400), 3);
  ev.PointerMove(At(900, 450), 1);
  t.Frames(1);
  EXPECT_EQ(in.pointer, At(820, 400));
  EXPECT_EQ(ev.underPointer(), nullptr);
  ev.PointerUp(At(820, 400), 3);
  ev.PointerMove(At(950, 450), 1);
  ev.PointerUp(At(950, 450), 1);
  t.Frames(1);
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "drag", "end"}));
  EXPECT_EQ(in.pointer, At(950, 450));
  EXPECT_FALSE(in.pointerHeld);
  EXPECT_FALSE(O("over")->Get<Button>()->pressed);
}

TEST_F(Pointer, PressingAnEntrySelectsItAndItsChangesFireTheEvent) {
  Tap(At(1100, 30));
  ASSERT_EQ(Events(*t.engine).selected(), O("entry"));
  auto* entry = O("entry")->Get<TextEntry>();
  entry->SetText("玩家");
  entry->SetText("玩家");  // no change, no event
  EXPECT_EQ(O("entry/shown")->Get<Text>()->text, "玩家");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ping:canvas"}));
  entry->characterLimit = 3;
  entry->SetText("一二三四五");
  EXPECT_EQ(entry->text(), "一二三");
  Tap(At(1000, 400));  // pressing elsewhere drops the selection
  EXPECT_EQ(Events(*t.engine).selected(), nullptr);
}

TEST_F(Pointer, ScrollBarFollowsThePointerAndMovesItsHandle) {
  auto* bar = O("bar")->Get<ScrollBar>();
  Tap(At(640 + 100, 360));  // three quarters along
  EXPECT_NEAR(bar->value, 0.75f, 1e-4);
  EXPECT_NEAR(O("bar/handle")->rect->anchorMin.x, 0.75f * 0.75f, 1e-4);
  Tap(At(0, 360));  // off the bar: nothing changes
  EXPECT_NEAR(bar->value, 0.75f, 1e-4);
}

}  // namespace
}  // namespace eng::testutil

namespace eng::testutil {
namespace {

TEST_F(Pointer, AnEventTriggerPassesPressAndReleaseOn) {
  Events(*t.engine).PointerDown(At(50, 680));
  t.Frames(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"say:canvas:down"}));
  Events(*t.engine).PointerMove(At(600, 300));  // released far away: still its release
  Events(*t.engine).PointerUp(At(600, 300));
  t.Frames(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"say:canvas:down", "say:canvas:up"}));
}

TEST_F(Pointer, MovementAndTheWheelReadAsNamedAxes) {
  Input& in = t.engine->input();
  auto& ev = Events(*t.engine);
  ev.PointerMove({100, 100});
  t.Frames(1);
  ev.PointerDown({500, 300});  // a press elsewhere (a finger touching down) is no movement
  ev.PointerMove({530, 280});
  ev.PointerMove({540, 290});
  in.scroll = 3;
  ev.Process();
  EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 4);   // 40 pixels right
  EXPECT_FLOAT_EQ(in.GetAxis("Mouse Y"), 1);   // 10 pixels up
  EXPECT_FLOAT_EQ(in.GetAxis("Mouse ScrollWheel"), 0.3f);
  EXPECT_EQ(in.GetAxis("Horizontal"), 0);
  t.Frames(1);  // the frame ends: no movement left
  EXPECT_EQ(in.GetAxis("Mouse X"), 0);
  EXPECT_EQ(in.GetAxis("Mouse ScrollWheel"), 0);
  ev.PointerUp({540, 290});
  t.Frames(1);
}

}  // namespace
}  // namespace eng::testutil
