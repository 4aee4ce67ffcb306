#include "inventory/shop.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "survival/Audio.h"

void shop::Update() {
  if (eng::Object* o = moneynum.get())
    if (auto* t = o->Get<eng::Text>()) t->text = std::to_string(engine().prefs().GetInt("money", 0));
}

void shop::open() { object().SetActive(true); }

void shop::close() {
  Audio::Sound(1);
  object().SetActive(false);
}

CURBSIDE_CLASS(shop, c.op("open", &shop::open).op("close", &shop::close););
