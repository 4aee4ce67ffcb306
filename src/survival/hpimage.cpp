/*
 * Waits one second in a coroutine, then deactivates its own object.
 */
#include "survival/hpimage.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Object.h"

eng::Routine hpimage::HideLater() {
  co_await eng::Seconds{1};
  object().SetActive(false);
}

CURBSIDE_CLASS(hpimage);
