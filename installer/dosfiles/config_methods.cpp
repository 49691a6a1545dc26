// TMainWindow1's edits of C:\CONFIG.SYS: FILES= and BUFFERS= raised to the script's
// minimums, added lines, and their removal by the uninstall run.
#include "installer/core/main_window.h"
#include "installer/dosfiles/dos_config_text.h"
#include "installer/dosfiles/text_lines.h"
#include "installer/log/uninstall_log.h"
#include "platform/dos_paths.h"
#include "platform/path_text.h"
#include "settings/strings/text_functions.h"

namespace {

const char kConfigSys[] = "C:\\CONFIG.SYS";

// One minimum (FILES or BUFFERS) met by the line: raised when below it.
void RaiseMinimum(TMainWindow1& w, std::string& line, const TConfigEntry& entry,
                  int32_t& minimum, bool& handled) {
    std::string value = entry.Value;
    // With a minimum of 40, "FILES=20" becomes "FILES=40" and counts as handled.
    if (w.NextIntField(value) < minimum) {
        line = entry.Key + "=" + std::to_string(minimum);
        handled = true;
    } else {
        // The line is high enough, for example 50 against 40. Zero tells the caller that nothing
        // is left to raise or append.
        minimum = 0;
    }
}

}  // namespace

// Edits the lines in memory and touches the file only at the end. A missing file, a refusal and
// unchanged lines all return true; false means that reading, backing up or saving failed, and
// UpdateError has been called.
bool TMainWindow1::UpdateConfigSys() {
    Status.AddStatusProc(MessageText(123), kConfigSys);
    // Only an existing file is offered for editing.
    if (!platform::FileExists(kConfigSys)) return true;
    std::string question = MessageText(139) + "\r\n";
    if (MinFiles > 0) question += "FILES=" + std::to_string(MinFiles) + "\r\n";
    if (MinBuffers > 0) question += "BUFFERS=" + std::to_string(MinBuffers) + "\r\n";
    for (TScriptItem& item : ConfList) {
        if (!Evaluate(item.Condition)) continue;
        // Expands the record's own text, so the matching, the added line and the log entry below
        // all work with the expanded form.
        StringReplaceAll(item.Text);
        question += item.Text + "\r\n";
    }
    question = settings::CutText(question + MessageText(140), kMaxText);
    if (!AskYesNo(question, kConfigSys, 139)) return true;

    std::string backup;
    std::optional<std::vector<std::string>> lines = LoadTextLines(kConfigSys);
    bool result = lines.has_value();
    if (result) {
        const std::vector<std::string> before = *lines;
        for (std::string& line : *lines) {
            const TConfigEntry entry = SplitConfigLine(TrimTrailingBlanks(line));
            if (platform::EqualsIgnoreCase(entry.Key, "FILES") && MinFiles > 0)
                RaiseMinimum(*this, line, entry, MinFiles, FilesHandled);
            else if (platform::EqualsIgnoreCase(entry.Key, "BUFFERS") && MinBuffers > 0)
                RaiseMinimum(*this, line, entry, MinBuffers, BuffersHandled);
            // Compares the line as it stands after a raise. An entry already in the file leaves
            // the list here, so it is neither added twice nor logged as the install's own.
            TakeMatchingItems(ConfList, line);
        }
        // Still above zero and not handled means that the loop met no FILES line: a sufficient one
        // would have zeroed the minimum, a lower one set the flag.
        if (MinFiles > 0 && !FilesHandled) {
            lines->push_back("FILES=" + std::to_string(MinFiles));
            FilesHandled = true;
        }
        if (MinBuffers > 0 && !BuffersHandled) {
            lines->push_back("BUFFERS=" + std::to_string(MinBuffers));
            BuffersHandled = true;
        }
        if (!ConfList.empty()) ConfLinesDone = true;
        ConsumeList(ConfList, [&](TScriptItem& item) {
            lines->push_back(item.Text);
            AddLogFile("CONF " + item.Text);
        });
        // Everything is there already: the file stays untouched.
        if (*lines == before) return true;
        // The backup must succeed first; otherwise the && skips the save and the file keeps its
        // old content.
        result = BackupFile(kConfigSys, backup) && SaveTextLines(kConfigSys, *lines);
    } else {
        BackupFile(kConfigSys, backup);
    }
    if (!result) UpdateError(kConfigSys, backup);
    return result;
}

// Here ConfList holds the lines to take out again. FILES and BUFFERS lines get no treatment of
// their own in the loop.
void TMainWindow1::UninstallConfigSys() {
    std::optional<std::vector<std::string>> lines = LoadTextLines(kConfigSys);
    if (!lines) return;
    for (std::size_t i = 0; i < lines->size();) {
        // After an erase the next line moves to index i, so i advances only when the line stays.
        if (TakeMatchingItems(ConfList, (*lines)[i]))
            lines->erase(lines->begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
    if (RestoreBackupIfSame(kConfigSys, BakExt, *lines)) return;
    std::string backup;
    if (BackupFile(kConfigSys, backup)) SaveTextLines(kConfigSys, *lines);
}
