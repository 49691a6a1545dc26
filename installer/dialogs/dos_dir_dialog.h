// The directory chooser of the entry dialog's Browse button: drives and directories
// of the drives folder, shown and returned as DOS paths ("C:\VARDEL"). A typed
// directory that does not exist is created after the user confirms, through makeDir
// (the installer's own, which logs it for the uninstall).
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;

class TDosDirDialog : public QDialog {
public:
    using MakeDir = std::function<bool(const std::string& dosPath)>;
    using Confirm = std::function<bool(const std::string& dosPath)>;
    TDosDirDialog(MakeDir makeDir, Confirm confirmCreate, QWidget* parent = nullptr);

    // Shows dir (a DOS path; empty: the current directory).
    void ShowDirectory(const std::string& dir);
    std::string Directory() const;
    // OK: an existing directory is taken; a missing one is created after the question.
    // False (the dialog stays) when it is refused or cannot be made.
    bool TakeTypedDirectory();

    QComboBox* Drives;
    QListWidget* Folders;
    QLineEdit* PathEdit;

protected:
    void accept() override;

private:
    MakeDir makeDir_;
    Confirm confirmCreate_;
    std::string current_;
};

// The names of the subdirectories of a DOS directory, ".." first below a drive's root.
std::vector<std::string> DosSubdirectories(const std::string& dir);
