/*
 * Lays out the user interface by turning anchors, pivots and scales into rectangles in canvas
 * units. CanvasBox gives a canvas the whole screen, and ChildBox derives each further box from its
 * parent's, so boxes are worked out from the root down. WalkUi and BoxOf both go through ChildBox
 * and therefore agree on where an element is. PlaceAtScreen solves the same formula backwards for
 * the local position. Nothing is cached: each call reads the current screen size and objects.
 */
#include "engine/ui/Ui.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace eng {

float CanvasScale(const ScreenSize& screen) {
  // A portrait screen turns the reference round: its shorter side is still
  // kReferenceHeight units, so nothing shrinks and no band stays empty.
  bool portrait = screen.height > screen.width;
  float w = portrait ? kReferenceHeight : kReferenceWidth, h = portrait ? kReferenceWidth : kReferenceHeight;
  // The smaller ratio makes the reference fit both ways: 2560x1080 gives min(2, 1.5) = 1.5, a
  // canvas about 1707 units wide and 720 high. The floor of 0.01 keeps callers from dividing by
  // zero when the window has no size.
  return std::max(0.01f, std::min(screen.width / w, screen.height / h));
}

float ToCanvasLength(const ScreenSize& screen, float pixels) { return pixels / CanvasScale(screen); }

UiBox CanvasBox(const ScreenSize& screen) {
  float s = CanvasScale(screen);
  return UiBox{{0, 0}, {screen.width / s, screen.height / s}, {1, 1}};
}

UiBox ChildBox(const UiBox& parent, const Object& child) {
  glm::vec2 offset(child.localPosition.x, child.localPosition.y);
  glm::vec2 s(child.localScale.x, child.localScale.y);
  // Anchors and offsets are in the parent's own units, so its scale is divided out here and
  // multiplied back in at the return.
  glm::vec2 parentSize = parent.size() / parent.scale;
  glm::vec2 local0, local1, size, inner = s;
  if (child.rect) {
    const RectData& r = *child.rect;
    glm::vec2 a0 = r.anchorMin * parentSize, a1 = r.anchorMax * parentSize;
    // The size adds to the span between the anchors: in a parent 1280 wide, anchors 0 and 1 with
    // size -40 give 1240, while equal anchors give the size itself.
    size = (a1 - a0) + r.size;
    for (int i = 0; i < 2; ++i)
      if (r.maxSize[i] > 0) size[i] = std::min(size[i], r.maxSize[i]);
    glm::vec2 pivotAt = a0 + (a1 - a0) * r.pivot + offset;
    local0 = pivotAt - r.pivot * size * s;
    local1 = pivotAt + (glm::vec2(1) - r.pivot) * size * s;
    // Shrinks the children, not this box, until the fit size goes in; it never enlarges. A 100x50
    // box with fit 200x200 gives min(1, 0.5, 0.25) = 0.25.
    if (r.fit.x > 0 && r.fit.y > 0 && size.x > 0 && size.y > 0)
      inner *= std::min({1.0f, size.x / r.fit.x, size.y / r.fit.y});
  } else {
    // A plain object under a canvas takes its parent's rectangle, moved.
    local0 = offset;
    local1 = offset + parentSize * s;
  }
  return UiBox{parent.min + parent.scale * local0, parent.min + parent.scale * local1, parent.scale * inner};
}

static void Walk(Object& o, const UiBox& box, const std::function<void(Object&, const UiBox&)>& visit) {
  // A parent is visited before its children, so they are drawn over it; a hidden child drops its
  // whole subtree.
  visit(o, box);
  for (auto& c : o.children())
    if (c->shown()) Walk(*c, ChildBox(box, *c), visit);
}

static std::vector<Object*> Canvases(Engine& engine) {
  std::vector<Object*> list;
  for (auto& r : engine.roots())
    if (r->shown() && r->Get<Canvas>()) list.push_back(r.get());
  // Stable, so canvases with equal sortingOrder keep the order of the roots.
  std::stable_sort(list.begin(), list.end(),
                   [](Object* a, Object* b) { return a->Get<Canvas>()->sortingOrder < b->Get<Canvas>()->sortingOrder; });
  return list;
}

void WalkUi(Engine& engine, const std::function<void(Object&, const UiBox&)>& visit) {
  UiBox screen = CanvasBox(engine.screen());
  for (Object* c : Canvases(engine)) Walk(*c, screen, visit);
}

bool BoxOf(Engine& engine, const Object& o, UiBox* box) {
  std::vector<const Object*> chain;
  for (const Object* p = &o; p; p = p->parent()) chain.push_back(p);
  if (!chain.back()->Get<Canvas>()) return false;
  UiBox b = CanvasBox(engine.screen());
  // The chain runs from the object up to its root. The root's box is the screen, so the loop
  // starts one below it and does nothing when the object is the root.
  for (size_t i = chain.size() - 1; i-- > 0;) b = ChildBox(b, *chain[i]);
  *box = b;
  return true;
}

bool PlaceAtScreen(Engine& engine, Object& o, glm::vec2 screenPoint) {
  UiBox parent;
  if (!o.parent() || !BoxOf(engine, *o.parent(), &parent)) return false;
  glm::vec2 local = (ToCanvas(engine.screen(), screenPoint) - parent.min) / parent.scale;
  if (o.rect) {
    const RectData& r = *o.rect;
    glm::vec2 parentSize = parent.size() / parent.scale;
    glm::vec2 a0 = r.anchorMin * parentSize, a1 = r.anchorMax * parentSize;
    // ChildBox puts the pivot at this anchor point plus the local position, so subtracting it
    // leaves the position. The element's size is not needed, as the box spreads around the pivot.
    local -= a0 + (a1 - a0) * r.pivot;
  }
  o.localPosition.x = local.x;
  o.localPosition.y = local.y;
  return true;
}

glm::vec2 ToScreen(const ScreenSize& screen, glm::vec2 p) {
  float s = CanvasScale(screen);
  // Flips y: at scale 1 on a screen 720 high, canvas y 0 is screen y 720.
  return {p.x * s, screen.height - p.y * s};
}

glm::vec2 ToCanvas(const ScreenSize& screen, glm::vec2 p) {
  float s = CanvasScale(screen);
  return {p.x / s, (screen.height - p.y) / s};
}

}  // namespace eng
