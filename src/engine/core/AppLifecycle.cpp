/*
 * Keeps one flag per cause of suspension and reports only changes of the combined result.
 */
#include "engine/core/AppLifecycle.h"

namespace eng {

bool AppLifecycle::Handle(WindowEvent event) {
  bool was = suspended();
  switch (event) {
    case WindowEvent::Minimized: minimized_ = true; break;
    case WindowEvent::Restored: minimized_ = false; break;
    case WindowEvent::Hidden: hidden_ = true; break;
    case WindowEvent::Shown: hidden_ = false; break;
    case WindowEvent::FocusLost: focused_ = false; break;
    case WindowEvent::FocusGained: focused_ = true; break;
  }
  // Hiding a window that is already minimised returns false, and restoring it then leaves the game
  // suspended until it is shown.
  return suspended() != was;
}

bool AppLifecycle::SetPauseOnFocusLoss(bool on) {
  bool was = suspended();
  pauseOnFocusLoss_ = on;
  return suspended() != was;
}

}  // namespace eng
