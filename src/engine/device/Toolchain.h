#pragma once
// The few standard-library pieces the game uses that one of its toolchains
// lacks, each behind one name, so that no other file needs to know which
// library it is built with. The browser build's libc++ (clang 14) has its
// coroutines only as <experimental/coroutine> and no floating-point
// std::to_chars / std::from_chars; libstdc++ has all of them, and there the
// names below are the standard's own.
#include <charconv>
#include <string>

#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::stdx {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace eng::stdx
#else
#include <experimental/coroutine>
namespace eng::stdx {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace eng::stdx
#endif

namespace eng {

// What std::to_chars(float) writes: the shortest text that reads back as
// exactly `value`, fixed or scientific, whichever is shorter (fixed on a tie).
std::string FloatChars(float value);
// std::from_chars for float and double in the general format.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

// The stand-ins used where the library has none, built everywhere so that
// they are tested against the real ones.
namespace fallback {
std::string FloatChars(float value);
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);
}  // namespace fallback

}  // namespace eng
