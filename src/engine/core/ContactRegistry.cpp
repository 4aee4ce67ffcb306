/*
 * Keeps the list of touching pairs, where (a, b) and (b, a) count as the same, so that the caller
 * can tell hooks once per change. Begin refuses a pair already listed, which leaves End one entry
 * at most to erase.
 */
#include "engine/core/ContactRegistry.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace eng {

namespace {

bool Same(const ContactRegistry::Pair& p, const Object& a, const Object& b) {
  Object *x = p.first.get(), *y = p.second.get();
  return (x == &a && y == &b) || (x == &b && y == &a);
}

}  // namespace

bool ContactRegistry::Begin(Object& a, Object& b) {
  if (Touching(a, b)) return false;
  // Pairs whose objects are gone can no longer end; drop them here.
  std::erase_if(pairs_, [](const Pair& p) { return !p.first || !p.second; });
  pairs_.emplace_back(a.ref(), b.ref());
  return true;
}

bool ContactRegistry::End(const Object& a, const Object& b) {
  auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return Same(p, a, b); });
  if (it == pairs_.end()) return false;
  pairs_.erase(it);
  return true;
}

std::vector<ContactRegistry::Pair> ContactRegistry::TakeAll(const Object& o) {
  std::vector<Pair> taken, kept;
  // The object may stand on either side of a pair. Walking in list order keeps the pairs that stay
  // in the order they began.
  for (auto& p : pairs_) (p.first.get() == &o || p.second.get() == &o ? taken : kept).push_back(p);
  pairs_ = std::move(kept);
  return taken;
}

bool ContactRegistry::Touching(const Object& a, const Object& b) const {
  return std::any_of(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return Same(p, a, b); });
}

}  // namespace eng
