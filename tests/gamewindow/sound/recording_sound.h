// A sound output that keeps every request: the file names played (without their
// directory) and the flags, and that can report a sound as still playing.
#pragma once

#include <string>
#include <vector>

#include "platform/path_text.h"
#include "platform/sound_player.h"

class RecordingSound : public platform::SoundOutput {
public:
  struct Played {
    std::string Name; // the file name, "memory" for a wave image, "" for stop
    unsigned Flags;
  };
  RecordingSound() { previous_ = platform::SetSoundOutput(this); }
  ~RecordingSound() override { platform::SetSoundOutput(previous_); }

  bool Play(const platform::SoundRequest& request) override {
    ++calls;
    const bool memory = request.Flags & platform::kSndMemory;
    if ((request.Flags & platform::kSndNoStop) && busyCalls > 0) {
      --busyCalls;
      return false;
    }
    if (!device) return false;
    played.push_back({memory ? std::string("memory") : platform::ExtractFileName(request.File), request.Flags});
    return true;
  }
  bool Playing() const override { return device && busyCalls > 0; }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Played& p : played) names.push_back(p.Name);
    return names;
  }

  std::vector<Played> played;
  int calls = 0;
  bool device = true;
  int busyCalls = 0; // "no stop" calls that fail because another sound still plays

private:
  platform::SoundOutput* previous_ = nullptr;
};
