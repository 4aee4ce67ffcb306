// The floor of the browser's start-up: the least an SDL2 + WebGL2 page can
// do before its first frame (open the window and its context, clear,
// present). bench/web/startup.py measures the game's page against it.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <emscripten.h>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("floor", 0, 0, 1280, 720, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window || !SDL_GL_CreateContext(window)) return 1;
  glClearColor(0.2f, 0.2f, 0.3f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  EM_ASM(if (Module.onFirstFrame) Module.onFirstFrame(););
  emscripten_exit_with_live_runtime();
}
