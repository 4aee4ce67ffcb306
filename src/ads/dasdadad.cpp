/*
 * On waking, either keeps its listed objects across scene loads or destroys them, depending on
 * whether an earlier list is still held in isExist.
 */
#include "ads/dasdadad.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

void dasdadad::Awake() {
  const bool first = !isExist;
  for (auto& ref : DontDestroyObjects) {
    eng::Object* o = ref.get();
    if (!o) continue;
    if (first) engine().DontDestroyOnLoad(*o);
    else engine().Destroy(*o);
  }
  if (first) isExist = eng::Ref<dasdadad>(std::static_pointer_cast<dasdadad>(shared_from_this()));
}

CURBSIDE_CLASS(dasdadad);
