// libFuzzer target for the driver-script parser: any bytes parse into
// commands or are refused with one short "script line N: ..." message.
// Built and run by scripts/fuzz; seeds: tests/scripts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto commands = ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (!commands && (!error.starts_with("script line ") || error.size() > 400)) std::abort();
  if (commands)
    for (const Command& c : *commands)
      if (c.line < 1) std::abort();
  return 0;
}
