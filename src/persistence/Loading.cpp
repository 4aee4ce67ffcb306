#include "persistence/Loading.h"

#include "engine/ClassRegistry.h"
#include "engine/Engine.h"
#include "engine/Image.h"

void Loading::Update() {
  auto* bar = load.get() ? load->Get<eng::Image>() : nullptr;
  if (!bar) return;
  bar->fillAmount += 0.2f * engine().time().deltaTime;
  if (bar->fillAmount >= 1) engine().LoadScene("game");
}

CURBSIDE_CLASS(Loading);
