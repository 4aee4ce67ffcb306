#pragma once

namespace eng {

// What the window (or the phone) says about the app being seen.
enum class WindowEvent { Minimized, Restored, Hidden, Shown, FocusLost, FocusGained };

// Whether the game should stand still: while the window is minimised or
// hidden, and, when the player asks for it, while it has lost the focus.
// A fresh window is shown and focused.
class AppLifecycle {
 public:
  // True when the event changed whether the game stands still.
  bool Handle(WindowEvent event);
  // Losing the focus pauses too (false by default); true when that changed
  // whether the game stands still.
  bool SetPauseOnFocusLoss(bool on);
  bool suspended() const { return minimized_ || hidden_ || (pauseOnFocusLoss_ && !focused_); }

 private:
  bool minimized_ = false, hidden_ = false, focused_ = true, pauseOnFocusLoss_ = false;
};

}  // namespace eng
