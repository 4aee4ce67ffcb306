#pragma once
#include <utility>
#include <vector>

#include "engine/core/Fields.h"

namespace eng {

// The trigger contacts that have begun and not yet ended, as unordered pairs
// of objects in the order they began. Each contact begins and ends once.
class ContactRegistry {
 public:
  using Pair = std::pair<ObjectRef, ObjectRef>;
  // True when a and b were not in contact; they are now.
  bool Begin(Object& a, Object& b);
  // True when a and b were in contact; they are no more.
  bool End(const Object& a, const Object& b);
  // Ends every contact of `o` and returns those pairs, oldest first.
  std::vector<Pair> TakeAll(const Object& o);
  bool Touching(const Object& a, const Object& b) const;

 private:
  std::vector<Pair> pairs_;
};

}  // namespace eng
