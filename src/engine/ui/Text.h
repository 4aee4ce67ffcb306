#pragma once
#include "engine/ui/Graphic.h"

namespace eng {

// A text in the user interface. alignment is "left", "center" or "right";
// an outline colour with alpha above 0 rings every glyph, so light text
// reads over any background.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  int fontSize = 28;
  std::string alignment = "center";
  Color outline{0, 0, 0, 0};
  void Fields(FieldVisitor& v) override {
    Graphic::Fields(v);
    v("text", text);
    v("fontSize", fontSize);
    v("alignment", alignment);
    v("outline", outline);
  }
};

}  // namespace eng
