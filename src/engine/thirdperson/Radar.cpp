/*
 * Lays the map out anew each frame, using the child objects as a pool. The n-th fighter drawn
 * takes the n-th child, so a dot belongs to no particular fighter and gets its position, size and
 * colour again every time.
 */
#include "engine/thirdperson/Radar.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/thirdperson/Fighter.h"
#include "engine/ui/Image.h"

namespace eng {

void Radar::Fields(FieldVisitor& v) {
  v("team", team);
  v("centre", centre);
  v("scale", scale);
  v("dotSize", dotSize);
  v("ownColor", ownColor);
  v("otherColor", otherColor);
}

void Radar::Update() {
  if (!object().rect) return;
  glm::vec2 half = object().rect->size * 0.5f;
  size_t used = 0;
  for (Fighter* f : Fighter::All(engine())) {
    if (f->dead() || !f->object().shown()) continue;
    Object* dot = object().child(used);
    if (!dot) {
      dot = &engine().CreateObject("dot", &object());
      dot->rect = RectData{};
      dot->AddBehaviour<Image>()->raycastTarget = false;
    }
    ++used;
    glm::vec3 p = (f->object().WorldPosition() - centre) * scale;
    // World z becomes map y. On a map 100 wide at scale 2, a fighter 30 metres along x from the
    // centre gives 60 and is held at the edge, 50.
    dot->localPosition = glm::vec3(std::clamp(p.x, -half.x, half.x), std::clamp(p.z, -half.y, half.y), 0);
    dot->rect->size = glm::vec2(f->team == team ? dotSize * 1.4f : dotSize);
    dot->Get<Image>()->color = f->team == team ? ownColor : otherColor;
    dot->SetActive(true);
  }
  // Children past the last fighter drawn are left from a fuller frame; they are hidden, not
  // destroyed, and serve again later.
  for (size_t i = used; i < object().childCount(); ++i) object().child(i)->SetActive(false);
}

CURBSIDE_CLASS(Radar);

}  // namespace eng
