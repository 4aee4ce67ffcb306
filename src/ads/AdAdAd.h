#pragma once
#include "engine/core/Behaviour.h"

// A placeholder ad behaviour of the layouts; it does nothing.
class AdAdAd : public eng::Behaviour {
 public:
  void Pause_ad() {}
};
