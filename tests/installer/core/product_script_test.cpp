// The settings script shipped with the game, read as the installer reads it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/installer/core/installer_fixture.h"

namespace {

// Reads the product's script from the source tree, so a change to that script has to be matched by
// the expected values below.
class ProductScript : public InstallerTest {
protected:
    // The file is read in binary so that its line ends reach the reader unchanged. A file that
    // cannot be opened gives an empty string, which the check reports.
    TMainWindow1& ReadProductScript() {
        std::ifstream in(VP_SOURCE_DIR "/tests/installer/core/fixtures/PRODUCT.SET", std::ios::binary);
        std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_FALSE(script.empty());
        TMainWindow1& w = Start(script);
        // A box during reading means the script has a bad line; its text becomes the failure
        // message.
        for (const TBoxRecord& box : user.Boxes) ADD_FAILURE() << box.Text;
        return w;
    }
};

TEST_F(ProductScript, ReadsWithoutAMessage) {
    TMainWindow1& w = ReadProductScript();
    EXPECT_EQ(w.Caption, "Vardel Prame 16");
    EXPECT_EQ(w.HeaderText, "Vardel Prame 16 Chess");
    EXPECT_EQ(w.MainDir, "C:\\VARDEL");
    // Macros are kept unexpanded while the script is read; StringReplaceAll fills them in later,
    // when the values are needed.
    EXPECT_EQ(w.ProgLine, "~MAIN\\VRD16.EXE");
    EXPECT_EQ(w.MinWinVer, "3.10");
    EXPECT_TRUE(w.OptionsEnabled());
    EXPECT_FALSE(w.BlockOpen);

    std::vector<std::string> sources;
    // The list keeps script order, and the indexes used below depend on it.
    for (const TInstallItem& item : w.InstallList) sources.push_back(item.Source);
    EXPECT_EQ(sources, (std::vector<std::string>{"VRD16.EXE", "VARDEL.EXE", "ENGLISH.LNG", "ECO.DAT",
                                                 "PIECES*.BMP", "TEXTURE*.BMP", "*.WAV", "HELP\\*.HTM",
                                                 "CHESS.TTF"}));
    EXPECT_EQ(w.InstallList[0].FooterText, "The game program is in place.");
    EXPECT_EQ(w.InstallList[6].Question, "Install the sounds and the spoken moves?");
    // "!2" holds when question 2 was answered yes; the mark is not a negation.
    EXPECT_EQ(w.InstallList[8].Condition, "!2");
    EXPECT_EQ(w.InstallList[8].Destination, "~FONTS");
    int total = 0;
    for (const TInstallItem& item : w.InstallList) total += item.SizeKB;
    EXPECT_EQ(total, 4380);

    ASSERT_EQ(w.IniList.size(), 3u);
    EXPECT_EQ(w.IniList[0].File, "WIN.INI");
    EXPECT_EQ(w.IniList[0].Section, "Extensions");
    EXPECT_EQ(w.IniList[0].Key, "vrd");
    EXPECT_EQ(w.IniList[0].Value, "~MAIN\\VRD16.EXE ^.vrd");
    EXPECT_EQ(w.IniList[0].Condition, "!0");
    EXPECT_EQ(w.IniList[1].Section, "Text");
    EXPECT_EQ(w.IniList[2].Section, "Print");
    EXPECT_EQ(w.IniList[2].Condition, "!2");

    ASSERT_EQ(w.ItemList.size(), 3u);
    for (const TProgManItem& item : w.ItemList) {
        EXPECT_EQ(item.Group, "Vardel Prame");
        EXPECT_EQ(item.Condition, "!1");
    }
    ASSERT_EQ(w.FontList.size(), 1u);
    EXPECT_EQ(w.FontList[0].FontName, "Chess (TrueType)");
    EXPECT_EQ(w.FontList[0].Condition, "!2");
    ASSERT_EQ(w.RegList.size(), 1u);
    EXPECT_EQ(w.RegList[0].Mode, 'A');
    EXPECT_EQ(w.MkDirList.size(), 1u);
    EXPECT_EQ(w.RemoveList.size(), 2u);
    // Question slots are optional, so this checks that each one was filled before other tests
    // reach through it.
    for (int slot : {0, 1, 2}) EXPECT_TRUE(w.Ask[slot]) << slot;
    ASSERT_TRUE(w.Input[0]);
    EXPECT_EQ(w.Input[0]->Name, "your name");
}

TEST_F(ProductScript, AnswersDecideTheRecordedLines) {
    TMainWindow1& w = ReadProductScript();
    // Answers are set directly, as if the user had already gone through the questions.
    w.Ask[0]->Answer = true;
    w.Ask[2]->Answer = false;
    EXPECT_TRUE(w.Evaluate(w.IniList[0].Condition));
    EXPECT_FALSE(w.Evaluate(w.FontList[0].Condition));
    // The font list has one entry, yet it counts as empty because its condition "!2" is false.
    // NotEmptyList looks for an entry whose condition holds, not at the size.
    EXPECT_FALSE(w.NotEmptyList(w.FontList));
    EXPECT_FALSE(w.NotEmptyList(w.ItemList));
    // The three program items all hang on question 1, so this single yes turns the list from empty
    // to not empty.
    w.Ask[1]->Answer = true;
    EXPECT_TRUE(w.NotEmptyList(w.ItemList));
    // StringReplaceAll changes its argument in place, so a copy keeps the recorded line as read.
    std::string value = w.IniList[0].Value;
    w.StringReplaceAll(value);
    EXPECT_EQ(value, "C:\\VARDEL\\VRD16.EXE ^.vrd");
    std::string question = w.Ask[0]->Question;
    w.StringReplaceAll(question);
    EXPECT_EQ(question, "Open game files (.vrd) with Vardel Prame 16 when they are double-clicked?");
}

}  // namespace
