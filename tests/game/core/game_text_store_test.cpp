#include "game/core/game_text_store.h"
#include "game/core/utf8_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
using game::GameTextStore;

namespace {

// Keeps the clipboard in memory and counts error reports, so a test can tell a silent failure from
// a reported one.
class FakeHost : public game::GameTextHost {
public:
  bool hasText = false;
  std::string clipboard;
  int readErrors = 0;
  int writeErrors = 0;
  int waits = 0;
  bool GetClipboardText(std::string& text) override {
    // While there is no text, the caller's string is left as it was and only the result says so.
    if (!hasText) return false;
    text = clipboard;
    return true;
  }
  void SetClipboardText(const std::string& text) override {
    // Text that was set can be read back, as with a real clipboard.
    hasText = true;
    clipboard = text;
  }
  void ReportReadError(const std::string&) override { ++readErrors; }
  void ReportWriteError(const std::string&, const std::string&) override { ++writeErrors; }
  void BeginWait() override { ++waits; }
};

class TextStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The test's name is part of the folder name, so fixture tests do not share files.
    dir = fs::temp_directory_path() /
          ("vp_textstore_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers of an aborted run would upset the tests that look at every entry of the folder.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string PathOf(const std::string& name) const { return (dir / name).string(); }
  void WriteFile(const std::string& name, const std::string& bytes) const {
    // Binary mode keeps the line ends as given. The temporary stream closes at the end of the
    // statement, so the bytes are in the file before the store opens it.
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
  }
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path dir;
  FakeHost host;
};

TEST_F(TextStoreTest, ReadsEveryLineEndAndKeepsBytes) {
  // Mixes CRLF, LF and a lone CR, starts with a UTF-8 byte order mark and has no line end after
  // the last line. The mark must vanish, the empty line must stay, and bytes such as E9 and 80,
  // which are not valid UTF-8 here, must come through unchanged.
  WriteFile("a.txt", std::string("\xEF\xBB\xBF") + "one\r\ntwo\nthree\rf\xE9te\x80\r\n\r\nlast");
  GameTextStore store(&host);
  ASSERT_TRUE(store.OpenGameText(PathOf("a.txt")));
  const std::vector<std::string> expected{"one", "two", "three", "f\xE9te\x80", "", "last"};
  EXPECT_EQ(store.Lines(), expected);
  for (const auto& line : expected) {
    EXPECT_FALSE(store.GameTextEnd());
    EXPECT_EQ(store.ReadGameLine(), line);
  }
  EXPECT_TRUE(store.GameTextEnd());
  // Reading past the end gives an empty string, so only GameTextEnd tells it from an empty line.
  EXPECT_EQ(store.ReadGameLine(), "");
  // Seeking clamps to 0 up to the number of lines: -5 becomes 0, and 99 becomes 6, the position
  // just after the last of the six lines.
  store.SeekGameLine(-5);
  EXPECT_EQ(store.GameLineIndex(), 0);
  store.SeekGameLine(99);
  EXPECT_EQ(store.GameLineIndex(), 6);
}

TEST_F(TextStoreTest, SameFileIsReadOnceOtherFilesAndClipboardReload) {
  WriteFile("a.pgn", "first\n");
  WriteFile("b.pgn", "other\n");
  GameTextStore store(&host);
  ASSERT_TRUE(store.OpenGameText(PathOf("a.pgn")));
  // Moves the read position off 0, so that the check after the second open proves that reopening
  // rewinds.
  store.ReadGameLine();
  // Changes the file behind the store's back: "first" shows that the lines in memory were used,
  // "changed" that the file was read again.
  WriteFile("a.pgn", "changed\n");
  ASSERT_TRUE(store.OpenGameText(PathOf("a.pgn")));
  EXPECT_EQ(store.GameLineIndex(), 0);
  EXPECT_EQ(store.ReadGameLine(), "first"); // reused, not read again
  // Opening another file replaces the held lines, so the next open of a.pgn has to go to the disk.
  ASSERT_TRUE(store.OpenGameText(PathOf("b.pgn")));
  EXPECT_EQ(store.ReadGameLine(), "other");
  ASSERT_TRUE(store.OpenGameText(PathOf("a.pgn")));
  EXPECT_EQ(store.ReadGameLine(), "changed");

  host.hasText = true;
  host.clipboard = "clip 1\r\nclip 2";
  ASSERT_TRUE(store.OpenGameText(""));
  EXPECT_EQ(store.Lines(), (std::vector<std::string>{"clip 1", "clip 2"}));
  // The clipboard has the same empty name each time, but its content can change, so it is never
  // reused.
  host.clipboard = "clip 3";
  ASSERT_TRUE(store.OpenGameText(""));
  EXPECT_EQ(store.Lines(), (std::vector<std::string>{"clip 3"}));
}

TEST_F(TextStoreTest, ClipboardWithoutTextFailsSilentlyAndLongTextIsCut) {
  GameTextStore store(&host);
  EXPECT_FALSE(store.OpenGameText(""));
  // An empty clipboard is an ordinary situation: the open fails without an error report, unlike a
  // missing file.
  EXPECT_EQ(host.readErrors, 0);
  host.hasText = true;
  // A single line longer than the limit, so the length of the stored line shows directly where the
  // text was cut.
  host.clipboard = std::string(40000, 'x');
  ASSERT_TRUE(store.OpenGameText(""));
  ASSERT_EQ(store.Lines().size(), 1u);
  EXPECT_EQ(store.Lines()[0].size(), game::kClipboardTextMax);
  // Without a host there is no clipboard to ask, and opening it simply fails.
  GameTextStore noHost;
  EXPECT_FALSE(noHost.OpenGameText(""));
}

TEST_F(TextStoreTest, MissingFileIsReportedAndClearsTheStore) {
  GameTextStore store(&host);
  // A failed open must not leave earlier lines or a file name behind, or a later save could write
  // them to the wrong place.
  store.WriteGameLine("left over");
  EXPECT_FALSE(store.OpenGameText(PathOf("missing.pgn")));
  EXPECT_EQ(host.readErrors, 1);
  EXPECT_TRUE(store.Lines().empty());
  EXPECT_EQ(store.FileName(), "");
}

TEST(TextStoreTokens, TenCharacterTokensFillSeventySixColumns) {
  GameTextStore store;
  // Seven tokens and six spaces make 7 * 10 + 6 = 76 columns. An eighth would need 87, more than
  // the 79 a line holds, so fourteen tokens fill exactly two lines.
  for (int i = 0; i < 14; ++i) store.WriteGameToken("abcdefghij");
  store.FlushPendingLine();
  ASSERT_EQ(store.Lines().size(), 2u);
  EXPECT_EQ(store.Lines()[0].size(), 76u);
  EXPECT_EQ(store.Lines()[1].size(), 76u);
}

TEST(TextStoreTokens, LongTokenStandsAlone) {
  GameTextStore store;
  store.WriteGameToken("e4");
  // A token longer than a line is not split: the pending "e4" is stored first, the long token gets
  // its own line, and "e5" starts a new one.
  store.WriteGameToken(std::string(100, 'x'));
  store.WriteGameToken("e5");
  store.FlushPendingLine();
  ASSERT_EQ(store.Lines().size(), 3u);
  EXPECT_EQ(store.Lines()[0], "e4");
  EXPECT_EQ(store.Lines()[1], std::string(100, 'x'));
  EXPECT_EQ(store.Lines()[2], "e5");
}

TEST(TextStoreTokens, PendingRoom) {
  GameTextStore store;
  EXPECT_EQ(store.PendingRoom(), 79);
  store.WriteGameToken("1.");
  // The room left also allows for the space before the next token: 79 - 2 - 1 = 76.
  EXPECT_EQ(store.PendingRoom(), 76);
  // A whole line first stores the pending one, which keeps the text in the order it was written.
  store.WriteGameLine("[Event \"x\"]");
  EXPECT_EQ(store.PendingLine(), "");
  EXPECT_EQ(store.Lines(), (std::vector<std::string>{"1.", "[Event \"x\"]"}));
}

// One text, the width to wrap it to, and the pieces expected. Widths of 0 and below are included.
struct WrapCase {
  const char* text;
  int n;
  std::vector<std::string> pieces;
};

// A word wider than the limit comes out whole, and spaces at a break are dropped. With width 7,
// "aaa bbb" fits exactly and "ccc" follows; with width 0 every word stands alone.
TEST(TextStoreWrap, NextWrappedLineNeverSplitsWords) {
  const WrapCase cases[] = {
      {"  short text  ", 20, {"short text"}},
      {"aaa bbb ccc", 7, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 3, {"aaa", "bbb", "ccc"}},
      {"aaaaaaaaaa bb", 4, {"aaaaaaaaaa", "bb"}},
      {"aaa   bbb", 4, {"aaa", "bbb"}},
      {"word", -1, {"word"}},
      {"ab cd", 0, {"ab", "cd"}},
  };
  for (const WrapCase& c : cases) {
    // Each call takes one piece and moves the cursor on; the cursor becomes empty after the last
    // piece. The limit of 20 pieces keeps the loop finite should that ever fail to happen.
    std::optional<std::string_view> cursor(c.text);
    std::vector<std::string> pieces;
    while (cursor && pieces.size() < 20) pieces.push_back(game::NextWrappedLine(cursor, c.n));
    EXPECT_EQ(pieces, c.pieces) << c.text << " / " << c.n;
  }
}

TEST(TextStoreComments, ShortPgnCommentIsOneToken) {
  GameTextStore store;
  store.WriteGameToken("1.");
  store.WriteGameToken("e4");
  // Outer spaces are trimmed before the braces are added. The result tells whether anything was
  // written, so the empty comment below gives false.
  EXPECT_TRUE(store.WritePGNComment(" best by test "));
  EXPECT_FALSE(store.WritePGNComment(""));
  store.FlushPendingLine();
  EXPECT_EQ(store.Lines(), (std::vector<std::string>{"1. e4 {best by test}"}));
}

TEST(TextStoreComments, LongPgnCommentWrapsAndCloses) {
  GameTextStore store;
  std::string comment;
  // About 270 characters, enough to need several lines.
  for (int i = 0; i < 40; ++i) comment += "word" + std::to_string(i) + " ";
  store.WriteGameToken("1.");
  store.WriteGameToken("e4");
  ASSERT_TRUE(store.WritePGNComment(comment));
  store.FlushPendingLine();
  std::string joined;
  for (const auto& line : store.Lines()) {
    EXPECT_LE(line.size(), 80u) << line;
    // The added space stands for the line break, so a word at the end of a line is found like one
    // in the middle.
    joined += line + " ";
  }
  ASSERT_GT(store.Lines().size(), 1u);
  // Searching backwards from position 0 can only match at the start, which makes this a "starts
  // with" test.
  EXPECT_EQ(store.Lines()[0].rfind("1. e4 {word0 word1", 0), 0u);
  EXPECT_EQ(store.Lines().back().back(), '}');
  // The space after the number keeps "word1" from matching inside "word10". The last word is
  // checked separately because the closing brace follows it directly.
  for (int i = 0; i < 39; ++i) EXPECT_NE(joined.find("word" + std::to_string(i) + " "), std::string::npos);
  EXPECT_NE(joined.find("word39}"), std::string::npos);
}

// A comment of many thousand words, its blanks partly tabs and line breaks: every word
// comes out once and in order, and each line is as full as the next word allows.
TEST(TextStoreComments, VeryLongPgnCommentIsWrittenWholeAndWrapped) {
  const char* const separators[] = {" ", "  ", "\t", "\r\n", " \t "};
  std::string comment;
  std::string expected = "{";
  for (int i = 0; i < 60000; ++i) {
    const std::string word = std::string(std::size_t(1 + i % 11), char('a' + i % 26)) + std::to_string(i);
    if (i > 0) {
      comment += separators[i % 5];
      expected += ' ';
    }
    comment += word;
    expected += word;
  }
  expected += '}';
  GameTextStore store;
  store.WriteGameToken("1.");
  store.WriteGameToken("e4");
  ASSERT_TRUE(store.WritePGNComment(comment));
  store.FlushPendingLine();
  const std::vector<std::string>& lines = store.Lines();
  ASSERT_GT(lines.size(), 9000u);
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    ASSERT_LE(line.size(), 79u) << i;
    if (i + 1 < lines.size()) {
      const std::size_t next = lines[i + 1].find(' ');
      ASSERT_GT(line.size() + 1 + (next == std::string::npos ? lines[i + 1].size() : next), 79u) << i;
    }
    joined += (i > 0 ? " " : "") + line;
  }
  EXPECT_EQ(joined, "1. e4 " + expected);
}

TEST(TextStoreComments, PgnCommentCannotCloseEarlyOrBreakLines) {
  GameTextStore store;
  // A brace in the text would end the comment early and a line break would let "1. e4" pass for a
  // move, so the only closing brace must be the last character and the text must stay on one line.
  store.WritePGNComment("a } b\r\n1. e4 {x}");
  store.FlushPendingLine();
  ASSERT_EQ(store.Lines().size(), 1u);
  const std::string& line = store.Lines()[0];
  EXPECT_EQ(line.front(), '{');
  EXPECT_EQ(line.back(), '}');
  EXPECT_EQ(line.find('}'), line.size() - 1);
  EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
}

TEST(TextStoreComments, OwnFormatCommentLines) {
  GameTextStore store;
  store.WriteCommentLines("");
  EXPECT_TRUE(store.Lines().empty());
  // The longest text for one line: "COMMENT " takes 8 columns and the text 71, together 79.
  store.WriteCommentLines(std::string(71, 'a'));
  EXPECT_EQ(store.Lines(), (std::vector<std::string>{"COMMENT " + std::string(71, 'a')}));

  GameTextStore two;
  const std::string first = std::string(60, 'a') + " " + std::string(10, 'b'); // 71 characters
  // The first two words fill 60 + 1 + 10 = 71 characters; " ccc" would make 75, so it moves to a
  // second line with its own prefix.
  two.WriteCommentLines(first + " ccc");
  EXPECT_EQ(two.Lines(), (std::vector<std::string>{"COMMENT " + first, "COMMENT ccc"}));
}

TEST(TextStoreComments, OwnFormatCommentLinesCannotPassForMovesOrKeys) {
  GameTextStore store;
  store.WriteCommentLines("line one\r\n12. Nf3 was better\nSite: elsewhere " + std::string(80, 'w') + " end");
  for (const std::string& line : store.Lines()) {
    EXPECT_EQ(line.rfind("COMMENT ", 0), 0u) << line;
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
  }
  // Line breaks count as spaces: the words up to "elsewhere" share the first line, the 80 letters
  // stand alone on the second, and "end" is the third. Keeping the breaks would give five lines.
  EXPECT_EQ(store.Lines().size(), 3u);
}

TEST(TextStoreKeys, Writers) {
  GameTextStore store;
  // An empty value writes no line at all, so the expected list begins with the second call.
  store.WriteKeyString("Event", "");
  store.WriteKeyString("Event", "Casual Game");
  store.WriteKeyInt("FirstMove", -12);
  store.WriteKeyBool("Rotated", true);
  store.WriteKeyBool("Rotated", false);
  store.WriteKeyReal("WhiteTime", 0.5);
  // Reals are written with up to 15 significant digits, and with a bare exponent: 1E20, not 1e+20.
  store.WriteKeyReal("BlackTime", 1.0 / 3.0);
  store.WriteKeyReal("Big", 1e20);
  store.WriteKeyReal("Small", 1.5e-7);
  // The three parts are written from the lowest byte upwards: 255, 0, 128.
  store.WriteKeyColor("Colour", 255 | (0 << 8) | (128 << 16));
  // An empty value falls back to the default, and if that is empty too, as for "Round", no tag is
  // written.
  store.WritePGNTag("Site", "", "?");
  store.WritePGNTag("Round", "", "");
  store.WritePGNTag("Event", "Casual Game", "?");
  const std::vector<std::string> expected{
      "Event: Casual Game", "FirstMove: -12", "Rotated: Y", "Rotated: N",
      "WhiteTime: 0.5", "BlackTime: 0.333333333333333", "Big: 1E20", "Small: 1.5E-7",
      "Colour: 255,0,128", "[Site \"?\"]", "[Event \"Casual Game\"]"};
  EXPECT_EQ(store.Lines(), expected);
}

TEST(TextStoreKeys, PgnTagValuesAreEscapedAndReadBack) {
  // Includes values where escaping matters: without it, the backslash ending "C:\GAMES\" would
  // hide the closing quote.
  const char* const values[] = {"Casual Game", "He said \"draw\"", "C:\\GAMES\\", "\\\"", "x]"};
  for (const char* value : values) {
    GameTextStore store;
    store.WritePGNTag("Event", value, "?");
    ASSERT_EQ(store.Lines().size(), 1u);
    EXPECT_EQ(game::PGNTagLineValue(store.Lines()[0]), value) << store.Lines()[0];
  }
  GameTextStore store;
  store.WritePGNTag("Annotator", "a \"b\" \\ c\r\nd", "");
  // Quotes and backslashes gain a backslash; CR and LF become one space each, hence the two spaces
  // before "d".
  EXPECT_EQ(store.Lines()[0], "[Annotator \"a \\\"b\\\" \\\\ c  d\"]");
  EXPECT_EQ(game::PGNTagLineValue("[Event \"  old style  \"]"), "old style");
  // Without a closing quote the value runs up to the bracket.
  EXPECT_EQ(game::PGNTagLineValue("[Event \"unclosed]"), "unclosed");
  EXPECT_EQ(game::PGNTagLineValue("[Event none]"), "");
  EXPECT_EQ(game::PGNTagLineValue("[Event \"\"]"), "");
}

TEST(TextStoreKeys, Matchers) {
  std::string text = "old";
  // The first argument must be the key plus a colon and nothing more, in any case of letters.
  // Without a match the variable keeps its value.
  EXPECT_FALSE(game::MatchKeyString("Event:Casual", "Event", "", text));
  EXPECT_FALSE(game::MatchKeyString("Event", "Event", "x", text));
  EXPECT_EQ(text, "old");
  EXPECT_TRUE(game::MatchKeyString("EVENT:", "Event", "Casual Game", text));
  EXPECT_EQ(text, "Casual Game");

  bool flag = true;
  // The result says that the key matched, not that the value was good: "Yes" matches the key but
  // sets the flag to false, while a plain "y" sets it to true.
  EXPECT_TRUE(game::MatchKeyBool("Rotated:", "Rotated", "Yes", flag));
  EXPECT_FALSE(flag);
  EXPECT_TRUE(game::MatchKeyBool("rotated:", "Rotated", "y", flag));
  EXPECT_TRUE(flag);

  int32_t n = 7;
  EXPECT_TRUE(game::MatchKeyInt("FiftyMove:", "FiftyMove", "abc", n));
  EXPECT_EQ(n, 7);
  EXPECT_TRUE(game::MatchKeyInt("FiftyMove:", "FiftyMove", "-42", n));
  EXPECT_EQ(n, -42);
  // Text that is no number, or one too large for 32 bits, still matches but leaves the old number
  // in place.
  EXPECT_TRUE(game::MatchKeyInt("FiftyMove:", "FiftyMove", "99999999999", n));
  EXPECT_EQ(n, -42);

  char c = 'x';
  EXPECT_TRUE(game::MatchKeyChar("KingChar:", "KingChar", "", c));
  EXPECT_EQ(c, ' ');
  EXPECT_TRUE(game::MatchKeyChar("KingChar:", "KingChar", "Ko", c));
  EXPECT_EQ(c, 'K');

  double r = 5;
  EXPECT_TRUE(game::MatchKeyReal("WhiteTime:", "WhiteTime", "0.25", r));
  EXPECT_EQ(r, 0.25);
  EXPECT_TRUE(game::MatchKeyReal("WhiteTime:", "WhiteTime", "1E20", r));
  EXPECT_EQ(r, 1e20);
  // Unlike the integer matcher, a bad real replaces the old value with 0.
  EXPECT_TRUE(game::MatchKeyReal("WhiteTime:", "WhiteTime", "soon", r));
  EXPECT_EQ(r, 0.0);

  int32_t colour = -1;
  // Missing or unreadable parts count as 0, and each part is cut to a byte: 300 & 0xFF = 44.
  EXPECT_TRUE(game::MatchKeyColor("Colour:", "Colour", "12,34", colour));
  EXPECT_EQ(colour, 12 | (34 << 8));
  EXPECT_TRUE(game::MatchKeyColor("Colour:", "Colour", "300, x ,7", colour));
  EXPECT_EQ(colour, (300 & 0xFF) | (7 << 16));
  EXPECT_FALSE(game::MatchKeyColor("Color:", "Colour", "1,2,3", colour));
}

TEST_F(TextStoreTest, SaveWritesCrLfAndClears) {
  GameTextStore store(&host);
  store.ResetGameText(PathOf("out.pgn"));
  store.WriteGameLine("[Event \"x\"]");
  store.WriteGameToken("1.");
  store.WriteGameToken("e4");
  // Saving stores the pending "1. e4" by itself, so no flush is needed before it.
  ASSERT_TRUE(store.SaveGameText());
  EXPECT_EQ(ReadFile("out.pgn"), "[Event \"x\"]\r\n1. e4\r\n");
  EXPECT_TRUE(store.Lines().empty());
  EXPECT_EQ(store.FileName(), "");
  // Also shows that saving leaves no temporary file next to the target.
  for (const auto& entry : fs::directory_iterator(dir)) EXPECT_EQ(entry.path().filename(), "out.pgn");
}

TEST_F(TextStoreTest, AppendKeepsTheOldLinesAndBytes) {
  WriteFile("games.pgn", "old \xE9\nline\n");
  GameTextStore store(&host);
  ASSERT_TRUE(store.OpenGameText(PathOf("games.pgn")));
  // New lines go after those that were read, and saving rewrites the whole file, so the old LF
  // line ends become CRLF while byte E9 stays.
  store.WriteGameLine("new");
  ASSERT_TRUE(store.SaveGameText());
  EXPECT_EQ(ReadFile("games.pgn"), "old \xE9\r\nline\r\nnew\r\n");
}

TEST_F(TextStoreTest, FailedWriteLeavesTheOldFileAndIsReported) {
  fs::create_directories(dir / "sub");
  GameTextStore store(&host);
  // The parent folder does not exist, and saving does not create it.
  store.ResetGameText(PathOf("missing/dir/out.pgn"));
  store.WriteGameLine("x");
  EXPECT_FALSE(store.SaveGameText());
  EXPECT_EQ(host.writeErrors, 1);

  // The target is a directory: the rename fails, nothing is left behind.
  store.ResetGameText(PathOf("sub"));
  store.WriteGameLine("x");
  EXPECT_FALSE(store.SaveGameText());
  EXPECT_EQ(host.writeErrors, 2);
  EXPECT_TRUE(fs::is_directory(dir / "sub"));
  int count = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    (void)entry;
    ++count;
  }
  // Only "sub" itself may remain; a second entry would be a leftover of a failed save.
  EXPECT_EQ(count, 1);
}

TEST_F(TextStoreTest, DosPathsGoThroughTheDrivesFolder) {
  const char* old = std::getenv("DOS_DRIVES");
  // Copied into a string because changing the environment may invalidate the pointer from getenv.
  const std::string saved = old ? old : "";
  ::setenv("DOS_DRIVES", (dir / "drives").c_str(), 1);
  // The drive letter maps to a lower-case folder. "GAMES" finds the existing "games" regardless of
  // case, while the new file keeps its name as written.
  fs::create_directories(dir / "drives" / "c" / "games");
  GameTextStore store(&host);
  store.ResetGameText("C:\\GAMES\\ONE.PGN");
  store.WriteGameLine("[Event \"x\"]");
  EXPECT_TRUE(store.SaveGameText());
  EXPECT_TRUE(fs::exists(dir / "drives" / "c" / "games" / "ONE.PGN"));
  ASSERT_TRUE(store.OpenGameText("c:\\games\\one.pgn"));
  EXPECT_EQ(store.Lines(), (std::vector<std::string>{"[Event \"x\"]"}));
  // Two steps up from the folder of drive C would leave the drives folder, so the save must fail
  // and be reported.
  store.ResetGameText("C:\\..\\..\\escape.pgn");
  store.WriteGameLine("x");
  EXPECT_FALSE(store.SaveGameText());
  EXPECT_EQ(host.writeErrors, 1);
  // The environment belongs to the whole process, so the former value is put back, or the variable
  // removed if it was not set.
  if (old)
    ::setenv("DOS_DRIVES", saved.c_str(), 1);
  else
    ::unsetenv("DOS_DRIVES");
}

TEST_F(TextStoreTest, SaveToClipboard) {
  GameTextStore store(&host);
  // With an empty name the save goes to the clipboard, with the same CRLF after the last line as
  // in a file.
  store.ResetGameText("");
  store.WriteGameToken("1.");
  store.WriteGameToken("e4");
  ASSERT_TRUE(store.SaveGameText());
  EXPECT_EQ(host.clipboard, "1. e4\r\n");
}

} // namespace

namespace {

// A wrapped comment never ends a line past 79 columns with its brace, and no line of it
// begins with "%" (a reader skips such a line as an escape line).
TEST(TextStoreComments, WrappedCommentLinesStayReadable) {
  for (int start = 0; start < 40; ++start) {
    game::GameTextStore store;
    store.WriteGameToken(std::string(std::size_t(start), 'x'));
    std::string comment;
    for (int i = 0; i < 30; ++i) comment += (i % 3 != 2 ? "%w" : "ab") + std::to_string(i) + " ";
    ASSERT_TRUE(store.WritePGNComment(comment + "end"));
    store.FlushPendingLine();
    std::string joined;
    for (const std::string& line : store.Lines()) {
      EXPECT_LE(line.size(), 79u) << line;
      EXPECT_NE(line.front(), '%') << line;
      joined += line + " ";
    }
    EXPECT_NE(joined.find(comment + "end}"), std::string::npos) << joined;
  }
  // A comment that fills its line exactly with the brace.
  game::GameTextStore store;
  store.WriteGameToken(std::string(70, 'x'));
  store.WritePGNComment("abcdefg");
  store.FlushPendingLine();
  EXPECT_EQ(store.Lines().back(), "{abcdefg}");
}

} // namespace

namespace {

TEST(Utf8Text, ToldApartFromWindows1252) {
  const struct {
    const char* text;
    bool utf8;
  } cases[] = {
      {"plain ASCII", false},           {"M\xC3\xBCller", true},     {"M\xFCller", false},
      {"Dvo\xC5\x99\xC3\xA1k", true},    {"\xE2\x82\xAC 5", true},     {"\xC3", false},
      {"\xC0\xAF overlong", false},      {"\xED\xA0\x80 surrogate", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(game::IsUtf8Text(c.text), c.utf8) << c.text;
  EXPECT_EQ(game::CutGameText("ab\xC3\xBC", 3), "ab");
  EXPECT_EQ(game::CutGameText("ab\xFC\xFC", 3), "ab\xFC");
  EXPECT_EQ(game::CutGameText("abc", 3), "abc");
}

} // namespace
