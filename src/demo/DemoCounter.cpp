/*
 * Adds the amount to the count, then rewrites the label; without a Text the count still changes,
 * just unseen.
 */
#include "demo/DemoCounter.h"

#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

void DemoCounter::Add(int amount) {
  count += amount;
  Show();
}

void DemoCounter::Show() {
  if (eng::Object* o = label.get())
    if (auto* t = o->Get<eng::Text>()) t->text = "Taps: " + std::to_string(count);
}

CURBSIDE_CLASS(DemoCounter, c.op("Add", &DemoCounter::Add););
