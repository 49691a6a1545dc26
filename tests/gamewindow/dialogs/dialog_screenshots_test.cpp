/*
 * Shows the options and board settings dialogs without running them modally, saves pictures of
 * them to the test's output directory and checks the layout or the first values. The dialogs are
 * filled by hand before show(), as no window command opens them here.
 */
#include "window_fixture.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include "gamewindow/dialogs/board_set_dlg.h"
#include "gamewindow/dialogs/options_dlg.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;

namespace {

using DialogScreenshots = WindowTest;

// Each page of the options dialog as the user sees it at the default settings: saved
// beside the tests for a look, and checked for controls cut off at the page's edges.
TEST_F(DialogScreenshots, EveryOptionsPage) {
  TChessForm& f = MakeForm();
  TOptionsDlg dlg(f);
  dlg.LoadOptionsDlg(settings::Settings);
  dlg.EffectLanguage();
  dlg.PreviewBtn->setEnabled(false);
  dlg.show();
  Flush();
  for (int page = 0; page < dlg.OptionsTab->count(); ++page) {
    // The page number goes into any failure message, since the same checks run for every page.
    SCOPED_TRACE(page);
    dlg.OptionsTab->setCurrentIndex(page);
    Flush();
    const QImage image = dlg.grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QString::fromStdString(std::string(VP_TEST_BIN_DIR) + "/options_page_" +
                                                  std::to_string(page) + ".png")));
    QWidget* shown = dlg.OptionsTab->currentWidget();
    for (QWidget* w : shown->findChildren<QWidget*>()) {
      // Hidden controls take no room on the page. Geometry is relative to the parent, so only
      // direct children can be measured against the page's own size.
      if (!w->isVisible() || w->parentWidget() != shown) continue;
      SCOPED_TRACE(w->objectName().toStdString());
      EXPECT_GE(w->x(), 0);
      EXPECT_LE(w->geometry().right(), shown->width());
      EXPECT_LE(w->geometry().bottom(), shown->height());
    }
  }
}

TEST_F(DialogScreenshots, BoardSettings) {
  TChessForm& f = MakeForm();
  TBoardSetDlg dlg(&f);
  dlg.FormShow(f);
  dlg.show();
  Flush();
  const QImage image = dlg.grab().toImage();
  ASSERT_FALSE(image.isNull());
  EXPECT_TRUE(image.save(QString::fromStdString(std::string(VP_TEST_BIN_DIR) + "/board_settings.png")));
  EXPECT_TRUE(dlg.WhiteKingBox->isChecked());
  EXPECT_EQ(dlg.windowTitle().toStdString(), "Initial Board Settings");
}

} // namespace
