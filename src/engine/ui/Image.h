#pragma once
#include "engine/ui/Graphic.h"

namespace eng {

// A picture: a sprite by resource path ("image/…"; empty = plain colour),
// tinted by its colour; fillAmount below 1 shows only the left part.
class Image : public Graphic {
 public:
  std::string sprite;
  float fillAmount = 1;
  void Fields(FieldVisitor& v) override {
    Graphic::Fields(v);
    v("sprite", sprite);
    v("fillAmount", fillAmount);
  }
};

}  // namespace eng
