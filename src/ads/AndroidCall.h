#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class AndroidHost;
}

// Reads the ad switch from the Android host shortly after start and, when it
// is on, asks for a promotion ad.
class AndroidCall : public eng::Behaviour {
 public:
  static inline eng::Ref<AndroidCall> Instance;
  int KeyAd = 0;  // 1: promotion ads on

  void Fields(eng::FieldVisitor& v) override { v("KeyAd", KeyAd); }
  void Awake() override;
  void Start() override;
  void Update() override;

  bool isNewDay();
  void RangeAd();
  void SwitchPay(std::string text);

 private:
  eng::Routine ReadSwitch();
  eng::Routine Promote();
  eng::AndroidHost* s_jo = nullptr;
};
