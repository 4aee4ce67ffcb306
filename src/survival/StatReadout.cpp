#include "survival/StatReadout.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "survival/playgame.h"

void StatReadout::Update() {
  playgame* p = playgame::_instance.get();
  eng::Text* text = object().Get<eng::Text>();
  if (!p || !text) return;
  int value = stat == "hp" ? p->hp : stat == "hungry" ? p->hungry : stat == "water" ? p->water : p->money;
  text->text = std::to_string(value);
}

CURBSIDE_CLASS(StatReadout);
