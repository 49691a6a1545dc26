// The sound output on Qt Multimedia. Without an audio device every call fails at once;
// a synchronous sound waits, handling no user input, at most its own length from when
// it begins to sound, so no call can hang.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/sound_player.h"

class QSoundEffect;
class QTemporaryDir;

namespace platform {

class QtSoundOutput : public SoundOutput {
public:
  QtSoundOutput();
  ~QtSoundOutput() override;
  bool Play(const SoundRequest& request) override;
  bool Playing() const override;
  bool Available() const { return available_; }

private:
  QSoundEffect* EffectFor(const std::string& path);
  std::string MemoryFile(std::string_view wave);

  bool available_ = false;
  std::unique_ptr<QTemporaryDir> temp_;
  std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
  std::map<std::size_t, std::string> memoryFiles_;
  QSoundEffect* current_ = nullptr;
};

}  // namespace platform
