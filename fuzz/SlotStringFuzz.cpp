// libFuzzer target for the slot string reader: any bytes either are refused
// or read into a record that survives its own round trip.
// Built and run by scripts/fuzz; seeds: fuzz/seeds/slot.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persistence/SlotRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto record = FromSlotString(std::string_view(reinterpret_cast<const char*>(data), size));
  if (record && !(FromSlotString(ToSlotString(*record)) == record)) std::abort();
  return 0;
}
