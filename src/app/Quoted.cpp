/*
 * Converts text to and from JSON string tokens through nlohmann::json, and shortens long messages
 * for display.
 */
#include "app/Quoted.h"

#include <nlohmann/json.hpp>

std::string Quote(std::string_view text) {
  // Bytes that are not UTF-8 become U+FFFD rather than failing the output.
  return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::string> Unquote(std::string_view token) {
  // The size test comes first: front and back need a non-empty view, and a lone quote would
  // otherwise count as both ends.
  if (token.size() < 2 || token.front() != '"' || token.back() != '"') return std::nullopt;
  nlohmann::json j = nlohmann::json::parse(token, nullptr, false);
  if (j.is_discarded() || !j.is_string()) return std::nullopt;
  return j.get<std::string>();
}

std::string Excerpt(std::string_view message) {
  constexpr size_t kKeep = 200;
  if (message.size() <= kKeep) return std::string(message);
  // A two-byte character at bytes 199 and 200 moves the cut back to 199.
  size_t cut = kKeep;
  while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xc0) == 0x80) --cut;  // not inside a character
  return std::string(message.substr(0, cut)) + "... (" + std::to_string(message.size()) + " bytes in all)";
}
