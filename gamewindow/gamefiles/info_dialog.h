// The game-information dialog: the 17 values of the game being played, edited in their
// fields and written back on OK.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string>

#include "game/files/game_info.h"

class QLineEdit;
class QLabel;
class QPushButton;

namespace gamewindow {

class TInfoDlg : public QDialog {
  Q_OBJECT

public:
  static constexpr int kHelpContext = 5200;

  explicit TInfoDlg(QWidget* parent = nullptr);

  game::TGameInfo Values;
  std::array<QLineEdit*, game::kGameInfoCount> Edits{};
  std::array<QLabel*, game::kGameInfoCount> Labels{};
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* HelpBtn = nullptr;
  // Run after the values were taken from the fields (the player labels).
  std::function<void()> AfterHide;
  std::string ProgramDir; // where the help pages are

  void ClearGameInfo() { Values = {}; }
  void FormShow();
  void FormHide(int result);
  void HelpBtnClick();

protected:
  void showEvent(QShowEvent* event) override;

public slots:
  void done(int result) override;
};

// The one dialog while the main window lives.
extern TInfoDlg* InfoDlg;

} // namespace gamewindow
