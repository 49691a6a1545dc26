// TMainWindow1's INI editing: WIN.INI through the profile functions, SYSTEM.INI and
// private INI files as text, one loaded file at a time, every change logged.
#include <filesystem>

#include "installer/core/main_window.h"
#include "installer/dosfiles/text_lines.h"
#include "installer/inifiles/ini_text.h"
#include "installer/log/uninstall_log.h"
#include "installer/system/drive_confinement.h"
#include "installer/strings/install_strings.h"
#include "platform/dos_paths.h"
#include "platform/path_text.h"
#include "platform/profile.h"
#include "settings/strings/text_functions.h"

namespace {

void LogIniChange(TMainWindow1& w, bool iniDel, const std::string& file,
                  const std::string& section, const std::string& key, const std::string& value) {
    if (w.Uninstalling) return;
    w.AddLogFile((iniDel ? "INIDEL " : "INI ") + file + w.Delimit + section + w.Delimit + key +
                 "=" + value);
}

bool IniSectionExists(const std::vector<std::string>& sections, const std::string& section) {
    for (const std::string& s : sections)
        if (platform::EqualsIgnoreCase(settings::TrimBoth(s), settings::TrimBoth(section))) return true;
    return false;
}

// A bare INI file name means the Windows directory, as for the profile functions.
std::string IniFilePath(TMainWindow1& w, const std::string& file) {
    if (platform::HasDirectoryPart(file) || platform::IsLinuxAbsolutePath(file)) return file;
    return AddBackslash(w.GetWindowsDir()) + file;
}

}  // namespace

bool TMainWindow1::UpdateIniFiles() {
    Status.AddStatusProc(MessageText(123), "INI files");
    PrivateIniName.clear();
    PrivateIniLines.clear();
    bool result = true;
    ConsumeList(IniList, [&](TIniItem& item) {
        std::string file = item.File;
        if (file.empty() || platform::EqualsIgnoreCase(file, "WIN.INI"))
            file = "~WIN\\WIN.INI";
        else if (platform::EqualsIgnoreCase(file, "SYSTEM.INI"))
            file = "~WIN\\SYSTEM.INI";
        FileReplaceAll(file);
        std::string value = item.Value;
        StringReplaceAll(value);
        if (!WriteToIni(file, item.Section, item.Key, value, false)) {
            WriteError(130, file);
            result = false;
        }
    });
    FlushIniFile();
    return result;
}

bool TMainWindow1::WriteToIni(const std::string& file, const std::string& section,
                              const std::string& key, const std::string& value, bool remove,
                              bool keepEmpty) {
    const bool systemIni = platform::ContainsIgnoreCase(file, "\\SYSTEM.INI");
    const bool device = systemIni && platform::EqualsIgnoreCase(key, "Device");
    if (platform::ContainsIgnoreCase(file, "\\WIN.INI")) {
        SystemIniChanged = true;
        const std::string winIni = platform::WinIniPath();
        const std::string current = platform::GetProfileString(section, key, "", kMaxText + 1);
        const bool present = platform::PrivateProfileKeyExists(section, key, winIni);
        if (remove) {
            // The undo of a key the install added: it goes while it holds that value.
            if (!present || !platform::EqualsIgnoreCase(current, value)) return true;
            return platform::DeleteProfileKey(section, key);
        }
        if (!Uninstalling) {
            if (!platform::FileExists(winIni)) AddLogFile("FILE " + file);
            if (!present && !IniSectionExists(platform::GetProfileSectionNames(), section))
                AddLogFile("INISECT " + file + Delimit + section);
        }
        // A key that was there is logged with its value, one that was not as an added
        // line (a nameless one too: the font of a file without a readable name).
        LogIniChange(*this, !present, file, section, key, present ? current : value);
        return platform::WriteProfileString(section, key, value);
    }
    // SYSTEM.INI and private files are edited only inside the drives folder.
    if (!installer::system::HostPathOnDrives(IniFilePath(*this, file))) return false;
    if (systemIni) SystemIniChanged = true;
    platform::FlushPrivateProfile(file);
    if (section.empty()) {
        FlushIniFile();
        return true;
    }
    LoadIniFile(IniFilePath(*this, file));
    const TIniEditResult edit =
        EditIniLines(PrivateIniLines, TIniEdit{section, key, value, remove, device, keepEmpty});
    if (edit.SectionAdded && !Uninstalling) AddLogFile("INISECT " + file + Delimit + section);
    for (const TIniLogEntry& entry : edit.Log)
        LogIniChange(*this, entry.IniDel, file, section, entry.Key, entry.Value);
    return true;
}

void TMainWindow1::RemoveAddedIniSection(const std::string& file, const std::string& section) {
    if (platform::ContainsIgnoreCase(file, "\\WIN.INI")) {
        const std::string winIni = platform::WinIniPath();
        std::optional<std::vector<std::string>> lines = LoadTextLines(winIni);
        if (lines && RemoveSectionIfEmpty(*lines, section)) SaveTextLines(winIni, *lines);
        return;
    }
    if (!installer::system::HostPathOnDrives(IniFilePath(*this, file))) return;
    LoadIniFile(IniFilePath(*this, file));
    RemoveSectionIfEmpty(PrivateIniLines, section);
}

void TMainWindow1::LoadIniFile(const std::string& file) {
    if (!PrivateIniName.empty() && platform::EqualsIgnoreCase(file, PrivateIniName)) return;
    FlushIniFile();
    PrivateIniName = file;
    PrivateIniLines = LoadTextLines(file).value_or(std::vector<std::string>{});
    DropTrailingEmptyLines(PrivateIniLines);
}

void TMainWindow1::FlushIniFile() {
    if (PrivateIniName.empty()) return;
    const std::string name = PrivateIniName;
    std::vector<std::string> lines = std::move(PrivateIniLines);
    PrivateIniName.clear();
    PrivateIniLines.clear();
    const bool exists = platform::FileExists(name);
    if (exists) {
        // A file the edits left as it was keeps its bytes and time stamp.
        std::optional<std::vector<std::string>> before = LoadTextLines(name);
        if (before) DropTrailingEmptyLines(*before);
        if (before && *before == lines) return;
        // The uninstall brings back the install's backup when it holds what the undo made.
        if (Uninstalling && RestoreBackupIfSame(name, BakExt, lines)) return;
    }
    if (Uninstalling) {
        // The uninstall deletes only files the install created, through their FILE lines;
        // one it leaves without a line is written empty, which its FILE line then deletes
        // without asking whether it is shared.
        if (!exists) return;
        if (lines.empty()) {
            SaveTextLines(name, lines);
            return;
        }
    } else if (IniTextHasNoSection(lines)) {
        std::string backup;
        BackupFile(name, backup);
        if (const auto host = installer::system::HostPathOnDrives(name)) {
            std::error_code ec;
            std::filesystem::remove(*host, ec);
        }
        return;
    }
    if (exists) {
        std::string backup;
        BackupFile(name, backup);
    } else {
        AddLogFile("FILE " + name);
    }
    SaveTextLines(name, lines);
}

bool TMainWindow1::EmptyIniFile() const { return IniTextHasNoSection(PrivateIniLines); }
