#pragma once

#include <string>
#include <string_view>

namespace eng {

// Replaces path with data so that readers see either the old or the new
// contents, never a mix: writes <path>.tmp beside it, syncs it to disk and
// renames it over path. On failure returns false, sets *error (when given)
// and leaves no temp file behind; something other than a regular file at
// the temp path is refused at once and left as it is. Never throws.
// With `sync` false the disk syncs are skipped: the file is still never seen
// half-written, even after the game crashes, but the newest contents may be
// lost if the device itself loses power. That keeps frequent writes cheap.
bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error, bool sync = true);

}  // namespace eng
