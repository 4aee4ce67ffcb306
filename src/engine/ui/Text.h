#pragma once
#include "engine/core/StringTable.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A text in the user interface. alignment is "left", "center" or "right";
// an outline colour with alpha above 0 rings every glyph, so light text
// reads over any background. A textId shows that text of the string table
// in the player's language (and takes the place of `text` whenever the
// language changes).
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  std::string textId;
  int fontSize = 28;
  std::string alignment = "center";
  Color outline{0, 0, 0, 0};
  void Fields(FieldVisitor& v) override {
    Graphic::Fields(v);
    v("text", text);
    v("fontSize", fontSize);
    v("alignment", alignment);
    v("outline", outline);
    v("textId", textId);
  }
  void Localize(const StringTable& table) override {
    if (!textId.empty()) text = table.Get(textId);
  }
};

}  // namespace eng
