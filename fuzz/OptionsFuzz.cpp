// libFuzzer target for the command line: any bytes, cut at NUL bytes into
// arguments, either give options within their documented ranges or are
// refused with a message; never a crash. Built and run by scripts/fuzz;
// seeds: fuzz/seeds/options (command lines the tests use, NUL-separated).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> args;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\0', start);
    if (end == std::string_view::npos) end = text.size();
    args.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  std::string error;
  auto options = ParseOptions(args, "/tmp/curbside-default", &error);
  if (!options) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (options->width <= 0 || options->height <= 0 || options->fps < 1 || options->fps > 1000) std::abort();
  if (!options->help && options->dataDir.empty()) std::abort();
  return 0;
}
