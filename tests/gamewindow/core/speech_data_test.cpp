// Every sound file the speech code can name is shipped in data/ as an integer PCM WAV file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "gamewindow/core/speech_words.h"
#include "../../game/core/move_record_of.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// The build has to define VP_SOURCE_DIR as a string; the sound files are looked up below that
// directory.
const fs::path kDataDir = fs::path(VP_SOURCE_DIR) / "data";

// Entry 0 of the back rank is only padding, because files count from 1. Piece codes run 1 king, 2
// queen, 3 rook, 4 bishop, 5 knight, 6 pawn, and the second field is the colour, 0 for white. The
// casts are needed as braces do not allow an int variable to narrow to uint8_t.
TBoard StartBoard() {
  static const int kBackRank[9] = {0, 3, 5, 4, 2, 1, 4, 5, 3};
  TBoard board{};
  for (int file = 1; file <= 8; ++file) {
    board.At(file, 1) = {uint8_t(kBackRank[file]), 0, 0, 0};
    board.At(file, 2) = {6, 0, 0, 0};
    board.At(file, 7) = {6, 1, 0, 0};
    board.At(file, 8) = {uint8_t(kBackRank[file]), 1, 0, 0};
  }
  return board;
}

// Moves with every piece, every captured piece, castling both ways, en passant and
// promotion to every piece; their squares cover every file and rank.
std::vector<TMoveRecord> SpokenMoves() {
  std::vector<TMoveRecord> moves = {
      MoveRecordOf(1, "e1", "g1", 0, 0, mkCastling), MoveRecordOf(1, "e8", "c8", 0, 0, mkCastling),
      MoveRecordOf(6, "e5", "d6", 1, 0, mkEnPassant, 1, 6), MoveRecordOf(1, "a2", "b3"),
      MoveRecordOf(2, "c4", "d5"), MoveRecordOf(3, "e6", "f7"), MoveRecordOf(4, "g8", "h1"),
      MoveRecordOf(5, "b1", "c3"), MoveRecordOf(6, "h2", "h4")};
  for (int captured = 1; captured <= 6; ++captured) moves.push_back(MoveRecordOf(2, "d1", "d8", 1, 0, 0, 1, captured));
  // In a promotion the record carries the new piece, not the pawn, so the loop runs from queen (2)
  // to knight (5). Each piece promotes once on an empty square and once by a capture.
  for (int promoted = 2; promoted <= 5; ++promoted) {
    moves.push_back(MoveRecordOf(promoted, "b7", "b8", 0, 0, mkPromotion));
    moves.push_back(MoveRecordOf(promoted, "g2", "h1", 1, 0, mkPromotion, 1, 3));
  }
  return moves;
}

// What the speech code names in voice v: the words of the moves (with the castling
// word present and absent), ranks, files, en-passant squares and status sounds.
Names NamedWords(char voice) {
  // A set, because the moves, ranks and files repeat most words many times.
  Names names;
  const auto add = [&names](const std::vector<std::string>& words) { names.insert(words.begin(), words.end()); };
  for (bool castlingWordsThere : {true, false}) {
    const auto exists = [&](const std::string& name) {
      // The name is recorded even when the answer is that it does not exist. Answering yes in one
      // pass and no in the other drives MoveWords through both choices of castling word, so the
      // preferred word and its replacement are both collected.
      names.insert(name);
      return castlingWordsThere;
    };
    for (const TMoveRecord& move : SpokenMoves())
      for (int colour : {0, 1}) add(gamewindow::MoveWords(move, colour, voice, exists));
  }
  const TBoard board = StartBoard();
  for (int line = 1; line <= 8; ++line) {
    add(gamewindow::RankWords(board, line, voice));
    add(gamewindow::FileWords(board, line, voice));
    // The en-passant square is on rank 6 with white to move, rank 3 with black.
    for (int colour : {0, 1})
      add(gamewindow::StatusWords(true, unsigned(line + (colour == 0 ? 6 : 3) * 256), colour, voice));
  }
  for (int status = 0; status <= 10; ++status) {
    const gamewindow::TStatusSound sound = gamewindow::StatusSound(status);
    // Statuses without a sound have a null word, which must not reach the std::string constructor.
    if (sound.Word == nullptr) continue;
    // A word with voice None is a complete file name, such as ding.wav. The others need the voice
    // letter in front; which player speaks does not matter here, since the caller asks for both
    // letters.
    names.insert(sound.Voice == gamewindow::TStatusVoice::None ? std::string(sound.Word)
                                                                : std::string(1, voice) + sound.Word);
  }
  return names;
}

Names AllSoundFiles() {
  Names names = {"place.wav", "click.wav", "ding.wav"};
  // Both voices also yield ding.wav, and the set keeps it once.
  for (char voice : {'M', 'F'}) names.merge(NamedWords(voice));
  return names;
}

// Reads a little-endian number of at most four bytes, starting from the highest: 0x44 0xAC gives
// 0xAC << 8 | 0x44 = 44100. There is no bounds check, so the caller must know that at + bytes lies
// within the data.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + size_t(i)];
  return v;
}

// Empty when the file is a RIFF WAVE of integer PCM (format 1) with sound in its data
// chunk; otherwise what is wrong.
std::string PcmFault(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The size is tested first, so that the iterators behind it stay inside the data. An unreadable
  // file arrives here as an empty vector and fails the same way.
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return "no RIFF WAVE header";
  bool pcm = false;
  uint32_t dataSize = 0;
  // The condition guarantees a whole chunk header, id and size. Fewer than eight bytes left at the
  // end are ignored.
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
    const size_t size = Le(b, at + 4, 4), body = at + 8;
    // Since body is at most b.size(), the unsigned subtraction cannot wrap, whatever size the file
    // claims.
    if (size > b.size() - body) return "chunk " + id + " runs past the end";
    if (id == "fmt ") {
      // The fields read next reach up to offset 15 of the chunk.
      if (size < 16) return "short fmt chunk";
      const uint32_t format = Le(b, body, 2), channels = Le(b, body + 2, 2), rate = Le(b, body + 4, 4),
                     bits = Le(b, body + 14, 2);
      // The extensible WAVE format has its own number and is refused too, even if its samples are
      // integers.
      if (format != 1) return "audio format " + std::to_string(format) + ", not PCM";
      if (channels == 0 || rate == 0 || bits == 0 || bits % 8 != 0) return "bad fmt fields";
      pcm = true;
    } else if (id == "data") {
      dataSize = uint32_t(size);
    }
    // Chunks start at even offsets: a size of 5 is followed by one padding byte, so the next
    // header is at body + 6.
    at = body + size + (size & 1);
  }
  if (!pcm) return "no fmt chunk";
  if (dataSize == 0) return "no sound in the data chunk";
  return {};
}

// Asks the soxi program for the encoding and strips the line end. Its error output is discarded,
// so a failure comes back as an empty string, which the caller reports as a wrong encoding.
std::string SoxEncoding(const fs::path& path) {
  const std::string command = "soxi -e '" + path.string() + "' 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

// The count is exact: 2 colours, 6 pieces, 8 files, 8 ranks, 3 joining words, 6 for castling, en
// passant and promotion, and 5 status words make 38 per voice, plus the 3 common sounds. A new
// spoken word changes this number.
TEST(SpeechData, TheNamedWordsCoverTheVocabularyOfBothVoices) {
  const Names names = AllSoundFiles();
  for (const char* word : {"White", "Black", "King", "Queen", "Rook", "Bishop", "Knight", "Pawn", "a", "h", "1", "8",
                           "On", "To", "Takes", "CastleQ", "CastleK", "Castles", "Side", "EnPassa", "Promote",
                           "check", "mate", "stale", "resign", "draw"})
    for (char voice : {'M', 'F'}) EXPECT_EQ(names.count(std::string(1, voice) + word + ".wav"), 1u) << voice << word;
  // Nothing outside the vocabulary, such as the empty word of a piece type 0.
  EXPECT_EQ(names.size(), 3u + 2u * 38u);
}

TEST(SpeechData, EveryNamedSoundFileIsThereAndIntegerPcm) {
  for (const std::string& name : AllSoundFiles()) {
    const fs::path path = kDataDir / name;
    // Tested separately so that a missing file is reported as missing and not as a bad header; the
    // loop then goes on to the others.
    if (!fs::is_regular_file(path)) {
      ADD_FAILURE() << path << " is missing";
      continue;
    }
    EXPECT_EQ(PcmFault(path), "") << path;
  }
}

// A second opinion, independent of PcmFault, that is skipped where the tool is not installed.
TEST(SpeechData, SoxiReadsEveryNamedSoundFileAsIntegerPcm) {
  if (std::system("command -v soxi >/dev/null 2>&1") != 0) GTEST_SKIP() << "soxi (sox) is not installed";
  for (const std::string& name : AllSoundFiles()) {
    const fs::path path = kDataDir / name;
    const std::string encoding = SoxEncoding(path);
    EXPECT_TRUE(encoding.find("Integer PCM") != std::string::npos) << path << ": \"" << encoding << '"';
  }
}

} // namespace
