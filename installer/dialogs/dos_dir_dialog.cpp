/*
 * Lets the user pick a directory by double-clicking folders, choosing a drive or typing. Both
 * lists lead to ShowDirectory, which remembers the directory in current_, writes it to the edit
 * and refills the folder list. Directory reads the edit rather than current_, so typed text
 * decides the result. OK closes the dialog only when TakeTypedDirectory agrees.
 */
#include "installer/dialogs/dos_dir_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "installer/dialogs/qt_text.h"
#include "installer/strings/install_strings.h"
#include "platform/dos_paths.h"

std::vector<std::string> DosSubdirectories(const std::string& dir) {
    std::vector<std::string> names;
    // A root such as "C:\" has three characters, so only longer paths get a way up.
    if (dir.size() > 3) names.push_back("..");
    for (const platform::DirEntry& e :
         platform::ListDirectory(AddBackslash(dir) + "*.*", platform::kListDirectories))
        names.push_back(e.name);
    return names;
}

TDosDirDialog::TDosDirDialog(MakeDir makeDir, Confirm confirmCreate, QWidget* parent)
    : QDialog(parent), makeDir_(std::move(makeDir)), confirmCreate_(std::move(confirmCreate)) {
    setWindowTitle("Select Directory");
    auto* layout = new QVBoxLayout(this);
    PathEdit = new QLineEdit(this);
    Folders = new QListWidget(this);
    Drives = new QComboBox(this);
    for (char d = 'A'; d <= 'Z'; ++d)
        if (platform::DirectoryExists(std::string(1, d) + ":\\"))
            Drives->addItem(QString("%1:").arg(QChar(d)));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(PathEdit);
    layout->addWidget(Folders);
    layout->addWidget(Drives);
    layout->addWidget(buttons);
    resize(320, 300);
    // accept is virtual, so this connection reaches the override below and its check.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Folders, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const std::string name = settings::FromQString(item->text());
        if (name == "..") {
            const std::string parent = platform::ExpandPath(AddBackslash(current_) + "..");
            ShowDirectory(parent);
        } else {
            ShowDirectory(AddBackslash(current_) + name);
        }
    });
    // textActivated fires only for a choice by the user, so setCurrentText in ShowDirectory does
    // not call back into this handler.
    connect(Drives, &QComboBox::textActivated, this, [this](const QString& drive) {
        ShowDirectory(platform::GetCurrentDirectoryOf(drive.at(0).toLatin1()));
    });
}

void TDosDirDialog::ShowDirectory(const std::string& dir) {
    std::string d = dir.empty() ? platform::GetCurrentDirectory() : platform::ExpandPath(dir);
    // A directory that does not exist is replaced by the current one, so the list and the edit
    // still agree.
    if (!platform::DirectoryExists(d)) d = platform::GetCurrentDirectory();
    current_ = d;
    PathEdit->setText(settings::ToQString(d));
    Folders->clear();
    for (const std::string& name : DosSubdirectories(d)) Folders->addItem(settings::ToQString(name));
    // The first two characters, such as "C:", have the form of the drive entries.
    if (!d.empty()) Drives->setCurrentText(settings::ToQString(d.substr(0, 2)));
}

std::string TDosDirDialog::Directory() const { return settings::FromQString(PathEdit->text().trimmed()); }

bool TDosDirDialog::TakeTypedDirectory() {
    const std::string typed = platform::ExpandPath(Directory());
    // Only paths on the drives: a Linux path outside them is no installation directory.
    if (typed.empty() || typed.size() < 2 || typed[1] != ':') return false;
    if (!platform::DirectoryExists(typed)) {
        // The question comes before anything is created, and a callback that was not supplied
        // counts as a refusal.
        if (!confirmCreate_ || !confirmCreate_(typed)) return false;
        if (!makeDir_ || !makeDir_(typed)) return false;
    }
    // The edit gets the expanded path, so Directory afterwards returns the full form even if a
    // relative one was typed.
    PathEdit->setText(settings::ToQString(StripBackslash(typed)));
    return true;
}

void TDosDirDialog::accept() {
    if (TakeTypedDirectory()) QDialog::accept();
}
