#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// A text entry. Its text shows in textComponent (a Text), the placeholder
// while it is empty; every change of the text calls onValueChanged.
class TextEntry : public Behaviour {
 public:
  ObjectRef textComponent;
  ObjectRef placeholder;
  int characterLimit = 0;  // 0: no limit (in characters, not bytes)
  std::vector<Binding> onValueChanged;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // Takes the focus, as a tap on it does: the caret shows and typing goes here.
  void Select();
  bool interactable = true;

  void Fields(FieldVisitor& v) override;
  void Awake() override { Show(); }
  unsigned PointerEvents() const override { return kPointerClick | kSelect; }

 private:
  void Show();
  std::string text_;
};

// Characters (UTF-8 code points) in a text; bad bytes count one each.
size_t Utf8Length(const std::string& s);
std::string Utf8Prefix(const std::string& s, size_t characters);
// At most `characters` characters of a text: a longer one keeps one less
// and ends in "…".
std::string Utf8Shortened(const std::string& s, size_t characters);

}  // namespace eng
