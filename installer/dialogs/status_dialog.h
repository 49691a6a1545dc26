// The progress dialog of the install run (form StatusForm): a gauge with its
// percentage, the component and file lines, and Cancel. It shows what the core's
// TStatusForm computes; Cancel calls back into it.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QFrame;
class QLabel;
class QPushButton;

class TStatusDialog : public QDialog {
public:
    explicit TStatusDialog(QWidget* parent = nullptr);

    void SetDescription(const std::string& text);  // DescLabel
    void SetProcess(const std::string& text);      // ProcLabel
    void SetBar(const std::string& percentText, int gaugeWidth, bool gaugeVisible);
    std::function<void()> OnCancel;

    QLabel* PercLabel;
    QLabel* DescLabel;
    QLabel* ProcLabel;
    QFrame* Gauge;
    QPushButton* CancelButton;

protected:
    void reject() override;  // Escape presses Cancel, the dialog stays
};
