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

namespace {
// A sound whose length the header does not tell waits at most this long.
constexpr int kUnknownLengthMs = 3000;
constexpr int kWaitMarginMs = 400;
}  // namespace

QtSoundOutput::QtSoundOutput() : available_(!QMediaDevices::audioOutputs().isEmpty()) {}

QtSoundOutput::~QtSoundOutput() = default;

QSoundEffect* QtSoundOutput::EffectFor(const std::string& path) {
  auto& effect = effects_[path];
  if (!effect) {
    effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(QString::fromUtf8(path.c_str())));
  }
  return effect.get();
}

std::string QtSoundOutput::MemoryFile(std::string_view wave) {
  const std::size_t key = std::hash<std::string_view>{}(wave);
  if (auto it = memoryFiles_.find(key); it != memoryFiles_.end()) return it->second;
  if (!temp_) temp_ = std::make_unique<QTemporaryDir>();
  if (!temp_->isValid()) return {};
  const std::string path = temp_->filePath(QStringLiteral("m%1.wav").arg(memoryFiles_.size())).toStdString();
  if (!WriteFileAtomic(path, wave)) return {};
  memoryFiles_[key] = path;
  return path;
}

bool QtSoundOutput::Playing() const { return current_ && current_->isPlaying(); }

bool QtSoundOutput::Play(const SoundRequest& request) {
  const bool memory = (request.Flags & kSndMemory) != 0;
  if (!memory && request.File.empty()) {
    if (current_) current_->stop();
    current_ = nullptr;
    return true;
  }
  if (!available_) return false;
  if ((request.Flags & kSndNoStop) && current_ && current_->isPlaying()) return false;
  std::string path;
  int lengthMs = kUnknownLengthMs;
  if (memory) {
    path = MemoryFile(request.Memory);
    if (const int ms = WaveDurationMs(request.Memory)) lengthMs = ms;
  } else {
    if (!QFile::exists(QString::fromUtf8(request.File.c_str()))) return false;
    path = request.File;
    if (const auto bytes = ReadFileBytes(path))
      if (const int ms = WaveDurationMs(*bytes)) lengthMs = ms;
  }
  if (path.empty()) return false;
  QSoundEffect* effect = EffectFor(path);
  if (effect->status() == QSoundEffect::Error) return false;
  if (current_ && current_ != effect) current_->stop();
  current_ = effect;
  effect->setLoopCount((request.Flags & kSndLoop) ? QSoundEffect::Infinite : 1);
  effect->play();
  if (request.Flags & kSndAsync) return true;

  // Synchronous: wait for the end, for an error, or for the sound's length and a margin.
  QEventLoop loop;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&loop, effect] {
    if (!effect->isPlaying() && effect->status() != QSoundEffect::Loading) loop.quit();
  });
  QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [&loop, effect] {
    if (effect->status() == QSoundEffect::Error) loop.quit();
  });
  limit.start(lengthMs + kWaitMarginMs);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  const bool ok = effect->status() != QSoundEffect::Error;
  if (effect->isPlaying()) effect->stop();
  return ok;
}

}  // namespace platform
