/*
 * Checks which reader DetectGameFormat picks from the first bytes of a file and its name. Most
 * rows of the table pair a head with a name and the expected format, so one body tests the magics,
 * text headers, tags and extensions. Two plain tests follow, one for the 64-byte window and one
 * for the name helpers.
 */
#include <gtest/gtest.h>

#include "game/files/format_detection.h"

namespace {

using game::TGameFormat;

struct DetectCase {
  const char* Head;
  // A head with a zero byte inside needs its size given: strlen would stop at 8 of the 10 bytes in
  // "Tolvane!\x00\x02".
  std::size_t Size; // 0: strlen
  const char* Name;
  TGameFormat Expected;
};

class FormatDetection : public ::testing::TestWithParam<DetectCase> {};

TEST_P(FormatDetection, RecognisesTheReader) {
  const DetectCase& c = GetParam();
  // The string is built from pointer and length, so zero bytes inside the head reach the detector.
  const std::string head(c.Head, c.Size ? c.Size : std::char_traits<char>::length(c.Head));
  EXPECT_EQ(game::DetectGameFormat(head, c.Name), c.Expected) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatDetection,
    ::testing::Values(
        DetectCase{"Kestrovalinder Chess saved game\x1a\x01", 0, "a.gam", TGameFormat::VardelBinary},
        // Case-sensitive binary magics.
        DetectCase{"kestrovalinder Chess saved game", 0, "a.gam", TGameFormat::Unknown},
        DetectCase{"Tolvane!\x00\x02", 10, "b.tol", TGameFormat::TolvaneBinary},
        DetectCase{"TOLVANE!", 0, "b.tol", TGameFormat::Unknown},
        DetectCase{"[Tolvane Game]\r\n", 0, "c.x", TGameFormat::VardelText},
        DetectCase{"\r\n\r\n  [vardel game]\r\nEvent: x", 0, "c.vrd", TGameFormat::VardelText},
        DetectCase{"[Vardel Game]", 0, "c.PGN", TGameFormat::VardelText},
        DetectCase{"White to play\r\n", 0, "d.chs", TGameFormat::VintorChess},
        DetectCase{"\tBLACK TO PLAY", 0, "d.chs", TGameFormat::VintorChess},
        DetectCase{"\r\n[Event \"Casual Game\"]", 0, "e.txt", TGameFormat::PGN},
        DetectCase{"[event \"x\"]", 0, "e.txt", TGameFormat::PGN},
        // A PGN file is known by its Event tag, also written without a blank, or by any
        // tag line in a file named .PGN.
        DetectCase{"[Site \"x\"]\r\n[Event \"y\"]", 0, "e.pgn", TGameFormat::PGN},
        DetectCase{"[Site \"x\"]\r\n[Event \"y\"]", 0, "e.txt", TGameFormat::Unknown},
        DetectCase{"[Event\"x\"]\r\n", 0, "e.txt", TGameFormat::PGN},
        DetectCase{"[Event]", 0, "e.txt", TGameFormat::PGN},
        DetectCase{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 0, "f.epd", TGameFormat::EPD},
        DetectCase{"8/8/8/8/8/8/8/K6k w - - 0 1", 0, "g.Fen", TGameFormat::FEN},
        DetectCase{"", 0, "empty.fen", TGameFormat::FEN},
        DetectCase{"8/8/8", 0, "dir.fen/name", TGameFormat::Unknown},
        // A UTF-8 byte-order mark before the text is not part of it.
        DetectCase{"\xEF\xBB\xBF[Event \"x\"]", 0, "i.pgn", TGameFormat::PGN},
        DetectCase{"\xEF\xBB\xBF\r\n[Vardel Game]", 0, "i.vrd", TGameFormat::VardelText},
        DetectCase{"\xEF\xBB\xBFWhite to play", 0, "i.chs", TGameFormat::VintorChess},
        // Only at the very start, and only the whole mark.
        DetectCase{" \xEF\xBB\xBF[Event \"x\"]", 0, "j.pgn", TGameFormat::Unknown},
        DetectCase{"\xEF\xBB[Event \"x\"]", 0, "j.pgn", TGameFormat::Unknown},
        DetectCase{"hello", 0, "h.txt", TGameFormat::Unknown},
        DetectCase{"", 0, "noext", TGameFormat::Unknown}));

TEST(FormatDetection, LooksAtTheFirst64BytesOnly) {
  // Blanks before a header are skipped, but these fill the whole window and push the header to
  // byte 65, where it is not seen.
  const std::string blanks(64, ' ');
  EXPECT_EQ(game::DetectGameFormat(blanks + "[Vardel Game]", "x.vrd"), TGameFormat::Unknown);
  // 50 line feeds and the 13 characters of the header make 63 bytes, which just fits into the
  // window.
  const std::string some(50, '\n');
  EXPECT_EQ(game::DetectGameFormat(some + "[Vardel Game]", "x.vrd"), TGameFormat::VardelText);
}

TEST(FormatDetection, ExtensionsAndSettingsFiles) {
  EXPECT_EQ(game::UpperExtension("C:\\GAMES\\a.pgn"), ".PGN");
  // The dot belongs to a directory, so the file name has no extension.
  EXPECT_EQ(game::UpperExtension("/home/u/dir.v/game"), "");
  // A closing dot counts as an extension of its own, so the result is "." and not empty.
  EXPECT_EQ(game::UpperExtension("x."), ".");
  EXPECT_TRUE(game::IsSettingsFileName("my.ini"));
  EXPECT_TRUE(game::IsSettingsFileName("C:\\WINDOWS\\VRD.INI"));
  // Only the extension decides, not "ini" elsewhere in the name.
  EXPECT_FALSE(game::IsSettingsFileName("ini.vrd"));
}

} // namespace
