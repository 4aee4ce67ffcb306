/*
 * Shows one notice at a time: Show hides the one in showing_, makes a new one under the canvas and
 * has it hide itself after kSeconds.
 */
#include "survival/CityNotice.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

void CityNotice::Show(eng::Engine& engine, const std::string& text) {
  // showing_ is set only after AddBehaviour below, so an object found here has a CityNotice.
  if (eng::Object* old = showing_.get()) old->Get<CityNotice>()->Hide();
  eng::Object* canvas = engine.Find("Canvas");
  eng::Object* o = canvas ? engine.Instantiate("Notice", canvas) : nullptr;
  if (!o) return;
  if (eng::Object* label = o->FindChild("text"))
    if (auto* t = label->Get<eng::Text>()) t->text = text;
  o->AddBehaviour<CityNotice>()->Invoke("Hide", kSeconds);
  showing_ = o->ref();
}

// Hidden at once, gone at the end of the frame.
void CityNotice::Hide() {
  object().SetActive(false);
  engine().Destroy(object());
}

CURBSIDE_CLASS(CityNotice, c.op("Hide", &CityNotice::Hide););
