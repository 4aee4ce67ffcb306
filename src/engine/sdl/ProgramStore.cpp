/*
 * Keeps driver-built program binaries in a folder and loads them back. Keep and Load both take the
 * path from PathFor, so they meet at the same file only while the sources and the driver's strings
 * are unchanged. An empty folder name turns both off. Both ask GL for those strings, so they need
 * a current context.
 */
#include "engine/sdl/ProgramStore.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/device/AtomicFile.h"
#include "engine/sdl/ProgramBinaryFile.h"

namespace eng {

namespace {

std::string GlString(GLenum name) {
  // glGetString can return null, which a std::string must not be built from.
  const auto* s = reinterpret_cast<const char*>(glGetString(name));
  return s ? s : "";
}

}  // namespace

std::string ProgramStore::UserFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // A variable that is set but empty counts as unset.
  if (cache && *cache) return std::string(cache) + "/curbside/programs";
  if (home && *home) return std::string(home) + "/.cache/curbside/programs";
  return "";
}

std::string ProgramStore::PathFor(const std::string& vertexSource, const std::string& fragmentSource) const {
  // The zero byte marks where the vertex source ends: "ab" with "c" and "a" with "bc" would
  // otherwise give the same key.
  const std::string key = GlString(GL_VENDOR) + '\n' + GlString(GL_RENDERER) + '\n' + GlString(GL_VERSION) + '\n' +
                          vertexSource + '\0' + fragmentSource;
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(TextHash(key)));
  return folder_ + "/" + name;
}

GLuint ProgramStore::Load(const std::string& vertexSource, const std::string& fragmentSource) const {
  if (folder_.empty()) return 0;
  std::ifstream in(PathFor(vertexSource, fragmentSource), std::ios::binary);
  if (!in) return 0;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto binary = ReadProgramBinaryFile(bytes);
  if (!binary) return 0;
  GLuint p = glCreateProgram();
  glProgramBinary(p, binary->format, binary->blob.data(), GLsizei(binary->blob.size()));
  GLint ok = 0;
  // The driver may turn down a blob that passed the checksum, and the link status is where that
  // shows.
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

void ProgramStore::Keep(const std::string& vertexSource, const std::string& fragmentSource, GLuint program) const {
  if (folder_.empty()) return;
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  ProgramBinary binary;
  binary.blob.resize(size_t(length));
  GLsizei written = 0;
  GLenum format = 0;
  glGetProgramBinary(program, length, &written, &format, binary.blob.data());
  if (written <= 0) return;
  // Trims the buffer to what the driver wrote, so that the stored length and checksum cover only
  // those bytes.
  binary.blob.resize(size_t(written));
  binary.format = format;
  std::error_code ec;
  // With `ec` passed, a folder that can't be made raises no exception.
  std::filesystem::create_directories(folder_, ec);
  // Unsynced: a file lost to a power cut is only compiled again.
  WriteFileAtomic(PathFor(vertexSource, fragmentSource), WriteProgramBinaryFile(binary), nullptr, false);
}

}  // namespace eng
