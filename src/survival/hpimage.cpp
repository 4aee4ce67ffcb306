#include "survival/hpimage.h"

#include "engine/ClassRegistry.h"
#include "engine/Object.h"

eng::Routine hpimage::HideLater() {
  co_await eng::Seconds{1};
  object().SetActive(false);
}

CURBSIDE_CLASS(hpimage);
