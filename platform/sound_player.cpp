/*
 * Sound calls become a SoundRequest handed to the one output in g_output, whose answer is their
 * result. That pointer is borrowed, so an output has to be replaced through SetSoundOutput before
 * it is destroyed. Apart from this, the wave's RIFF chunks are walked to find its playing time,
 * which gives the length of a synchronous wait.
 */
#include "platform/sound_player.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {
SoundOutput* g_output = nullptr;

std::uint32_t Le32(std::string_view s, std::size_t at) {
  return std::uint32_t(static_cast<unsigned char>(s[at])) | std::uint32_t(static_cast<unsigned char>(s[at + 1])) << 8 |
         std::uint32_t(static_cast<unsigned char>(s[at + 2])) << 16 |
         std::uint32_t(static_cast<unsigned char>(s[at + 3])) << 24;
}
}  // namespace

SoundOutput* SetSoundOutput(SoundOutput* output) {
  SoundOutput* previous = g_output;
  g_output = output;
  return previous;
}

bool SndPlaySound(const std::string& file, unsigned flags) {
  if (!g_output) return false;
  SoundRequest request;
  request.File = file;
  request.Flags = flags & ~kSndMemory;
  return g_output->Play(request);
}

bool SndPlaySoundMemory(std::string_view wave, unsigned flags) {
  // An empty image is refused, since with neither file nor image the request would look like a
  // stop.
  if (!g_output || wave.empty()) return false;
  SoundRequest request;
  request.Memory = wave;
  request.Flags = flags | kSndMemory;
  return g_output->Play(request);
}

bool SndSoundPlaying() { return g_output && g_output->Playing(); }

int WaveDurationMs(std::string_view wave) {
  if (wave.size() < 12 || wave.substr(0, 4) != "RIFF" || wave.substr(8, 4) != "WAVE") return 0;
  std::uint32_t byteRate = 0;
  std::size_t at = 12;
  while (at + 8 <= wave.size()) {
    const std::string_view id = wave.substr(at, 4);
    const std::uint32_t size = Le32(wave, at + 4);
    if (id == "fmt " && size >= 16 && at + 8 + 16 <= wave.size()) byteRate = Le32(wave, at + 8 + 8);
    if (id == "data") {
      if (byteRate == 0) return 0;
      // A size field larger than the image counts only the bytes present: 44100 bytes at 22050 a
      // second give 2000 ms.
      const std::uint64_t bytes = std::min<std::uint64_t>(size, wave.size() - (at + 8));
      return int(std::min<std::uint64_t>(bytes * 1000 / byteRate, 600000));
    }
    if (size > wave.size()) break;
    // Chunks start at even offsets: a body of 17 bytes moves on by 26.
    at += 8 + size + (size & 1);
  }
  return 0;
}

int SynchronousWaitMs(std::string_view wave) {
  const int ms = WaveDurationMs(wave);
  return ms > 0 ? ms : kUnknownWaveWaitMs;
}

}  // namespace platform
