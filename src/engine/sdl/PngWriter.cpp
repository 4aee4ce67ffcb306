#include "engine/sdl/PngWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// CURBSIDE_PNG_ZLIB (set by the build where zlib is a system library) packs
// the rows with zlib's own deflate, in pieces on threads; without it (the
// browser) stb's writer and its built-in deflate do, several times slower
// for the same size.
//
// Either way: no row filter and the fastest deflate level. Flat interface
// colours still pack well (the files come out about as large as with the
// best filter picked row by row), and trying every filter on every row, at
// the default level, made writing a third of a headless start. A picture
// with no see-through pixel (every screenshot) goes without its alpha
// channel: a quarter less to pack and to store.
#if CURBSIDE_PNG_ZLIB
#include <zlib.h>

#include <memory>
#include <thread>

#include "engine/device/Threads.h"
#else
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#endif

namespace eng {

namespace {

bool Opaque(const std::vector<uint8_t>& rgba) {
  for (size_t i = 3; i < rgba.size(); i += 4)
    if (rgba[i] != 255) return false;
  return true;
}

#if CURBSIDE_PNG_ZLIB

// A run of rows packed as raw deflate that ends on a byte boundary (a sync
// flush; the last piece finishes the stream), so that the pieces simply
// follow one another in the file, with its checksum of what it packed.
struct Piece {
  int firstRow = 0, rows = 0;
  std::unique_ptr<unsigned char[]> out;  // not cleared: only what is written is touched
  size_t size = 0;
  uLong adler = 0;
  bool ok = false;
};

void Pack(const uint8_t* rgba, int width, int channels, bool last, Piece& p) {
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  const size_t rowBytes = 1 + size_t(width) * channels;  // the filter byte (0: none), then the pixels
  const size_t bound = deflateBound(&z, uLong(rowBytes * p.rows)) + 16;  // and the sync flush's marker
  p.out.reset(new unsigned char[bound]);
  z.next_out = p.out.get();
  z.avail_out = uInt(bound);
  std::vector<unsigned char> row(rowBytes, 0);
  p.adler = adler32_z(0, nullptr, 0);
  int status = Z_OK;
  for (int y = p.firstRow; y < p.firstRow + p.rows && status == Z_OK; ++y) {
    const uint8_t* from = rgba + size_t(y) * width * 4;
    if (channels == 4) {
      std::copy_n(from, size_t(width) * 4, &row[1]);
    } else {
      for (int x = 0; x < width; ++x) std::copy_n(from + x * 4, 3, &row[1 + x * 3]);
    }
    p.adler = adler32_z(p.adler, row.data(), row.size());
    z.next_in = row.data();
    z.avail_in = uInt(row.size());
    const bool end = y + 1 == p.firstRow + p.rows;
    status = deflate(&z, !end ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH);
    if (z.avail_in != 0) status = Z_BUF_ERROR;
  }
  p.ok = status == (last ? Z_STREAM_END : Z_OK);
  p.size = z.total_out;
  deflateEnd(&z);
}

void Put32(std::string& s, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) s.push_back(char(v >> shift));
}

// A PNG chunk: length, kind, data, and the CRC of kind and data.
void Chunk(std::FILE* f, const char* kind, const unsigned char* data, size_t size, bool& ok) {
  std::string head;
  Put32(head, uint32_t(size));
  head.append(kind, 4);
  uLong crc = crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(kind), 4);
  if (size > 0) crc = crc32_z(crc, data, size);  // (a null buffer would start the CRC anew)
  std::string tail;
  Put32(tail, uint32_t(crc));
  ok = ok && std::fwrite(head.data(), 1, head.size(), f) == head.size() &&
       (size == 0 || std::fwrite(data, 1, size, f) == size) && std::fwrite(tail.data(), 1, 4, f) == 4;
}

bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  const int channels = Opaque(rgba) ? 3 : 4;
  constexpr int kMinRows = 64;
  int count = 1;
  if constexpr (kThreads) count = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  count = std::clamp(height / kMinRows, 1, count);
  std::vector<Piece> pieces(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    pieces[i].firstRow = height * i / count;
    pieces[i].rows = height * (i + 1) / count - pieces[i].firstRow;
  }
  std::vector<std::thread> threads;
  for (int i = 1; i < count; ++i)
    threads.emplace_back(Pack, rgba.data(), width, channels, i + 1 == count, std::ref(pieces[i]));
  Pack(rgba.data(), width, channels, count == 1, pieces[0]);
  for (auto& t : threads) t.join();

  // The zlib stream: its header (deflate, a 32 KiB window, the fastest
  // level), the pieces, and the checksum of all they packed.
  std::string idat("\x78\x01", 2);
  uLong adler = adler32_z(0, nullptr, 0);
  for (const Piece& p : pieces) {
    if (!p.ok) return false;
    idat.append(reinterpret_cast<const char*>(p.out.get()), p.size);
    adler = adler32_combine(adler, p.adler, z_off_t(p.rows) * (1 + z_off_t(width) * channels));
  }
  Put32(idat, uint32_t(adler));
  if (idat.size() > size_t(INT32_MAX)) return false;

  std::string header;
  Put32(header, uint32_t(width));
  Put32(header, uint32_t(height));
  header += {8, char(channels == 3 ? 2 : 6), 0, 0, 0};  // 8 bits, RGB or RGBA, deflate, no filter, no interlace
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite("\x89PNG\r\n\x1a\n", 1, 8, f) == 8;
  Chunk(f, "IHDR", reinterpret_cast<const unsigned char*>(header.data()), header.size(), ok);
  Chunk(f, "IDAT", reinterpret_cast<const unsigned char*>(idat.data()), idat.size(), ok);
  Chunk(f, "IEND", nullptr, 0, ok);
  return std::fclose(f) == 0 && ok;
}

#else

bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  stbi_write_png_compression_level = 1;
  stbi_write_force_png_filter = 0;
  if (!Opaque(rgba)) return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4);
  std::vector<uint8_t> rgb(rgba.size() / 4 * 3);
  for (size_t i = 0, o = 0; i < rgba.size(); i += 4, o += 3) std::copy_n(&rgba[i], 3, &rgb[o]);
  return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3);
}

#endif

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string* error) {
  if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * height * 4 || !Write(path, width, height, rgba)) {
    *error = "screenshot: cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace eng
