#pragma once
#include <filesystem>
#include <optional>
#include <string>

// Where the game's assets are, in this order: the folder CURBSIDE_ASSETS
// names (when set and not empty); beside the installed binary
// (<prefix>/share/curbside/assets for <prefix>/bin/curbside); the source
// tree's, for a binary built in a folder of it (build/curbside reads
// assets/). A folder counts when it holds scenes/. Nullopt when neither
// of the last two has one; `looked` then names the places tried.
std::optional<std::string> FindAssetsFolder(const char* override, const std::filesystem::path& binary,
                                            std::string* looked);

// The running binary's own path (empty when the system does not say).
std::filesystem::path RunningBinary();
