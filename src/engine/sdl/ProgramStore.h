#pragma once
#include <string>
#include <utility>

#include "engine/sdl/Gl.h"

namespace eng {

// Linked shader programs kept between runs, one file each in the user's cache
// folder ($XDG_CACHE_HOME/curbside/programs, else ~/.cache/curbside/programs):
// the first program a process compiles starts the driver's shader compiler,
// which costs several milliseconds of every start; a program loaded from the
// driver's own binary does not. A program's file is named after its sources
// and the driver (vendor, renderer, version), so a changed shader or driver
// compiles anew. Nothing is kept where neither folder is known.
class ProgramStore {
 public:
  // The user's cache folder for programs; empty when it is not known.
  static std::string UserFolder();
  explicit ProgramStore(std::string folder) : folder_(std::move(folder)) {}

  // The program kept for these sources, linked; 0 when none is kept, or the
  // file is damaged, or the driver refuses it.
  GLuint Load(const std::string& vertexSource, const std::string& fragmentSource) const;
  // Keeps a linked program for the next run (a failure to write is no error:
  // the next run compiles it again).
  void Keep(const std::string& vertexSource, const std::string& fragmentSource, GLuint program) const;

 private:
  std::string PathFor(const std::string& vertexSource, const std::string& fragmentSource) const;
  std::string folder_;
};

}  // namespace eng
