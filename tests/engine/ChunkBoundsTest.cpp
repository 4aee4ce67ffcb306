// Chunked files (RIFF, PNG) whose chunks claim more than the file holds are
// cut to what is there; files whose chunks all fit are left as they are.
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/ChunkBounds.h"

namespace eng {
namespace {

// Gives the four bytes of v with the lowest first, the order RIFF sizes use: Le(3) is 3, 0, 0, 0.
// The braces build the string from a list of chars, so the zero bytes stay in it.
std::string Le(uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string Be(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

// The number after each file is the offset of its first chunk: 4 past "HEAD", 8 past "SIGNATUR". A
// PNG body is cut so that the four CRC bytes still follow it: 10 bytes left after "IDAT" give a
// length of 6. With only "ab" left there is no room for a CRC, and the whole chunk goes.
TEST(ChunkBounds, ClaimsPastTheEndAreCutToTheBytesThereAre) {
  const ChunkLayout riff = kRiffChunks, png = kPngChunks;
  struct Case {
    const char* what;
    std::string file;
    size_t first;
    ChunkLayout layout;
    std::string want;
  } cases[] = {
      {"riff chunks that fit, one odd-padded", "HEAD" + std::string("fmt ") + Le(3) + "abc" + "_" + "data" + Le(2) + "xy", 4,
       riff, ""},
      {"riff data claiming 4 GB", "HEAD" + std::string("data") + Le(0xfffffff0) + "xyz", 4, riff,
       "HEAD" + std::string("data") + Le(3) + "xyz"},
      {"riff second chunk past the end", "HEAD" + std::string("fmt ") + Le(1) + "a_" + "data" + Le(9) + "xy", 4, riff,
       "HEAD" + std::string("fmt ") + Le(1) + "a_" + "data" + Le(2) + "xy"},
      {"png chunks that fit", "SIGNATUR" + Be(2) + "IHDR" + "ab" + "CRC!" + Be(0) + "IEND" + "CRC!", 8, png, ""},
      {"png idat claiming 2 GB", "SIGNATUR" + Be(0x80000000) + "IDAT" + "abcdef" + "CRC!", 8, png,
       "SIGNATUR" + Be(6) + "IDAT" + "abcdef" + "CRC!"},
      {"png idat with nothing of it there", "SIGNATUR" + Be(2) + "IHDR" + "ab" + "CRC!" + Be(9) + "IDAT" + "CRC!", 8, png,
       "SIGNATUR" + Be(2) + "IHDR" + "ab" + "CRC!"},
      {"png idat claiming 2 GB, cut before its CRC", "SIGNATUR" + Be(0x7ffffff0) + "IDAT" + "ab", 8, png,
       "SIGNATUR"},
      {"png empty idat left out, empty iend kept",
       "SIGNATUR" + Be(0) + "IDAT" + "CRC!" + Be(1) + "IDAT" + "a" + "CRC!" + Be(0) + "IEND" + "CRC!", 8, png,
       "SIGNATUR" + Be(1) + "IDAT" + "a" + "CRC!" + Be(0) + "IEND" + "CRC!"},
      {"png cut inside a length", "SIGNATUR" + Be(2) + "IHDR" + "ab" + "CRC!" + "\x7f\xff", 8, png, ""},
  };
  for (const Case& c : cases) {
    // An empty want stands for "the file comes back unchanged", so a row cannot use it to expect
    // an empty result.
    const std::string want = c.want.empty() ? c.file : c.want;
    EXPECT_EQ(BoundChunks(c.file, c.first, c.layout), want) << c.what;
  }
}

}  // namespace
}  // namespace eng
