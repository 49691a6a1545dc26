#include "installer/window/qt_installer_user.h"

#include <QApplication>
#include <QMessageBox>

#include "installer/dialogs/dos_dir_dialog.h"
#include "installer/dialogs/qt_text.h"

// The callbacks hold this, so the object must stay at its address while its forms can call them.
QtInstallerUser::QtInstallerUser(QWidget* owner) : owner_(owner) {
    StatusForm.OnCancel = [this] {
        // Calling an empty std::function throws, so a Cancel that is not set yet is passed over.
        if (Cancel) Cancel();
    };
    EnterForm.ChooseDirectory = [this](const std::string& start) -> std::optional<std::string> {
        // The first callback creates a directory and gives false while MakeDir is unset; the
        // second asks the user for consent.
        TDosDirDialog chooser(
            [this](const std::string& dir) { return MakeDir && MakeDir(dir); },
            [this](const std::string& dir) {
                return QMessageBox::question(&EnterForm, "Setup",
                                             settings::ToQString("Create the directory " + dir + "?")) ==
                       QMessageBox::Yes;
            },
            &EnterForm);
        chooser.ShowDirectory(start);
        if (chooser.exec() != QDialog::Accepted) return std::nullopt;
        return chooser.Directory();
    };
}

bool QtInstallerUser::MessageBox(TBoxKind kind, int32_t number, const std::string& text) {
    QMessageBox box(owner_);
    box.setWindowTitle("Setup");
    box.setText(ToQtLines(text));
    switch (kind) {
        case TBoxKind::Confirm:
            box.setIcon(QMessageBox::Question);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(ConfirmDefaultsToNo(number) ? QMessageBox::No : QMessageBox::Yes);
            break;
        case TBoxKind::Information:
            box.setIcon(QMessageBox::Information);
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case TBoxKind::Warning:
            QApplication::beep();
            box.setIcon(QMessageBox::Warning);
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case TBoxKind::Error:
            QApplication::beep();
            box.setIcon(QMessageBox::Critical);
            box.setStandardButtons(QMessageBox::Ok);
            break;
    }
    const int answer = box.exec();
    return answer == QMessageBox::Yes || answer == QMessageBox::Ok;
}

bool QtInstallerUser::EnterText(const std::string& caption, const std::string& prompt,
                                std::string& value, int editLimit, bool browse) {
    return ShowEnterForm(EnterForm, caption, prompt, value, std::string::npos, editLimit, browse);
}

void QtInstallerUser::ShowProgress(bool visible) {
    StatusForm.setVisible(visible);
    // Showing a form that is already visible does not bring it to the front, so it is raised as
    // well.
    if (visible) StatusForm.raise();
}

void QtInstallerUser::ProgressDescription(const std::string& text) { StatusForm.SetDescription(text); }
void QtInstallerUser::ProgressProcess(const std::string& text) { StatusForm.SetProcess(text); }

void QtInstallerUser::ProgressBar(const std::string& percentText, int gaugeWidth,
                                  bool gaugeVisible) {
    StatusForm.SetBar(percentText, gaugeWidth, gaugeVisible);
}

// The hook runs first, so that widget changes it makes can be painted in the same pass. Clicks are
// delivered here too, so Cancel can run in the middle of the caller's work.
void QtInstallerUser::ProcessMessages() {
    if (BeforeProcessing) BeforeProcessing();
    QCoreApplication::processEvents();
}
