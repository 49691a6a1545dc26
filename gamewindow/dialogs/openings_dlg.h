// The openings dialog: the openings table in three sortable columns (code, name, moves),
// typed letters jump to an entry, and the chosen opening's moves are played onto the
// board. The same table finds the opening of the game being played.
#pragma once

#include <QDialog>

#include <string>

#include "gamewindow/core/openings_list.h"

class QHeaderView;
class QLabel;
class QPushButton;
class QTableView;

namespace gamewindow {

class TChessForm;
class OpeningsModel;

class TOpeningsDlg : public QDialog {
  Q_OBJECT

public:
  static constexpr int kHelpContext = 5300;

  // Reads eco.dat from the form's program or association directory.
  explicit TOpeningsDlg(TChessForm* form);
  ~TOpeningsDlg() override;

  QLabel* Heading = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* HelpBtn = nullptr;
  QPushButton* SortBtn = nullptr;
  QTableView* DrawGrid = nullptr;
  QHeaderView* ColumnHeader = nullptr;

  TOpeningsList List;

  // The opening of the game in the main window; false (values untouched) when none.
  bool GetEco(std::string& eco, int ecoMax, std::string& name, int nameMax) const;
  void SortList(int column);
  // The table line of the selected row; -1 for the empty last row or an empty table.
  int SelectedLine() const;
  void SelectRow(int row);

  void FormCreate();
  void FormShow();
  void DrawGridDblClick();
  void DrawGridKeyPress(char key);
  void SortBtnClick();
  void HelpBtnClick();

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  TChessForm* form_;
  OpeningsModel* model_ = nullptr;
};

// The one openings dialog of the form, made on first use; it keeps its table, order and
// search text for the rest of the run.
TOpeningsDlg& OpeningsDlg(TChessForm& form);

} // namespace gamewindow
