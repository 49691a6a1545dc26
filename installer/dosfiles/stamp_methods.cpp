// TMainWindow1's stamps: script text written into files at a byte offset or added to
// them as a line.
#include <algorithm>

#include "installer/core/main_window.h"
#include "installer/dosfiles/dos_config_text.h"
#include "installer/dosfiles/text_lines.h"
#include "installer/system/drive_confinement.h"
#include "platform/dos_paths.h"
#include "platform/file_io.h"
#include "platform/path_text.h"

namespace {

bool IsByteMode(char m) { return m == 'B' || m == 'C' || m == 'P'; }
bool IsLineMode(char m) { return m == 'A' || m == 'I'; }

bool StampFile(const std::string& file, char mode, int32_t offset, int32_t count,
               const std::string& text) {
    const auto host = installer::system::HostPathOnDrives(file);
    if (!host || !platform::FileExists(file)) return false;
    std::optional<std::string> bytes = platform::ReadFileBytes(host->string());
    if (!bytes || !PlaceStamp(*bytes, offset, StampBytes(mode, text, count))) return false;
    return platform::WriteFileAtomic(host->string(), *bytes);
}

}  // namespace

bool TMainWindow1::WriteRegInfo() {
    bool result = true;
    std::string lastBackedUp;
    bool lastBackupMade = false;
    // One RESTORE per file: a later backup of it would hold a stamped content.
    std::vector<std::string> restoreLogged;
    ConsumeList(RegList, [&](TRegItem& item) {
        std::string file = item.File;
        FileReplaceAll(file);
        std::string text = item.Text;
        StringReplaceAll(text);
        if (!platform::EqualsIgnoreCase(file, lastBackedUp)) {
            std::string backup;
            lastBackupMade = BackupFile(file, backup);
            lastBackedUp = file;
        }
        const char mode = platform::AsciiUpper(item.Mode);
        const bool existed = platform::FileExists(file);
        // A file replaced by another mode is kept in its backup, not logged for deletion:
        // the uninstall puts the backup back.
        const bool isNew = !existed;
        const bool replaces = !IsByteMode(mode) && !IsLineMode(mode);
        if (replaces && existed && lastBackupMade &&
            std::none_of(restoreLogged.begin(), restoreLogged.end(),
                         [&](const std::string& f) { return platform::EqualsIgnoreCase(f, file); })) {
            restoreLogged.push_back(file);
            AddLogFile("RESTORE " + file);
        }
        if (IsByteMode(mode)) {
            if (!StampFile(file, mode, item.Offset, item.Count, text)) result = false;
        } else {
            std::vector<std::string> lines;
            if (existed && IsLineMode(mode))
                lines = LoadTextLines(file).value_or(std::vector<std::string>{});
            lines.push_back(text);
            SaveTextLines(file, lines);
        }
        if (isNew) AddLogFile("FILE " + file);
    });
    return result;
}
