// The string table's reader against damaged input: every line is read or
// skipped with a log line, never a crash, and every id it keeps has a text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/StringTable.h"
#include "engine/device/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static eng::Log log = [] {
    eng::Log l;
    l.SetEcho(false);
    return l;
  }();
  eng::StringTable table;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  table.Load(text, "fuzz.tsv", log);
  for (const std::string& language : table.languages()) {
    table.SetLanguage(language);
    (void)table.Get("a.b");
    (void)table.Format("a.b", 1, "x");
  }
  return 0;
}
