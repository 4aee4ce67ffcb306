#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The touched object of the player body: the object whose trigger contact
// began most recently (`coller`), and the action button that goes with it:
// search at a bin, talk at a person. When a contact ends while the body still
// stands in other tagged triggers, the newest of those is touched again (a
// passer-by walking through does not take the bin away). The body is the
// object named "Player".
class player : public eng::Behaviour {
 public:
  static inline eng::Ref<player> _instance;

  eng::ObjectRef coller;
  eng::ObjectRef attack, attack1, attack2;  // the punch, search and talk buttons
  eng::ObjectRef playanim;                  // the body, with its Animator

  // The tag groups the actions tell apart.
  static bool IsBin(std::string_view tag);
  static bool IsPerson(std::string_view tag);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnTriggerEnter(eng::Object& other) override;
  void OnTriggerExit(eng::Object& other) override;

 private:
  void Touch(eng::Object& other);
  void Show(bool punch, bool search, bool talk);

  std::vector<eng::ObjectRef> inside_;  // tagged triggers the body stands in, oldest first
};
