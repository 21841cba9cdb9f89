/*
 * Checks that SoundFileInfo reads the length of an Ogg file from its page headers. Each case
 * supplies a codec head and a list of granule positions; the test wraps them in hand-built pages,
 * writes them to a scratch folder and compares the result, the error text and the seconds.
 */
#include "platform/audio/SoundFileInfo.h"

#include <gtest/gtest.h>

#include "tests/platform/audio/AudioTestSupport.h"

namespace {

using engine::SoundFileInfo;
using namespace audio_test;

// One Ogg page holding one packet (the reader does not check page checksums).
void PutPage(std::vector<std::uint8_t>& out, std::uint64_t granule, const std::vector<std::uint8_t>& packet) {
  PutTag(out, "OggS");
  out.push_back(0);  // version
  out.push_back(0);  // flags
  PutU32(out, static_cast<std::uint32_t>(granule));
  PutU32(out, static_cast<std::uint32_t>(granule >> 32));
  PutU32(out, 0x1234);  // stream serial
  PutU32(out, 0);       // page sequence
  PutU32(out, 0);       // checksum
  // One segment, whose length is the next byte. Ogg reads 255 there as a packet that continues, so
  // packets must stay below 255 bytes; the heads and the 200-byte bodies do.
  out.push_back(1);
  out.push_back(static_cast<std::uint8_t>(packet.size()));
  out.insert(out.end(), packet.begin(), packet.end());
}

std::vector<std::uint8_t> VorbisHead(int channels, std::uint32_t rate) {
  std::vector<std::uint8_t> p = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, static_cast<std::uint8_t>(channels)};
  PutU32(p, rate);
  // Zero-fills the rest of the 30-byte identification header; only channels and rate carry values.
  p.resize(30, 0);
  return p;
}

std::vector<std::uint8_t> OpusHead(int channels, std::uint32_t preSkip) {
  std::vector<std::uint8_t> p = {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, static_cast<std::uint8_t>(channels)};
  PutU16(p, preSkip);
  PutU32(p, 44100);  // the encoder's input rate, which positions do not use
  p.resize(19, 0);
  return p;
}

struct OggCase {
  const char* name;
  std::vector<std::uint8_t> head;
  std::vector<std::uint64_t> granules;  // of the pages after the head
  bool ok;
  double seconds;
};
// Prints the name in place of a dump of the case's bytes.
void PrintTo(const OggCase& c, std::ostream* os) { *os << c.name; }

class AudioOggInfoTest : public ::testing::TestWithParam<OggCase> {};

TEST_P(AudioOggInfoTest, LengthComesFromTheLastFinishedPage) {
  const OggCase& c = GetParam();
  std::vector<std::uint8_t> file;
  PutPage(file, 0, c.head);
  // The bodies are filler, not decodable audio, so the length has to come from the granules.
  for (std::uint64_t granule : c.granules) PutPage(file, granule, std::vector<std::uint8_t>(200, 0x55));
  ScratchDir dir;
  WriteFile(dir.File("clip.ogg"), file);

  SoundFileInfo info;
  std::string error;
  EXPECT_EQ(SoundFileInfo::Read(dir.File("clip.ogg"), info, error), c.ok) << error;
  EXPECT_NEAR(info.Seconds(), c.seconds, 1e-9);
  EXPECT_EQ(error.empty(), c.ok);
}

// All bits set is Ogg's mark for a page on which no packet ends, so it must not be taken as a
// position.
constexpr std::uint64_t kUnfinished = ~std::uint64_t{0};

// Vorbis divides the last finished granule by the stream's rate: 33075 / 22050 = 1.5 s. Opus
// counts at 48 kHz after removing the pre-skip: (48312 - 312) / 48000 = 1 s. In the last case the
// head page's granule of 0 is not enough to give a length.
INSTANTIATE_TEST_SUITE_P(
    Streams, AudioOggInfoTest,
    ::testing::Values(OggCase{"Vorbis", VorbisHead(2, 44100), {44100, 88200}, true, 2.0},
                      OggCase{"VorbisLastPageUnfinished", VorbisHead(1, 22050), {11025, 33075, kUnfinished}, true, 1.5},
                      OggCase{"OpusSkipsItsPreSkip", OpusHead(2, 312), {48312}, true, 1.0},
                      OggCase{"UnknownCodec", {'f', 'L', 'a', 'C', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1000}, false, 0.0},
                      OggCase{"NoFinishedPage", VorbisHead(1, 22050), {kUnfinished}, false, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
