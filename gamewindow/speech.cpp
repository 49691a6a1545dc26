// Spoken moves, squares and status, and the sound effects, on the platform's sound call.
#include <QApplication>
#include <QThread>

#include "game/core/move_hints.h"
#include "game/core/vocabulary.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "gamewindow/core/speech_words.h"
#include "gamewindow/idle_driver.h"
#include "platform/file_io.h"
#include "platform/sound_player.h"
#include "settings/directories/program_dirs.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

namespace {
// The place sound waits this long at most for another sound to end.
constexpr int kPlaceWaitMs = 2000;
// With the limit above this makes 2000 / 10 = 200 tries.
constexpr int kPlaceRetryMs = 10;
} // namespace

bool TChessForm::SoundFileExists(const std::string& name) const {
  return !settings::FindSoundFile({ProgramDir, AssocDir}, name).empty();
}

// Returns as soon as the sound has been started. False means that no file was found or the player
// refused it.
bool TChessForm::PlaySoundAsync(const std::string& name) {
  const std::string path = settings::FindSoundFile({ProgramDir, AssocDir}, name);
  return !path.empty() && platform::SndPlaySound(path, platform::kSndAsync);
}

bool TChessForm::PlaySoundSync(const std::string& name) {
  const std::string path = settings::FindSoundFile({ProgramDir, AssocDir}, name);
  if (path.empty()) return false;
  // The scope covers the blocking call below and is entered only when there is a file to play.
  IdleDriver::WaitScope wait(idle_.get());
  return platform::SndPlaySound(path, platform::kSndSync);
}

// Each word ends before the next begins. A word without a sound file is skipped and the rest are
// still spoken.
void TChessForm::SpeakWords(const std::vector<std::string>& words) {
  for (const std::string& word : words) PlaySoundSync(word);
}

void TChessForm::SpeakColour(char voice, int colour) {
  PlaySoundSync(std::string(1, voice) + (colour == 0 ? "White.wav" : "Black.wav"));
}

// Silent when no move has been made, or when the entry is a resignation or an agreed draw. The
// mover is OtherSide(), since the turn has already passed on.
void TChessForm::SpeakLastMove() {
  if (CurrentPly < FirstPly) return;
  const game::THistoryEntry* entry = MoveHistory.EntryOfPly(FirstPly, CurrentPly);
  if (!entry || entry->Move.Status == msResign || entry->Move.Status == msDrawAgreed) return;
  const int side = OtherSide();
  const char voice = game::VoiceLetter(Settings, side);
  SpeakWords(MoveWords(entry->Move, side, voice, [this](const std::string& n) { return SoundFileExists(n); }));
}

void TChessForm::SpeakRank(int rank) { SpeakWords(RankWords(Board, rank, game::VoiceLetter(Settings, OtherSide()))); }

void TChessForm::SpeakFile(int file) { SpeakWords(FileWords(Board, file, game::VoiceLetter(Settings, OtherSide()))); }

void TChessForm::SpeakStatus() {
  // The square is packed with the file in the low byte and the rank in the next: file 5, rank 6
  // gives 5 + 6 * 256 = 1541.
  const unsigned epSquare = unsigned(PositionInfo.EnPassantFile) + unsigned(PositionInfo.EnPassantRank) * 256u;
  SpeakWords(StatusWords(game::EnPassantAvailable(MoverHints.data()), epSquare, SideToMove(),
                         game::VoiceLetter(Settings, OtherSide())));
}

// A word without a voice is played under its own name; otherwise the voice letter of the chosen
// colour goes in front of it.
void TChessForm::PlayStatusSound(int status) {
  const TStatusSound sound = StatusSound(status);
  if (!sound.Word) return;
  int colour = 0;
  switch (sound.Voice) {
  case TStatusVoice::None: PlaySoundAsync(sound.Word); return;
  case TStatusVoice::LastMover: colour = OtherSide(); break;
  case TStatusVoice::Winner: colour = Winner; break;
  case TStatusVoice::SideToMove: colour = SideToMove(); break;
  }
  PlaySoundAsync(std::string(1, game::VoiceLetter(Settings, colour)) + sound.Word);
}

// Reads the sound into memory once, so placing a piece needs no file access. A missing, unreadable
// or empty file leaves PlaceSoundLoaded false, and PlayPlaceSound then does nothing.
void TChessForm::CreatePlaceSound() {
  PlaceSound.clear();
  PlaceSoundLoaded = false;
  const std::string path = settings::FindSoundFile({ProgramDir, AssocDir}, "place.wav");
  if (path.empty()) return;
  if (auto bytes = platform::ReadFileBytes(path)) {
    PlaceSound = std::move(*bytes);
    PlaceSoundLoaded = !PlaceSound.empty();
  }
}

void TChessForm::PlayPlaceSound() {
  if (!PlaceSoundLoaded) return;
  // "No stop" waits for a status word still sounding, so the piece is heard after it;
  // when nothing sounds and the call still fails there is no sound to be had.
  IdleDriver::WaitScope wait(idle_.get());
  // Events are handled inside the loop, and the busy count keeps FormResize from laying out the
  // window meanwhile.
  const TBusyScope busy(*this);
  for (int tries = 0; tries < kPlaceWaitMs / kPlaceRetryMs; ++tries) {
    // Asked before the attempt: a sound that ends between the two calls then still counts as busy
    // and earns another try.
    const bool busy = platform::SndSoundPlaying();
    if (platform::SndPlaySoundMemory(PlaceSound, platform::kSndMemory | platform::kSndNoStop)) return;
    if (!busy) return;
    QApplication::processEvents();
    QThread::msleep(kPlaceRetryMs);
  }
}

void TChessForm::FreePlaceSound() {
  PlaceSound.clear();
  // clear() alone keeps the memory reserved; this asks for it to be given back.
  PlaceSound.shrink_to_fit();
  PlaceSoundLoaded = false;
}

void TChessForm::StopSounds() { platform::SndStopSound(); }

void TChessForm::SpeakMove1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  // The words are played to their end, so the status sound that follows does not cut them off.
  SpeakLastMove();
  PlayStatusSound(LastStatus);
}

} // namespace gamewindow
