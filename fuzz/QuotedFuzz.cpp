// libFuzzer target for the driver's quoted texts: any bytes read as a quoted
// token either are refused or give a text that Quote writes back into a
// token reading the same; any UTF-8 quoted reads back as itself (other
// bytes become U+FFFD); an excerpt stays short. Built and run by scripts/fuzz; seeds:
// fuzz/seeds/quoted (the quoted texts of tests/scripts).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/Quoted.h"

namespace {

bool Utf8(std::string_view bytes) {
  try {
    (void)nlohmann::json(std::string(bytes)).dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (auto text = Unquote(bytes)) {
    auto again = Unquote(Quote(*text));
    if (!again || *again != *text) std::abort();
  }
  auto back = Unquote(Quote(bytes));
  if (!back || (*back != bytes && Utf8(bytes))) std::abort();
  if (Excerpt(bytes).size() > 300) std::abort();
  return 0;
}
