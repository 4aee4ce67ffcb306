#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/device/Device.h"

namespace eng {

// A screen that the host shows over the game (an ad service's video, say).
// While it shows, the front end draws it over everything and every press
// belongs to it, not to the game. Positions are in canvas units (Ui.h: the
// 1280x720 reference scaled to fit, origin bottom left, y up).
class HostOverlay {
 public:
  // A filled rectangle, or with a text: that text centred in the box.
  struct Shape {
    glm::vec2 min{0}, max{0};
    glm::vec4 color{1};
    std::string text;     // UTF-8; empty for a filled rectangle
    float textSize = 0;   // in canvas units
  };

  virtual ~HostOverlay() = default;
  virtual bool Showing() const = 0;
  // What to draw on a screen of this size, back to front.
  virtual std::vector<Shape> Shapes(const ScreenSize& screen) const = 0;
  // A pointer press at a canvas point while it shows.
  virtual void Press(const ScreenSize& screen, glm::vec2 canvasPoint) = 0;
};

}  // namespace eng
