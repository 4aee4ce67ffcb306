#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The keep-alive list: the first list keeps its objects for the whole
// process; the copies that later loads of its scene bring remove theirs.
// The layout lists the list's own object too, so the first one stays.
class dasdadad : public eng::Behaviour {
 public:
  // The first list, while it lives (reads as unset in a fresh process).
  static inline eng::Ref<dasdadad> isExist;
  std::vector<eng::ObjectRef> DontDestroyObjects;

  void Fields(eng::FieldVisitor& v) override { v("DontDestroyObjects", DontDestroyObjects); }
  void Awake() override;
};
