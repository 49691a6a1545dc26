// TMainWindow1's INI editing: WIN.INI through the profile functions, SYSTEM.INI and
// private INI files as text, one loaded file at a time, every change logged.
#include <filesystem>

#include "installer/core/main_window.h"
#include "installer/dosfiles/text_lines.h"
#include "installer/inifiles/ini_text.h"
#include "installer/system/drive_confinement.h"
#include "installer/strings/install_strings.h"
#include "platform/dos_paths.h"
#include "platform/path_text.h"
#include "platform/profile.h"

namespace {

void LogIniChange(TMainWindow1& w, bool iniDel, const std::string& file,
                  const std::string& section, const std::string& key, const std::string& value) {
    if (w.Uninstalling) return;
    w.AddLogFile((iniDel ? "INIDEL " : "INI ") + file + w.Delimit + section + w.Delimit + key +
                 "=" + value);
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
                              const std::string& key, const std::string& value, bool remove) {
    const bool systemIni = platform::ContainsIgnoreCase(file, "\\SYSTEM.INI");
    const bool device = systemIni && platform::EqualsIgnoreCase(key, "Device");
    if (platform::ContainsIgnoreCase(file, "\\WIN.INI")) {
        SystemIniChanged = true;
        // A nameless key would only add a "=value" line that nothing reads.
        if (key.empty()) return true;
        const std::string current = platform::GetProfileString(section, key, "", kMaxText + 1);
        LogIniChange(*this, false, file, section, key, current);
        // The uninstall takes out a key the install added instead of leaving it empty,
        // and the section with it when the install appended that too.
        if (Uninstalling && value.empty()) {
            if (!platform::DeleteProfileKey(section, key)) return false;
            const std::string winIni = platform::WinIniPath();
            std::optional<std::vector<std::string>> lines = LoadTextLines(winIni);
            if (lines && RemoveSectionIfEmpty(*lines, section)) return SaveTextLines(winIni, *lines);
            return true;
        }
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
        EditIniLines(PrivateIniLines, TIniEdit{section, key, value, remove, device});
    for (const TIniLogEntry& entry : edit.Log)
        LogIniChange(*this, entry.IniDel, file, section, entry.Key, entry.Value);
    // A section the install appended goes again with its last entry.
    if (Uninstalling && edit.Deleted) RemoveSectionIfEmpty(PrivateIniLines, section);
    return true;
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
    std::string backup;
    BackupFile(name, backup);
    const bool exists = platform::FileExists(name);
    if (IniTextHasNoSection(lines)) {
        // The uninstall deletes only files the install created, through their FILE lines.
        if (Uninstalling) return;
        if (const auto host = installer::system::HostPathOnDrives(name)) {
            std::error_code ec;
            std::filesystem::remove(*host, ec);
        }
        return;
    }
    if (!exists) {
        // While uninstalling, a missing file is one the uninstall deleted: it stays gone.
        if (Uninstalling) return;
        AddLogFile("FILE " + name);
    }
    SaveTextLines(name, lines);
}

bool TMainWindow1::EmptyIniFile() const { return IniTextHasNoSection(PrivateIniLines); }
