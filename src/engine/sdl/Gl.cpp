/*
 * Turns a vertex and a fragment source into a linked program, or 0 with the driver's log in the
 * error. Where programs are stored, the store is asked first and a hit skips compiling; a new
 * program is handed over only after its link succeeded, so a broken one is not kept. The shader
 * objects live no longer than the build.
 */
#include "engine/sdl/Gl.h"

#include <optional>

#include "engine/sdl/ProgramStore.h"

namespace eng {

static GLuint Compile(GLenum kind, const char* source, std::string* error) {
  GLuint s = glCreateShader(kind);
  // GLSL wants #version ahead of everything else, so the header is the first string and the
  // sources must not carry a #version of their own.
  const char* parts[] = {kGlslHeader, source};
  glShaderSource(s, 2, parts, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Zeroed, so the message ends cleanly even if no log is written; a longer log is cut at 1023
    // characters.
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    *error = std::string("shader: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string* error) {
  std::optional<ProgramStore> store;
  if constexpr (kStoredPrograms) {
    store.emplace(ProgramStore::UserFolder());
    if (GLuint kept = store->Load(vertexSource, fragmentSource)) return kept;
  }
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return 0;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Detached, the shaders are freed now rather than with the program (the
  // driver keeps their source and compiled form while they are attached).
  glDetachShader(p, vs);
  glDetachShader(p, fs);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    *error = std::string("shader link: ") + log;
    glDeleteProgram(p);
    return 0;
  }
  if constexpr (kStoredPrograms) store->Keep(vertexSource, fragmentSource, p);
  return p;
}

}  // namespace eng
