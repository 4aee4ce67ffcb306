/*
 * Declares a test behaviour that turns engine hooks and ops into strings in one shared trace, so a
 * test can check which calls came and in what order. The trace lasts as long as the process, so a
 * fixture has to clear it before each test.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng::testutil {

// Records every hook the engine calls, as "<hook>:<id>", into one trace.
std::vector<std::string>& Trace();

class Probe : public Behaviour {
 public:
  std::string id;
  ObjectRef other;
  int pings = 0;
  // The names given here are the keys a scene file uses, as in "pings": 4.
  void Fields(FieldVisitor& v) override {
    v("id", id);
    v("other", other);
    v("pings", pings);
  }
  void Awake() override { Trace().push_back("awake:" + id); }
  void Start() override { Trace().push_back("start:" + id); }
  void Update() override { Trace().push_back("update:" + id); }
  void OnDestroy() override { Trace().push_back("destroy:" + id); }
  void OnTriggerEnter(Object& o) override { Trace().push_back("enter:" + id + ":" + o.name()); }
  void OnTriggerExit(Object& o) override { Trace().push_back("exit:" + id + ":" + o.name()); }
  void OnApplicationQuit() override { Trace().push_back("quit:" + id); }
  void OnApplicationPause(bool paused) override { Trace().push_back("pause:" + id + ":" + (paused ? "1" : "0")); }
  // Counts as well as traces, so a test can check the number of calls alone.
  void Ping() {
    ++pings;
    Trace().push_back("ping:" + id);
  }
  void Say(std::string word) { Trace().push_back("say:" + id + ":" + word); }
};

// A probe that sets up after every ordinary class.
class LateProbe : public Probe {};

}  // namespace eng::testutil
