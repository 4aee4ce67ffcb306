#include "engine/sdl/ChunkBounds.h"

#include <algorithm>
#include <cstdint>

namespace eng {

std::string BoundChunks(std::string_view file, size_t first, ChunkLayout layout) {
  std::string bytes(file);
  // The place of the length's byte of weight 256^i in the chunk at `at`.
  auto place = [&](size_t at, int i) { return at + layout.lengthAt + size_t(layout.bigEndian ? 3 - i : i); };
  for (size_t at = first; at + 8 <= bytes.size();) {
    const size_t after = bytes.size() - at - 8;  // the bytes after type and length
    const size_t room = after > layout.trailer ? after - layout.trailer : 0;
    uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length |= uint32_t(uint8_t(bytes[place(at, i)])) << (8 * i);
    if (length > room) {
      // Nothing of it is there: the file ends before it (a decoder may
      // mishandle an empty data chunk).
      if (room == 0) {
        bytes.resize(at);
        break;
      }
      for (int i = 0; i < 4; ++i) bytes[place(at, i)] = char((room >> (8 * i)) & 0xff);
      break;
    }
    const size_t end = at + 8 + size_t(length) + layout.trailer + (layout.evenPadded ? length & 1 : 0);
    const size_t typeAt = layout.lengthAt == 0 ? 4 : 0;
    if (length == 0 && !layout.dropEmpty.empty() && bytes.compare(at + typeAt, 4, layout.dropEmpty) == 0) {
      bytes.erase(at, std::min(end, bytes.size()) - at);
      continue;
    }
    at = end;
  }
  return bytes;
}

}  // namespace eng
