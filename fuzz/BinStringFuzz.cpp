// libFuzzer target for the bin string reader: any bytes, read for a box
// (32 cells) and a can (12), either are refused with a reason or give
// contents of exactly that many cells with known codes, which the writer
// writes and the reader reads back unchanged.
// Build with clang (cmake -DCMAKE_CXX_COMPILER=clang++), then run
// `BinStringFuzz -max_total_time=60 CORPUS_DIR`.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "scavenging/BinString.h"

namespace {

bool Catalogue(int id) { return id >= 101 && id <= 124; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (size_t cells : {size_t(32), size_t(12)}) {
    BinRead read = FromBinString(text, cells, Catalogue);
    if (!read.contents) {
      if (read.damage.empty() && !(text.empty() || text == "0")) std::abort();
      continue;
    }
    if (!read.damage.empty() || read.contents->cells.size() != cells) std::abort();
    for (const BinCell& c : read.contents->cells)
      if (c.code != 0 && c.code != kTrapCode && !Catalogue(c.code)) std::abort();
    BinRead again = FromBinString(ToBinString(*read.contents), cells, Catalogue);
    if (!again.contents || !(*again.contents == *read.contents)) std::abort();
  }
  return 0;
}
