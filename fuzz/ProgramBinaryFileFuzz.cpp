// libFuzzer target for the kept shader program's file: any bytes are either
// refused or read as a program whose file, written again, is exactly those
// bytes, and reads back the same.
// Build with clang (cmake -DCMAKE_CXX_COMPILER=clang++), then run
// `ProgramBinaryFileFuzz -max_total_time=60 CORPUS_DIR`.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/sdl/ProgramBinaryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto program = eng::ReadProgramBinaryFile(bytes);
  if (!program) return 0;
  if (program->blob.empty()) std::abort();
  const std::string again = eng::WriteProgramBinaryFile(*program);
  if (again != bytes) std::abort();
  auto back = eng::ReadProgramBinaryFile(again);
  if (!back || !(*back == *program)) std::abort();
  return 0;
}
