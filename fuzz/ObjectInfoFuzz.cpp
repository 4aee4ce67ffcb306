// libFuzzer target for the item catalogue's record reader: any bytes, read
// line by line as the catalogue is, give for each line an entry or a reason
// it was refused; never a crash. Built and run by scripts/fuzz; seeds:
// assets/text/objectsinfo.txt.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "inventory/ObjectInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string why;
    auto info = ParseObjectInfo(text.substr(start, end - start), &why);
    if (!info && why.empty()) std::abort();
    start = end + 1;
  }
  return 0;
}
