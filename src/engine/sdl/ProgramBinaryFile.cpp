/*
 * Packs a program blob behind a fixed header and unpacks it again. Put and Get move numbers a byte
 * at a time, lowest first, so the layout does not depend on the machine's byte order.
 */
#include "engine/sdl/ProgramBinaryFile.h"

namespace eng {

namespace {

constexpr std::string_view kMagic = "CSPB";
constexpr uint32_t kVersion = 1;
// Magic at 0, version at 4, format at 8, checksum at 12, length at 20; the blob starts at 24.
constexpr size_t kHeader = 4 + 4 + 4 + 8 + 4;

void Put(std::string& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

uint64_t Get(std::string_view in, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= uint64_t(uint8_t(in[at + i])) << (8 * i);
  return v;
}

}  // namespace

uint64_t TextHash(std::string_view text) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (char c : text) h = (h ^ uint8_t(c)) * 0x100000001b3ull;
  return h;
}

std::string WriteProgramBinaryFile(const ProgramBinary& program) {
  std::string out(kMagic);
  Put(out, kVersion, 4);
  Put(out, program.format, 4);
  Put(out, TextHash(program.blob), 8);
  Put(out, program.blob.size(), 4);
  return out + program.blob;
}

std::optional<ProgramBinary> ReadProgramBinaryFile(std::string_view bytes) {
  // The size test comes first because Get does not check its bounds.
  if (bytes.size() < kHeader || bytes.substr(0, 4) != kMagic || Get(bytes, 4, 4) != kVersion) return std::nullopt;
  ProgramBinary p;
  p.format = uint32_t(Get(bytes, 8, 4));
  const uint64_t checksum = Get(bytes, 12, 8);
  if (Get(bytes, 20, 4) != bytes.size() - kHeader) return std::nullopt;
  p.blob = std::string(bytes.substr(kHeader));
  // An empty blob is refused too, even with a matching checksum.
  if (p.blob.empty() || TextHash(p.blob) != checksum) return std::nullopt;
  return p;
}

}  // namespace eng
