#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {

namespace {

constexpr float kTau = 6.2831853f;

enum class Wave { Sine, Triangle, Soft, Noise };

// One sound event. f0 -> f1 is a pitch glide in Hz; for noise, f0 is the
// cut-off of its low-pass filter. The envelope rises over `attack` and then
// falls to silence at the end, faster for a higher `decay`.
struct Tone {
  float start, length;
  float f0, f1;
  Wave wave;
  float gain = 1;
  float attack = 0.005f;
  float decay = 2;
};

float Midi(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

float Sample(Wave w, float phase) {
  switch (w) {
    case Wave::Sine: return std::sin(phase);
    case Wave::Triangle: {
      float t = phase / kTau - std::floor(phase / kTau);
      return 4 * std::abs(t - 0.5f) - 1;
    }
    case Wave::Soft:  // a mellow square: its first three odd harmonics
      return std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5;
    case Wave::Noise: break;
  }
  return 0;
}

// Adds a tone into `out`; with `wrap`, what runs past the end continues at
// the start (for loops).
void Render(const Tone& t, std::vector<float>& out, bool wrap) {
  size_t first = size_t(t.start * kSampleRate), count = size_t(t.length * kSampleRate);
  float phase = 0, low = 0;
  uint32_t seed = 0x9e3779b9u ^ uint32_t(t.f0 * 977 + t.start * 131);
  float lowpass = 1 - std::exp(-kTau * t.f0 / kSampleRate);
  for (size_t i = 0; i < count; ++i) {
    float time = float(i) / kSampleRate, k = time / t.length;
    float env = std::min(1.0f, time / t.attack) * std::pow(1 - k, t.decay);
    float v;
    if (t.wave == Wave::Noise) {
      seed = seed * 1664525u + 1013904223u;
      low += lowpass * ((seed >> 8) / float(1 << 23) - 1 - low);
      v = low;
    } else {
      phase += kTau * (t.f0 + (t.f1 - t.f0) * k) / kSampleRate;
      v = Sample(t.wave, phase);
    }
    size_t at = first + i;
    if (wrap) at %= out.size();
    if (at < out.size()) out[at] += v * env * t.gain;
  }
}

// Scales to the given peak and softens the first and last milliseconds, so
// that a clip never clips and never starts or ends with a click.
std::vector<float> Finish(const std::vector<Tone>& tones, float peak) {
  float end = 0;
  for (auto& t : tones) end = std::max(end, t.start + t.length);
  std::vector<float> out(size_t(end * kSampleRate) + 1, 0.0f);
  for (auto& t : tones) Render(t, out, false);
  float top = 0;
  for (float v : out) top = std::max(top, std::abs(v));
  if (top > 0)
    for (float& v : out) v *= peak / top;
  const size_t fade = std::min(out.size() / 2, size_t(kSampleRate / 500));
  for (size_t i = 0; i < fade; ++i) {
    float g = float(i) / fade;
    out[i] *= g;
    out[out.size() - 1 - i] *= g;
  }
  out.front() = out.back() = 0;
  return out;
}

// A struck bell: the note and a faint inharmonic partial.
void Bell(std::vector<Tone>& ts, float at, float f, float len, float gain = 1) {
  ts.push_back({at, len, f, f, Wave::Sine, gain, 0.003f, 3});
  ts.push_back({at, len * 0.6f, f * 2.76f, f * 2.76f, Wave::Sine, gain * 0.25f, 0.003f, 4});
}
void Thump(std::vector<Tone>& ts, float at, float f, float gain = 1) {
  ts.push_back({at, 0.09f, f * 1.6f, f, Wave::Sine, gain, 0.004f, 3});
  ts.push_back({at, 0.05f, 900, 900, Wave::Noise, gain * 0.8f, 0.002f, 3});
}
void Notes(std::vector<Tone>& ts, std::initializer_list<int> notes, float step, Wave w, float len, float gain = 1) {
  float at = 0;
  for (int n : notes) {
    ts.push_back({at, len, Midi(n), Midi(n), w, gain, 0.006f, 2});
    at += step;
  }
}

std::vector<Tone> Effect(int i) {
  std::vector<Tone> ts;
  switch (i) {
    case 0: Notes(ts, {64, 60, 55}, 0.16f, Wave::Triangle, 0.22f); break;     // a losing ticket
    case 1: ts.push_back({0, 0.05f, 1300, 1100, Wave::Sine, 1, 0.002f, 3}); break;  // button click
    case 2:                                                                     // eating: crunches
      for (int k = 0; k < 3; ++k) ts.push_back({k * 0.13f, 0.08f, 2500, 2500, Wave::Noise, 1, 0.002f, 3});
      break;
    case 3: Bell(ts, 0, Midi(76), 0.5f); Bell(ts, 0.25f, Midi(72), 0.6f); break;  // shop door bell
    case 4:                                                                     // drinking: gulps
      for (int k = 0; k < 2; ++k) ts.push_back({k * 0.2f, 0.12f, 260, 520, Wave::Sine, 1, 0.01f, 2});
      break;
    case 5: Notes(ts, {60, 64, 67}, 0.08f, Wave::Triangle, 0.2f); break;      // new game
    case 6:                                                                     // bag zipper
      for (int k = 0; k < 6; ++k) ts.push_back({k * 0.035f, 0.03f, 1800.0f + 200 * k, 0, Wave::Noise, 1, 0.002f, 1});
      break;
    case 9: Notes(ts, {72, 76, 79, 84}, 0.09f, Wave::Soft, 0.3f); break;     // a winning ticket
    case 18:                                                                   // rummaging in a metal bin
      for (int k = 0; k < 4; ++k) {
        ts.push_back({k * 0.09f, 0.07f, 1800, 1800, Wave::Noise, 1, 0.002f, 3});
        ts.push_back({k * 0.09f, 0.12f, 700.0f + 90 * k, 680.0f + 90 * k, Wave::Sine, 0.3f, 0.002f, 4});
      }
      break;
    case 19:                                                                   // rummaging in a cardboard box
      for (int k = 0; k < 4; ++k) ts.push_back({k * 0.08f, 0.1f, 700, 700, Wave::Noise, 1, 0.01f, 2});
      break;
    case 20: ts.push_back({0, 0.03f, 3000, 3000, Wave::Noise, 0.6f, 0.001f, 2});  // till: click and bells
      Bell(ts, 0.04f, Midi(88), 0.4f); Bell(ts, 0.12f, Midi(93), 0.5f); break;
    case 21: ts.push_back({0, 0.08f, Midi(83), Midi(83), Wave::Soft, 0.6f, 0.002f, 0.5f});  // coin
      ts.push_back({0.08f, 0.3f, Midi(88), Midi(88), Wave::Soft, 0.6f, 0.002f, 2}); break;
    case 22: ts.push_back({0, 0.25f, 140, 45, Wave::Sine, 1, 0.003f, 2});       // a beating
      ts.push_back({0, 0.12f, 600, 600, Wave::Noise, 0.7f, 0.002f, 3});
      ts.push_back({0.18f, 0.2f, 120, 50, Wave::Sine, 0.8f, 0.003f, 2}); break;
    case 23: for (int n : {43, 50, 55}) ts.push_back({0, 0.6f, Midi(n), Midi(n), Wave::Triangle, 0.5f, 0.05f, 1.5f});  // tycoon
      break;
    case 24: Bell(ts, 0, Midi(84), 0.3f); Bell(ts, 0.1f, Midi(88), 0.3f); Bell(ts, 0.2f, Midi(91), 0.4f); break;
    case 25: ts.push_back({0, 0.45f, 95, 80, Wave::Soft, 1, 0.03f, 1.5f}); break;  // thug: a growl
    case 26: Bell(ts, 0, Midi(86), 0.25f); Bell(ts, 0.15f, Midi(86), 0.35f); break;  // waste buyer's bicycle bell
    case 27: Notes(ts, {57, 62}, 0.15f, Wave::Triangle, 0.25f); break;        // a passer-by listens
    case 28: Notes(ts, {67, 63, 60, 55}, 0.28f, Wave::Triangle, 0.45f); break;  // death
    case 30: Thump(ts, 0, 110); Thump(ts, 0.25f, 100); break;                  // walking (loops)
    case 31: Thump(ts, 0, 130); Thump(ts, 0.15f, 120); break;                  // running (loops)
    case 32: ts.push_back({0, 0.22f, 280, 720, Wave::Sine, 1, 0.005f, 1.5f}); break;  // jump
    case 33: ts.push_back({0, 0.5f, 70, 55, Wave::Soft, 0.8f, 0.08f, 1}); break;     // hungry stomach
    case 34: ts.push_back({0, 0.18f, 420, 200, Wave::Soft, 1, 0.003f, 1.5f}); break;  // hurt
    case 35: Notes(ts, {84, 88, 91, 96}, 0.05f, Wave::Sine, 0.2f); break;     // found an item
    case 36: Notes(ts, {52, 48}, 0.18f, Wave::Soft, 0.25f, 0.7f); break;      // nothing given
    case 37: ts.push_back({0, 0.04f, 900, 900, Wave::Noise, 0.5f, 0.002f, 3});  // an empty cell: a hollow knock
      ts.push_back({0, 0.14f, Midi(67), Midi(62), Wave::Sine, 0.9f, 0.002f, 2.5f}); break;
    default: {  // clips the game does not ask for: chimes, each on its own notes
      int root = 60 + (i * 5) % 24;
      Bell(ts, 0, Midi(root), 0.35f);
      Bell(ts, 0.12f, Midi(root + 3 + i % 5), 0.4f);
    }
  }
  return ts;
}

// Four bars of Am F C G at 96 beats a minute: pad chords, bass, a plucked
// tune and a soft hat. Notes running past the end sound again at the start.
std::vector<float> Music() {
  const float beat = 60.0f / 96, bar = 4 * beat;
  const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
  const int tune[4][8] = {{76, 72, 69, 72, 74, 72, 69, 67}, {69, 72, 77, 76, 72, 69, 72, 74},
                          {67, 72, 76, 79, 76, 72, 74, 76}, {74, 71, 67, 71, 74, 79, 78, 74}};
  std::vector<Tone> ts;
  for (int b = 0; b < 4; ++b) {
    float at = b * bar;
    for (int n : chords[b]) ts.push_back({at, bar * 1.1f, Midi(n), Midi(n), Wave::Triangle, 0.12f, 0.3f, 1});
    for (int k = 0; k < 2; ++k)
      ts.push_back({at + k * 2 * beat, beat * 1.5f, Midi(chords[b][0] - 12), Midi(chords[b][0] - 12), Wave::Sine, 0.35f,
                    0.01f, 1.5f});
    for (int k = 0; k < 8; ++k) {
      ts.push_back({at + k * beat / 2, beat * 0.9f, Midi(tune[b][k]), Midi(tune[b][k]), Wave::Soft, 0.1f, 0.004f, 3});
      if (k % 2) ts.push_back({at + k * beat / 2, 0.05f, 7000, 7000, Wave::Noise, 0.05f, 0.001f, 3});
    }
  }
  std::vector<float> out(size_t(4 * bar * kSampleRate), 0.0f);
  for (auto& t : ts) Render(t, out, true);
  float top = 0;
  for (float v : out) top = std::max(top, std::abs(v));
  for (float& v : out) v *= 0.4f / top;
  return out;
}

// Eight seconds of street at dusk, looping: the low rumble of distant
// traffic, a car passing now and then, and a far horn.
std::vector<float> Street() {
  const float length = 8;
  std::vector<Tone> ts;
  for (float at = 0; at < length; at += 1)  // overlapping swells of low noise
    ts.push_back({at, 2.2f, 180, 180, Wave::Noise, 0.5f, 0.9f, 0.6f});
  for (float at : {1.2f, 5.1f})  // a car going by: noise that swells and fades
    ts.push_back({at, 2.5f, 600, 600, Wave::Noise, 0.35f, 1.1f, 1.5f});
  ts.push_back({3.4f, 0.35f, Midi(64), Midi(63), Wave::Soft, 0.05f, 0.03f, 1});
  ts.push_back({3.8f, 0.5f, Midi(64), Midi(62), Wave::Soft, 0.05f, 0.03f, 1});
  std::vector<float> out(size_t(length * kSampleRate), 0.0f);
  for (auto& t : ts) Render(t, out, true);
  float top = 0;
  for (float v : out) top = std::max(top, std::abs(v));
  for (float& v : out) v *= 0.25f / top;
  return out;
}

}  // namespace

std::vector<SoundRecipe> Sounds() {
  std::vector<SoundRecipe> t;
  for (int i = 0; i < kEffectCount; ++i) t.push_back({"sfx/" + std::to_string(i), [i] { return Finish(Effect(i), 0.6f); }});
  t.push_back({"music/loop", Music});
  t.push_back({"ambient/street", Street});
  // The soft tick of a button going down under the finger.
  t.push_back({"ui/press", [] {
                 return Finish({{0, 0.05f, 1400, 900, Wave::Sine, 1, 0.002f, 3},
                                {0, 0.02f, 5000, 5000, Wave::Noise, 0.4f, 0.001f, 3}},
                               0.3f);
               }});
  // Something gained (money, health, food, water): two soft notes going up.
  t.push_back({"ui/gain", [] {
                 return Finish({{0, 0.09f, Midi(76), Midi(76), Wave::Soft, 1, 0.004f, 2},
                                {0.07f, 0.16f, Midi(83), Midi(83), Wave::Soft, 1, 0.004f, 2}},
                               0.3f);
               }});
  // Something lost: a short low note that sinks.
  t.push_back({"ui/loss", [] {
                 return Finish({{0, 0.18f, Midi(57), Midi(50), Wave::Soft, 1, 0.004f, 2}}, 0.3f);
               }});
  return t;
}

}  // namespace assetgen
