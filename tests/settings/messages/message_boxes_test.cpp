/*
 * Sends message boxes through the wrappers to a ScriptedPresenter, which stands where a dialog
 * would be, then checks the recorded requests and the returned results. A test queues its answers
 * first, calls the wrappers, and looks at what was shown. Captions and texts come from an
 * English.lng that the test writes and opens with OpenLanguageFile; without an entry there, the
 * standard captions and "Error/Message #n" appear.
 */
#include <gtest/gtest.h>

#include "../language/language_fixture.h"
#include "scripted_presenter.h"
#include "settings/messages/language_status.h"
#include "settings/messages/message_boxes.h"

using namespace settings;

namespace {

// The presenter member registers itself when the fixture is built and is destroyed before the
// LanguageDir base, so it is in place for the whole test body.
class MessageBoxes : public LanguageDir {
protected:
    std::vector<std::string> Captions(const MessageBoxRequest& r) {
        std::vector<std::string> c;
        for (const MessageBoxButton& b : r.buttons) c.push_back(b.caption);
        return c;
    }
    ScriptedPresenter presenter;
};

TEST_F(MessageBoxes, StandardCaptionsWithoutALanguageFile) {
    OpenLanguageFile();
    // Answers are used up in call order: Cancel goes to ConfirmMsg, Yes to AskYesNoMsg and Abort
    // to AskAppendReplaceMsg.
    presenter.Answer(mrCancel);
    presenter.Answer(mrYes);
    presenter.Answer(mrAbort);
    ConfirmMsg(1018, "a.pgn");
    AskYesNoMsg(1027, "");
    AskAppendReplaceMsg(1019, "a.pgn");
    ASSERT_EQ(presenter.shown.size(), 3u);
    EXPECT_EQ(Captions(presenter.shown[0]), (std::vector<std::string>{"OK", "Cancel"}));
    EXPECT_EQ(Captions(presenter.shown[1]), (std::vector<std::string>{"&Yes", "&No"}));
    // Append and Replace are the Abort and Retry buttons under other captions, so callers tell
    // them apart by mrAbort and mrRetry.
    EXPECT_EQ(Captions(presenter.shown[2]), (std::vector<std::string>{"Cancel", "&Append", "&Replace"}));
    EXPECT_EQ(presenter.shown[2].buttons[1].name, "ABORT");
    EXPECT_EQ(presenter.shown[2].buttons[2].modalResult, mrRetry);
    EXPECT_EQ(presenter.shown[0].text, "Error/Message #1018");
}

TEST_F(MessageBoxes, CaptionsAndHintsFromTheLanguageFile) {
    // The Yes button reads the key with the doubled "DlgDlg", and the plain OptionsDlg.YesBtn is
    // ignored. Text after '|' becomes the hint. The empty HelpBtn and the absent key for Replace
    // both fall back to the standard caption.
    WriteFile("English.lng",
              "[Objects]\r\n"
              "OptionsDlgDlg.YesBtn=&Ja\r\n"
              "OptionsDlg.YesBtn=wrong key\r\n"
              "OptionsDlg.NoBtn=&Nein|Lieber nicht\r\n"
              "OptionsDlg.OkBtn=Okay|Close this box\r\n"
              "OptionsDlg.AppendBtn=An&fuegen\r\n"
              "OptionsDlg.HelpBtn=\r\n");
    OpenLanguageFile();
    // The buttons are requested out of order on purpose: the box lays them out in its own fixed
    // order, whatever order the caller names them in.
    MessageBoxRequest r = BuildMessageBox("t", mtWarning,
                                          Buttons({mbHelp, mbRetry, mbAbort, mbOK, mbNo, mbYes, mbIgnore}));
    EXPECT_EQ(Captions(r), (std::vector<std::string>{"&Ja", "&Nein", "Okay", "An&fuegen", "&Replace",
                                                     "&Ignore", "&Help"}));
    EXPECT_EQ(r.buttons[0].hint, "");
    EXPECT_EQ(r.buttons[1].hint, "Lieber nicht");
    EXPECT_EQ(r.buttons[2].hint, "Close this box");
    EXPECT_EQ(r.buttons[6].modalResult, 0);
}

TEST_F(MessageBoxes, EachWrapperGivesItsResult) {
    OpenLanguageFile();
    struct Case {
        int answer;
        // Lambdas without captures convert to this plain pointer. The yes/no results are cast to
        // int and the void wrappers return 0, so one table fits every wrapper.
        int (*call)();
        int expected;
        TMsgDlgType type;
        std::size_t buttons;
    };
    // The mrNone row shows that a box closed without a choice counts as a refusal for ConfirmMsg.
    const Case cases[] = {
        {mrOk, [] { return int(ConfirmMsg(1020, "")); }, 1, mtConfirmation, 2},
        {mrCancel, [] { return int(ConfirmMsg(1020, "")); }, 0, mtConfirmation, 2},
        {mrNone, [] { return int(ConfirmMsg(1020, "")); }, 0, mtConfirmation, 2},
        {mrYes, [] { return int(AskYesNoMsg(1027, "")); }, 1, mtConfirmation, 2},
        {mrNo, [] { return int(AskYesNoMsg(1027, "")); }, 0, mtConfirmation, 2},
        {mrAbort, [] { return AskAppendReplaceMsg(1019, "x"); }, mrAbort, mtConfirmation, 3},
        {mrRetry, [] { return AskAppendReplaceMsg(1019, "x"); }, mrRetry, mtConfirmation, 3},
        {mrCancel, [] { return AskAppendReplaceMsg(1019, "x"); }, mrCancel, mtConfirmation, 3},
        {mrOk, [] { ShowErrorMsg(1017, "x"); return 0; }, 0, mtError, 1},
        {mrOk, [] { ShowInfoMsg(1024, ""); return 0; }, 0, mtInformation, 1},
        {mrOk, [] { ShowErrorText("board check"); return 0; }, 0, mtError, 1},
    };
    for (const Case& c : cases) {
        // Clearing makes index 0 the box of this case, and the size check then proves that the
        // call showed exactly one. Each call also uses up its single answer, so none leaks into
        // the next case.
        presenter.shown.clear();
        presenter.Answer(c.answer);
        EXPECT_EQ(c.call(), c.expected);
        ASSERT_EQ(presenter.shown.size(), 1u);
        EXPECT_EQ(presenter.shown[0].type, c.type);
        EXPECT_EQ(presenter.shown[0].buttons.size(), c.buttons);
    }
    // The list still holds the box of the last case, whose text ShowErrorText passes on unchanged.
    EXPECT_EQ(presenter.shown[0].text, "board check");
}

TEST_F(MessageBoxes, HostileTemplatesAreShownAsTheyStand) {
    WriteFile("English.lng",
              "[Messages]\r\n"
              "1017=%s%s%s%n\r\n"
              "1018=%d\r\n"
              "1019=File %s exists.\r\n"
              "1020=%999999999s\r\n");
    OpenLanguageFile();
    struct Case {
        std::uint16_t number;
        const char* arg;
        const char* shown;
    };
    // Only a template with a single plain %s is filled in; others are shown literally and the
    // argument is dropped. The inserted argument is not expanded again, so "%s%n%x" lands as it is
    // in "File %s%n%x exists.". Number 1021 has no entry and gets the fallback text.
    const Case cases[] = {
        {1017, "a", "%s%s%s%n"},
        {1018, "text", "%d"},
        {1019, "%s%n%x", "File %s%n%x exists."},
        {1020, "x", "%999999999s"},
        {1021, "x", "Error/Message #1021"},
    };
    for (const Case& c : cases) {
        presenter.shown.clear();
        ShowErrorMsg(c.number, c.arg);
        ASSERT_EQ(presenter.shown.size(), 1u);
        EXPECT_EQ(presenter.shown[0].text, c.shown) << c.number;
    }
}

TEST_F(MessageBoxes, WithoutAPresenterNoBoxBlocks) {
    // The setter returns the presenter it replaces, here the fixture's own. With none set,
    // questions get the negative answer and a plain OK box gives mrOk. The checks are EXPECT, so a
    // failure still reaches the line that puts the presenter back.
    MessageBoxPresenter* mine = SetMessageBoxPresenter(nullptr);
    EXPECT_FALSE(ConfirmMsg(1020, ""));
    EXPECT_FALSE(AskYesNoMsg(1027, ""));
    EXPECT_EQ(AskAppendReplaceMsg(1019, ""), mrCancel);
    EXPECT_EQ(LanguageMessageDlg("x", mtInformation, Buttons({mbOK})), mrOk);
    SetMessageBoxPresenter(mine);
}

TEST_F(MessageBoxes, LanguageStatusBox) {
    WriteFile("Deutsch.lng", "[Introduction]\r\nStatus=Deutsche Texte\r\n");
    WriteFile("English.lng", "[Introduction]\r\nStatus=\r\n");
    // An empty Status means no box at all. The language is named in the call, so no
    // OpenLanguageFile is needed before it.
    ShowLanguageStatus("English");
    EXPECT_TRUE(presenter.shown.empty());
    ShowLanguageStatus("Deutsch");
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].text, "Deutsche Texte");
    EXPECT_EQ(presenter.shown[0].type, mtInformation);
}

}  // namespace
