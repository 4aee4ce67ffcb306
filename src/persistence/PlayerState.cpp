/*
 * Copies a record to and from the preference store. Both directions hand a KeyCopy to the record's
 * own Fields, so a field added there is stored and read without a change here.
 */
#include "persistence/PlayerState.h"

#include "engine/device/PrefStore.h"
#include "engine/ui/TextEntry.h"
#include "survival/ShownName.h"

namespace {

// Copies each field from the key of the same name, or to it when `to` is set.
struct KeyCopy : eng::FieldVisitor {
  // `to` decides the direction: while it is null the visitor reads, and `from` must be set.
  const eng::PrefStore* from = nullptr;
  eng::PrefStore* to = nullptr;
  void Visit(std::string_view name, eng::FieldRef f) override {
    std::string key(name);
    if (auto* i = std::get_if<int*>(&f)) {
      if (to) to->SetInt(key, **i);
      else **i = from->GetInt(key);
    } else if (auto* s = std::get_if<std::string*>(&f)) {
      if (to) to->SetString(key, **s);
      else **s = from->GetString(key);
    }
  }
};

}  // namespace

SlotRecord ReadPlayerState(const eng::PrefStore& prefs) {
  SlotRecord record;
  KeyCopy read;
  read.from = &prefs;
  record.Fields(read);
  record.playername = eng::Utf8Prefix(record.playername, kNameCharacters);
  return record;
}

void WritePlayerState(const SlotRecord& record, eng::PrefStore& prefs) {
  // Fields hands out writable pointers and is not const, so the visitor walks a copy.
  SlotRecord copy = record;
  KeyCopy write;
  write.to = &prefs;
  copy.Fields(write);
}
