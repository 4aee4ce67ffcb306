#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A linked shader program as the GL driver hands it out (glGetProgramBinary),
// kept in a file so that the next start loads it instead of compiling.
struct ProgramBinary {
  uint32_t format = 0;  // the driver's own name for the blob's format
  std::string blob;
  bool operator==(const ProgramBinary&) const = default;
};

// The file: "CSPB", a version, the format, a checksum of the blob, the
// blob's length and the blob, numbers little-endian. The reader refuses
// anything else (another version, a wrong length or checksum, bytes after
// the blob) with nothing, so a damaged or half-written file is compiled
// anew rather than given to the driver.
std::string WriteProgramBinaryFile(const ProgramBinary& program);
std::optional<ProgramBinary> ReadProgramBinaryFile(std::string_view bytes);

// A stable 64-bit hash (FNV-1a) of some text: the blob's checksum, and the
// name of a program's file from its sources and the driver that built it.
uint64_t TextHash(std::string_view text);

}  // namespace eng
