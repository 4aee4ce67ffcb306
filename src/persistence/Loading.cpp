/*
 * Fills the bar by 0.2 per second and loads the scene "game" once it is full.
 */
#include "persistence/Loading.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

void Loading::Update() {
  auto* bar = load.get() ? load->Get<eng::Image>() : nullptr;
  if (!bar) return;
  bar->fillAmount += 0.2f * engine().time().deltaTime;
  if (bar->fillAmount >= 1) engine().LoadScene("game");
}

CURBSIDE_CLASS(Loading);
