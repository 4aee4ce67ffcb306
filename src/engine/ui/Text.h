#pragma once
#include "engine/ui/Graphic.h"

namespace eng {

// A text in the user interface. alignment is "left", "center" or "right".
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  int fontSize = 28;
  std::string alignment = "center";
  void Fields(FieldVisitor& v) override {
    Graphic::Fields(v);
    v("text", text);
    v("fontSize", fontSize);
    v("alignment", alignment);
  }
};

}  // namespace eng
