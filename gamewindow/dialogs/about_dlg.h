// The About box: the title in large letters with a shadow, the platform and version
// lines, the icon and the notice, with three small animations while it is open: the
// icon slides every two seconds, a click on the icon cycles the title panel's colour,
// a click on the title rotates the caption.
#pragma once

#include <QDialog>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace gamewindow {

class TAboutDlg : public QDialog {
  Q_OBJECT

public:
  static constexpr int kHelpContext = 5900;
  static constexpr int kTimerMs = 2000;

  explicit TAboutDlg(QWidget* parent = nullptr);

  QFrame* Panel1 = nullptr;
  QLabel* ShadLabel = nullptr;
  QLabel* NameLabel = nullptr;
  QLabel* PlatLabel = nullptr;
  QLabel* VersLabel = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* NoticeLabel = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* HelpBtn = nullptr;
  QTimer* AboutTimer = nullptr;
  std::string ProgramDir; // where the help pages are

  // The animations' pauses; BusyDelay unless a test replaces it.
  std::function<void(int ms)> Wait;

  void FormCreate();
  void FormShow();
  void FormHide();
  void HelpBtnClick();
  void AboutTimerTimer();
  void ImageClick();
  void PanelClick();
  QColor PanelColour() const;

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

private:
  void Step(int ms);
  void SetPanelColour(const QColor& colour);
  bool closing_ = false;
};

// The one About box of the window, made on first use.
TAboutDlg& AboutDlg(QWidget* parent);

} // namespace gamewindow
