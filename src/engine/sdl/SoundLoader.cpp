#include "engine/sdl/SoundLoader.h"

#include "engine/sdl/ChunkBounds.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>

namespace eng {

namespace {

// Linear interpolation from `rate` to kSampleRate. (SDL 2.26's own resampler
// drops part of a long clip and miscalculates its buffers at odd rates.)
SoundLoader::Samples Resample(SoundLoader::Samples in, int rate) {
  if (rate == kSampleRate || in.empty()) return in;
  size_t count = std::max<size_t>(1, size_t(std::llround(double(in.size()) * kSampleRate / rate)));
  SoundLoader::Samples out(count);
  for (size_t i = 0; i < count; ++i) {
    double at = double(i) * rate / kSampleRate;
    size_t k = std::min(size_t(at), in.size() - 1);
    double f = at - double(k);
    out[i] = k + 1 < in.size() ? int16_t(std::lround(in[k] + (in[k + 1] - in[k]) * f)) : in[k];
  }
  return out;
}

// SDL reads a file whose "RIFF" header is missing and that starts at
// "WAVE", so the chunks start after either.
std::string WithBoundedChunks(std::string_view wav) {
  const size_t first = wav.substr(0, 4) == "RIFF" ? 12 : wav.substr(0, 4) == "WAVE" ? 4 : 0;
  return first ? BoundChunks(wav, first, kRiffChunks) : std::string(wav);
}

bool Read(SDL_RWops* file, SoundLoader::Samples* out, std::string* error) {
  SDL_AudioSpec wav{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV_RW(file, 1, &wav, &data, &bytes)) {
    if (error) *error = std::string("not a WAV sound (") + SDL_GetError() + ")";
    return false;
  }
  std::unique_ptr<Uint8, void (*)(Uint8*)> hold(data, SDL_FreeWAV);
  if (wav.freq < SoundLoader::kMinRate || wav.freq > SoundLoader::kMaxRate) {
    if (error) *error = "an unusable rate (" + std::to_string(wav.freq) + " samples a second)";
    return false;
  }
  SoundLoader::Samples samples;
  if (wav.format == AUDIO_S16SYS && wav.channels == 1) {  // as the game's clips are: no conversion
    samples.resize(bytes / sizeof(int16_t));
    if (!samples.empty()) std::memcpy(samples.data(), data, samples.size() * sizeof(int16_t));
  } else {
    // Mono float samples at the file's own rate, checked, then made 16-bit.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, 1, wav.freq) < 0) {
      if (error) *error = std::string("an unusable format (") + SDL_GetError() + ")";
      return false;
    }
    std::vector<Uint8> work(size_t(bytes) * std::max(1, cvt.len_mult));
    if (bytes > 0) std::memcpy(work.data(), data, bytes);
    hold.reset();
    cvt.buf = work.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
      if (error) *error = std::string("cannot convert the sound (") + SDL_GetError() + ")";
      return false;
    }
    const size_t converted = (cvt.needed ? size_t(cvt.len_cvt) : bytes) / sizeof(float);
    samples.resize(converted);
    for (size_t i = 0; i < converted; ++i) {
      float v;
      std::memcpy(&v, work.data() + i * sizeof(float), sizeof v);
      if (!std::isfinite(v)) {
        if (error) *error = "holds samples that are not numbers";
        return false;
      }
      // SDL reads a 16-bit sample s as s / 32768: this gives it back.
      samples[i] = int16_t(std::clamp(std::lround(double(v) * 32768), -32768L, 32767L));
    }
  }
  if (samples.empty()) {
    if (error) *error = "holds no sound";
    return false;
  }
  *out = Resample(std::move(samples), wav.freq);
  return true;
}

}  // namespace

bool SoundLoader::Load(const std::string& wavPath, Samples* out, std::string* error) {
  std::ifstream in(wavPath, std::ios::binary | std::ios::ate);
  if (!in) {
    if (error) *error = "does not exist (" + wavPath + ")";
    return false;
  }
  // In one read: a byte at a time is slow where the standard library's
  // stream code is not inlined (the browser's).
  std::string bytes(size_t(std::max<std::streamoff>(0, in.tellg())), '\0');
  in.seekg(0);
  in.read(bytes.data(), std::streamsize(bytes.size()));
  bytes.resize(size_t(in.gcount()));
  std::string why;
  if (Decode(bytes, out, &why)) return true;
  if (error) *error = "cannot be read: " + wavPath + ": " + why;
  return false;
}

bool SoundLoader::Decode(std::string_view wav, Samples* out, std::string* error) {
  const std::string bytes = WithBoundedChunks(wav);
  SDL_RWops* mem = bytes.size() > size_t(INT32_MAX) ? nullptr : SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!mem) {
    if (error) *error = "cannot read the bytes";
    return false;
  }
  return Read(mem, out, error);
}

}  // namespace eng
