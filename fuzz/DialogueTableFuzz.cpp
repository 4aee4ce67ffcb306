// The dialogue file's reader against damaged input: it refuses or reads,
// never crashes, and what it reads is usable (every amount names a draw).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "encounters/DialogueTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto table = DialogueTable::Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (!table) return 0;
  for (const auto& [choice, outcome] : table->outcomes)
    for (const auto& c : outcome.cases)
      if (c.amount >= outcome.draws.size() || outcome.draws.empty()) __builtin_trap();
  return 0;
}
