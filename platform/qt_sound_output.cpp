/*
 * Plays wave sounds, one at a time, through QSoundEffect objects kept per file path. Play turns a
 * request into a path, first writing a wave held in memory to a temporary file, then takes the
 * effect for that path and starts it. current_ refers to the effect started last; it is owned by
 * effects_, so entries must stay there while it is in use. A synchronous request then runs a local
 * event loop until the sound is over.
 */
#include "platform/qt_sound_output.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <functional>

#include "platform/file_io.h"

namespace platform {

QtSoundOutput::QtSoundOutput() : available_(!QMediaDevices::audioOutputs().isEmpty()) {}

QtSoundOutput::~QtSoundOutput() = default;

// The source is set only when the effect is created, so a repeated sound reuses the loaded one. A
// new effect may still be loading when it is returned. The pointer stays owned by effects_.
QSoundEffect* QtSoundOutput::EffectFor(const std::string& path) {
  auto& effect = effects_[path];
  if (!effect) {
    effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(QString::fromUtf8(path.c_str())));
  }
  return effect.get();
}

// A wave seen before gets its earlier path, and so its earlier effect as well. An empty result
// means no file could be made, and Play then returns false.
std::string QtSoundOutput::MemoryFile(std::string_view wave) {
  const std::size_t key = std::hash<std::string_view>{}(wave);
  if (auto it = memoryFiles_.find(key); it != memoryFiles_.end()) return it->second;
  if (!temp_) temp_ = std::make_unique<QTemporaryDir>();
  if (!temp_->isValid()) return {};
  // Numbered by the files made so far: m0.wav, then m1.wav. A failed write records nothing, so its
  // number is used again.
  const std::string path = temp_->filePath(QStringLiteral("m%1.wav").arg(memoryFiles_.size())).toStdString();
  if (!WriteFileAtomic(path, wave)) return {};
  memoryFiles_[key] = path;
  return path;
}

bool QtSoundOutput::Playing() const { return current_ && current_->isPlaying(); }

bool QtSoundOutput::Play(const SoundRequest& request) {
  const bool memory = (request.Flags & kSndMemory) != 0;
  // No file and no memory wave is a request for silence. It comes before the test of available_,
  // so it succeeds without an output device too.
  if (!memory && request.File.empty()) {
    if (current_) current_->stop();
    current_ = nullptr;
    return true;
  }
  if (!available_) return false;
  if ((request.Flags & kSndNoStop) && current_ && current_->isPlaying()) return false;
  std::string path;
  int lengthMs = kUnknownWaveWaitMs;
  if (memory) {
    path = MemoryFile(request.Memory);
    lengthMs = SynchronousWaitMs(request.Memory);
  } else {
    // Tested before EffectFor, so that a missing file gets no entry in effects_.
    if (!QFile::exists(QString::fromUtf8(request.File.c_str()))) return false;
    path = request.File;
    if (const auto bytes = ReadFileBytes(path)) lengthMs = SynchronousWaitMs(*bytes);
  }
  if (path.empty()) return false;
  QSoundEffect* effect = EffectFor(path);
  if (effect->status() == QSoundEffect::Error) return false;
  if (current_ && current_ != effect) current_->stop();
  current_ = effect;
  // Set at every start, because a reused effect keeps the count of its last play.
  effect->setLoopCount((request.Flags & kSndLoop) ? QSoundEffect::Infinite : 1);
  effect->play();
  if (request.Flags & kSndAsync) return true;

  // Synchronous: wait for the end, for an error, or for the sound's own length counted
  // from when it begins to sound (a sound still loading has not begun). A sound that
  // never begins is given up after the wait for one of unknown length.
  QEventLoop loop;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  QTimer notStarted;
  notStarted.setSingleShot(true);
  QObject::connect(&notStarted, &QTimer::timeout, &loop, &QEventLoop::quit);
  const auto startLimit = [&] {
    notStarted.stop();
    // The limit runs from the first start; a further signal must not extend it.
    if (!limit.isActive()) limit.start(lengthMs);
  };
  // With loop as the context object the connection ends with it, so the long-lived effect never
  // calls into locals that are gone. A stop while still loading is not taken for the end.
  QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&loop, effect, &startLimit] {
    if (effect->isPlaying())
      startLimit();
    else if (effect->status() != QSoundEffect::Loading)
      loop.quit();
  });
  QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [&loop, effect] {
    if (effect->status() == QSoundEffect::Error) loop.quit();
  });
  // The sound may have begun inside play(), before the signals were connected, so the state is
  // checked here too.
  if (effect->isPlaying())
    startLimit();
  else
    notStarted.start(kUnknownWaveWaitMs);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  // Taken before the stop below, which ends a sound still playing at the limit, such as a looping
  // one.
  const bool ok = effect->status() != QSoundEffect::Error;
  if (effect->isPlaying()) effect->stop();
  return ok;
}

}  // namespace platform
