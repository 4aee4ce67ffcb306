#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The locked crate in the alley, what the lock-picking panel opens. While
// the player body stands in its trigger it offers the lock (a button under
// "Canvas"); the button opens the lock-picking panel ("unlocking"), and once
// that panel is gone (picked or failed) the offer comes back while the body
// still stands there. A
// successful pick opens the crate once per calendar day: one item drawn as
// a trash box's filled cell draws it, into the bag. The day it last opened
// is the int key `key`.
class suoxiang : public eng::Behaviour {
 public:
  std::string key = "suoxiang";
  std::string offerPrefab = "lockoffer";  // the button that offers the lock
  std::string lockPrefab = "unlocking";   // the lock-picking panel

  void Fields(eng::FieldVisitor& v) override;
  void OnTriggerEnter(eng::Object& other) override;
  void OnTriggerExit(eng::Object& other) override;
  void Update() override;

  void openlock();
  // The lock was picked.
  void unlocked();

 private:
  void Offer();
  eng::ObjectRef offer_, lock_;
  bool inside_ = false;  // the player body stands in the trigger
};
