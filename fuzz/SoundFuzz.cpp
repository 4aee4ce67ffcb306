// libFuzzer target for the sound loader: any bytes decoded as a WAV file
// either give mono samples, or are refused with a message. Built and run by scripts/fuzz; seeds: assets/sounds/ui and
// fuzz/seeds/sound (a file whose data chunk claims 4 GB).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdl/SoundLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::SoundLoader::Samples samples;
  std::string error;
  if (!eng::SoundLoader::Decode(std::string_view(reinterpret_cast<const char*>(data), size), &samples, &error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (samples.empty()) std::abort();
  return 0;
}
