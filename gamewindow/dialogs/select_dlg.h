// The choice of one game from a file that holds several (a PGN library, the lines of an
// EPD or FEN file): one summary line per game, and whether the file stays loaded.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace game {
class GameTextStore;
}

namespace gamewindow {

class TSelectDlg : public QDialog {
  Q_OBJECT

public:
  static constexpr int kHelpContext = 5000;
  static constexpr int kMinWidth = 480;
  static constexpr int kMinHeight = 320;

  explicit TSelectDlg(QWidget* parent = nullptr);

  QLabel* Heading = nullptr;
  QListWidget* ListBox1 = nullptr;
  QCheckBox* KeepBox = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* HelpBtn = nullptr;
  std::string ProgramDir; // where the help pages are

  // One line per game of the store's PGN text, numbered as the PGN reader counts its
  // Event tags; true when there is a line, and then the first one is selected.
  bool LoadListFromStore(const game::GameTextStore& store);
  // The same from lines made by the caller (the positions of an EPD or FEN file).
  bool SetListItems(const std::vector<std::string>& items);
  // The selected line, or -1.
  int Selection() const;

  // Wide enough for the longest line (never narrower than at first), within the screen.
  void FitToEntries();

  void FormShow();
  void ListBox1DblClick();
  void HelpBtnClick();

protected:
  void showEvent(QShowEvent* event) override;

private:
  int longestEntry_ = 0;  // the widest line's width, measured when the lines are set
};

// The one dialog of the window parent (made on first use, with the language texts).
TSelectDlg& SelectDlg(QWidget* parent);

// The program's game selector: the list shown modally; the chosen index or -1 on Cancel;
// keep is shown in KeepBox and taken back from it.
int ShowSelectDlg(QWidget* parent, const std::vector<std::string>& items, bool& keep);

} // namespace gamewindow
