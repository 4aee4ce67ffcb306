#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// The whole program behind main(): options, the game, then a script or
// interactive play. `args` excludes the program name; `in` is the script for
// "--script -". Returns the exit status (0, 1 for a failed expect, 2 for bad
// options, an unreadable or wrong script, or a scene that is refused).
// With `endProcess`, the run ends the process itself once the game is
// saved, without taking the game, the window and GL down object by object.
int RunProgram(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
               const std::function<bool()>& stop, bool endProcess = false);
