#include "engine/sdl/PngWriter.h"

#include <algorithm>
#include <cstdlib>

// CURBSIDE_PNG_ZLIB (set by the build where zlib is a system library) packs
// the pixels with zlib's own deflate; without it (the browser) stb's built-in
// deflate does, which is several times slower for the same size.
#if CURBSIDE_PNG_ZLIB
#include <zlib.h>

#include <thread>

#include "engine/device/Threads.h"

namespace {

// One zlib stream packed in pieces side by side, one thread each: every
// piece is raw deflate at the fastest level, ended on a byte boundary by a
// sync flush (the last one finishes the stream), so the pieces simply follow
// one another; their checksums are combined into the stream's. A piece
// starts without the previous one's window, which costs a few bytes a piece.
unsigned char* ZlibCompress(unsigned char* data, int length, int* outLength, int /*quality*/) {
  constexpr size_t kMinPiece = 256 << 10;
  const size_t n = size_t(length);
  size_t pieces = 1;
  if constexpr (eng::kThreads) pieces = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
  pieces = std::max<size_t>(1, std::min(pieces, n / kMinPiece));
  struct Piece {
    const unsigned char* in;
    size_t size;
    std::vector<unsigned char> out;
    uLong adler;
    bool ok = false;
  };
  std::vector<Piece> parts(pieces);
  for (size_t i = 0; i < pieces; ++i) {
    size_t begin = n * i / pieces, end = n * (i + 1) / pieces;
    parts[i].in = data + begin;
    parts[i].size = end - begin;
  }
  auto pack = [](Piece& p, bool last) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    p.out.resize(deflateBound(&z, uLong(p.size)) + 16);  // room for the sync flush's marker
    z.next_in = const_cast<unsigned char*>(p.in);
    z.avail_in = uInt(p.size);
    z.next_out = p.out.data();
    z.avail_out = uInt(p.out.size());
    int status = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    p.ok = (last ? status == Z_STREAM_END : status == Z_OK) && z.avail_in == 0;
    p.out.resize(z.total_out);
    deflateEnd(&z);
    p.adler = adler32_z(adler32_z(0, nullptr, 0), p.in, p.size);
  };
  std::vector<std::thread> threads;
  for (size_t i = 1; i < pieces; ++i) threads.emplace_back(pack, std::ref(parts[i]), i + 1 == pieces);
  pack(parts[0], pieces == 1);
  for (auto& t : threads) t.join();
  size_t total = 2 + 4;
  uLong adler = adler32_z(0, nullptr, 0);
  for (const Piece& p : parts) {
    if (!p.ok) return nullptr;
    total += p.out.size();
    adler = adler32_combine(adler, p.adler, z_off_t(p.size));
  }
  auto* out = static_cast<unsigned char*>(std::malloc(total));
  if (!out || total > size_t(INT32_MAX)) {
    std::free(out);
    return nullptr;
  }
  unsigned char* at = out;
  *at++ = 0x78;  // deflate, 32 KiB window
  *at++ = 0x01;  // the fastest level; the header's check bits
  for (const Piece& p : parts) at = std::copy(p.out.begin(), p.out.end(), at);
  for (int shift = 24; shift >= 0; shift -= 8) *at++ = static_cast<unsigned char>(adler >> shift);
  *outLength = int(total);
  return out;
}

}  // namespace

#define STBIW_ZLIB_COMPRESS ZlibCompress
#endif

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace eng {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string* error) {
  // The fastest deflate level and no row filter: flat interface colours still
  // pack well (the files come out about as large as with the best filter
  // picked row by row), and trying every filter on every row, at the
  // default level, made writing a third of a headless start.
  stbi_write_png_compression_level = 1;
  stbi_write_force_png_filter = 0;
  if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * height * 4) {
    *error = "screenshot: cannot write " + path;
    return false;
  }
  // A picture with no see-through pixel (every screenshot) goes without its
  // alpha channel: a quarter less to pack and to store.
  bool opaque = true;
  for (size_t i = 3; i < rgba.size() && opaque; i += 4) opaque = rgba[i] == 255;
  std::vector<uint8_t> rgb;
  if (opaque) {
    rgb.resize(rgba.size() / 4 * 3);
    for (size_t i = 0, o = 0; i < rgba.size(); i += 4, o += 3) std::copy_n(&rgba[i], 3, &rgb[o]);
  }
  if (!stbi_write_png(path.c_str(), width, height, opaque ? 3 : 4, opaque ? rgb.data() : rgba.data(),
                      width * (opaque ? 3 : 4))) {
    *error = "screenshot: cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace eng
