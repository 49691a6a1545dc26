// What the window shows at a glance: the menus' access keys under the language file's
// texts, the Stop item at the first start, and the wording of the narration and of the
// status line.
#include "window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolButton>

#include <map>

#include "settings/qt/qt_text.h"

using namespace gamewindow;

namespace {

using WindowTexts = WindowTest;

// The access key of a caption: the character after a single "&", upper-cased; 0 for none.
QChar AccessKey(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text[i + 1].toUpper();
  }
  return QChar();
}

// Every pair of items of one menu (its submenus among them) that share an access key.
void CollectClashes(const QString& menuName, const QList<QAction*>& actions, std::vector<std::string>& clashes) {
  std::map<QChar, QString> used;
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    const QString caption = a->text();
    const QChar key = AccessKey(caption);
    if (!key.isNull()) {
      const auto [at, fresh] = used.emplace(key, caption);
      if (!fresh)
        clashes.push_back(settings::FromQString(menuName + ": " + at->second + " / " + caption));
    }
    if (QMenu* sub = a->menu()) CollectClashes(sub->title(), sub->actions(), clashes);
  }
}

TEST_F(WindowTexts, NoTwoItemsOfAMenuShareAnAccessKey) {
  TChessForm& f = MakeForm();
  f.show(); // the language file's texts are applied when the window shows
  Flush();
  std::vector<std::string> clashes;
  CollectClashes(QStringLiteral("menu bar"), f.menuBar()->actions(), clashes);
  EXPECT_TRUE(clashes.empty()) << ::testing::PrintToString(clashes);
  // The texts are the language file's.
  EXPECT_EQ(f.FileNew1->text().toStdString(), "&New Game");
}

TEST_F(WindowTexts, StopIsDisabledAtTheFirstStart) {
  TChessForm& f = MakeForm();
  f.show();
  Flush();
  EXPECT_EQ(f.GameState, gsStopped);
  EXPECT_FALSE(f.Stop1->isEnabled());
  EXPECT_FALSE(f.StopButton->isEnabled());
}

TEST_F(WindowTexts, AOnePointLeadIsNotOnePoints) {
  TChessForm& f = MakeForm();
  f.EnterFENPosition("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
  const std::string narration = settings::FromQString(f.NarrateMemo->toPlainText());
  EXPECT_NE(narration.find("White"), std::string::npos) << narration;
  EXPECT_NE(narration.find(" 1 "), std::string::npos) << narration;
  EXPECT_EQ(narration.find("1 points"), std::string::npos) << narration;
}

// The promotion's remark and the draw it causes are two sentences on the status line.
TEST_F(WindowTexts, ThePromotionRemarkEndsBeforeTheReport) {
  TChessForm& f = MakeForm();
  f.EnterFENPosition("k7/4P3/8/8/8/8/8/K7 w - - 0 1");
  ASSERT_TRUE(f.EnterMove("e8=N"));
  const std::string status = settings::FromQString(f.MessageMemo->toPlainText());
  const auto remark = status.find("promotes to Knight");
  const auto drawn = status.find("Drawn");
  ASSERT_NE(remark, std::string::npos) << status;
  ASSERT_NE(drawn, std::string::npos) << status;
  EXPECT_EQ(status.substr(remark, drawn - remark), "promotes to Knight. ") << status;
}

} // namespace
