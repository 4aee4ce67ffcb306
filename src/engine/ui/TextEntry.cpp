/*
 * Keeps an entry's text within its character limit and mirrors it in the label and placeholder.
 * Lengths count UTF-8 code points, not bytes, so a cut does not split a valid sequence.
 */
#include "engine/ui/TextEntry.h"

#include "engine/core/Bindings.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace eng {

static size_t NextChar(const std::string& s, size_t i) {
  unsigned char c = s[i];
  // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  // A truncated or malformed sequence counts as one byte, so the callers' loops still advance.
  for (size_t k = 1; k < n; ++k)
    if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return i + 1;
  return i + n;
}

size_t Utf8Length(const std::string& s) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); i = NextChar(s, i)) ++count;
  return count;
}

std::string Utf8Prefix(const std::string& s, size_t characters) {
  size_t i = 0;
  for (size_t k = 0; k < characters && i < s.size(); ++k) i = NextChar(s, i);
  return s.substr(0, i);
}

std::string Utf8Shortened(const std::string& s, size_t characters) {
  if (Utf8Length(s) <= characters) return s;
  // The ellipsis takes one of the characters: "abcdef" shortened to 4 becomes "abc…".
  return characters == 0 ? std::string() : Utf8Prefix(s, characters - 1) + "…";
}

void TextEntry::Fields(FieldVisitor& v) {
  v("text", text_);
  v("textComponent", textComponent);
  v("placeholder", placeholder);
  v("characterLimit", characterLimit);
  v("interactable", interactable);
  v("onValueChanged", onValueChanged);
}

void TextEntry::SetText(std::string text) {
  // A limit of 0 or less means no limit.
  if (characterLimit > 0 && Utf8Length(text) > size_t(characterLimit)) text = Utf8Prefix(text, characterLimit);
  if (text == text_) return;
  // Stored before firing, so a handler that sets the same text again returns early.
  text_ = std::move(text);
  Show();
  Fire(onValueChanged, engine().log());
}

void TextEntry::Select() {
  if (interactable) Events(engine()).SetSelected(&object());
}

void TextEntry::Show() {
  if (Object* t = textComponent.get())
    if (auto* label = t->Get<Text>()) label->text = text_;
  if (Object* p = placeholder.get()) p->SetActive(text_.empty());
}

CURBSIDE_CLASS(TextEntry, c.op("Select", &TextEntry::Select););

}  // namespace eng
