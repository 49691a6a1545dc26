// TMainWindow1's edits of C:\AUTOEXEC.BAT: directories on the PATH line, added lines,
// and their removal by the uninstall run.
#include "installer/core/main_window.h"
#include "installer/dosfiles/dos_config_text.h"
#include "installer/dosfiles/text_lines.h"
#include "installer/log/uninstall_log.h"
#include "installer/strings/install_strings.h"
#include "platform/dos_paths.h"
#include "platform/path_text.h"
#include "settings/strings/text_functions.h"

namespace {

const char kAutoExec[] = "C:\\AUTOEXEC.BAT";

// The PATH directories added to a PATH line ("PATH " when line is empty); the PATH
// list is consumed.
std::string AddPathDirs(TMainWindow1& w, const std::string& line) {
    std::string result = line.empty() ? "PATH " : line;
    w.ConsumeList(w.PathList, [&](TScriptItem& item) {
        if (PosNoCase(item.Text, result) > 0) return;
        // "PATH " is five characters long, so the first directory after it gets no separator: an
        // empty line with C:\APP and C:\LIB gives "PATH C:\APP;C:\LIB".
        if (result.size() > 5 && result.back() != ';') result += ';';
        result += item.Text;
        w.AddLogFile("PATH " + item.Text);
        w.AutoPathChanged = true;
    });
    return result;
}

}  // namespace

bool TMainWindow1::UpdateAutoExec() {
    Status.AddStatusProc(MessageText(123), kAutoExec);
    // Only an existing file is offered for editing: there is nothing to add a PATH to.
    if (!platform::FileExists(kAutoExec)) return true;
    std::string question = MessageText(139) + "\r\n";
    for (TScriptItem& item : PathList) {
        if (!Evaluate(item.Condition)) continue;
        StringReplaceAll(item.Text);
        question += "PATH " + item.Text + "\r\n";
    }
    for (TScriptItem& item : AutoList) {
        if (!Evaluate(item.Condition)) continue;
        StringReplaceAll(item.Text);
        question += item.Text + "\r\n";
    }
    question = settings::CutText(question + MessageText(140), kMaxText);
    if (!AskYesNo(question, kAutoExec, 139)) return true;

    std::string backup;
    std::optional<std::vector<std::string>> lines = LoadTextLines(kAutoExec);
    bool result = lines.has_value();
    if (result) {
        const std::vector<std::string> before = *lines;
        const std::size_t count = lines->size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string line = TrimTrailingBlanks((*lines)[i]);
            if (IsPathLine(line)) (*lines)[i] = AddPathDirs(*this, line);
            TakeMatchingItems(AutoList, (*lines)[i]);
        }
        if (NotEmptyList(PathList)) lines->push_back(AddPathDirs(*this, ""));
        PathList.clear();
        if (!AutoList.empty()) AutoLinesDone = true;
        ConsumeList(AutoList, [&](TScriptItem& item) {
            lines->push_back(item.Text);
            AddLogFile("AUTO " + item.Text);
        });
        // Everything is there already (a second install): the file stays untouched.
        if (*lines == before) return true;
        result = BackupFile(kAutoExec, backup) && SaveTextLines(kAutoExec, *lines);
    } else {
        BackupFile(kAutoExec, backup);
    }
    if (!result) UpdateError(kAutoExec, backup);
    return result;
}

void TMainWindow1::UninstallAutoExec() {
    std::optional<std::vector<std::string>> lines = LoadTextLines(kAutoExec);
    if (!lines) return;
    for (std::size_t i = 0; i < lines->size();) {
        std::string& line = (*lines)[i];
        if (IsPathLine(TrimTrailingBlanks(line)) && !PathList.empty()) {
            std::string changed = TrimTrailingBlanks(line);
            ConsumeList(PathList,
                        [&](TScriptItem& item) { changed = RemovePathElement(changed, item.Text); });
            // A PATH line left without directories was the install's own.
            if (PathLineIsEmpty(changed)) {
                lines->erase(lines->begin() + std::ptrdiff_t(i));
                continue;
            }
            line = changed;
        }
        if (TakeMatchingItems(AutoList, line)) {
            lines->erase(lines->begin() + std::ptrdiff_t(i));
            continue;
        }
        ++i;
    }
    // Back to what the install found: its backup goes back, bytes and time stamp.
    if (RestoreBackupIfSame(kAutoExec, BakExt, *lines)) return;
    std::string backup;
    if (BackupFile(kAutoExec, backup)) SaveTextLines(kAutoExec, *lines);
}
