/*
 * Waits 2.5 seconds in a coroutine, then deactivates its own object.
 */
#include "ads/zhonggao.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Object.h"

eng::Routine zhonggao::HideLater() {
  co_await eng::Seconds{2.5f};
  object().SetActive(false);
}

CURBSIDE_CLASS(zhonggao);
