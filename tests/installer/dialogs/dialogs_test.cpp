// The progress dialog's gauge and percentage, the entry dialog and its ask operations,
// and the DOS directory chooser with its logged directories.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "installer/dialogs/dos_dir_dialog.h"
#include "installer/dialogs/enter_form.h"
#include "settings/help/help_window.h"
#include "installer/window/qt_installer_user.h"
#include "platform/dos_paths.h"
#include "tests/installer/core/installer_fixture.h"

namespace {

// Qt keeps references to argc and argv for the life of the application, so they are static here.
// The application is created on the first call and never deleted, so every test in the process
// shares the one instance that Qt allows.
QApplication& App() {
    static int argc = 1;
    static char name[] = "installer_dialogs_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The dialogs are members of fixtures: the application must come first.
struct AppFirst {
    AppFirst() { App(); }
};

// AppFirst is a base class because bases are built before members. As a member declared after
// user, it would run too late for the widgets in user.StatusForm.
class ProgressTest : public ::testing::Test, private AppFirst {
protected:
    QtInstallerUser user;
    // The callback returns the text unchanged and ignores the second argument. The status form
    // takes user, so user has to be declared before it.
    TStatusForm status{user, [](const std::string& text, const std::string&) { return text; }};
    std::string Percent() const { return user.StatusForm.PercLabel->text().toStdString(); }
    int Gauge() const { return user.StatusForm.Gauge->width(); }
    // isHidden reads the gauge's own hide flag, so the answer does not depend on whether the
    // window around it is on screen.
    bool GaugeShown() const { return !user.StatusForm.Gauge->isHidden(); }
};

// Bytes count as whole kilobytes on top of the finished part, and both results are cut, not
// rounded. 250 + 100 of 1000 gives 35% and 229 * 350 / 1000 = 80 pixels. 1 + 1 of 3 gives 66% and
// 152 pixels. 1023 bytes are still 0 kilobytes, yet the gauge keeps a width of 1.
TEST_F(ProgressTest, PercentAndGauge) {
    const struct {
        int32_t total, done, bytes;
        const char* percent;
        int gauge;
    } cases[] = {
        {1000, 250, 100 * 1024, "35%", 80},
        {100, 90, 20 * 1024, "100%", 229},  // the component is capped at what is left
        {1000, 0, 1023, "0%", 1},
        {3, 1, 1024, "66%", 152},
    };
    for (const auto& c : cases) {
        // The same status object serves all the cases, so InitStatusBar must clear what the
        // previous case added. Otherwise the third case could not fall back to 0%.
        status.InitStatusBar(c.total);
        status.AddStatusBarComp(c.done);
        status.AddStatusBarTemp(c.bytes);
        EXPECT_EQ(Percent(), c.percent) << c.total;
        EXPECT_EQ(Gauge(), c.gauge) << c.total;
        EXPECT_TRUE(GaugeShown());
    }
}

TEST_F(ProgressTest, GaugeAsDrawn) {
    status.InitStatusBar(1000);
    status.AddStatusDesc("Copying the game program");
    status.AddStatusProc("Copying ~@", "VRD16.EXE");
    status.AddStatusBarComp(350);
    const QImage shot = user.StatusForm.grab().toImage();
    ASSERT_TRUE(shot.save(QString(VP_TEST_BIN_DIR) + "/installer_progress.png"));
    // The size is asserted before any pixel is read, because the coordinates below only mean
    // something in an image of 310 by 130.
    ASSERT_EQ(shot.size(), QSize(310, 130));
    EXPECT_EQ(shot.pixelColor(41, 62), QColor(0, 255, 0));
    // The gauge starts at x = 40 and is 80 pixels wide at 35%, so it covers 40 to 119. Column 119
    // must be green and column 121 must not.
    EXPECT_EQ(shot.pixelColor(40 + 79, 62), QColor(0, 255, 0));
    EXPECT_NE(shot.pixelColor(40 + 81, 62), QColor(0, 255, 0));
    EXPECT_EQ(Percent(), "35%");
}

// A total of zero leaves nothing to divide by. Adding and finishing must both cope with it, keep
// Done at 0 and leave the percentage empty.
TEST_F(ProgressTest, NoTotalHidesTheGauge) {
    status.InitStatusBar(0);
    status.AddStatusBarComp(0);
    status.FinishStatusBar();
    EXPECT_EQ(status.Total, 0);
    EXPECT_EQ(status.Done, 0);
    EXPECT_EQ(Percent(), "");
    EXPECT_FALSE(GaugeShown());
}

TEST_F(ProgressTest, TextsShowAndCancelSetsTheFlag) {
    // The click travels from the button through user.Cancel to CancelButtonClick, which sets
    // Cancelled. Without this hook the click would not reach the status object.
    user.Cancel = [this] { status.CancelButtonClick(); };
    status.InitStatusBar(10);
    EXPECT_TRUE(user.StatusForm.isVisible());
    status.AddStatusDesc("Copying the game program");
    status.AddStatusProc("Copying ~@", "VRD16.EXE");
    EXPECT_EQ(user.StatusForm.DescLabel->text().toStdString(), "Copying the game program");
    EXPECT_FALSE(status.Cancelled);
    user.StatusForm.CancelButton->click();
    EXPECT_TRUE(status.Cancelled);
    // A new InitStatusBar clears the flag, so a cancel does not carry over into the next run.
    status.InitStatusBar(10);
    EXPECT_FALSE(status.Cancelled);
    status.Hide();
    EXPECT_FALSE(user.StatusForm.isVisible());
}

class EntryTest : public InstallerTest {
protected:
    void SetUp() override {
        InstallerTest::SetUp();
        // The widgets of these tests are locals of the test bodies, so creating the application in
        // SetUp is early enough.
        App();
    }
};

TEST_F(EntryTest, MaskRetryShowsError125ThenCancelGivesFalse) {
    TMainWindow1& w = Window();
    // "12" does not fill the three places of the mask, which brings up box 125 and a second entry.
    // The nullopt then stands for Cancel. The result is false, but value still holds the rejected
    // "12".
    user.EntryAnswers = {std::string("12"), std::nullopt};
    std::string value = "1";
    EXPECT_FALSE(w.AskInputMask("Enter ~@:", "your number", "###", value, 3));
    EXPECT_EQ(user.BoxNumbers(), std::vector<int32_t>{125});
    EXPECT_EQ(user.Boxes[0].Text, "your number invalid.");
    ASSERT_EQ(user.Entries.size(), 2u);
    EXPECT_EQ(user.Entries[0].Prompt, "Enter your number:");
    EXPECT_EQ(user.Entries[1].Value, "12");  // asked again with the value as typed
    EXPECT_EQ(value, "12");
    user.EntryAnswers = {std::string("123")};
    EXPECT_TRUE(w.AskInputMask("Enter ~@:", "your number", "###", value, 3));
    EXPECT_EQ(value, "123");
}

// A disk name is used in the prompt when there is one, and an empty name falls back to the file
// being looked for. No answers are queued, so the fixture's user confirms both boxes.
TEST_F(EntryTest, PromptForDiskUses118Or119) {
    TMainWindow1& w = Window();
    w.DiskPromptStyle = 0;
    EXPECT_TRUE(w.PromptForDisk("Disk 2", "SOUNDS.ORV"));
    EXPECT_TRUE(w.PromptForDisk("", "SOUNDS.ORV"));
    ASSERT_EQ(user.Boxes.size(), 2u);
    EXPECT_EQ(user.Boxes[0].Text, "Insert Disk 2 and press <Enter>");
    EXPECT_EQ(user.Boxes[1].Text, "Insert next disk with file SOUNDS.ORV and press <Enter>");
    EXPECT_EQ(user.Boxes[0].Kind, TBoxKind::Confirm);
}

TEST_F(EntryTest, DiskPromptStyle1EditsTheSourceDirectory) {
    TMainWindow1& w = Window();
    // Style 1 asks through the entry dialog instead of a box. It starts from InstDir, and the
    // accepted text replaces InstDir.
    w.DiskPromptStyle = 1;
    w.InstDir = "A:\\";
    user.EntryAnswers = {std::string("B:\\DISK2")};
    EXPECT_TRUE(w.PromptForDisk("Disk 2", "X"));
    ASSERT_EQ(user.Entries.size(), 1u);
    EXPECT_TRUE(user.Entries[0].Browse);
    EXPECT_EQ(user.Entries[0].Value, "A:\\");
    EXPECT_EQ(w.InstDir, "B:\\DISK2");
}

TEST_F(EntryTest, EnterFormShowsPromptValueAndBrowse) {
    TEnterForm form;
    // A length of 0 means no limit. Passed on to the edit field as it is, it would cut the
    // directory to nothing.
    form.Prepare("Setup", "Enter the directory", "C:\\VARDEL", 0, true);
    EXPECT_FALSE(form.BrowseButton->isHidden());
    EXPECT_TRUE(form.Label1->font().bold());
    EXPECT_EQ(form.Edit1->text(), "C:\\VARDEL");
    // The form is prepared a second time, so Prepare has to reset the button, the font and the
    // limit and not just switch them on.
    form.Prepare("Setup", "Your name", "", 5, false);
    EXPECT_TRUE(form.BrowseButton->isHidden());
    EXPECT_FALSE(form.Label1->font().bold());
    EXPECT_EQ(form.Edit1->maxLength(), 5);
}

TEST_F(EntryTest, ShowEnterFormOkTakesTheTextCancelKeepsTheValue) {
    TEnterForm form;
    std::string value = "old";
    // ShowEnterForm blocks in its own event loop. The timer is queued beforehand and fires inside
    // that loop to play the user.
    QTimer::singleShot(0, &form, [&] {
        form.Edit1->setText(QString::fromUtf8("Jürgen Spieler"));
        form.OkButton->click();
    });
    EXPECT_TRUE(ShowEnterForm(form, "Setup", "Name", value, 10, 0, false));
    EXPECT_EQ(value, "J\xFCrgen Spi");  // Windows-1252, cut to the value's length
    QTimer::singleShot(0, &form, [&] {
        form.Edit1->setText("typed");
        form.CancelButton->click();
    });
    EXPECT_FALSE(ShowEnterForm(form, "Setup", "Name", value, 10, 0, false));
    EXPECT_EQ(value, "J\xFCrgen Spi");
}

TEST_F(EntryTest, HelpShowsTheEntryPage) {
    TEnterForm form;
    form.HelpFolder = QStringLiteral(VP_SOURCE_DIR "/data/help");
    QString page;
    QTimer::singleShot(0, &form, [&] {
        // HelpRequested blocks as well, so the inner timer has to be queued before that call. It
        // runs in the help window's loop, reads the page and closes the window. Only then does the
        // outer lambda go on to Cancel, which ends form.exec.
        QTimer::singleShot(0, [&] {
            if (auto* help = qobject_cast<helpview::THelpWindow*>(QApplication::activeModalWidget())) {
                page = help->CurrentPage();
                help->reject();
            }
        });
        form.HelpRequested();
        form.CancelButton->click();
    });
    form.exec();
    EXPECT_EQ(TEnterForm::kHelpContext, 5800);
    EXPECT_EQ(page, "5800.html");
}

TEST_F(EntryTest, BrowseCreatesConfirmedDirectoriesThroughTheLoggedMakeDir) {
    TMainWindow1& w = Window();
    int questions = 0;
    bool yes = false;
    // The chooser makes directories only through the first callback, so they end up in the install
    // log. The second callback is the question, and its answer is switched by yes.
    TDosDirDialog chooser([&w](const std::string& d) { return w.MakeDir(d); },
                          [&](const std::string&) {
                              ++questions;
                              return yes;
                          });
    chooser.ShowDirectory("C:\\WINDOWS");
    EXPECT_EQ(chooser.Directory(), "C:\\WINDOWS");
    EXPECT_EQ(chooser.Folders->count(), 2);  // ".." and SYSTEM
    chooser.PathEdit->setText("C:\\VARDEL\\GAMES");
    EXPECT_FALSE(chooser.TakeTypedDirectory());  // refused: nothing made
    EXPECT_FALSE(platform::DirectoryExists("C:\\VARDEL"));
    yes = true;
    EXPECT_TRUE(chooser.TakeTypedDirectory());
    // One question was refused and one confirmed. The confirmed one covers both missing levels,
    // which are then made and logged parent first.
    EXPECT_EQ(questions, 2);
    EXPECT_TRUE(platform::DirectoryExists("C:\\VARDEL\\GAMES"));
    EXPECT_EQ(w.LogLines, (std::vector<std::string>{"DIR C:\\VARDEL", "DIR C:\\VARDEL\\GAMES"}));
    EXPECT_EQ(chooser.Directory(), "C:\\VARDEL\\GAMES");
    chooser.PathEdit->setText("C:\\WINDOWS\\");  // an existing one is taken as it is
    EXPECT_TRUE(chooser.TakeTypedDirectory());
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(chooser.Directory(), "C:\\WINDOWS");
    chooser.PathEdit->setText("/tmp");  // outside the drives
    EXPECT_FALSE(chooser.TakeTypedDirectory());
}

TEST_F(EntryTest, SubdirectoriesOfADosDirectory) {
    ASSERT_TRUE(platform::CreateDirectories("C:\\B\\Y"));
    ASSERT_TRUE(platform::CreateDirectories("C:\\B\\x"));
    WriteDosFile("C:\\B\\FILE.TXT", "");
    // Names are sorted without regard to case; by character code "Y" would come before "x". Files
    // are left out, and the root has no "..".
    EXPECT_EQ(DosSubdirectories("C:\\B"), (std::vector<std::string>{"..", "x", "Y"}));
    EXPECT_EQ(DosSubdirectories("C:\\"), (std::vector<std::string>{"B", "WINDOWS"}));
}

// Enter in the question whether to delete a shared file keeps the file; elsewhere it is Yes.
TEST(QtBoxes, TheSharedFileQuestionDefaultsToNo) {
    App();
    QtInstallerUser user;
    for (const auto& [number, pressedYes] : {std::pair{145, false}, std::pair{143, true}}) {
        // MessageBox blocks until it is answered, so the click is queued first. Clicking the
        // default button does what Enter would do, and the result then shows which button was the
        // default: No for 145, Yes for 143.
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    box->defaultButton()->click();
                    return;
                }
            }
        });
        EXPECT_EQ(user.MessageBox(TBoxKind::Confirm, number, "Delete it?"), pressedYes) << number;
    }
}

}  // namespace
