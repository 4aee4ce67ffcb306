// The window's events reach the engine the way the driver's do: mouse and
// touch as the pointer, keys by name, the wheel, and typed text into the
// selected text entry. Without a display the window is SDL's invisible
// one; skipped where not even that can have GL.
#include <gtest/gtest.h>

#include <SDL.h>

#include "../engine/Probe.h"
#include "engine/core/Backend.h"
#include "engine/device/HostOverlay.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextEntry.h"
#include "../support/TestEngine.h"

namespace eng::testutil {
namespace {

class SdlInput : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = CreateBackend("sdl", BackendOptions{1280, 720, false, "", CURBSIDE_ASSETS}, &error);
    if (!window) GTEST_SKIP() << "no window here: " << error;
    Trace().clear();
    assets.Scene("s", R"({"objects": [
      {"name": "target", "components": [{"class": "Probe", "id": "t"}]},
      {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "components": [{"class": "Canvas"}],
       "children": [
         {"name": "button", "rect": {"anchor": [0, 1], "pivot": [0, 1], "size": [200, 100]},
          "components": [{"class": "Image"}, {"class": "Button", "onClick": [{"target": "target", "op": "Ping"}]}]},
         {"name": "entry", "rect": {"anchor": [1, 0], "pivot": [1, 0], "size": [300, 60]},
          "components": [{"class": "Image"}, {"class": "TextEntry", "textComponent": "Canvas/entry/label", "characterLimit": 4}],
          "children": [{"name": "label", "components": [{"class": "Text"}]}]}]}]})");
    ASSERT_TRUE(e().LoadSceneNow("s", nullptr));
    Frame();
  }
  Engine& e() { return *t.engine; }
  // A frame as the program runs it: window events first.
  void Frame() {
    ASSERT_TRUE(window->Pump(e()));
    t.Frames(1);
  }
  // The top-left corner of the screen is the button's; window points are
  // the drawable's pixels here, which the engine's screen follows.
  glm::vec2 Scale() const {
    return {float(t.engine->screen().width) / 1280, float(t.engine->screen().height) / 720};
  }
  void Push(SDL_Event ev) { SDL_PushEvent(&ev); }
  // Finger `id` touching down or lifting at x, y relative to the window.
  void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event f{};
    f.type = type;
    f.tfinger.fingerId = id;
    f.tfinger.x = x;
    f.tfinger.y = y;
    Push(f);
  }
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.x = x;
    ev.button.y = y;
    Push(ev);
  }
  void Key(Uint32 type, SDL_Keycode k) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.keysym.sym = k;
    Push(ev);
  }
  TestAssets assets;
  TestEngine t{assets.root()};
  std::unique_ptr<Backend> window;
};

TEST_F(SdlInput, MouseAndTouchClickTheButtonUnderThem) {
  glm::vec2 s = Scale();
  Mouse(SDL_MOUSEBUTTONDOWN, int(50 * s.x), int(50 * s.y));
  Mouse(SDL_MOUSEBUTTONUP, int(50 * s.x), int(50 * s.y));
  Frame();
  EXPECT_EQ(e().Find("target")->Get<Probe>()->pings, 1);
  // A finger, at coordinates relative to the window.
  PushFinger(SDL_FINGERDOWN, 3, 0.05f, 0.05f);
  PushFinger(SDL_FINGERUP, 3, 0.05f, 0.05f);
  // What SDL makes of the same touch as a mouse: not a second click.
  SDL_Event m{};
  m.type = SDL_MOUSEBUTTONDOWN;
  m.button.which = SDL_TOUCH_MOUSEID;
  m.button.button = SDL_BUTTON_LEFT;
  Push(m);
  m.type = SDL_MOUSEBUTTONUP;
  Push(m);
  Frame();
  EXPECT_EQ(e().Find("target")->Get<Probe>()->pings, 2);
  // A tap while another finger is held elsewhere (a thumb on the stick).
  PushFinger(SDL_FINGERDOWN, 7, 0.6f, 0.5f);
  PushFinger(SDL_FINGERDOWN, 3, 0.05f, 0.05f);
  PushFinger(SDL_FINGERUP, 3, 0.05f, 0.05f);
  Frame();
  EXPECT_EQ(e().Find("target")->Get<Probe>()->pings, 3);
  PushFinger(SDL_FINGERUP, 7, 0.6f, 0.5f);
  Frame();
  EXPECT_EQ(e().Find("target")->Get<Probe>()->pings, 3);
  // A press off the button clicks nothing.
  Mouse(SDL_MOUSEBUTTONDOWN, int(600 * s.x), int(300 * s.y));
  Mouse(SDL_MOUSEBUTTONUP, int(600 * s.x), int(300 * s.y));
  Frame();
  EXPECT_EQ(e().Find("target")->Get<Probe>()->pings, 3);
}

// While the host's overlay shows, presses (mouse or finger) go to it in
// canvas units and the button under them hears nothing; once it is gone
// they are the game's again.
TEST_F(SdlInput, AShowingHostOverlayTakesThePresses) {
  struct Overlay : HostOverlay {
    bool Showing() const override { return showing; }
    std::vector<Shape> Shapes(const ScreenSize&) const override { return {}; }
    void Press(const ScreenSize&, glm::vec2 canvasPoint) override { presses.push_back(canvasPoint); }
    bool showing = true;
    std::vector<glm::vec2> presses;
  } overlay;
  e().SetOverlay(&overlay);
  glm::vec2 s = Scale();
  Mouse(SDL_MOUSEBUTTONDOWN, int(50 * s.x), int(50 * s.y));
  Mouse(SDL_MOUSEBUTTONUP, int(50 * s.x), int(50 * s.y));
  PushFinger(SDL_FINGERDOWN, 0, 0.05f, 0.05f);
  PushFinger(SDL_FINGERUP, 0, 0.05f, 0.05f);
  Frame();
  EXPECT_EQ(e().Find("target")->Get<Probe>()->pings, 0);
  ASSERT_EQ(overlay.presses.size(), 2u);
  EXPECT_NEAR(overlay.presses[0].x, 50, 1);
  EXPECT_NEAR(overlay.presses[0].y, 670, 1);  // canvas units: y up
  overlay.showing = false;
  Mouse(SDL_MOUSEBUTTONDOWN, int(50 * s.x), int(50 * s.y));
  Mouse(SDL_MOUSEBUTTONUP, int(50 * s.x), int(50 * s.y));
  Frame();
  EXPECT_EQ(e().Find("target")->Get<Probe>()->pings, 1);
  EXPECT_EQ(overlay.presses.size(), 2u);
  e().SetOverlay(nullptr);
}

TEST_F(SdlInput, MinimisingOrBackgroundingTellsTheGame) {
  SDL_Event w{};
  w.type = SDL_WINDOWEVENT;
  w.window.event = SDL_WINDOWEVENT_MINIMIZED;
  Push(w);
  w.window.event = SDL_WINDOWEVENT_RESTORED;
  Push(w);
  SDL_Event app{};
  app.type = SDL_APP_WILLENTERBACKGROUND;
  Push(app);
  Trace().clear();
  ASSERT_TRUE(window->Pump(e()));
  EXPECT_EQ(Trace(), (std::vector<std::string>{"pause:t:1", "pause:t:0", "pause:t:1"}));
}

TEST_F(SdlInput, KeysByNameAndTheWheel) {
  Key(SDL_KEYDOWN, SDLK_SPACE);
  Key(SDL_KEYDOWN, SDLK_a);
  Key(SDL_KEYDOWN, SDLK_7);
  SDL_Event w{};
  w.type = SDL_MOUSEWHEEL;
  w.wheel.preciseY = 2;
  Push(w);
  ASSERT_TRUE(window->Pump(e()));
  EXPECT_TRUE(e().input().GetKeyDown("space"));
  EXPECT_TRUE(e().input().GetKey("a"));
  EXPECT_TRUE(e().input().GetKey("7"));
  EXPECT_EQ(e().input().scroll, 2);
  t.Frames(1);
  Key(SDL_KEYUP, SDLK_a);
  ASSERT_TRUE(window->Pump(e()));
  EXPECT_FALSE(e().input().GetKey("a"));
  EXPECT_TRUE(e().input().GetKeyUp("a"));
  EXPECT_TRUE(e().input().GetKey("space"));
}

TEST_F(SdlInput, TypedTextGoesToTheSelectedEntryOnly) {
  auto* entry = e().Find("Canvas/entry")->Get<TextEntry>();
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "x");
  Push(text);  // nothing selected: goes nowhere
  Frame();
  EXPECT_EQ(entry->text(), "");
  Events(e()).SetSelected(&entry->object());
  std::strcpy(text.text.text, "玩家");
  Push(text);
  std::strcpy(text.text.text, "12");
  Push(text);
  Frame();
  EXPECT_EQ(entry->text(), "玩家12");
  std::strcpy(text.text.text, "345");
  Push(text);  // over the limit of 4 characters: cut, as SetText does
  Key(SDL_KEYDOWN, SDLK_BACKSPACE);
  Frame();
  EXPECT_EQ(entry->text(), "玩家1");  // a whole character went, not a byte
  entry->interactable = false;
  Push(text);
  Frame();
  EXPECT_EQ(entry->text(), "玩家1");
}

}  // namespace
}  // namespace eng::testutil
