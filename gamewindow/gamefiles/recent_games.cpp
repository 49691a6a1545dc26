// The recent-games list of the main window: kept in the settings file's [Games] section
// and shown at the end of the File menu.
#include <QAction>
#include <QMenu>

#include "game/files/recent_games.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

void TChessForm::LoadGameHistory() {
  RecentGames = game::ReadRecentGames(settings::SettingsFileName);
  GameHistoryLoaded = true;
  BuildGameHistoryMenu();
}

void TChessForm::SaveGameHistory() {
  game::WriteRecentGames(RecentGames, settings::SettingsFileName);
}

void TChessForm::AddGameHistory(const std::string& fileName) {
  if (!game::AddRecentGame(RecentGames, fileName)) return;
  BuildGameHistoryMenu();
  // A run that never read the list (variation window, screen saver) keeps its names to
  // itself rather than overwrite the list in the settings file.
  if (GameHistoryLoaded) SaveGameHistory();
}

void TChessForm::BuildGameHistoryMenu() {
  const QList<QAction*> actions = FileMenu1->actions();
  for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
    QAction* action = *it;
    if (action->property("Tag").toInt() >= game::kRecentGameTag) {
      FileMenu1->removeAction(action);
      action->deleteLater();
    }
  }
  for (const game::TRecentMenuItem& item : game::RecentMenuItems(RecentGames)) {
    QAction* action = item.Tag == game::kRecentGameTag ? FileMenu1->addSeparator()
                                                       : FileMenu1->addAction(settings::ToQString(item.Caption));
    action->setObjectName(QString::fromStdString(item.Name));
    action->setProperty("Tag", item.Tag);
    const int tag = item.Tag;
    connect(action, &QAction::triggered, this, [this, tag] { GameHistory1Click(tag); });
  }
}

void TChessForm::GameHistory1Click(int tag) {
  TCommandGuard guard(*this);
  const int index = tag - game::kRecentGameTag;
  if (!guard || index < 1 || index > game::kRecentGameCount || RecentGames[std::size_t(index)].empty()) return;
  // A copy: loading the game reorders the list.
  const std::string name = RecentGames[std::size_t(index)];
  LoadGame(name);
}

} // namespace gamewindow
