#pragma once
#include <functional>
#include <memory>
#include <string>

namespace eng {

class Engine;
struct ScreenSize;

// What the frame loop needs of a front end: a window with input and
// drawing. The headless run has none; the desktop front end registers itself
// under "sdl" (a window) and "offscreen" (drawing without a window, for
// screenshots of headless runs).
class Backend {
 public:
  virtual ~Backend() = default;
  // Feeds window and input events into the engine; false once the window is closed.
  virtual bool Pump(Engine& engine) = 0;
  virtual void Render(Engine& engine) = 0;
  // Writes a PNG of the current frame.
  virtual bool Screenshot(Engine& engine, const std::string& pngPath, std::string* error) = 0;
  // Full screen on the desktop (a window that cannot, ignores it).
  virtual void SetFullscreen(bool /*on*/) {}
  // One line: the last frame's time, draw calls and texture uploads.
  virtual std::string Stats() const = 0;
};

struct BackendOptions {
  int width = 1280, height = 720;
  bool vsync = true;
  std::string icon{};  // the window's icon, a PNG file ("" or unreadable: the system's)
  std::string assetsRoot{};  // the game's assets folder, where the interface font lives
  std::string firstScene{};  // the scene shown first: its pictures are read while the front end starts
};

using BackendFactory = std::function<std::unique_ptr<Backend>(const BackendOptions&, std::string* error)>;

// Front ends register a factory at static-initialisation time.
void RegisterBackend(const std::string& name, BackendFactory factory);
// Null with `error` set when no such front end is built in or it fails to start.
std::unique_ptr<Backend> CreateBackend(const std::string& name, const BackendOptions& options, std::string* error);

}  // namespace eng
