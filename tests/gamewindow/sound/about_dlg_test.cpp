#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "gamewindow/dialogs/about_dlg.h"
#include "settings/store/settings_record.h"
#include "window_fixture.h"

namespace {

using gamewindow::TAboutDlg;

class AboutTest : public WindowTest {
protected:
  TAboutDlg& Open() {
    MakeForm();
    TAboutDlg& dialog = gamewindow::AboutDlg(&Form());
    dialog.Wait = [this](int ms) { waits_.push_back(ms); if (onWait_) onWait_(); };
    dialog.show();
    Flush();
    return dialog;
  }
  std::vector<int> waits_;
  std::function<void()> onWait_;
};

TEST_F(AboutTest, TheBoxNamesTheProgramAndItsVersion) {
  TAboutDlg& dialog = Open();
  EXPECT_EQ(dialog.windowTitle().toStdString(), "About Vardel Prame 16");
  EXPECT_EQ(dialog.NameLabel->text().toStdString(), "Vardel Prame 16");
  EXPECT_EQ(dialog.ShadLabel->text(), dialog.NameLabel->text());
  EXPECT_EQ(dialog.NameLabel->x(), dialog.ShadLabel->x() - 2);
  EXPECT_EQ(dialog.NameLabel->y(), dialog.ShadLabel->y() + 2);
  EXPECT_FALSE(dialog.VersLabel->text().isEmpty());
  EXPECT_TRUE(dialog.AboutTimer->isActive());
  EXPECT_EQ(dialog.AboutTimer->interval(), 2000);
}

TEST_F(AboutTest, TheIconSlidesInSevenMovesWithGentleEnds) {
  TAboutDlg& dialog = Open();
  settings::Settings.MoveSpeed = 6;
  dialog.AboutTimerTimer();
  EXPECT_EQ(waits_, (std::vector<int>{18, 14, 12, 12, 14, 18}));
  EXPECT_GE(dialog.Image1->x(), 8);
  EXPECT_LE(dialog.Image1->x(), dialog.width() - dialog.Image1->width() - 8);
}

TEST_F(AboutTest, TheColourCycleRestoresThePanel) {
  TAboutDlg& dialog = Open();
  const QColor before = dialog.PanelColour();
  dialog.ImageClick();
  EXPECT_EQ(waits_.size(), 104u);
  EXPECT_EQ(dialog.PanelColour(), before);
}

TEST_F(AboutTest, OkDuringTheColourCycleClosesTheBoxAndStopsTheTimer) {
  TAboutDlg& dialog = Open();
  const QColor before = dialog.PanelColour();
  onWait_ = [&] {
    if (waits_.size() == 10) dialog.OKBtn->click();
  };
  dialog.ImageClick();
  EXPECT_LT(waits_.size(), 104u);
  EXPECT_EQ(dialog.PanelColour(), before);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.AboutTimer->isActive());
}

TEST_F(AboutTest, TheCaptionRotationEndsAtTheCaptionAndOkDuringItLeavesTheTimerStopped) {
  TAboutDlg& dialog = Open();
  const QString caption = dialog.windowTitle();
  QString halfway;
  onWait_ = [&] {
    if (waits_.size() == 3) halfway = dialog.windowTitle();
  };
  dialog.PanelClick();
  EXPECT_EQ(halfway, caption.mid(3) + caption.left(3));
  EXPECT_EQ(dialog.windowTitle(), caption);
  EXPECT_TRUE(dialog.AboutTimer->isActive());
  waits_.clear();
  onWait_ = [&] {
    if (waits_.size() == 2) dialog.OKBtn->click();
  };
  dialog.PanelClick();
  EXPECT_EQ(dialog.windowTitle(), caption);
  EXPECT_FALSE(dialog.AboutTimer->isActive());
}

} // namespace
