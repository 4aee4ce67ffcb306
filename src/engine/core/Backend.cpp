/*
 * Keeps front-end factories by name, so that a backend can be chosen with a string at run time. A
 * backend must be registered before CreateBackend asks for it.
 */
#include "engine/core/Backend.h"

#include <map>

namespace eng {

// The map is built on first use, so even registrations made during static initialisation find it
// ready.
static std::map<std::string, BackendFactory>& Factories() {
  static std::map<std::string, BackendFactory> factories;
  return factories;
}

// Registering a name again replaces its earlier factory.
void RegisterBackend(const std::string& name, BackendFactory factory) { Factories()[name] = std::move(factory); }

std::unique_ptr<Backend> CreateBackend(const std::string& name, const BackendOptions& options, std::string* error) {
  auto it = Factories().find(name);
  if (it == Factories().end()) {
    if (error) *error = name + " front end: not available in this build";
    return nullptr;
  }
  return it->second(options, error);
}

}  // namespace eng
