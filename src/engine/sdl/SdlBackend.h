#pragma once
#include <SDL.h>

#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Backend.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/SubBufferCopy.h"

namespace eng {

class TextEntry;

// The desktop window: a resizable SDL window with a GL 3.3 context (or the
// desktop's full screen), mouse, touch, keyboard and text input fed into the
// engine exactly as the driver feeds them. Registered as the "sdl" front end.
class SdlBackend : public Backend {
 public:
  static std::unique_ptr<Backend> Create(const BackendOptions& options, std::string* error);
  ~SdlBackend() override;

  bool Pump(Engine& engine) override;
  void Render(Engine& engine) override;
  bool Screenshot(Engine& engine, const std::string& pngPath, std::string* error) override;
  void SetFullscreen(bool on) override;
  std::string Stats() const override { return renderer_->Stats(); }

 private:
  SdlBackend() = default;
  void SetIcon(const std::string& pngPath);
  void Handle(Engine& engine, const SDL_Event& e);
  void Key(Engine& engine, const SDL_KeyboardEvent& k);
  void FollowTextEntry(Engine& engine);
  // A pointer press: the host's overlay takes it while it shows, else the
  // user interface does.
  void Press(Engine& engine, glm::vec2 at, int pointer = 0);
  glm::vec2 Pixels(float windowX, float windowY) const;  // window points to drawable pixels
  TextEntry* Entry(Engine& engine) const;                 // the selected text entry taking input

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<FrameRenderer> renderer_;
  std::unique_ptr<SubBufferCopy> copy_;  // null: frames are shown by swapping
  UiInputState input_;
  bool textInput_ = false;
  bool closed_ = false;
  bool redraw_ = true;  // the next frame is drawn even if its picture did not change
  std::map<SDL_FingerID, int> fingers_;  // the fingers held, as pointers
};

}  // namespace eng
