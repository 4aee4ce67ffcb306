// The stand-ins for what a standard library lacks give what the standard's
// own functions give, here where both exist.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/device/Toolchain.h"

namespace eng {
namespace {

std::string StandardChars(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, end);
}

TEST(Toolchain, FloatCharsWritesWhatToCharsWrites) {
  const float table[] = {0.0f,   -0.0f,  1.0f,   -1.5f,    0.1f,         100.0f,   1e10f, 123456789.0f, 1e-5f,
                         0.001f, 1e16f,  3.4e38f, 1.17549435e-38f, 1e-45f, 65536.0f, 0.3f,  16777216.0f,  2.5e-3f,
                         std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  for (float v : table) EXPECT_EQ(fallback::FloatChars(v), StandardChars(v)) << "bits " << std::bit_cast<std::uint32_t>(v);
  // Every kind of float: random bit patterns.
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) {
    float v = std::bit_cast<float>(std::uint32_t(random()));
    if (std::isnan(v)) continue;
    ASSERT_EQ(fallback::FloatChars(v), StandardChars(v)) << "bits " << std::bit_cast<std::uint32_t>(v);
  }
  EXPECT_EQ(FloatChars(0.25f), "0.25");
}

template <class T>
void ExpectSameParse(const std::string& text) {
  T ours = T(-7), theirs = T(-7);
  auto a = fallback::FloatFromChars(text.data(), text.data() + text.size(), ours);
  auto b = std::from_chars(text.data(), text.data() + text.size(), theirs);
  EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
  EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << '"' << text << '"';
  if (a.ec == std::errc() && !std::isnan(theirs)) {
    EXPECT_EQ(ours, theirs) << '"' << text << '"';
  }
}

TEST(Toolchain, FloatFromCharsReadsWhatFromCharsReads) {
  // Good numbers, numbers with something after them, and what is no number
  // at all: leading spaces or "+", hex, a bare point or exponent.
  const char* table[] = {"0",     "-0",    "1.5",   "-2.25", ".5",    "5.",     "1e3",    "1E-3",  "1e",   "1e+",
                         "2.5x",  "12abc", "inf",   "-INF",  "infinity", "nan", "  1",   "+1",    "0x10", ".",
                         "-",     "e5",    "",      "1e400", "-1e400", "3.4028235e38", "123456789012345678901234567890",
                         "0.1",   "7.0e-1"};
  for (const char* text : table) {
    ExpectSameParse<float>(text);
    ExpectSameParse<double>(text);
  }
}

}  // namespace
}  // namespace eng
