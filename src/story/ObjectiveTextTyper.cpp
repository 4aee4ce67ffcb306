/*
 * Takes the text from its component, clears it and puts it back piece by piece in a routine. The
 * component and sound source are looked up again after each wait, so losing either one does not
 * stop the typing.
 */
#include "story/ObjectiveTextTyper.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/world/AudioSource.h"

namespace {

// Bytes of the UTF-8 character that starts with `lead`.
size_t CharLength(unsigned char lead) {
  // The largest lead byte is tested first: 0xe2 fails the first test, passes the second and gives
  // 3.
  if (lead >= 0xf0) return 4;
  if (lead >= 0xe0) return 3;
  if (lead >= 0xc0) return 2;
  return 1;
}

}  // namespace

void ObjectiveTextTyper::Fields(eng::FieldVisitor& v) {
  v("whatText", whatText);
  v("clip", clip);
  v("letterSpeed", letterSpeed);
}

void ObjectiveTextTyper::Start() {
  textComp_ = object().GetRef<eng::Text>();
  if (!object().Get<eng::AudioSource>()) object().AddBehaviour<eng::AudioSource>();
  source_ = object().GetRef<eng::AudioSource>();
  // Must come before Type starts, because Type clears the component's text.
  if (eng::Text* t = textComp_.get()) whatText = t->text;
  StartRoutine(Type());
}

// Whole characters at a time, so the text on screen is never a broken one.
eng::Routine ObjectiveTextTyper::Type() {
  if (eng::Text* t = textComp_.get()) t->text.clear();
  for (size_t i = 0; i < whatText.size();) {
    // The minimum keeps a character cut off at the end of the string from moving the index past
    // it.
    size_t n = std::min(CharLength((unsigned char)whatText[i]), whatText.size() - i);
    // The clip is left to finish before it starts again, so quick letters share one sound.
    if (eng::AudioSource* s = source_.get(); s && !s->playing) {
      s->clip = clip;
      s->Play();
    }
    if (eng::Text* t = textComp_.get()) t->text += whatText.substr(i, n);
    i += n;
    co_await eng::Seconds(letterSpeed);
  }
}

CURBSIDE_CLASS(ObjectiveTextTyper);
