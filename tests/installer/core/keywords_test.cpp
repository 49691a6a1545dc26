/*
 * Feeds small settings scripts through FormCreate and checks what each keyword leaves in the main
 * window's fields and lists. Some keywords set a value at once and are skipped in a false IF
 * block; others add a record that carries the text of its condition. The cases also fix the
 * defaults for missing fields, which keywords take the rest of the line with its commas, and which
 * lines shape the ones after them. Nothing is installed here.
 */
#include <gtest/gtest.h>

#include "tests/installer/core/installer_fixture.h"

namespace {

class Keywords : public InstallerTest {
protected:
    // Reads the lines as a script; every line must be valid.
    TMainWindow1& Read(const std::string& script) {
        TMainWindow1& w = Start(script);
        // A bad line would show up as a box. Boxes add up over the Read calls of one test, so a
        // box from an earlier script fails the later ones too. The inner test keeps Boxes[0] from
        // being read when the list is empty.
        EXPECT_TRUE(user.Boxes.empty()) << (user.Boxes.empty() ? "" : user.Boxes[0].Text);
        return w;
    }
};

TEST_F(Keywords, TitleHeaderFooterAndFonts) {
    TMainWindow1& w = Read(
        "TITLE Vardel Prame 16\r\n"
        "HEADER Chess\r\n"
        "FOOTER Made by us\r\n"
        "HEADFONT 24, Courier New\r\n"
        "FOOTFONT 12\r\n");
    EXPECT_EQ(w.Caption, "Vardel Prame 16");
    EXPECT_EQ(w.HeaderText, "Chess");
    EXPECT_EQ(w.FooterText, "Made by us");
    EXPECT_EQ(w.HeadFontSize, 24);
    EXPECT_EQ(w.HeadFontName, "Courier New");
    EXPECT_EQ(w.FootFontSize, 12);
    // FOOTFONT gave a size but no name, so the default font name stays.
    EXPECT_EQ(w.FootFontName, "Times New Roman");
}

TEST_F(Keywords, TitleFillsAnEmptyHeaderOnly) {
    TMainWindow1& w = Read("HEADER First\r\nTITLE Second\r\n");
    EXPECT_EQ(w.HeaderText, "First");
    EXPECT_EQ(w.Caption, "Second");
    // Each Read replaces the window, so w must not be used after this line; its checks come first.
    // The bare MSG must leave an empty footer and not the "x" of the line before.
    TMainWindow1& w2 = Read("MSG x\r\nMSG\r\n");
    EXPECT_EQ(w2.FooterText, "");
}

TEST_F(Keywords, NumbersAndMissingFields) {
    TMainWindow1& w = Read(
        "COLS 255\r\n"
        "WINDOW 0, 1\r\n"
        "ICON 3, 10, 20\r\n"
        "PATTERN back.bmp, 7, -2\r\n"
        "REBOOT 2\r\nRESTART 0\r\nFILES 40\r\nBUFFERS 20\r\nTOSSOVER 1\r\nWINTYPE 1\r\n"
        "ASKDISK 0, 0\r\n"
        "OPTIONS 1, 3, VRD16.EXE\r\n");
    EXPECT_EQ(w.BackColour1, 255);
    // COLS gave one number. The missing ones become 0 instead of keeping the colours from before
    // the line.
    EXPECT_EQ(w.BackColour2, 0);
    EXPECT_EQ(w.HeaderColour, 0);
    EXPECT_EQ(w.ShadowOffset, 0);
    // Missing WINDOW fields are 0 except the seventh and eighth, which fall back to 640 and 480.
    EXPECT_EQ(w.WindowNumbers, (std::array<int32_t, 10>{0, 1, 0, 0, 0, 0, 640, 480, 0, 0}));
    EXPECT_EQ(w.IconNumbers, (std::array<int32_t, 5>{3, 10, 20, 0, 0}));
    EXPECT_EQ(w.PatternBitmap, "back.bmp");
    EXPECT_EQ(w.BrushStyle, 7);
    EXPECT_EQ(w.GradientCurve, -2);
    EXPECT_EQ(w.RebootLevel, 2);
    EXPECT_EQ(w.RestartLevel, 0);
    EXPECT_EQ(w.MinFiles, 40);
    EXPECT_EQ(w.MinBuffers, 20);
    EXPECT_EQ(w.TossOver, 1);
    EXPECT_EQ(w.MinWinType, 1);
    EXPECT_EQ(w.DiskFirst, 0);
    EXPECT_EQ(w.DiskPromptStyle, 0);
    EXPECT_EQ(w.OptionsEnable, 1);
    EXPECT_EQ(w.OptionsDirMode, 3);
    EXPECT_EQ(w.OptionsFile, "VRD16.EXE");
}

TEST_F(Keywords, WindowWithSizes) {
    TMainWindow1& w = Read("WINDOW 0, 1, 0, 0, 50, 50, 800, 600, 10, 20\r\n");
    EXPECT_EQ(w.WindowNumbers, (std::array<int32_t, 10>{0, 1, 0, 0, 50, 50, 800, 600, 10, 20}));
}

TEST_F(Keywords, Dir) {
    TMainWindow1& w = Read("DIR C:\\VARDEL\r\n");
    EXPECT_EQ(w.MainDir, "C:\\VARDEL");
    EXPECT_EQ(w.DirPromptNumber, 0);
    // The prompt keeps its default text when DIR has no third field.
    EXPECT_EQ(w.InstallDirPrompt, "Enter directory where program is to be installed");
    TMainWindow1& w2 = Read("DIR C:\\VARDEL, 1\r\n");
    EXPECT_EQ(w2.DirPromptNumber, 1);
    TMainWindow1& w3 = Read("DIR ~WIN\\X, 0, Where to?, Where is it?\r\n");
    EXPECT_EQ(w3.MainDir, "~WIN\\X");  // macros stay until the value is used
    EXPECT_EQ(w3.InstallDirPrompt, "Where to?");
    EXPECT_EQ(w3.OptionsDirPrompt, "Where is it?");
    // A bare DIR is valid and leaves the directory empty.
    TMainWindow1& w4 = Read("DIR\r\n");
    EXPECT_EQ(w4.MainDir, "");
}

TEST_F(Keywords, ProgramLinesAndTexts) {
    TMainWindow1& w = Read(
        "RUN ~MAIN\\VRD16.EXE, with a comma\r\n"
        "HELP ~MAIN\\VRD.HLP\r\n"
        "CATALOG CATALOG.EXE\r\n"
        "FIRST FIRST.EXE /Q\r\nLAST LAST.EXE\r\n"
        "WINVER 3.10\r\nBAK .BAK\r\nLOG\r\nFUNCTION IRX\r\n"
        "CHECKSPACE\r\nDELETEFROMSFX\r\n");
    // RUN takes the rest of the line as it stands, so the comma doesn't split it.
    EXPECT_EQ(w.ProgLine, "~MAIN\\VRD16.EXE, with a comma");
    EXPECT_EQ(w.HelpLine, "~MAIN\\VRD.HLP");
    EXPECT_EQ(w.CatalogLine, "CATALOG.EXE");
    EXPECT_EQ(w.FirstLine, "FIRST.EXE /Q");
    EXPECT_EQ(w.LastLine, "LAST.EXE");
    EXPECT_EQ(w.MinWinVer, "3.10");
    EXPECT_EQ(w.BakExt, ".BAK");
    // LOG without a name is valid and gives an empty name.
    EXPECT_EQ(w.LogName, "");
    EXPECT_EQ(w.Function, "IRX");
    EXPECT_TRUE(w.CheckSpace);
    EXPECT_TRUE(w.DeleteFromSfx);
}

TEST_F(Keywords, StringsAndButtons) {
    TMainWindow1& w = Read("STRING 146, Bitte warten...\r\nBUTTON 2, N, &Next, Install it, extra\r\n");
    EXPECT_EQ(w.MessageText(146), "Bitte warten...");
    // The script counts buttons from 1, so button 2 is at index 1. The fifth field, "extra", isn't
    // joined to the description.
    EXPECT_EQ(w.Buttons[1].Key, "N");
    EXPECT_EQ(w.Buttons[1].Caption, "&Next");
    EXPECT_EQ(w.Buttons[1].Description, "Install it");
}

TEST_F(Keywords, InstallAndItsChanges) {
    TMainWindow1& w = Read(
        "INSTMSG Before any component\r\n"
        "INSTALL *.EXE, ~MAIN, 2, 350, Disk 1, Install the game?, Copying the game, ~MAIN\\VRD16.EXE /S, x\r\n"
        "INSTMSG Game done\r\n"
        "INSTPIC game.bmp, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11\r\n"
        "PICTURE main.bmp, 10, 20, 50, 50, 1\r\n");
    // INSTMSG came before any INSTALL, so an item with an empty source was made to hold its text.
    // The real component is therefore at index 1.
    ASSERT_EQ(w.InstallList.size(), 2u);
    EXPECT_EQ(w.InstallList[0].Source, "");
    EXPECT_EQ(w.InstallList[0].FooterText, "Before any component");
    const TInstallItem& item = w.InstallList[1];
    EXPECT_EQ(item.Source, "*.EXE");
    EXPECT_EQ(item.Destination, "~MAIN");
    EXPECT_EQ(item.ReplaceMode, 2);
    EXPECT_EQ(item.SizeKB, 350);
    EXPECT_EQ(item.DiskPrompt, "Disk 1");
    EXPECT_EQ(item.Question, "Install the game?");
    EXPECT_EQ(item.StatusText, "Copying the game");
    // The program line is the last field and keeps its commas, so ", x" belongs to it.
    EXPECT_EQ(item.ProgramLine, "~MAIN\\VRD16.EXE /S, x");
    // The second INSTMSG goes to the component before it, and INSTPIC does the same with its
    // picture.
    EXPECT_EQ(item.FooterText, "Game done");
    ASSERT_TRUE(item.Picture);
    EXPECT_EQ(item.Picture->BitmapName, "game.bmp");
    EXPECT_EQ(item.Picture->LeftOffset, 1);
    // The script's numbers are their own positions after the bitmap name, so the value 10 shows
    // that Stretch is the tenth.
    EXPECT_EQ(item.Picture->Stretch, 10);
    EXPECT_EQ(item.Picture->Reserved, 11);
    EXPECT_EQ(w.Picture.BitmapName, "main.bmp");
    EXPECT_EQ(w.Picture.LeftOffset, 10);
    EXPECT_EQ(w.Picture.CopyMode, 1);
    // PICTURE gave five numbers; Width comes after them and is 0.
    EXPECT_EQ(w.Picture.Width, 0);
}

TEST_F(Keywords, InstMsgChangesTheLastComponentInAFalseBlockToo) {
    TMainWindow1& w = Read("INSTALL A.EXE\r\nIF 0\r\nINSTMSG changed\r\nENDIF\r\n");
    // INSTMSG edits the last component without regard to the block's condition, so even IF 0
    // doesn't stop it.
    EXPECT_EQ(w.InstallList[0].FooterText, "changed");
}

TEST_F(Keywords, AskAndInputSlots) {
    TMainWindow1& w = Read(
        "IF ~WINTYPE == 0\r\n"
        "ASK 3, Create a program group?\r\n"
        "ENDIF\r\n"
        "ASK 3, Replaced?\r\n"
        "INPUT 12, 30, Guest, @*, your name, Enter ~@ please\r\n");
    ASSERT_TRUE(w.Ask[3]);
    // The second ASK for slot 3 replaces the whole record: the question changes, and the condition
    // from the IF block is gone because the new line stands outside it.
    EXPECT_EQ(w.Ask[3]->Question, "Replaced?");
    EXPECT_EQ(w.Ask[3]->Condition, "");
    EXPECT_FALSE(w.Ask[3]->Answer);
    ASSERT_TRUE(w.Input[12]);
    EXPECT_EQ(w.Input[12]->MaxLength, 30);
    EXPECT_EQ(w.Input[12]->Value, "Guest");
    EXPECT_EQ(w.Input[12]->Mask, "@*");
    EXPECT_EQ(w.Input[12]->Name, "your name");
    // ~@ stays in the stored prompt; reading the script doesn't expand it.
    EXPECT_EQ(w.Input[12]->Prompt, "Enter ~@ please");
    std::string text = "Hello ~12";
    w.StringReplaceAll(text);
    // ~12 stands for the value of input slot 12, which is still its default here.
    EXPECT_EQ(text, "Hello Guest");
}

TEST_F(Keywords, RecordedListsCarryTheCondition) {
    TMainWindow1& w = Read(
        "IF !1\r\n"
        "DEL ~MAIN\\OLD.EXE\r\nMKDIR ~MAIN\\GAMES\r\nPATH\r\nPATH ~MAIN\\BIN\r\n"
        "AUTO\r\nCONF DEVICE=X.SYS\r\nREMOVE ~MAIN\\VRD.INI\r\n"
        "ENDIF\r\n");
    // The block is false, yet its lines are recorded, each with "!1" as its condition. Code that
    // walks these lists must check the condition itself.
    ASSERT_EQ(w.DelList.size(), 1u);
    EXPECT_EQ(w.DelList[0].Condition, "!1");
    EXPECT_EQ(w.DelList[0].Text, "~MAIN\\OLD.EXE");
    EXPECT_EQ(w.MkDirList[0].Text, "~MAIN\\GAMES");
    ASSERT_EQ(w.PathList.size(), 2u);
    // PATH without a directory means ~MAIN, while a bare AUTO below records an empty text.
    EXPECT_EQ(w.PathList[0].Text, "~MAIN");
    EXPECT_EQ(w.PathList[1].Text, "~MAIN\\BIN");
    ASSERT_EQ(w.AutoList.size(), 1u);
    EXPECT_EQ(w.AutoList[0].Text, "");
    EXPECT_EQ(w.ConfList[0].Text, "DEVICE=X.SYS");
    EXPECT_EQ(w.RemoveList[0].Condition, "!1");
}

TEST_F(Keywords, IniLines) {
    TMainWindow1& w = Read(
        "IFILE WIN.INI\r\nISECT Extensions\r\n"
        "INI vrd = ~MAIN\\VRD16.EXE ^.vrd\r\n"
        "INI JustAKey\r\n"
        "IFILE ~MAIN\\VRD.INI\r\nISECT Settings\r\n"
        "INI Level=Average = 2\r\n");
    // IFILE and ISECT add no records; they set the file and section for the INI lines that follow,
    // until the next IFILE or ISECT.
    ASSERT_EQ(w.IniList.size(), 3u);
    EXPECT_EQ(w.IniList[0].File, "WIN.INI");
    EXPECT_EQ(w.IniList[0].Section, "Extensions");
    EXPECT_EQ(w.IniList[0].Key, "vrd");
    EXPECT_EQ(w.IniList[0].Value, "~MAIN\\VRD16.EXE ^.vrd");
    EXPECT_EQ(w.IniList[1].Key, "JustAKey");
    // A line without '=' is a key with an empty value.
    EXPECT_EQ(w.IniList[1].Value, "");
    EXPECT_EQ(w.IniList[2].File, "~MAIN\\VRD.INI");
    EXPECT_EQ(w.IniList[2].Key, "Level");
    // The split is at the first '=', with the blanks around it removed; a later '=' stays in the
    // value.
    EXPECT_EQ(w.IniList[2].Value, "Average = 2");
}

TEST_F(Keywords, RegLinesAndTheirModes) {
    TMainWindow1& w = Read(
        "REG 0, 0, before any RFILE\r\n"
        "RFILE ~MAIN\\VRD16.EXE, p\r\n"
        "REG 128, 32, ~12\r\nREG 200, 8, again P\r\n"
        "RFILE ~MAIN\\README.TXT\r\n"
        "REG 0, 0, line one\r\n"
        "RFILE ~MAIN\\X.DAT, x\r\n"
        "REG 0, 0, replaced\r\nREG 0, 0, then A\r\n");
    ASSERT_EQ(w.RegList.size(), 6u);
    // Mode 0 marks a REG line that came before any RFILE.
    EXPECT_EQ(w.RegList[0].Mode, 0);
    EXPECT_EQ(w.RegList[1].File, "~MAIN\\VRD16.EXE");
    EXPECT_EQ(w.RegList[1].Mode, 'P');
    EXPECT_EQ(w.RegList[1].Offset, 128);
    EXPECT_EQ(w.RegList[1].Count, 32);
    EXPECT_EQ(w.RegList[1].Text, "~12");
    // The mode letter is stored in upper case, and P holds for each REG line up to the next RFILE.
    EXPECT_EQ(w.RegList[2].Mode, 'P');
    // RFILE without a mode letter gives A.
    EXPECT_EQ(w.RegList[3].Mode, 'A');
    EXPECT_EQ(w.RegList[4].Mode, 'X');
    // X holds for one REG line: the first replaces, and the next falls back to A for the same
    // file.
    EXPECT_EQ(w.RegList[5].Mode, 'A');
}

TEST_F(Keywords, GroupItemsAndFonts) {
    TMainWindow1& w = Read(
        "GROUP Vardel Prame\r\n"
        "ITEM ~MAIN\\VRD16.EXE, Vardel Prame 16\r\n"
        "FONT Vardel Figurine (TrueType), ~MAIN\\VARDFIG.TTF\r\n");
    ASSERT_EQ(w.ItemList.size(), 1u);
    EXPECT_EQ(w.ItemList[0].Group, "Vardel Prame");
    // ITEM keeps its whole line unsplit, unlike FONT below, which is cut into name and file.
    EXPECT_EQ(w.ItemList[0].Arguments, "~MAIN\\VRD16.EXE, Vardel Prame 16");
    ASSERT_EQ(w.FontList.size(), 1u);
    EXPECT_EQ(w.FontList[0].FontName, "Vardel Figurine (TrueType)");
    EXPECT_EQ(w.FontList[0].FontFile, "~MAIN\\VARDFIG.TTF");
}

TEST_F(Keywords, Delimiter) {
    TMainWindow1& w = Read(
        "DELIMIT ;\r\n"
        "INSTALL *.TXT; ~MAIN\\DOCS; 1; 20;; Read me, please?\r\n"
        "DELIMIT ::\r\n"
        "FONT A,B :: C\r\n");
    ASSERT_EQ(w.InstallList.size(), 1u);
    EXPECT_EQ(w.InstallList[0].Destination, "~MAIN\\DOCS");
    EXPECT_EQ(w.InstallList[0].SizeKB, 20);
    // With ';' as the delimiter the comma is plain text. The ";;" leaves the disk prompt empty, so
    // the question is still the sixth field.
    EXPECT_EQ(w.InstallList[0].Question, "Read me, please?");
    // A delimiter may be longer than one character: "A,B :: C" splits at "::", and the blanks
    // around it go.
    EXPECT_EQ(w.FontList[0].FontName, "A,B");
    EXPECT_EQ(w.FontList[0].FontFile, "C");
}

TEST_F(Keywords, ImmediateKeywordsSkippedInAFalseBlock) {
    TMainWindow1& w = Read(
        "IF 0\r\nTITLE x\r\nDIR C:\\X\r\nDELIMIT ;\r\nSTRING 131, x\r\nCOLS 1,2\r\nCHECKSPACE\r\n"
        "GROUP G\r\nITEM a, b\r\nENDIF\r\n");
    // The keywords that act at once were skipped, so these are the values a window has before any
    // script line changes them.
    EXPECT_EQ(w.Caption, "Setup");
    EXPECT_EQ(w.MainDir, "");
    // Had DELIMIT ; taken effect, the lines after it would have been split differently.
    EXPECT_EQ(w.Delimit, ",");
    EXPECT_EQ(w.MessageText(131), "Installation completed.");
    EXPECT_EQ(w.BackColour1, 0x00FFFF00);
    EXPECT_FALSE(w.CheckSpace);
    ASSERT_EQ(w.ItemList.size(), 1u);
    // ITEM was recorded in spite of the false block, but GROUP was skipped, so the item has no
    // group.
    EXPECT_EQ(w.ItemList[0].Group, "");
}

TEST_F(Keywords, OptionsNeedAQuestion) {
    TMainWindow1& w = Read("OPTIONS 1\r\nINSTALL A.EXE\r\n");
    // Options need both OPTIONS 1 and a component with a question. This script lacks the question,
    // and the third one lacks OPTIONS.
    EXPECT_FALSE(w.OptionsEnabled());
    // The five commas leave destination, replace mode, size and disk prompt empty, so "Extra?"
    // lands in the question field.
    TMainWindow1& w2 = Read("OPTIONS 1\r\nIF 0\r\nINSTALL A.EXE,,,,, Extra?\r\nENDIF\r\n");
    EXPECT_TRUE(w2.OptionsEnabled());  // conditions are not evaluated here
    TMainWindow1& w3 = Read("INSTALL A.EXE,,,,, Extra?\r\n");
    EXPECT_FALSE(w3.OptionsEnabled());
}

}  // namespace
