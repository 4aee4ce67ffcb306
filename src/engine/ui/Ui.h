#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/device/Device.h"

namespace eng {

class Engine;
class Object;

// Layout of the user interface. Canvas units come from a 1280x720 reference
// screen (720x1280 on a portrait one) scaled to fit the window; they have
// their origin at the bottom left with y up. Screen pixels have their origin
// at the top left with y down.
inline constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;
float CanvasScale(const ScreenSize& screen);
// A length in screen pixels as canvas units.
float ToCanvasLength(const ScreenSize& screen, float pixels);

// An element's rectangle in canvas units (already scaled), with the scale
// that its own children inherit.
struct UiBox {
  glm::vec2 min{0}, max{0};
  glm::vec2 scale{1};
  glm::vec2 size() const { return max - min; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

UiBox CanvasBox(const ScreenSize& screen);
UiBox ChildBox(const UiBox& parent, const Object& child);
// Every shown object under the shown canvases, in drawing order (back to
// front), with its box.
void WalkUi(Engine& engine, const std::function<void(Object&, const UiBox&)>& visit);
// The box of an object below a canvas; false when it is not under one.
bool BoxOf(Engine& engine, const Object& o, UiBox* box);
// Moves an element (its pivot; a plain object its corner) to a screen point
// by its local position; false when its parent is not under a canvas.
bool PlaceAtScreen(Engine& engine, Object& o, glm::vec2 screenPoint);
// Canvas units to screen pixels and back.
glm::vec2 ToScreen(const ScreenSize& screen, glm::vec2 canvasPoint);
glm::vec2 ToCanvas(const ScreenSize& screen, glm::vec2 screenPoint);

}  // namespace eng
