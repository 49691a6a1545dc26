/*
 * Writes small language files, opens the one that Settings.Language names and checks the texts
 * that come back. OpenLanguageFile has to run again after the setting or the file changes, since
 * the Get functions answer from the language opened last. A text that cannot be found gives a
 * fallback holding its number, which the tests also use as the sign that a file was refused. The
 * later tests cover random bytes and the switch to English when the chosen language is unusable.
 */
#include <gtest/gtest.h>

#include "language_fixture.h"

using namespace settings;

namespace {

class LanguageFile : public LanguageDir {};

TEST_F(LanguageFile, MissingFileGivesTheFallbacks) {
    OpenLanguageFile();
    EXPECT_EQ(GetMessageText(1017), "Error/Message #1017");
    EXPECT_EQ(GetSectionText("Game Tips", 3), "Text #3");
    EXPECT_TRUE(ReadLanguageObjects().empty());
    // Closing does not make a later lookup fail: the numbered fallback still answers.
    CloseLanguageFile();
    EXPECT_EQ(GetMessageText(2001), "Error/Message #2001");
}

TEST_F(LanguageFile, MessagesAndTipsComeFromTheFile) {
    // [Messages] appears twice on purpose: 1018 stands in the second one and must stay unfound.
    // The blanks around the equals sign of 2001 must not reach the text.
    WriteFile("English.lng",
              "[Messages]\r\n1017=File %s not found.\r\n2001 = White\r\n"
              "[Game Tips]\r\n3=Castle early.\r\n[Messages]\r\n1018=second section\r\n");
    OpenLanguageFile();
    EXPECT_EQ(GetMessageText(1017), "File %s not found.");
    EXPECT_EQ(GetMessageText(2001), "White");
    EXPECT_EQ(GetMessageText(1018), "Error/Message #1018");  // the first section wins
    EXPECT_EQ(GetSectionText("game tips", 3), "Castle early.");
    EXPECT_EQ(GetSectionText("Game Tips", 4), "Text #4");
}

TEST_F(LanguageFile, TextsAreCutTo255) {
    WriteFile("English.lng", "[Messages]\r\n1001=" + std::string(400, 'm') + "\r\n");
    OpenLanguageFile();
    EXPECT_EQ(GetMessageText(1001), std::string(255, 'm'));
}

TEST_F(LanguageFile, FoundIgnoringCaseWithTheExactNameFirst) {
    WriteFile("ENGLISH.LNG", "[Messages]\r\n1001=upper\r\n");
    Settings.Language = "english";
    OpenLanguageFile();
    EXPECT_EQ(GetMessageText(1001), "upper");
    // Where file names are case-sensitive, this puts a second file beside ENGLISH.LNG, and the
    // exact spelling has to win. Elsewhere it replaces the first file, and the expected text is
    // the same.
    WriteFile("english.lng", "[Messages]\r\n1001=exact\r\n");
    OpenLanguageFile();
    EXPECT_EQ(GetMessageText(1001), "exact");
}

TEST_F(LanguageFile, NamesWithPathPartsAreRefused) {
    std::filesystem::create_directories(dir_ / "sub");
    WriteFile("sub/Evil.lng", "[Messages]\r\n1001=evil\r\n");
    WriteFile("Evil.lng", "[Messages]\r\n1001=plain\r\n");
    // Both Evil.lng files exist, so a name whose path parts were followed or stripped would show
    // "evil" or "plain". No English.lng is written here, so a refused name leaves the numbered
    // fallback.
    for (const char* name : {"sub/Evil", "sub\\Evil", "../Evil", "C:Evil", "C:\\Evil", "/tmp/Evil", "*", "Ev?l", ""}) {
        Settings.Language = name;
        EXPECT_EQ(GetLanguageFileName(), "") << name;
        OpenLanguageFile();
        EXPECT_EQ(GetMessageText(1001), "Error/Message #1001") << name;
    }
    Settings.Language = "Evil";
    OpenLanguageFile();
    EXPECT_EQ(GetMessageText(1001), "plain");
}

TEST_F(LanguageFile, ObjectEntriesLoseTheBlanksAroundTheEqualsSign) {
    // Three of the six lines survive. The entry with an empty value and the line without an equals
    // sign are dropped, and so is chessform.undo1, because its key repeats an earlier one when
    // case is ignored.
    WriteFile("English.lng",
              "[Objects]\r\n"
              "ChessForm   =   Vardel Prame|The board  \r\n"
              "ChessForm.Undo1=&Undo|Alt+U\r\n"
              "OptionsDlg.OkBtn=\r\n"
              "no equals sign here\r\n"
              "chessform.undo1=second|Alt+X\r\n"
              "\t TipsDlg.CloseBtn\t=\t&Close\r\n");
    OpenLanguageFile();
    std::vector<LanguageObjectEntry> entries = ReadLanguageObjects();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "ChessForm");
    EXPECT_EQ(entries[0].value, "Vardel Prame|The board");
    EXPECT_EQ(entries[1].key, "ChessForm.Undo1");
    EXPECT_EQ(entries[1].value, "&Undo|Alt+U");
    EXPECT_EQ(entries[2].key, "TipsDlg.CloseBtn");
    EXPECT_EQ(entries[2].value, "&Close");
}

TEST_F(LanguageFile, StatusOfAnotherLanguage) {
    WriteFile("Deutsch.lng", "[Introduction]\r\nStatus=Sprache: Deutsch\r\n");
    WriteFile("English.lng", "[Messages]\r\n1001=x\r\n");
    // The status is read by language name without opening that language first. A missing key, a
    // refused name and a missing file all give the same empty text.
    EXPECT_EQ(ReadLanguageStatus("deutsch"), "Sprache: Deutsch");
    EXPECT_EQ(ReadLanguageStatus("English"), "");
    EXPECT_EQ(ReadLanguageStatus("../Deutsch"), "");
    EXPECT_EQ(ReadLanguageStatus("Missing"), "");
}

}  // namespace

namespace {

TEST_F(LanguageFile, BrokenFilesGiveTextsOrFallbacksButNeverFail) {
    // The fixed seed makes each run produce the same bytes, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        std::string bytes;
        for (int i = 0; i < 4000; ++i) {
            // Four picks in ten force a line break, an equals sign or a bracket, so that the noise
            // often forms lines, keys and section headers.
            int pick = rng() % 10;
            bytes += pick == 0 ? '\n' : pick == 1 ? '=' : pick == 2 ? '[' : pick == 3 ? ']' : static_cast<char>(rng());
        }
        // Odd rounds begin with a real header, so the noise is read as messages; even rounds leave
        // even the header to chance.
        if (round % 2) bytes = "[Messages]\r\n" + bytes;
        WriteFile("English.lng", bytes);
        OpenLanguageFile();
        EXPECT_LE(GetMessageText(1017).size(), 255u);
        for (const LanguageObjectEntry& e : ReadLanguageObjects()) {
            EXPECT_FALSE(e.key.empty());
            EXPECT_LE(e.value.size(), 255u);
        }
    }
}

}  // namespace

namespace {

// A language whose file cannot be used would show a number for every text: English
// serves instead, the refused name is handed back once for one message, and the setting
// becomes English so that the next start is quiet.
TEST_F(LanguageFile, AnUnusableLanguageGivesWayToEnglish) {
    WriteFile("English.lng", "[Messages]\r\n1001=english\r\n");
    WriteFile("Broken.lng", "root:x:0:0:root:/root:/bin/bash\r\n[Objects]\r\nChessForm=x\r\n");
    // Broken.lng exists but holds no messages, and that counts as unusable too. For the empty name
    // the returned text proves nothing, as it equals "no name refused"; the change of the setting
    // to English is what shows the switch.
    for (const char* name : {"Klingon", "../../etc/passwd", "Broken", "/etc/passwd", ""}) {
        Settings.Language = name;
        EXPECT_EQ(OpenLanguageFile(), name) << name;
        EXPECT_EQ(GetMessageText(1001), "english") << name;
        EXPECT_EQ(Settings.Language, "English") << name;
        EXPECT_EQ(LanguageFilePath(), (dir_ / "English.lng").string()) << name;
        // The setting is English by now, so the second call has nothing to report.
        EXPECT_EQ(OpenLanguageFile(), "") << name;
    }
}

TEST_F(LanguageFile, AUsableLanguageOrAMissingEnglishIsKept) {
    WriteFile("Deutsch.lng", "[Messages]\r\n1001=deutsch\r\n");
    Settings.Language = "Klingon";
    EXPECT_EQ(OpenLanguageFile(), "");  // no English to fall back on: the numbers show
    EXPECT_EQ(Settings.Language, "Klingon");
    EXPECT_EQ(GetMessageText(1001), "Error/Message #1001");
    WriteFile("English.lng", "[Messages]\r\n1001=english\r\n");
    // The lower-case name finds Deutsch.lng, and the setting keeps the spelling it was given.
    Settings.Language = "deutsch";
    EXPECT_EQ(OpenLanguageFile(), "");
    EXPECT_EQ(Settings.Language, "deutsch");
    EXPECT_EQ(GetMessageText(1001), "deutsch");
}

}  // namespace
