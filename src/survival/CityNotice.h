#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Engine;
}

// A short line over the street and its panels for 2 s, telling what an
// action came to (a crate opened, a reward claimed, an item used): the
// prefab "Notice" under "Canvas". A new notice takes the place of the one
// showing.
class CityNotice : public eng::Behaviour {
 public:
  static constexpr float kSeconds = 2;
  static void Show(eng::Engine& engine, const std::string& text);
  void Hide();

 private:
  static inline eng::ObjectRef showing_;
};
