// The tip of the day: one tip at a time from the program tips, the chess tips and the
// chess trivia of the language file, stepped forward and back, with the kinds to show
// and whether the dialog comes up at start. Its state is the [Tips] settings.
#pragma once

#include <QDialog>

#include <string>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace gamewindow {

class TTipsDlg : public QDialog {
  Q_OBJECT

public:
  static constexpr int kHelpContext = 5950;

  explicit TTipsDlg(QWidget* parent = nullptr);

  QLabel* TipLabel = nullptr;
  QPlainTextEdit* TipMemo = nullptr;
  QCheckBox* ShowTipsBox = nullptr;
  QGroupBox* TipTypesGroup = nullptr;
  QButtonGroup* TipTypesButtons = nullptr;
  QPushButton* PrevBtn = nullptr;
  QPushButton* NextBtn = nullptr;
  QPushButton* CloseBtn = nullptr;

  void FormShow();
  void NextBtnClick();
  void PrevBtnClick();
  void ShowTipsBoxClick();
  void TipTypesGroupClick();
  void ShowCurrentTip();
  // Selects an item of the group as a click would, running TipTypesGroupClick.
  void SelectTipType(int index);
  std::string TipText() const;

protected:
  void showEvent(QShowEvent* event) override;
};

// The one tips dialog of the window, made on first use.
TTipsDlg& TipsDlg(QWidget* parent);

} // namespace gamewindow
