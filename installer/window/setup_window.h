// The installer's window (form MainWindow1): header with its shadow, footer, picture,
// icon, the painted background and the button menu down the left side. It shows what
// its TMainWindow1 holds and runs the buttons' actions through it.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "installer/window/window_geometry.h"

class QLabel;
class QPushButton;
class TMainWindow1;
namespace orv {
class TTransparentImage;
}

class TSetupWindow : public QWidget {
public:
    // dataDir: the folder of the installer's own pictures (resources), a host path.
    TSetupWindow(TMainWindow1& w, std::string dataDir, QWidget* parent = nullptr);

    void SetupWindow();   // border, placement, background bitmap, picture, icon
    void ResizeWindow();  // header, shadow, footer, picture, icon
    void ClearWindow();   // hides the menu
    void RebuildWindow(); // the menu for the current state
    void AskFunction();   // presses the next button FUNCTION names
    void FormActivate();
    void ChangeMesg(const std::string& text);
    // Shows the footer text the runs set (INSTMSG) when it changed.
    void SyncFooter();
    // Presses the button of a tag as a click would (ignored while a run works).
    void Press(int tag);

    // The menu buttons by tag (index tag - 1; tag 7 has none) and their labels.
    std::array<QPushButton*, 10> MenuButtons{};
    std::array<QLabel*, 10> MenuLabels{};
    QLabel* TitlLabel;
    QLabel* ShadLabel;
    QLabel* MesgLabel;
    orv::TTransparentImage* PicBitmap;
    QLabel* PIcon;
    QImage BgrBitmap;
    // Tags of the visible menu buttons in control order.
    std::vector<int> VisibleTags() const;
    // Set when the session must be restarted to finish (Reboot or Restart pressed).
    bool SessionRestartAsked = false;

protected:
    // The runs and program starts, one place each so that a test can stand in for them.
    virtual void RunInstall(bool full);
    virtual void RunUninstall();
    virtual void RunProgram(const std::string& programLine);
    virtual void EndSession(bool reboot);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Install(bool full);
    QImage LoadPicture(const std::string& name) const;

    TMainWindow1& w_;
    std::string dataDir_;
    std::string shownFooter_;
};
