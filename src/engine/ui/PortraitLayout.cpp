#include "engine/ui/PortraitLayout.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

namespace eng {

void PortraitLayout::Awake() {
  landscape_ = object().rect.value_or(RectData{});
  landscapePosition_ = {object().localPosition.x, object().localPosition.y};
  landscapeScale_ = {object().localScale.x, object().localScale.y};
  Update();
}

void PortraitLayout::Update() {
  if (!object().rect) return;
  RectData& r = *object().rect;
  bool portrait = engine().screen().height > engine().screen().width;
  r.anchorMin = portrait ? anchor : landscape_.anchorMin;
  r.anchorMax = portrait ? anchor : landscape_.anchorMax;
  r.pivot = portrait ? pivot : landscape_.pivot;
  glm::vec2 p = portrait ? position : landscapePosition_;
  object().localPosition.x = p.x;
  object().localPosition.y = p.y;
  glm::vec2 k = portrait ? glm::vec2(scale) : landscapeScale_;
  object().localScale.x = k.x;
  object().localScale.y = k.y;
}

CURBSIDE_CLASS(PortraitLayout);

}  // namespace eng
