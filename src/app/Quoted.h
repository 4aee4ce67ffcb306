#pragma once
#include <optional>
#include <string>
#include <string_view>

// Texts in driver output and scripts are written in double quotes with the
// JSON escapes (\" \\ \n \uXXXX ...); UTF-8 stays as it is. Quote writes
// them and Unquote reads them back, so a printed text can be pasted into an
// expect line.
std::string Quote(std::string_view text);
// The text of a whole quoted token; nullopt when it is not one.
std::optional<std::string> Unquote(std::string_view token);

// A message quoting what a script or file said, cut to its first 200 bytes
// (at a character boundary) with the full size named, so a huge line does
// not flood the terminal.
std::string Excerpt(std::string_view message);
