/*
 * Starts the three coins in turn and removes the object afterwards.
 */
#include "survival/moneyfly.h"

#include "engine/world/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

eng::Routine moneyfly::Fly() {
  Play(fly1);
  co_await eng::Seconds{0.3f};
  Play(fly2);
  co_await eng::Seconds{0.3f};
  Play(fly3);
}

void moneyfly::Play(const eng::ObjectRef& coin) {
  if (eng::Object* o = coin.get())
    if (auto* a = o->Get<eng::Animator>()) a->Play("getmoney");
  // The first call sets the removal at 1.2 s; the third coin starts at 0.6 s, which leaves it 0.6
  // s to play.
  Invoke("Des", 1.2f);
}

void moneyfly::Des() { engine().Destroy(object()); }

CURBSIDE_CLASS(moneyfly, c.op("Des", &moneyfly::Des););
