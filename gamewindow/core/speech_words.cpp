/*
 * Turns moves, board lines and game statuses into the sound files that speak them. MoveWords,
 * RankWords, FileWords and StatusWords return lists in speaking order, and nothing is played here.
 * Their entries pass through Word, which adds the voice letter and the extension, so they are
 * complete file names. StatusSound instead returns one name without the letter, together with
 * whose voice it needs.
 */
#include "gamewindow/core/speech_words.h"

namespace gamewindow {

namespace {

std::string Word(char voice, const std::string& word) { return std::string(1, voice) + word + ".wav"; }

std::string ColourWord(char voice, int colour) { return Word(voice, colour == 0 ? "White" : "Black"); }

} // namespace

std::string PieceWord(int type) {
  static const char* const kWords[7] = {"", "King", "Queen", "Rook", "Bishop", "Knight", "Pawn"};
  // The range test guards the table index: type 0 or 7 gives an empty word, which Word would turn
  // into just "M.wav" for voice M.
  return type >= 1 && type <= 6 ? kWords[type] : "";
}

std::vector<std::string> MoveWords(const TMoveRecord& m, int colour, char voice,
                                   const std::function<bool(const std::string&)>& exists) {
  std::vector<std::string> words{ColourWord(voice, colour)};
  auto say = [&](const std::string& w) { words.push_back(Word(voice, w)); };
  if (m.Special == mkCastling) {
    std::string castle = Word(voice, m.ToFile < m.FromFile ? "CastleQ" : "CastleK");
    // An empty exists skips the test, so the side's own word stays.
    if (exists && !exists(castle)) castle = Word(voice, "Castles");
    words.push_back(castle);
    say("On");
    // A castling king lands on file 3 or 7, so 4 divides the sides: c says Queen, g says King.
    say(m.ToFile <= 4 ? "Queen" : "King");
    say("Side");
    return words;
  }
  // For a promotion m.Piece is the new piece, spoken at the end, so the mover is named Pawn here.
  say(m.Special == mkPromotion ? "Pawn" : PieceWord(m.Piece));
  say("On");
  say(std::string(1, FileLetter(m.FromFile)));
  say(std::string(1, RankDigit(m.FromRank)));
  // En passant says "To" here because its capture is named after the target square.
  if (m.Captures && m.Special != mkEnPassant) {
    say("Takes");
    say(PieceWord(m.Captured));
    say("On");
  } else {
    say("To");
  }
  say(std::string(1, FileLetter(m.ToFile)));
  say(std::string(1, RankDigit(m.ToRank)));
  if (m.Special == mkEnPassant) {
    say("Takes");
    say("Pawn");
    say("EnPassa");
  } else if (m.Special == mkPromotion) {
    say("Promote");
    say("To");
    say(PieceWord(m.Piece));
  }
  return words;
}

namespace {

std::vector<std::string> LineWords(const TBoard& board, int line, bool rank, char voice) {
  std::vector<std::string> words{Word(voice, std::string(1, rank ? RankDigit(line) : FileLetter(line)))};
  for (int i = 1; i <= 8; ++i) {
    const TBoardCell& cell = rank ? board.At(i, line) : board.At(line, i);
    if (cell.Piece >= 1 && cell.Piece <= 6) {
      words.push_back(ColourWord(voice, cell.Colour));
      words.push_back(Word(voice, PieceWord(cell.Piece)));
    } else {
      // An empty square is named by the coordinate that changes along the line: on rank 4, i = 3
      // says the letter of file 3.
      words.push_back(Word(voice, std::string(1, rank ? FileLetter(i) : RankDigit(i))));
    }
  }
  return words;
}

} // namespace

std::vector<std::string> RankWords(const TBoard& board, int rank, char voice) {
  return rank >= 1 && rank <= 8 ? LineWords(board, rank, true, voice) : std::vector<std::string>{};
}

std::vector<std::string> FileWords(const TBoard& board, int file, char voice) {
  return file >= 1 && file <= 8 ? LineWords(board, file, false, voice) : std::vector<std::string>{};
}

std::vector<std::string> StatusWords(bool enPassant, unsigned epSquare, int sideToMove, char voice) {
  std::vector<std::string> words;
  // 1541 is 5 + 6 x 256, which gives file 5 and rank 6, the square e6. The value 0 gives file 0
  // and fails the range test below.
  const int file = int(epSquare & 0xFF), rank = int(epSquare >> 8);
  if (enPassant && file >= 1 && file <= 8 && rank >= 1 && rank <= 8) {
    words.push_back(Word(voice, "EnPassa"));
    words.push_back(Word(voice, "On"));
    words.push_back(Word(voice, std::string(1, FileLetter(file))));
    words.push_back(Word(voice, std::string(1, RankDigit(rank))));
  }
  words.push_back(ColourWord(voice, sideToMove));
  return words;
}

TStatusSound StatusSound(int status) {
  switch (status) {
  case msCheck: return {TStatusVoice::LastMover, "check.wav"};
  case msMate: return {TStatusVoice::Winner, "mate.wav"};
  case msStalemate: return {TStatusVoice::SideToMove, "stale.wav"};
  case msResign: return {TStatusVoice::LastMover, "resign.wav"};
  case msFiftyMoves:
  case msRepetition:
  case msNoMaterial:
  case msDrawAgreed: return {TStatusVoice::SideToMove, "draw.wav"};
  case msTimeExpired: return {TStatusVoice::None, "ding.wav"};
  default: return {};
  }
}

} // namespace gamewindow
