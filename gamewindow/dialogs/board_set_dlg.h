// The board settings dialog: what the pieces on the board do not show (castling
// rights, who moves first, the move number, the en-passant square, the half-move clock,
// and whether the game is drawn or resigned), read from the main window when shown and
// written back on OK.
#pragma once

#include <QDialog>

#include "gamewindow/core/board_set_rules.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gamewindow {

class TChessForm;

class TBoardSetDlg : public QDialog {
  Q_OBJECT

public:
  explicit TBoardSetDlg(QWidget* parent = nullptr);

  void FormShow(const TChessForm& form);
  // After the dialog closed: writes back and restarts the game unless it was cancelled.
  void FormHide(TChessForm& form, int result);
  void HelpBtnClick();

  TBoardSetValues Values() const;
  void SetValues(const TBoardSetValues& values);

  QGroupBox* CastleGroup = nullptr;
  QCheckBox *BlackQueenBox = nullptr, *BlackKingBox = nullptr, *WhiteQueenBox = nullptr, *WhiteKingBox = nullptr;
  QGroupBox* FirstGroup = nullptr;
  QRadioButton *FirstWhite = nullptr, *FirstBlack = nullptr;
  QLineEdit *FirstMoveEdit = nullptr, *EnPassantEdit = nullptr, *FiftyMoveEdit = nullptr;
  QGroupBox* StatusGroup = nullptr;
  QRadioButton* StatusItems[3] = {};
  QPushButton *OKBtn = nullptr, *CancelBtn = nullptr, *HelpBtn = nullptr;

private:
  std::string programDir_;
};

} // namespace gamewindow
