// The sound call of the program, with the semantics of the Windows sndPlaySound: a wave
// file or a wave image in memory, played synchronously or asynchronously; "no stop"
// fails while another sound plays; no name stops the sound. The calls go to one sound
// output: with none (tests, a machine without audio) every call fails at once and the
// program stays silent.
#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr unsigned kSndSync = 0;
inline constexpr unsigned kSndAsync = 1;
inline constexpr unsigned kSndNoDefault = 2;
inline constexpr unsigned kSndMemory = 4;
inline constexpr unsigned kSndLoop = 8;
inline constexpr unsigned kSndNoStop = 16;

struct SoundRequest {
  std::string File;        // a host path; empty with no memory image: stop the sound
  std::string_view Memory; // the wave image when the flags say memory
  unsigned Flags = 0;
};

class SoundOutput {
public:
  virtual ~SoundOutput() = default;
  // True when the sound plays (or has played, synchronously) or was stopped.
  virtual bool Play(const SoundRequest& request) = 0;
  // Whether a sound is still sounding (so a "no stop" call would fail for that reason).
  virtual bool Playing() const = 0;
};

// The output every call goes to from now on; nullptr for none. Returns the previous one.
SoundOutput* SetSoundOutput(SoundOutput* output);

bool SndPlaySound(const std::string& file, unsigned flags);
bool SndPlaySoundMemory(std::string_view wave, unsigned flags);
inline bool SndStopSound() { return SndPlaySound(std::string(), 0); }
bool SndSoundPlaying();

// The playing time of a PCM wave image in milliseconds, 0 when the header cannot say.
int WaveDurationMs(std::string_view wave);

// How long a synchronous call waits for a wave once it sounds: exactly its playing time,
// or kUnknownWaveWaitMs when the header cannot say, so that no call can hang.
inline constexpr int kUnknownWaveWaitMs = 3000;
int SynchronousWaitMs(std::string_view wave);

}  // namespace platform
