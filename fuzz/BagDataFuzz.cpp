// libFuzzer target for the bag string reader: any bytes read into cells
// that the writer writes and the reader reads back unchanged, and a damaged
// text never yields a cell beyond its first unreadable position.
// Build with clang (cmake -DCMAKE_CXX_COMPILER=clang++), then run
// `BagDataFuzz -max_total_time=60 CORPUS_DIR`.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "inventory/BagData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BagRead read = FromBagData(std::string_view(reinterpret_cast<const char*>(data), size));
  for (size_t i = read.readable; i < kBagCells; ++i)
    if (!(read.cells[i] == BagStack{})) std::abort();
  BagRead again = FromBagData(ToBagData(read.cells));
  if (again.damaged() || !(again.cells == read.cells)) std::abort();
  return 0;
}
