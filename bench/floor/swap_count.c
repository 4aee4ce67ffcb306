// Counts the frames a program shows: preloaded (LD_PRELOAD) into the game or
// a floor, it adds one to a counter in the file $SWAP_COUNT_FILE at every
// SDL_GL_SwapWindow, so that a script outside can read the frame rate.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

static volatile uint64_t* counter;

void SDL_GL_SwapWindow(void* window) {
  static void (*real)(void*);
  if (!real) {
    real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    const char* path = getenv("SWAP_COUNT_FILE");
    int fd = path ? open(path, O_RDWR) : -1;
    if (fd >= 0) {
      void* p = mmap(0, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
      if (p != MAP_FAILED) counter = (volatile uint64_t*)p;
      close(fd);
    }
  }
  real(window);
  if (counter) ++*counter;
}
