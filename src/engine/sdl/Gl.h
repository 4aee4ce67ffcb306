#pragma once
// OpenGL 3.3 core on the desktop, OpenGL ES 3.0 on Android and in the browser
// (WebGL2): the renderer only uses what both have, and its shaders are written
// once for both.
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
#define CURBSIDE_GL_ES 1
#include <GLES3/gl3.h>
inline constexpr const char* kGlslHeader = "#version 300 es\nprecision highp float;\n";
// WebGL has no program binaries: every start compiles.
inline constexpr bool kStoredPrograms = false;
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
inline constexpr const char* kGlslHeader = "#version 330 core\n";
// Linked programs are kept between runs (ProgramStore).
inline constexpr bool kStoredPrograms = true;
#endif
#include <string>

namespace eng {

// A linked shader program, loaded as kept by an earlier run where it can be
// (ProgramStore), else compiled (and kept); 0 with `error` set when it does
// not compile.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string* error);

// What the renderer did in one frame.
struct RenderStats {
  int drawCalls = 0;
  int textureUploads = 0;
};

}  // namespace eng
