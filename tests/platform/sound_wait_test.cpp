// How long a synchronous sound holds its caller: the wave's own playing time, read
// from its header, and a bounded wait when the header cannot say.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/sound_player.h"

namespace {

void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& s, std::uint16_t v) {
  s.push_back(char(v & 0xFF));
  s.push_back(char(v >> 8));
}

// A PCM wave: channels x bits at a rate, dataBytes of silence, an optional chunk
// before the data, and a data size in the header that may claim more than is there.
std::string Wave(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits, std::uint32_t dataBytes,
                 bool extraChunk = false, std::uint32_t claimed = 0) {
  std::string fmt;
  Put16(fmt, 1);
  Put16(fmt, channels);
  Put32(fmt, rate);
  Put32(fmt, rate * channels * bits / 8);
  Put16(fmt, std::uint16_t(channels * bits / 8));
  Put16(fmt, bits);
  std::string body = "WAVEfmt ";
  Put32(body, std::uint32_t(fmt.size()));
  body += fmt;
  if (extraChunk) {
    body += "LIST";
    Put32(body, 5);
    body += "abcde";
    body.push_back('\0'); // chunks are padded to an even length
  }
  body += "data";
  Put32(body, claimed ? claimed : dataBytes);
  body += std::string(dataBytes, '\0');
  std::string wave = "RIFF";
  Put32(wave, std::uint32_t(body.size()));
  return wave + body;
}

struct WaitCase {
  const char* name;
  std::string wave;
  int waitMs;
};

TEST(SoundWait, ASynchronousSoundWaitsItsOwnLengthOnly) {
  const WaitCase cases[] = {
      // A spoken word as the program's sound files hold them: 22050 Hz, mono, 16 bits.
      {"word of 0.4 s", Wave(22050, 1, 16, 17640), 400},
      {"stereo 44.1 kHz, 1.5 s", Wave(44100, 2, 16, 264600), 1500},
      {"8-bit 11025 Hz, 0.25 s", Wave(11025, 1, 8, 2756), 249},
      {"a chunk before the data", Wave(22050, 1, 16, 44100, true), 1000},
      // The data ends before its header says: the bytes that are there count.
      {"cut-off data", Wave(22050, 1, 16, 22050, false, 441000), 500},
      {"not a wave", std::string("plain text, not RIFF at all"), platform::kUnknownWaveWaitMs},
      {"no format chunk", std::string("RIFF\x0c\0\0\0WAVEdata\0\0\0\0", 20), platform::kUnknownWaveWaitMs},
      {"empty", std::string(), platform::kUnknownWaveWaitMs},
  };
  for (const WaitCase& c : cases) EXPECT_EQ(platform::SynchronousWaitMs(c.wave), c.waitMs) << c.name;
}

} // namespace
