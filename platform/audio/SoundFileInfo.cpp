/*
 * Works out a sound's rate, channel count and length from a few small reads. Read takes the first
 * 12 bytes to choose between a walk over RIFF chunks and a look at an Ogg file's first and last
 * pages. Both parsers reach the file through ReadAt, which takes absolute offsets, so no read
 * depends on where the previous one stopped. A parser may fail with info half filled; Read then
 * resets it, so the caller gets either a complete result or the zero defaults.
 */
#include "platform/audio/SoundFileInfo.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

// Built by shifts, low byte first, so host byte order and alignment do not matter: bytes 44 AC
// give 0xAC44, which is 44100.
std::uint32_t U16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t U32(const unsigned char* p) {
  // The top byte is widened first because 0x80 or more shifted by 24 would not fit a signed int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint64_t U64(const unsigned char* p) {
  return U32(p) | (static_cast<std::uint64_t>(U32(p + 4)) << 32);
}

bool ReadAt(std::ifstream& in, std::uint64_t offset, unsigned char* out, std::size_t size) {
  // A short read leaves the fail bit set, and later reads would then do nothing.
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(size));
  return static_cast<std::size_t>(in.gcount()) == size;
}

// Encodings whose data chunk holds whole frames of blockAlign bytes; compressed ones carry
// their frame count in a "fact" chunk instead.
bool IsFramedEncoding(std::uint32_t tag) {
  return tag == 1 || tag == 3 || tag == 6 || tag == 7;  // PCM, float, A-law, mu-law
}

// Chunks are collected in whatever order they come and judged after the walk, so "data" may
// precede "fmt ". A repeated chunk replaces the earlier values.
bool ReadWav(std::ifstream& in, std::uint64_t fileSize, SoundFileInfo& info, std::string& error) {
  bool haveFormat = false;
  bool haveData = false;
  bool haveFact = false;
  std::uint32_t tag = 0;
  std::uint32_t blockAlign = 0;
  std::uint64_t dataBytes = 0;
  std::uint64_t factFrames = 0;

  std::uint64_t offset = 12;
  unsigned char header[8];
  // Room for the header is checked first, so body never passes fileSize and the subtraction below
  // cannot wrap.
  while (offset + 8 <= fileSize && ReadAt(in, offset, header, 8)) {
    const std::uint64_t size = U32(header + 4);
    const std::uint64_t body = offset + 8;
    // A chunk that claims more than the file holds is cut at the end of the file, as SDL does.
    const std::uint64_t available = std::min<std::uint64_t>(size, fileSize - body);
    if (std::memcmp(header, "fmt ", 4) == 0) {
      unsigned char fmt[40] = {};
      const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(available, 40));
      if (want < 16 || !ReadAt(in, body, fmt, want)) {
        error = "WAV format chunk too short";
        return false;
      }
      tag = U16(fmt);
      info.channels = static_cast<int>(U16(fmt + 2));
      info.sampleRate = static_cast<int>(U32(fmt + 4));
      blockAlign = U16(fmt + 12);
      // The sub-format's first two bytes hold the plain tag. A shorter chunk keeps 0xFFFE, which
      // then needs a "fact" count.
      if (tag == 0xFFFE && want >= 26) tag = U16(fmt + 24);  // extensible: the sub-format
      haveFormat = true;
    } else if (std::memcmp(header, "data", 4) == 0) {
      dataBytes = available;
      haveData = true;
    } else if (std::memcmp(header, "fact", 4) == 0 && available >= 4) {
      unsigned char fact[4];
      if (ReadAt(in, body, fact, 4)) {
        factFrames = U32(fact);
        haveFact = true;
      }
    }
    // Steps by the claimed size, not the cut one, so an overlong chunk ends the walk. A body at 20
    // of size 5 puts the next header at 26.
    offset = body + size + (size & 1);  // chunks are padded to an even size
  }

  if (!haveFormat) {
    error = "WAV without a format chunk";
    return false;
  }
  if (!haveData) {
    error = "WAV without a data chunk";
    return false;
  }
  // A rate too large for int turns negative and fails the lower limit; a zero blockAlign would
  // divide by zero below.
  if (info.channels < 1 || info.channels > 8 || info.sampleRate < 1000 ||
      info.sampleRate > 384000 || blockAlign == 0) {
    error = "WAV with an unreadable format (" + std::to_string(info.channels) + " channels, " +
            std::to_string(info.sampleRate) + " Hz)";
    return false;
  }
  if (IsFramedEncoding(tag)) {
    // A partial last frame is dropped: 1003 bytes in frames of 4 give 250.
    info.frames = static_cast<std::int64_t>(dataBytes / blockAlign);
  } else if (haveFact) {
    info.frames = static_cast<std::int64_t>(factFrames);
  } else {
    error = "WAV encoding " + std::to_string(tag) + " without a frame count";
    return false;
  }
  return true;
}

// Ogg: the first page carries the codec's identification header (rate, channels); the last
// page's granule position is the stream's length in samples.
bool ReadOgg(std::ifstream& in, std::uint64_t fileSize, SoundFileInfo& info, std::string& error) {
  unsigned char page[27 + 255];
  if (!ReadAt(in, 0, page, 27) || !ReadAt(in, 27, page + 27, page[26])) {
    error = "Ogg first page too short";
    return false;
  }
  const std::uint32_t serial = U32(page + 14);
  // Byte 26 counts the segment table entries that follow the 27-byte header; the packet starts
  // after them.
  const std::uint64_t packetStart = 27 + page[26];
  unsigned char id[19] = {};
  if (!ReadAt(in, packetStart, id, sizeof id)) {
    error = "Ogg identification header too short";
    return false;
  }
  std::uint64_t preSkip = 0;
  if (id[0] == 1 && std::memcmp(id + 1, "vorbis", 6) == 0) {
    info.channels = id[11];
    info.sampleRate = static_cast<int>(U32(id + 12));
  } else if (std::memcmp(id, "OpusHead", 8) == 0) {
    info.channels = id[9];
    info.sampleRate = 48000;  // Opus positions always count at 48 kHz
    preSkip = U16(id + 10);
  } else {
    error = "Ogg stream is neither Vorbis nor Opus";
    return false;
  }
  if (info.channels < 1 || info.sampleRate < 1000 || info.sampleRate > 384000) {
    error = "Ogg with an unreadable format";
    return false;
  }

  // An Ogg page is at most about 64 KB, so the last one starts within the file's tail.
  const std::uint64_t tailSize = std::min<std::uint64_t>(fileSize, 70000);
  std::vector<unsigned char> tail(static_cast<std::size_t>(tailSize));
  if (!ReadAt(in, fileSize - tailSize, tail.data(), tail.size())) {
    error = "Ogg tail unreadable";
    return false;
  }
  // Searches backwards for the last page of this stream, starting where a whole 27-byte header
  // still fits: a tail of 100 bytes is first tested at 73.
  for (std::size_t i = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; i-- > 0;) {
    const unsigned char* p = tail.data() + i;
    if (std::memcmp(p, "OggS", 4) != 0 || U32(p + 14) != serial) continue;
    const std::uint64_t granule = U64(p + 6);
    if (granule == ~std::uint64_t{0}) continue;  // page without a finished packet
    // Compared first because the unsigned difference would wrap. Granule 48312 with a pre-skip of
    // 312 gives 48000 frames, one second.
    info.frames = granule > preSkip ? static_cast<std::int64_t>(granule - preSkip) : 0;
    return true;
  }
  error = "Ogg without a final page";
  return false;
}

}  // namespace

bool SoundFileInfo::Read(const std::string& path, SoundFileInfo& info, std::string& error) {
  info = SoundFileInfo{};
  if (path.empty()) {
    error = "empty path";
    return false;
  }
  // Opened at the end so that tellg gives the size; ReadAt seeks back for the header.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    error = "file not found";
    return false;
  }
  const auto end = in.tellg();
  const std::uint64_t fileSize = end > 0 ? static_cast<std::uint64_t>(end) : 0;
  unsigned char magic[12] = {};
  if (fileSize < 12 || !ReadAt(in, 0, magic, sizeof magic)) {
    error = "file too short for a sound";
    return false;
  }
  bool ok = false;
  if (std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0) {
    ok = ReadWav(in, fileSize, info, error);
  } else if (std::memcmp(magic, "OggS", 4) == 0) {
    ok = ReadOgg(in, fileSize, info, error);
  } else {
    error = "not a WAV or Ogg file";
  }
  if (ok && info.frames <= 0) {
    error = "no samples";
    ok = false;
  }
  if (!ok) info = SoundFileInfo{};
  return ok;
}

}  // namespace engine
