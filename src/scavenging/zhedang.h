#pragma once
#include "engine/core/Behaviour.h"

// The cover of a search panel's cell: a tap on it reveals the cell (its
// parent's `lajiGrid`).
class zhedang : public eng::Behaviour {
 public:
  unsigned PointerEvents() const override { return eng::kPointerClick; }
  void OnPointer(eng::PointerKind kind, eng::PointerEvent& e) override;
  void click();
};
