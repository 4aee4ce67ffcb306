#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Writes RGBA pixels (rows from the top) as a PNG file.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string* error);

}  // namespace eng
