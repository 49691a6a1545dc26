// The installer window on an offscreen display: what a person sees (a screenshot
// checked pixel by pixel), the automatic button chain and the guard against a second
// run.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "controls/transparent_image.h"
#include "installer/window/setup_window.h"
#include "platform/dos_paths.h"
#include "tests/installer/core/installer_fixture.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "installer_setup_window_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The window with the runs and program starts recorded instead of done.
class RecordingWindow : public TSetupWindow {
public:
    RecordingWindow(TMainWindow1& w, FakeInstallerSystem& system)
        : TSetupWindow(w, ""), w_(w), system_(system) {}
    int Installs = 0;
    int Uninstalls = 0;
    std::vector<std::string> Programs;
    bool RunningDuringInstall = false;
    bool ProgramAppearsAfterInstall = true;

protected:
    void RunInstall(bool) override {
        ++Installs;
        RunningDuringInstall = w_.Running;
        // A second press while the run works must do nothing.
        Press(2);
        w_.Installed = true;
        w_.FooterText = "The game program is in place.";  // as INSTMSG does
        if (ProgramAppearsAfterInstall)
            system_.Executables["C:\\PROG\\VRD16.EXE"] = "C:\\PROG\\VRD16.EXE";
    }
    void RunUninstall() override { ++Uninstalls; }
    void RunProgram(const std::string& line) override { Programs.push_back(line); }

private:
    TMainWindow1& w_;
    FakeInstallerSystem& system_;
};

class SetupWindowTest : public InstallerTest {
protected:
    void SetUp() override {
        InstallerTest::SetUp();
        App();
    }
    // Showing activates the window, which lays out the menu and presses FUNCTION's keys.
    RecordingWindow& Show(TMainWindow1& w, int width = 800, int height = 600,
                          bool programAppearsAfterInstall = true) {
        window_ = std::make_unique<RecordingWindow>(w, system);
        window_->ProgramAppearsAfterInstall = programAppearsAfterInstall;
        window_->SetupWindow();
        window_->setWindowState(Qt::WindowNoState);
        window_->resize(width, height);
        window_->show();
        QApplication::processEvents();
        return *window_;
    }
    void TearDown() override {
        window_.reset();
        InstallerTest::TearDown();
    }
    std::unique_ptr<RecordingWindow> window_;
};

QColor Pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

TEST_F(SetupWindowTest, ScreenshotAsAPersonSeesIt) {
    // A picture of our own in the middle: a small board of light and dark squares.
    QImage logo(160, 160, QImage::Format_RGB32);
    {
        QPainter p(&logo);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                p.fillRect(c * 40, r * 40, 40, 40, (r + c) % 2 ? QColor(118, 150, 86) : QColor(238, 238, 210));
    }
    WriteDosFile("C:\\PROG\\LOGO.BMP", "");
    ASSERT_TRUE(logo.save(QString::fromStdString(*platform::ToHostPath("C:\\PROG\\LOGO.BMP")), "BMP"));

    TMainWindow1& w = Start(
        "TITLE Vardel Prame 16\r\n"
        "HEADER Vardel Prame 16 Chess\r\n"
        "FOOTER A real chess engine in a real window\r\n"
        "COLS 8388608, 16744448, 16777215, 0, 2, 0, 16777215\r\n"
        "OPTIONS 1\r\n"
        "ICON 1, -10, -10, 100, 100\r\n"
        "INSTALL VRD16.EXE, C:\\PROG, 2, 1800, , Install the sounds?, Copying\r\n");
    w.Picture.BitmapName = "C:\\PROG\\LOGO.BMP";
    w.Picture.HorzPercent = 50;
    w.Picture.VertPercent = 50;
    RecordingWindow& win = Show(w);
    win.FormActivate();
    QApplication::processEvents();

    const QImage shot = win.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(800, 600));
    ASSERT_TRUE(shot.save(QString(VP_TEST_BIN_DIR) + "/installer_window.png"));

    // Gradient: navy in the top band, the light blue of colour 2 in the bottom band
    // (rows 595 to 599), a blend between.
    EXPECT_EQ(Pixel(shot, 795, 2), QColor(0, 0, 128));
    EXPECT_EQ(Pixel(shot, 795, 598), QColor(0, 128, 255));
    EXPECT_EQ(Pixel(shot, 795, 300), QColor(0, 64, 192));  // band 64
    // The picture, centred: its top left square at (320, 220).
    EXPECT_EQ(Pixel(shot, 330, 230), QColor(238, 238, 210));
    EXPECT_EQ(Pixel(shot, 370, 230), QColor(118, 150, 86));
    // Install, Options and Exit down the left, their descriptions beside them.
    EXPECT_EQ(win.VisibleTags(), (std::vector<int>{2, 3, 10}));
    EXPECT_EQ(win.MenuButtons[1]->geometry(), QRect(26, 100, 105, 35));
    EXPECT_EQ(win.MenuButtons[2]->geometry(), QRect(26, 145, 105, 35));
    EXPECT_EQ(win.MenuButtons[9]->geometry(), QRect(26, 190, 105, 35));
    EXPECT_EQ(win.MenuLabels[1]->pos(), QPoint(161, 111));
    EXPECT_EQ(win.MenuLabels[1]->text(), "Install Vardel Prame 16");
    EXPECT_TRUE(win.MenuButtons[1]->isDefault());
    EXPECT_EQ(win.MenuButtons[1]->text(), "&Install");
    // A button is drawn where it stands: not the gradient colour.
    EXPECT_NE(Pixel(shot, 30, 117), Pixel(shot, 795, 117));
    // The header in white somewhere on its line, its shadow in black.
    bool white = false, black = false;
    for (int y = 0; y < 60; ++y)
        for (int x = 200; x < 600; ++x) {
            const QColor c = Pixel(shot, x, y);
            white |= c == QColor(255, 255, 255);
            black |= c == QColor(0, 0, 0);
        }
    EXPECT_TRUE(white);
    EXPECT_TRUE(black);
    // The icon at the bottom right corner, 10 pixels in: 32 x 32 from (758, 558).
    EXPECT_EQ(win.PIcon->geometry(), QRect(758, 558, 32, 32));
    EXPECT_EQ(Pixel(shot, 758, 558), QColor(176, 132, 40));
    // The footer sits 4 pixels above the bottom.
    EXPECT_EQ(win.MesgLabel->geometry().bottom(), 600 - 4 - 1);
    EXPECT_EQ(win.MesgLabel->text(), "A real chess engine in a real window");
}

TEST_F(SetupWindowTest, HatchPatternInBackgroundColour2) {
    TMainWindow1& w = Start("PATTERN , 7, 0\r\nCOLS 0, 255\r\n");
    RecordingWindow& win = Show(w, 400, 300);
    const QImage shot = win.grab().toImage();
    int red = 0, other = 0;
    for (int y = 250; y < 290; ++y)
        for (int x = 300; x < 390; ++x) (Pixel(shot, x, y) == QColor(255, 0, 0) ? red : other)++;
    EXPECT_GT(red, 0);
    EXPECT_GT(other, red);  // lines, not a solid fill
}

TEST_F(SetupWindowTest, SolidBackgroundWhenBothColoursAreEqual) {
    TMainWindow1& w = Start("COLS 65280, 65280\r\n");
    RecordingWindow& win = Show(w, 300, 200);
    const QImage shot = win.grab().toImage();
    EXPECT_EQ(Pixel(shot, 299, 0), QColor(0, 255, 0));
    EXPECT_EQ(Pixel(shot, 299, 199), QColor(0, 255, 0));
}

TEST_F(SetupWindowTest, FunctionInstallRunExit) {
    TMainWindow1& w = Start("FUNCTION IRX\r\nRUN C:\\PROG\\VRD16.EXE\r\n");
    RecordingWindow& win = Show(w);
    win.FormActivate();
    EXPECT_EQ(win.Installs, 1);
    EXPECT_TRUE(win.RunningDuringInstall);
    EXPECT_EQ(win.Programs, std::vector<std::string>{"C:\\PROG\\VRD16.EXE"});
    EXPECT_EQ(w.Function, "");
    EXPECT_FALSE(win.isVisible());  // Exit closed it
    EXPECT_FALSE(w.Running);
}

TEST_F(SetupWindowTest, FunctionStopsAtALetterWithoutButton) {
    TMainWindow1& w = Start("FUNCTION IRX\r\nRUN C:\\PROG\\VRD16.EXE\r\n");
    RecordingWindow& win = Show(w, 800, 600, false);
    win.FormActivate();
    EXPECT_EQ(win.Installs, 1);
    EXPECT_TRUE(win.Programs.empty());
    EXPECT_EQ(w.Function, "RX");
    EXPECT_TRUE(win.isVisible());
    EXPECT_EQ(win.VisibleTags(), (std::vector<int>{8, 10}));
    // Activating again keeps the buttons where they were and presses nothing.
    win.FormActivate();
    EXPECT_EQ(win.MenuButtons[7]->geometry(), QRect(26, 100, 105, 35));
    EXPECT_EQ(win.MenuButtons[9]->geometry(), QRect(26, 145, 105, 35));
    EXPECT_EQ(win.Installs, 1);
}

TEST_F(SetupWindowTest, NoButtonStartsASecondRun) {
    TMainWindow1& w = Start("");
    RecordingWindow& win = Show(w);
    win.FormActivate();
    w.Running = true;  // a run is working (a box closed and the menu came back)
    win.Press(2);
    win.Press(8);
    EXPECT_EQ(win.Installs, 0);
    EXPECT_EQ(win.Uninstalls, 0);
    w.Running = false;
    win.Press(2);
    EXPECT_EQ(win.Installs, 1);  // and its own second press inside the run did nothing
}

TEST_F(SetupWindowTest, FooterFollowsTheRun) {
    TMainWindow1& w = Start("FOOTER Welcome to ~TITLE\r\nTITLE Vardel\r\n");
    RecordingWindow& win = Show(w);
    EXPECT_EQ(win.MesgLabel->text(), "Welcome to Vardel");
    win.Press(2);
    EXPECT_EQ(win.MesgLabel->text(), "The game program is in place.");
    EXPECT_EQ(win.MesgLabel->geometry().bottom(), win.height() - 4 - 1);
}

// After a completed uninstall the window offers no Uninstall: the button shown before
// goes, and its label with it.
TEST_F(SetupWindowTest, AButtonNoLongerOfferedGoesWithItsLabel) {
    TMainWindow1& w = Start("");
    w.Installed = true;
    RecordingWindow& win = Show(w);
    win.FormActivate();
    const std::vector<int> before = win.VisibleTags();
    ASSERT_NE(std::find(before.begin(), before.end(), 8), before.end());
    w.UninstallSucceeded = true;
    w.LogName.clear();
    win.FormActivate();
    const std::vector<int> after = win.VisibleTags();
    EXPECT_EQ(std::find(after.begin(), after.end(), 8), after.end());
    EXPECT_TRUE(win.MenuLabels[7]->isHidden());
}

TEST_F(SetupWindowTest, ClearWindowHidesTheMenu) {
    TMainWindow1& w = Start("");
    RecordingWindow& win = Show(w);
    win.FormActivate();
    EXPECT_EQ(w.ButtonCount, 2);
    win.ClearWindow();
    EXPECT_TRUE(win.VisibleTags().empty());
    EXPECT_EQ(w.ButtonCount, 0);
}

TEST_F(SetupWindowTest, RebootAsksForASessionRestartInstead) {
    TMainWindow1& w = Start("TITLE Vardel\r\nREBOOT 2\r\n");
    RecordingWindow& win = Show(w);
    win.FormActivate();
    ASSERT_EQ(win.VisibleTags(), (std::vector<int>{2, 4, 10}));
    win.Press(4);
    EXPECT_EQ(system.ExitCalls, 1);
    EXPECT_TRUE(system.LastExitReboot);
    ASSERT_EQ(user.Boxes.size(), 1u);
    EXPECT_EQ(user.Boxes[0].Text,
              "To finish the installation of Vardel, please end your session and start it again.");
    EXPECT_TRUE(win.SessionRestartAsked);
    EXPECT_FALSE(win.isVisible());
}

TEST_F(SetupWindowTest, MissingPictureLeavesItEmpty) {
    TMainWindow1& w = Start("PICTURE C:\\NONE.BMP, 0, 0, 50, 50\r\n");
    RecordingWindow& win = Show(w);
    win.FormActivate();
    EXPECT_TRUE(win.PicBitmap->isHidden());
    EXPECT_EQ(win.VisibleTags(), (std::vector<int>{2, 10}));
}

}  // namespace
