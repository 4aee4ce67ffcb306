#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/device/MemoryPools.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;

// The first signal ends play between frames; a second one, while something
// still holds the game up, ends it at once by the signal's default action.
void Interrupt(int signal) {
  if (interrupted) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
  interrupted = 1;
}

}  // namespace

int main(int argc, char** argv) {
  eng::ShareOneMemoryPool();  // before any thread starts
  // Ctrl-C and termination end play between frames, so the preferences are saved.
  std::signal(SIGINT, Interrupt);
  std::signal(SIGTERM, Interrupt);
  // A write past the file-size limit fails (EFBIG) like one on a full disk,
  // which the saves handle, instead of ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  return RunProgram(args, std::cin, std::cout, std::cerr, [] { return interrupted != 0; }, true);
}
