#pragma once

#include <string>
#include <string_view>

namespace eng {

// Replaces path with data so that readers see either the old or the new
// contents, never a mix: writes <path>.tmp beside it, syncs it to disk and
// renames it over path. On failure returns false, sets *error (when given)
// and leaves no temp file behind. Never throws.
bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error);

}  // namespace eng
