/*
 * Holds the behaviour classes by name and answers lookups with null when nothing matches. The
 * registry is created at the first Get, so registrars can fill it during static initialisation in
 * any order.
 */
#include "engine/core/ClassRegistry.h"

namespace eng {

const Operation* ClassInfo::FindOp(std::string_view op) const {
  auto it = ops.find(op);
  return it == ops.end() ? nullptr : &it->second;
}

bool ArgFits(const Arg& a, ArgKind k) {
  switch (k) {
    case ArgKind::Int: return std::holds_alternative<int>(a);
    case ArgKind::Float: return std::holds_alternative<int>(a) || std::holds_alternative<float>(a);
    case ArgKind::Text: return std::holds_alternative<std::string>(a);
    case ArgKind::Object: return std::holds_alternative<ObjectRef>(a);
  }
  return false;
}

const char* ArgKindName(ArgKind k) {
  switch (k) {
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::Text: return "text";
    case ArgKind::Object: return "object";
  }
  return "?";
}

ClassRegistry& ClassRegistry::Get() {
  static ClassRegistry registry;
  return registry;
}

ClassInfo& ClassRegistry::Add(std::string name) {
  const size_t count = classes_.size();
  // Map entries do not move when others are added, so a registrar may keep the address. A repeated
  // name keeps its entry and index; the first new name gets 0, the next 1.
  ClassInfo& info = classes_[name];
  if (classes_.size() > count) info.index = count;
  info.name = std::move(name);
  return info;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

}  // namespace eng
