/*
 * Checks the order of the sound files that make up a spoken move, rank, file or status. Every word
 * is a file name that begins with the voice letter, and the functions return the list without
 * playing anything. Whether a file exists is asked through a callback, so these tests need no
 * sound files and can pretend that one is absent.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/core/vocabulary.h"
#include "gamewindow/core/speech_words.h"
#include "../../game/core/move_record_of.h"

namespace {

using gamewindow::MoveWords;
using Words = std::vector<std::string>;

// En passant counts as a capture even if no captured piece is given, so the capture flag depends
// on both arguments.
TMoveRecord Move(int piece, const char* from, const char* to, uint8_t special = mkOrdinary, int captured = 0) {
  return MoveRecordOf(piece, from, to, captured != 0 || special == mkEnPassant, 0, special, 1, captured);
}

// Stands for a voice with a complete set of files.
auto AllExist = [](const std::string&) { return true; };

// A capture puts the taken piece before the target square: "Takes Pawn On e 4". En passant instead
// names the square first and the taken pawn after it. In the promotion the record holds piece 2,
// the queen, yet the mover is spoken as a pawn and the queen comes last.
TEST(SpeechWords, TheExampleSequences) {
  struct Case {
    TMoveRecord move;
    int colour;
    Words words;
  };
  const std::vector<Case> cases = {
      {Move(5, "g1", "f3"), 0, {"MWhite.wav", "MKnight.wav", "MOn.wav", "Mg.wav", "M1.wav", "MTo.wav", "Mf.wav", "M3.wav"}},
      {Move(6, "d5", "e4", mkOrdinary, 6),
       1,
       {"MBlack.wav", "MPawn.wav", "MOn.wav", "Md.wav", "M5.wav", "MTakes.wav", "MPawn.wav", "MOn.wav", "Me.wav",
        "M4.wav"}},
      {Move(6, "e5", "d6", mkEnPassant, 6),
       0,
       {"MWhite.wav", "MPawn.wav", "MOn.wav", "Me.wav", "M5.wav", "MTo.wav", "Md.wav", "M6.wav", "MTakes.wav",
        "MPawn.wav", "MEnPassa.wav"}},
      {Move(1, "e8", "g8", mkCastling), 1, {"MBlack.wav", "MCastleK.wav", "MOn.wav", "MKing.wav", "MSide.wav"}},
      {Move(2, "b7", "a8", mkPromotion, 3),
       0,
       {"MWhite.wav", "MPawn.wav", "MOn.wav", "Mb.wav", "M7.wav", "MTakes.wav", "MRook.wav", "MOn.wav", "Ma.wav",
        "M8.wav", "MPromote.wav", "MTo.wav", "MQueen.wav"}},
  };
  for (const Case& c : cases) EXPECT_EQ(MoveWords(c.move, c.colour, 'M', AllExist), c.words);
}

// Only the queen-side word is absent here, and only that side falls back to "Castles". King-side
// castling still uses its own word, found at index 1 after the colour.
TEST(SpeechWords, AVoiceWithoutTheQueenSideWordSaysCastles) {
  const std::set<std::string> present = {"MCastles.wav", "MCastleK.wav"};
  const auto exists = [&present](const std::string& n) { return present.count(n) > 0; };
  EXPECT_EQ(MoveWords(Move(1, "e1", "c1", mkCastling), 0, 'M', exists),
            (Words{"MWhite.wav", "MCastles.wav", "MOn.wav", "MQueen.wav", "MSide.wav"}));
  EXPECT_EQ(MoveWords(Move(1, "e1", "g1", mkCastling), 0, 'M', exists)[1], "MCastleK.wav");
}

// Settings outside 0 to 2, negative ones included, fall back to 'M'.
TEST(SpeechWords, VoiceLettersOfTheSettings) {
  EXPECT_EQ(game::VoiceLetter(0), 'M');
  EXPECT_EQ(game::VoiceLetter(1), 'F');
  EXPECT_EQ(game::VoiceLetter(2), 'G');
  EXPECT_EQ(game::VoiceLetter(5), 'M');
  EXPECT_EQ(game::VoiceLetter(-1), 'M');
}

// The list starts with the name of the line itself. An occupied square then gives colour and
// piece, and an empty one only its other coordinate: the file letter along a rank, the rank digit
// along a file. So e8, left empty here, is read as "8". A line number outside the board gives an
// empty list.
TEST(SpeechWords, ARankOfTheStartPositionAndAFile) {
  TBoard board{};
  for (int file = 1; file <= 8; ++file) {
    board.At(file, 2) = {6, 0, 0, 0};
    board.At(file, 7) = {6, 1, 0, 0};
  }
  board.At(5, 1) = {1, 0, 0, 0};
  EXPECT_EQ(gamewindow::RankWords(board, 4, 'F'),
            (Words{"F4.wav", "Fa.wav", "Fb.wav", "Fc.wav", "Fd.wav", "Fe.wav", "Ff.wav", "Fg.wav", "Fh.wav"}));
  EXPECT_EQ(gamewindow::FileWords(board, 5, 'M'),
            (Words{"Me.wav", "MWhite.wav", "MKing.wav", "MWhite.wav", "MPawn.wav", "M3.wav", "M4.wav", "M5.wav", "M6.wav",
                   "MBlack.wav", "MPawn.wav", "M8.wav"}));
  EXPECT_TRUE(gamewindow::RankWords(board, 9, 'M').empty());
}

// The square is packed with the file in the low byte and the rank above it: 4 + 6 * 256 is d6.
// When the first argument is false, only the side to move is spoken.
TEST(SpeechWords, StatusWordsNameTheEnPassantSquareThenTheSideToMove) {
  EXPECT_EQ(gamewindow::StatusWords(true, 4 + 6 * 256, 0, 'M'),
            (Words{"MEnPassa.wav", "MOn.wav", "Md.wav", "M6.wav", "MWhite.wav"}));
  EXPECT_EQ(gamewindow::StatusWords(false, 0, 1, 'F'), (Words{"FBlack.wav"}));
}

// Statuses 6 to 9 share one word. The voice says whose colour speaks, and None marks a sound that
// belongs to neither side.
TEST(SpeechWords, TheStatusSoundTable) {
  using gamewindow::TStatusVoice;
  struct Case {
    int status;
    TStatusVoice voice;
    const char* word;
  };
  for (const Case& c : {Case{1, TStatusVoice::LastMover, "check.wav"}, Case{2, TStatusVoice::Winner, "mate.wav"},
                        Case{3, TStatusVoice::SideToMove, "stale.wav"}, Case{4, TStatusVoice::LastMover, "resign.wav"},
                        Case{6, TStatusVoice::SideToMove, "draw.wav"}, Case{7, TStatusVoice::SideToMove, "draw.wav"},
                        Case{8, TStatusVoice::SideToMove, "draw.wav"}, Case{9, TStatusVoice::SideToMove, "draw.wav"},
                        Case{10, TStatusVoice::None, "ding.wav"}}) {
    const gamewindow::TStatusSound s = gamewindow::StatusSound(c.status);
    EXPECT_EQ(s.Voice, c.voice) << c.status;
    // Stops at a null word, so that a status missing from the table is reported by its number.
    ASSERT_NE(s.Word, nullptr) << c.status;
    EXPECT_STREQ(s.Word, c.word);
  }
  // Unlisted statuses, on both sides of the range and the gap at 5, have no word.
  for (int status : {0, 5, 11, -1}) EXPECT_EQ(gamewindow::StatusSound(status).Word, nullptr) << status;
}

} // namespace
