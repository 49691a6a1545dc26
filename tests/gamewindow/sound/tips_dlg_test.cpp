#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QThread>
#include <QTimer>

#include "gamewindow/dialogs/tips_dlg.h"
#include "settings/language/language_file.h"
#include "settings/store/settings_file.h"
#include "settings/store/settings_record.h"
#include "window_fixture.h"

namespace {

using gamewindow::TTipsDlg;
using settings::Settings;

class TipsTest : public WindowTest {
protected:
  TTipsDlg& Dialog() { return gamewindow::TipsDlg(&Form()); }
  std::string Tip() { return Dialog().TipText(); }
  std::string Section(const char* section, int n) { return settings::GetSectionText(section, std::uint16_t(n)); }
};

TEST_F(TipsTest, EachOpeningShowsTheNextTipOfTheKindsChosen) {
  MakeForm();
  Settings.TipTypes = 3;
  Settings.CurTipType = -1;
  Settings.ProgTipNo = Settings.GameTipNo = Settings.InfoTipNo = 0;
  Dialog().FormShow();
  EXPECT_EQ(Tip(), Section("Program Tips", 1));
  EXPECT_TRUE(Dialog().TipTypesButtons->button(3)->isChecked());
  Dialog().NextBtnClick();
  EXPECT_EQ(Tip(), Section("Game Tips", 1));
  Dialog().PrevBtnClick();
  EXPECT_EQ(Tip(), Section("Program Tips", 1));
  Dialog().FormShow(); // the next opening
  EXPECT_EQ(Tip(), Section("Game Tips", 1));
}

TEST_F(TipsTest, ChoosingAKindInCodeRunsTheClickAndShowsItsCurrentTip) {
  MakeForm();
  Settings.TipTypes = 3;
  Settings.CurTipType = 0;
  Settings.GameTipNo = 5;
  Dialog().SelectTipType(1);
  EXPECT_EQ(Settings.TipTypes, 1);
  EXPECT_EQ(Settings.CurTipType, 1);
  EXPECT_EQ(Tip(), Section("Game Tips", 5));
}

TEST_F(TipsTest, AMissingTipShowsItsNumber) {
  // A language file whose [Game Tips] lack entry 3.
  const std::string english = ReadText(ProgramDir() + "English.lng");
  std::string shortened;
  bool inGameTips = false;
  for (std::size_t at = 0; at < english.size();) {
    const std::size_t end = english.find('\n', at);
    const std::string line = english.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
    at = end == std::string::npos ? english.size() : end + 1;
    if (line.rfind("[", 0) == 0) inGameTips = line.rfind("[Game Tips]", 0) == 0;
    if (!(inGameTips && line.rfind("3=", 0) == 0)) shortened += line;
  }
  WriteText(ProgramDir() + "English.lng", shortened);
  MakeForm();
  Settings.TipTypes = 1;
  Settings.CurTipType = 1;
  Settings.GameTipNo = 2;
  Dialog().FormShow();
  EXPECT_EQ(Tip(), "Text #3");
}

TEST_F(TipsTest, UntickingShowTipsTakesEffectAtOnceAndTheStateIsSaved) {
  MakeForm();
  Settings.ShowTips = true;
  Dialog().FormShow();
  Dialog().ShowTipsBox->click();
  EXPECT_FALSE(Settings.ShowTips);
  Settings.TipTypes = 2;
  Settings.CurTipType = 2;
  Settings.ProgTipNo = 4;
  Settings.GameTipNo = 9;
  Settings.InfoTipNo = 21;
  settings::SaveSettings();
  Settings = settings::TSettings{};
  settings::LoadSettings();
  EXPECT_FALSE(Settings.ShowTips);
  EXPECT_EQ(Settings.TipTypes, 2);
  EXPECT_EQ(Settings.CurTipType, 2);
  EXPECT_EQ(Settings.ProgTipNo, 4);
  EXPECT_EQ(Settings.GameTipNo, 9);
  EXPECT_EQ(Settings.InfoTipNo, 21);
}

TEST_F(TipsTest, TheTipIsShownAtTheFirstActivationWhenShowTipsIsOn) {
  gamewindow::TChessForm& form = MakeForm();
  Settings.ShowTips = true;
  int shown = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&shown] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<TTipsDlg*>(w); d && d->isVisible()) {
        ++shown;
        d->accept();
      }
  });
  closer.start(20);
  form.show();
  form.activateWindow();
  for (int i = 0; i < 50 && shown == 0; ++i) {
    Flush();
    QThread::msleep(10);
  }
  EXPECT_EQ(shown, 1);
  // Later activations show nothing.
  form.activateWindow();
  for (int i = 0; i < 10; ++i) Flush();
  EXPECT_EQ(shown, 1);
}

} // namespace
