/*
 * Switches an element between its recorded landscape layout and the portrait one. Awake takes the
 * record before its first Update, because Update overwrites the same rect, position, scale and
 * child places. Update then picks one side each frame by comparing screen height with width.
 */
#include "engine/ui/PortraitLayout.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

namespace eng {

void PortraitLayout::Awake() {
  landscape_ = object().rect.value_or(RectData{});
  landscapePosition_ = {object().localPosition.x, object().localPosition.y};
  landscapeScale_ = {object().localScale.x, object().localScale.y};
  for (auto& c : object().children()) childPositions_.push_back({c->localPosition.x, c->localPosition.y});
  Update();
}

void PortraitLayout::Update() {
  if (!object().rect) return;
  RectData& r = *object().rect;
  bool portrait = engine().screen().height > engine().screen().width;
  bool move = portrait && placed;
  r.anchorMin = move ? anchor : landscape_.anchorMin;
  r.anchorMax = move ? anchor : landscape_.anchorMax;
  r.pivot = move ? pivot : landscape_.pivot;
  // Size and fit apply in portrait even when `placed` is false; both components must be above 0.
  r.size = portrait && size.x > 0 && size.y > 0 ? size : landscape_.size;
  r.fit = portrait && fit.x > 0 && fit.y > 0 ? fit : landscape_.fit;
  // The place is written while portrait places it, and once more on the way
  // back; otherwise code that moves the element (a panel slid into view)
  // keeps its own position.
  if (move || moved_) {
    glm::vec2 p = move ? position : landscapePosition_;
    object().localPosition.x = p.x;
    object().localPosition.y = p.y;
    glm::vec2 k = move ? glm::vec2(scale) : landscapeScale_;
    object().localScale.x = k.x;
    object().localScale.y = k.y;
  }
  moved_ = move;
  if (columns <= 0) return;
  // Children are matched to their recorded places by index, so those beyond the recorded count are
  // left alone.
  const size_t n = std::min(childPositions_.size(), object().childCount());
  const size_t cols = size_t(columns), rows = (n + cols - 1) / cols;
  for (size_t i = 0; i < n; ++i) {
    glm::vec2 at = childPositions_[i];
    if (portrait) {
      const size_t row = i / cols, col = i % cols;
      const size_t inRow = std::min(cols, n - row * cols);
      // Five children in 3 columns, step 124: child 4 has row 1, col 1, inRow 2 and rows 2, giving
      // (62, -62); the short last row is centred by itself.
      at = {(float(col) - (float(inRow) - 1) / 2) * step.x, ((float(rows) - 1) / 2 - float(row)) * step.y};
    }
    object().child(i)->localPosition.x = at.x;
    object().child(i)->localPosition.y = at.y;
  }
}

CURBSIDE_CLASS(PortraitLayout);

}  // namespace eng
