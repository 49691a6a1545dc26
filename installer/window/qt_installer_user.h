// The installer core's user interface on Qt: message boxes, the entry dialog with its
// directory chooser, and the progress dialog.
#pragma once

#include <functional>

#include "installer/core/installer_user.h"
#include "installer/dialogs/enter_form.h"
#include "installer/dialogs/status_dialog.h"

class QWidget;

class QtInstallerUser : public InstallerUser {
public:
    explicit QtInstallerUser(QWidget* owner = nullptr);
    void SetOwner(QWidget* owner) { owner_ = owner; }

    bool MessageBox(TBoxKind kind, int32_t number, const std::string& text) override;
    bool EnterText(const std::string& caption, const std::string& prompt, std::string& value,
                   int editLimit, bool browse) override;
    void ShowProgress(bool visible) override;
    void ProgressDescription(const std::string& text) override;
    void ProgressProcess(const std::string& text) override;
    void ProgressBar(const std::string& percentText, int gaugeWidth, bool gaugeVisible) override;
    void ProcessMessages() override;

    // The installer's directory maker for Browse (logs what it makes) and Cancel of the
    // progress dialog; set once the main window object exists.
    std::function<bool(const std::string&)> MakeDir;
    std::function<void()> Cancel;
    // Runs before pending messages are processed (the window follows the core's state).
    std::function<void()> BeforeProcessing;

    TEnterForm EnterForm;
    TStatusDialog StatusForm;

private:
    QWidget* owner_;
};
