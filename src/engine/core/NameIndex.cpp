/*
 * Keeps a list of objects for each name, with every object storing its slot in that list so that
 * removal needs no search. An object's name must stay unchanged between Add and Remove.
 */
#include "engine/core/NameIndex.h"

#include "engine/core/Object.h"

namespace eng {

void NameIndex::Add(Object& o) {
  auto it = byName_.find(std::string_view(o.name()));
  if (it == byName_.end()) it = byName_.emplace(o.name(), std::vector<Object*>()).first;
  o.nameSlot_ = it->second.size();
  it->second.push_back(&o);
}

// Swaps the last object of the name into the slot the removed one leaves.
void NameIndex::Remove(Object& o) {
  auto it = byName_.find(std::string_view(o.name()));
  if (it == byName_.end()) return;
  std::vector<Object*>& list = it->second;
  if (o.nameSlot_ >= list.size() || list[o.nameSlot_] != &o) return;
  Object* last = list.back();
  // Removing a from [a, b, c] leaves [c, b], and c now has slot 0.
  list[o.nameSlot_] = last;
  last->nameSlot_ = o.nameSlot_;
  list.pop_back();
  if (list.empty()) byName_.erase(it);
}

const std::vector<Object*>& NameIndex::Named(std::string_view name) const {
  static const std::vector<Object*> none;
  auto it = byName_.find(name);
  return it == byName_.end() ? none : it->second;
}

}  // namespace eng
