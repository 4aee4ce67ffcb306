#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "persistence/SlotRecord.h"

// A save slot: a record of the game kept under its slot key ("data1".."data3")
// as a slot string. It loads the record once, at set-up, and lives for the
// whole process. The classes data1, data2 and data3 are this one three times.
class SlotData : public eng::Behaviour {
 public:
  SlotRecord record;

  void Fields(eng::FieldVisitor& v) override { record.Fields(v); }
  void Start() override;

  // Loads the record from the slot key; an absent or damaged string gives the
  // defaults (a damaged one with a warning).
  void initial();
  // Back to the defaults, and the slot key deleted; the player state stays.
  void del();

  int number() const { return number_; }

 protected:
  // `loadLine` is written to the log, followed by the slot string, on loading.
  SlotData(int number, const char* loadLine) : number_(number), loadLine_(loadLine) {}

 private:
  int number_;
  const char* loadLine_;
};

// The slot key of slot 1, 2 or 3.
std::string SlotKey(int number);

template <int N>
class Slot : public SlotData {
 public:
  // The one live slot object of this number.
  static inline eng::Ref<Slot> _instance;

  Slot() : SlotData(N, N == 2 ? "222222222222222" : N == 3 ? "3333333333" : nullptr) {}
  // A copy brought by a later scene load removes itself.
  void Awake() override {
    Slot* live = _instance.get();
    if (live && live != this) {
      engine().Destroy(object());
      return;
    }
    _instance = eng::Ref<Slot>(std::static_pointer_cast<Slot>(shared_from_this()));
  }
};

using data1 = Slot<1>;
using data2 = Slot<2>;
using data3 = Slot<3>;

// The live slot object for a slot number; null for any number but 1 to 3, or
// when that slot's object does not exist.
SlotData* SlotNumber(int number);
