#pragma once
#include <string>

#include "engine/core/Fields.h"

namespace eng {

// Serialises a plain record (a struct with Fields(FieldVisitor&)) to JSON:
// one object with the fields in listed order, pretty-printed with one key per
// line. Ints and floats become numbers, texts strings (standard escapes),
// bools true/false; other field kinds are not plain data and are left out.
std::string RecordJson(void (*fields)(void* record, FieldVisitor&), void* record);

template <class R>
std::string WriteJson(R& record) {
  return RecordJson([](void* r, FieldVisitor& v) { static_cast<R*>(r)->Fields(v); }, &record);
}

}  // namespace eng
