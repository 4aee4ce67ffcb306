#pragma once
#include <string>
#include <vector>

// The game's language for the system's locale, for a first start: the
// locale of messages is the first set of LC_ALL, LC_MESSAGES and LANG (as
// POSIX orders them), else the first of `preferred` (the platform's list,
// such as SDL's). Chinese ("zh...") gives "zh"; "C", "POSIX" or nothing
// gives the default "zh"; any other language "en", which more players read
// than Chinese.
std::string SystemLanguage(const char* lcAll, const char* lcMessages, const char* lang,
                           const std::vector<std::string>& preferred);
