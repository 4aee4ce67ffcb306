#include "engine/core/JsonWriter.h"

#include <nlohmann/json.hpp>

namespace eng {

namespace {

struct Collect : FieldVisitor {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  void Visit(std::string_view name, FieldRef f) override {
    std::string key(name);
    std::visit(
        [&](auto* p) {
          using T = std::remove_pointer_t<decltype(p)>;
          if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                        std::is_same_v<T, std::string>)
            out[key] = *p;
        },
        f);
  }
};

}  // namespace

std::string RecordJson(void (*fields)(void*, FieldVisitor&), void* record) {
  Collect c;
  fields(record, c);
  // Invalid UTF-8 in a text is replaced rather than refused: the export must
  // always be written.
  return c.out.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace eng
