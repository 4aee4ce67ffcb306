// Counts the frames a program shows: preloaded (LD_PRELOAD) into the game or
// a floor, it adds one to a counter in the file $SWAP_COUNT_FILE at every
// SDL_GL_SwapWindow, and at every frame shown by copying pieces of the back
// buffer to the screen (glXCopySubBufferMESA, looked up through
// SDL_GL_GetProcAddress; the pieces of one frame go out together, so a copy
// counts as a new frame only a millisecond or more after the last one), so
// that a script outside can read the frame rate.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

static volatile uint64_t* counter;

static void Count(void) {
  if (!counter) {
    const char* path = getenv("SWAP_COUNT_FILE");
    int fd = path ? open(path, O_RDWR) : -1;
    if (fd >= 0) {
      void* p = mmap(0, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
      if (p != MAP_FAILED) counter = (volatile uint64_t*)p;
      close(fd);
    }
  }
  if (counter) ++*counter;
}

void SDL_GL_SwapWindow(void* window) {
  static void (*real)(void*);
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  real(window);
  Count();
}

typedef void (*CopySubBuffer)(void* display, unsigned long drawable, int x, int y, int width, int height);
static CopySubBuffer realCopy;

static void CountedCopy(void* display, unsigned long drawable, int x, int y, int width, int height) {
  static int64_t last;
  realCopy(display, drawable, x, y, width, height);
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  int64_t now = (int64_t)t.tv_sec * 1000000000 + t.tv_nsec;
  if (now - last >= 1000000) Count();
  last = now;
}

void* SDL_GL_GetProcAddress(const char* name) {
  static void* (*real)(const char*);
  if (!real) real = (void* (*)(const char*))dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress");
  void* p = real(name);
  if (p && strcmp(name, "glXCopySubBufferMESA") == 0) {
    realCopy = (CopySubBuffer)p;
    return (void*)CountedCopy;
  }
  return p;
}
