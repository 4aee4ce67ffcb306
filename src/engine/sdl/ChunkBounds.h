#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// How a file of chunks (WAV's RIFF, PNG) lays out each chunk: a 4-byte
// type and a 4-byte length (in either order), the data, then `trailer`
// bytes (PNG's CRC).
struct ChunkLayout {
  bool bigEndian = false;  // PNG's lengths are big-endian, RIFF's little
  size_t lengthAt = 4;     // RIFF: type, then length; PNG: length first (0)
  size_t trailer = 0;
  bool evenPadded = false;  // RIFF pads odd data lengths with one byte
  // Chunks of this type that hold nothing are left out (the picture
  // decoder mishandles an empty image-data chunk); empty: none.
  std::string_view dropEmpty;
};

// WAV files: RIFF chunks after the "WAVE" form type.
inline constexpr ChunkLayout kRiffChunks{false, 4, 0, true, ""};
// PNG files: chunks after the 8-byte signature, each closed by its CRC.
inline constexpr ChunkLayout kPngChunks{true, 0, 4, false, "IDAT"};

// The file with every chunk from `first` on cut to the bytes there are: a
// chunk that claims more than the file holds would have the decoders set
// aside all it claims (up to 4 GB) before finding the end. A cut-off file
// still reads what it holds; a chunk of which no byte is there is left
// out with what follows. Returns the file unchanged when nothing claims
// too much.
std::string BoundChunks(std::string_view file, size_t first, ChunkLayout layout);

}  // namespace eng
