/*
 * Gives driver tests a known component to set, call and read. The operations and engine callbacks
 * change its data members, and Fields publishes each member under its own name, so a script can
 * cause something and then look up the result.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// A behaviour for driver tests: one field of every kind, operations of every
// parameter kind, and counters of what the engine and the host did to it.
class DriverProbe : public eng::Behaviour {
 public:
  int count = 0;
  float speed = 1.5f;
  bool on = true;
  std::string word = "hi \"you\"";
  glm::vec2 v2{1, 2};
  glm::vec3 v3{0.1f, 2, -3};
  eng::Color colour{1, 0.5f, 0, 1};
  eng::ObjectRef other;
  std::vector<eng::ObjectRef> others;
  std::vector<std::string> words;
  std::vector<eng::Binding> onPing;
  eng::TextAsset asset;
  int updates = 0, keys = 0, paid = 0, contacts = 0, day = 0, changes = 0;
  std::string pointer;  // the pointer events heard, "down,click,..."

  // Scene files set members by these names, so a renamed entry no longer matches scenes such as
  // the one in DriverScene.h.
  void Fields(eng::FieldVisitor& v) override {
    v("count", count);
    v("speed", speed);
    v("on", on);
    v("word", word);
    v("v2", v2);
    v("v3", v3);
    v("colour", colour);
    v("other", other);
    v("others", others);
    v("words", words);
    v("onPing", onPing);
    v("asset", asset);
    v("updates", updates);
    v("keys", keys);
    v("paid", paid);
    v("contacts", contacts);
    v("day", day);
    v("changes", changes);
    v("pointer", pointer);
  }
  void Update() override;
  // Goes up here and down on exit, so contacts is the number of triggers touched now, not a total.
  void OnTriggerEnter(eng::Object&) override { ++contacts; }
  void OnTriggerExit(eng::Object&) override { --contacts; }
  unsigned PointerEvents() const override;
  void OnPointer(eng::PointerKind kind, eng::PointerEvent&) override;

  void Add(int n) { count += n; }
  void Scale(float f) { speed *= f; }
  void Say(std::string w) { word = std::move(w); }
  void Point(eng::ObjectRef o) { other = o; }
  // Sets count outright, where Add adds to it: from 3, Both with 2 gives 2 and Add with 2 gives 5.
  void Both(int n, std::string w) {
    count = n;
    word = std::move(w);
  }
  void AskVideo();
  // Counts every report, so a reward reported twice shows as 2.
  void viewsuccess() { ++paid; }
  void ReadDate();
  void Changed() { ++changes; }
  void QuitGame();
};
