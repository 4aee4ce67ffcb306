#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <glm/vec3.hpp>
#include <vector>

#include "app/Script.h"

class Runtime;
namespace eng {
class Fighter;
class Object;
}

// Runs parsed driver commands against a game. Command output, failed
// expects and the summary go to `out`; a command that cannot be carried out
// writes "script line N: ..." to `err` and ends the run with status 2.
class ScriptRunner {
 public:
  // `stop` (Ctrl-C) ends the run between frames.
  ScriptRunner(Runtime& runtime, std::ostream& out, std::ostream& err, std::function<bool()> stop = {});
  // 0: every expect held; 1: some expect failed; 2: a command could not run.
  int Run(const std::vector<Command>& commands);

 private:
  void Execute(const Command& c);
  // Runs n frames; false once the game has ended (window closed, quit).
  bool Frames(long long n);
  // The frames `wait` runs: the fewest of dt_ that add up to `seconds`.
  long long WaitFrames(double seconds) const;
  eng::Object& Need(const std::string& path) const;
  // The character on `path`; a command that needs one stops the run without it.
  eng::Fighter& FighterOn(const std::string& path, const char* command) const;
  eng::Object* Find(const std::string& path) const;
  void Send(const Command& c);
  void Drag(const Command& c);
  void Pad(const Command& c);
  static std::string PositionLine(const std::string& path, glm::vec3 p);
  void PrintTree(const eng::Object& o, int depth);
  void Check(const Command& c, bool held, const std::string& expected, const std::string& found);
  void ExpectField(const Command& c);
  std::string FieldOf(const Command& c, eng::Object& o, bool* hasBehaviour);

  Runtime& runtime_;
  std::ostream& out_;
  std::ostream& err_;
  std::function<bool()> stop_;
  float dt_ = 1.0f / 60;
  std::uint64_t printLog_ = 0, expectLog_ = 0;  // log cursors
  long long framesRun_ = 0;  // by every command so far
  int passed_ = 0, failed_ = 0;
  bool ended_ = false;
};
