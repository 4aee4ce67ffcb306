#include "engine/device/Toolchain.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {

// libstdc++ announces its floating-point conversions with this macro; libc++ 14 does not have them.
#if defined(__cpp_lib_to_chars)
std::string FloatChars(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : "nan";
}
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
#else
std::string FloatChars(float value) { return fallback::FloatChars(value); }
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
  return fallback::FloatFromChars(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
  return fallback::FloatFromChars(first, last, value);
}
#endif

namespace fallback {

std::string FloatChars(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  // The fewest significant digits that read back exactly; printf rounds correctly.
  char buf[48];
  for (int precision = 1; precision <= 9; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, double(std::fabs(value)));
    if (std::strtof(buf, nullptr) == std::fabs(value)) break;
  }
  // buf is "d.ddde+XX": the digits and the power of ten of the first one.
  std::string digits;
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  int exponent = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int n = int(digits.size());

  std::string scientific = digits.substr(0, 1);
  if (n > 1) scientific += "." + digits.substr(1);
  char power[16];
  std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  scientific += power;

  std::string fixed;
  if (exponent < 0) {
    fixed = "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
  } else if (n <= exponent + 1) {
    // A whole number is written exactly, as std::to_chars does, not padded with zeros.
    std::snprintf(buf, sizeof buf, "%.0f", double(std::fabs(value)));
    fixed = buf;
  } else {
    fixed = digits.substr(0, std::size_t(exponent + 1)) + "." + digits.substr(std::size_t(exponent + 1));
  }
  return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithNoCase(const char* p, const char* last, const char* word) {
  for (; *word; ++word, ++p)
    if (p == last || (*p | 0x20) != *word) return false;
  return true;
}

// The length of the longest prefix of [first, last) that from_chars' general
// format reads: an optional "-", then "inf", "infinity", "nan", or digits
// with an optional point and an optional exponent; 0 when there is none.
std::size_t NumberLength(const char* first, const char* last) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  if (StartsWithNoCase(p, last, "infinity")) return std::size_t(p + 8 - first);
  if (StartsWithNoCase(p, last, "inf") || StartsWithNoCase(p, last, "nan")) return std::size_t(p + 3 - first);
  int mantissa = 0;
  while (p != last && Digit(*p)) ++p, ++mantissa;
  if (p != last && *p == '.') {
    ++p;
    while (p != last && Digit(*p)) ++p, ++mantissa;
  }
  if (mantissa == 0) return 0;
  if (p != last && (*p == 'e' || *p == 'E')) {
    const char* e = p + 1;
    if (e != last && (*e == '+' || *e == '-')) ++e;
    if (e != last && Digit(*e)) {
      while (e != last && Digit(*e)) ++e;
      p = e;
    }
  }
  return std::size_t(p - first);
}

template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value, T (*convert)(const char*, char**)) {
  std::size_t length = NumberLength(first, last);
  if (length == 0) return {first, std::errc::invalid_argument};
  std::string text(first, length);  // strtod needs the end marked
  errno = 0;
  T parsed = convert(text.c_str(), nullptr);
  // Too large reads as out of range; so does a non-zero text too small for the type.
  if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {first + length, std::errc::result_out_of_range};
  value = parsed;
  return {first + length, std::errc()};
}

}  // namespace

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
  return Parse<float>(first, last, value, std::strtof);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
  return Parse<double>(first, last, value, std::strtod);
}

}  // namespace fallback
}  // namespace eng
