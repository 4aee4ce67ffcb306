#include "engine/sdl/SdlBackend.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/device/HostOverlay.h"
#include "engine/sdl/Gl.h"
#include "engine/sdl/GlDriverWarmUp.h"
#include "engine/sdl/PageKeyboard.h"
#include "engine/sdl/SpriteLoader.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/Ui.h"

namespace eng {

namespace {

// Keys by the names the driver and Input use: "space", "escape", "a".."z",
// "0".."9", "f11"; other keys by SDL's name in lower case ("return", "up").
std::string KeyName(SDL_Keycode k) {
  if (k == SDLK_SPACE) return "space";
  if (k == SDLK_ESCAPE) return "escape";
  if (k == SDLK_LSHIFT || k == SDLK_RSHIFT) return "shift";
  if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) return std::string(1, char(k));
  std::string name = SDL_GetKeyName(k);
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// The mouse buttons besides the pointer's, as keys; null for the others.
const char* OtherButton(const SDL_MouseButtonEvent& b) {
  if (b.which == SDL_TOUCH_MOUSEID) return nullptr;
  if (b.button == SDL_BUTTON_RIGHT) return "mouseright";
  if (b.button == SDL_BUTTON_MIDDLE) return "mousemiddle";
  return nullptr;
}

// The window events that say whether the game is seen; a maximised window
// is no longer minimised either.
std::optional<WindowEvent> Lifecycle(Uint8 event) {
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent::Minimized;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return WindowEvent::Restored;
    case SDL_WINDOWEVENT_HIDDEN: return WindowEvent::Hidden;
    case SDL_WINDOWEVENT_SHOWN: return WindowEvent::Shown;
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent::FocusLost;
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent::FocusGained;
    default: return std::nullopt;
  }
}

const bool kRegistered = [] {
  RegisterBackend("sdl", &SdlBackend::Create);
  return true;
}();

}  // namespace

std::unique_ptr<Backend> SdlBackend::Create(const BackendOptions& options, std::string* error) {
  // Read while SDL, the window, GL and the renderer start.
  auto firstPictures = std::make_unique<PicturePrefetch>(options.assetsRoot, options.firstScene);
  GlDriverWarmUp glDriver;  // loaded meanwhile
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = std::string("sdl front end: no display: ") + SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drawing into nothing; a window
  // nobody sees is only wanted when asked for by name (SDL_VIDEODRIVER).
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    *error = "sdl front end: no display (run with --headless, or set DISPLAY)";
    return nullptr;
  }
  std::unique_ptr<SdlBackend> b(new SdlBackend);
#if defined(CURBSIDE_GL_ES)
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  glDriver.Wait();
  b->window_ = SDL_CreateWindow("Curbside 街头求生", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (b->window_) b->SetIcon(options.icon);
  if (b->window_) b->context_ = SDL_GL_CreateContext(b->window_);
  if (!b->context_) {
    *error = std::string("sdl front end: no OpenGL 3.3 window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);  // not every driver can; then frames simply are not synced
  b->renderer_ = FrameRenderer::Create(options.assetsRoot, std::move(firstPictures), error);
  if (!b->renderer_) return nullptr;
  b->copy_ = SubBufferCopy::For(b->window_);
  b->renderer_->TargetKeepsPixels(b->copy_ != nullptr);
  SDL_StopTextInput();  // on only while a text entry is selected
  return b;
}

SdlBackend::~SdlBackend() {
  if (context_) {
    SDL_GL_MakeCurrent(window_, context_);
    renderer_.reset();
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::SetIcon(const std::string& pngPath) {
  SpriteImage icon;
  std::string why;
  if (pngPath.empty() || !SpriteLoader::Load(pngPath, &icon, &why)) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);  // SDL keeps a copy
  SDL_FreeSurface(surface);
}

glm::vec2 SdlBackend::Pixels(float x, float y) const {
  int ww, wh, dw, dh;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  return {ww > 0 ? x * dw / ww : x, wh > 0 ? y * dh / wh : y};
}

TextEntry* SdlBackend::Entry(Engine& engine) const {
  Object* sel = Events(engine).selected();
  auto* entry = sel ? sel->Get<TextEntry>() : nullptr;
  return entry && entry->interactable ? entry : nullptr;
}

bool SdlBackend::Pump(Engine& engine) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(engine, e);
  int w, h;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  if (w > 0 && h > 0) engine.screen() = {w, h};
  FollowTextEntry(engine);
  return !closed_;
}

void SdlBackend::Press(Engine& engine, glm::vec2 at, int pointer) {
  if (HostOverlay* overlay = engine.overlay(); overlay && overlay->Showing())
    overlay->Press(engine.screen(), ToCanvas(engine.screen(), at));
  else
    Events(engine).PointerDown(at, pointer);
}

void SdlBackend::Handle(Engine& engine, const SDL_Event& e) {
  EventSystem& events = Events(engine);
  switch (e.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: Key(engine, e.key); break;
    // Mouse and touch are the same pointer; touches also arrive as mouse
    // events, which are skipped so that a tap counts once.
    case SDL_MOUSEBUTTONDOWN:
      if (const char* name = OtherButton(e.button)) engine.input().KeyDown(name);
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        glm::vec2 at = Pixels(float(e.button.x), float(e.button.y));
        Press(engine, at);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (const char* name = OtherButton(e.button)) engine.input().KeyUp(name);
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        events.PointerUp(Pixels(float(e.button.x), float(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) events.PointerMove(Pixels(float(e.motion.x), float(e.motion.y)));
      break;
    case SDL_MOUSEWHEEL: engine.input().scroll += e.wheel.preciseY; break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Each finger held is a pointer of its own (1, 2, ...; the mouse is 0).
      auto held = fingers_.find(e.tfinger.fingerId);
      if (held == fingers_.end() && e.type != SDL_FINGERDOWN) break;
      glm::vec2 at(e.tfinger.x * engine.screen().width, e.tfinger.y * engine.screen().height);
      if (e.type == SDL_FINGERDOWN) {
        int pointer = 1;
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == pointer; })) ++pointer;
        fingers_[e.tfinger.fingerId] = pointer;
        Press(engine, at, pointer);
      } else if (e.type == SDL_FINGERMOTION) {
        events.PointerMove(at, held->second);
      } else {
        events.PointerUp(at, held->second);
        fingers_.erase(held);
      }
      break;
    }
    case SDL_TEXTINPUT:
      input_.composition.clear();
      if (TextEntry* entry = Entry(engine)) entry->SetText(entry->text() + e.text.text);
      break;
    case SDL_TEXTEDITING: input_.composition = e.edit.text; break;
    // Going to the background (minimised or hidden here, paused on a phone)
    // saves the game and stops it until it comes back.
    case SDL_APP_WILLENTERBACKGROUND: engine.HandleWindowEvent(WindowEvent::Hidden); break;
    case SDL_APP_DIDENTERFOREGROUND: engine.HandleWindowEvent(WindowEvent::Shown); break;
    case SDL_WINDOWEVENT:
      if (auto event = Lifecycle(e.window.event)) engine.HandleWindowEvent(*event);
      // The system may have lost what the window showed: draw it again.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        redraw_ = true;
      break;
    default: break;
  }
}

void SdlBackend::Key(Engine& engine, const SDL_KeyboardEvent& k) {
  // Backspace edits the selected entry, and keeps deleting while held.
  if (k.type == SDL_KEYDOWN && k.keysym.sym == SDLK_BACKSPACE)
    if (TextEntry* entry = Entry(engine); entry && input_.composition.empty() && !entry->text().empty())
      entry->SetText(Utf8Prefix(entry->text(), Utf8Length(entry->text()) - 1));
  if (k.repeat) return;
  std::string name = KeyName(k.keysym.sym);
  if (k.type == SDL_KEYUP) {
    engine.input().KeyUp(name);
    return;
  }
  engine.input().KeyDown(name);
}

void SdlBackend::SetFullscreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

// System text input (and its input method window) runs only while a text
// entry is selected, placed under that entry.
void SdlBackend::FollowTextEntry(Engine& engine) {
  TextEntry* entry = Entry(engine);
  if (!entry) {
    if (textInput_) {
      SDL_StopTextInput();
      StopPageKeyboard();
    }
    textInput_ = false;
    input_.composition.clear();
    return;
  }
  if (textInput_) return;
  UiBox box;
  SDL_Rect r{};
  if (BoxOf(engine, entry->object(), &box)) {
    int ww, wh;
    SDL_GetWindowSize(window_, &ww, &wh);
    float sx = engine.screen().width > 0 ? float(ww) / engine.screen().width : 1;
    float sy = engine.screen().height > 0 ? float(wh) / engine.screen().height : 1;
    glm::vec2 lo = ToScreen(engine.screen(), box.min), hi = ToScreen(engine.screen(), box.max);
    r = {int(lo.x * sx), int(hi.y * sy), int((hi.x - lo.x) * sx), int((lo.y - hi.y) * sy)};
    SDL_SetTextInputRect(&r);
  }
  SDL_StartTextInput();
  StartPageKeyboard(r);
  textInput_ = true;
}

// A frame whose picture is the one on screen (a still menu, a pause panel
// over a still street) is neither drawn nor swapped. Where the back buffer
// can be shown by copying, it is never swapped: only what a frame drew
// again is copied to the screen (all of it after a screenshot or when the
// window was uncovered).
void SdlBackend::Render(Engine& engine) {
  SDL_GL_MakeCurrent(window_, context_);
  bool drawn = renderer_->Render(engine, input_, redraw_);
  const PixelRect whole{0, 0, engine.screen().width, engine.screen().height};
  if (drawn && !copy_) SDL_GL_SwapWindow(window_);
  else if (drawn) copy_->Show(redraw_ ? std::vector<PixelRect>{whole} : renderer_->drawnRects());
  redraw_ = false;
}

bool SdlBackend::Screenshot(Engine& engine, const std::string& pngPath, std::string* error) {
  // Drawn again without showing it, and read back before the swap.
  SDL_GL_MakeCurrent(window_, context_);
  renderer_->Render(engine, input_);
  redraw_ = true;  // what was drawn here was not shown
  const ScreenSize& s = engine.screen();
  return WritePng(pngPath, s.width, s.height, renderer_->ReadPixels(s.width, s.height), error);
}

}  // namespace eng
