// The file a linked shader program is kept in between runs: what the writer
// writes the reader reads back, and a damaged or half-written file (which a
// crash, a full disk or two games writing at once can leave) is refused, so
// the game compiles the program anew instead of handing the driver garbage.
#include <gtest/gtest.h>

#include "engine/sdl/ProgramBinaryFile.h"

namespace eng {
namespace {

ProgramBinary Sample() {
  ProgramBinary p;
  p.format = 0x8741;
  p.blob = std::string("\x01\x02\0\xff linked program", 19);
  return p;
}

TEST(ProgramBinaryFile, WhatIsWrittenReadsBack) {
  const ProgramBinary p = Sample();
  auto back = ReadProgramBinaryFile(WriteProgramBinaryFile(p));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, p);
}

TEST(ProgramBinaryFile, DamagedFilesAreRefused) {
  const std::string good = WriteProgramBinaryFile(Sample());
  auto flip = [&](size_t at) {
    std::string s = good;
    s[at] = char(s[at] ^ 0x20);
    return s;
  };
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"cut inside the header", good.substr(0, 10)},
      {"cut inside the blob", good.substr(0, good.size() - 3)},
      {"bytes after the blob", good + "x"},
      {"another magic", flip(0)},
      {"another version", flip(4)},
      {"a changed checksum", flip(12)},
      {"a changed length", flip(20)},
      {"a changed blob byte", flip(good.size() - 1)},
      {"no blob at all", WriteProgramBinaryFile(ProgramBinary{7, ""})},
  };
  for (const auto& c : cases) EXPECT_FALSE(ReadProgramBinaryFile(c.bytes)) << c.what;
}

TEST(ProgramBinaryFile, TheHashIsStableAndTellsTextsApart) {
  // The hash names files that outlive the binary: it must not change between builds.
  EXPECT_EQ(TextHash(""), 0xcbf29ce484222325ull);
  EXPECT_EQ(TextHash("a"), 0xaf63dc4c8601ec8cull);
  EXPECT_NE(TextHash(std::string("vertex\0fragment", 15)), TextHash(std::string("vertexf\0ragment", 15)));
}

}  // namespace
}  // namespace eng
