// The "~" macros: system values, INPUT values, message arguments, full path names.
#include <string>

#include "installer/core/main_window.h"
#include "installer/system/windows_info.h"
#include "installer/strings/install_strings.h"
#include "platform/dos_paths.h"
#include "platform/path_text.h"
#include "settings/strings/text_functions.h"

namespace {

// Each name of a DOS path cut to eight characters and its extension to three.
std::string CutToEightDotThree(const std::string& path) {
    std::string result;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = path.find('\\', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The first dot divides name and extension: "readme.first.html" becomes "readme.fir", and
        // "LongDirectory" becomes "LongDire".
        std::size_t dot = part.find('.');
        // Only the first part can be a drive; it is kept whole.
        if (part.size() >= 2 && part[1] == ':' && start == 0) {
            // the drive
        } else if (dot == std::string::npos) {
            part = part.substr(0, 8);
        } else {
            part = part.substr(0, std::min<std::size_t>(dot, 8)) + "." + part.substr(dot + 1, 3);
        }
        result += part;
        if (end == std::string::npos) break;
        result += '\\';
        start = end + 1;
    }
    return result;
}

}  // namespace

using installer::system::WindowsTypeName;

std::string TMainWindow1::GetWindowsVersionText() {
    return installer::system::VersionText(System.WindowsVersion());
}

int TMainWindow1::GetWindowsType() { return installer::system::WindowsTypeOf(System.WindowsVersion()); }

std::string TMainWindow1::GetWindowsDir() { return System.WindowsDir(); }
std::string TMainWindow1::GetSystemDir() { return System.SystemDir(); }

std::string TMainWindow1::GetFontsDir() {
    return installer::system::FontsDirFor(GetWindowsVersionText(), GetWindowsDir(), GetSystemDir());
}

// Expands the system macros in text, in place. INPUT values are not handled here but by
// StringReplaceAll, which calls this first.
void TMainWindow1::FileReplace(std::string& text, std::size_t maxLength) {
    if (text.find('~') != std::string::npos) {
        // Longer names before the names they begin with; a value may hold macros that
        // come later in the order, which are then expanded too.
        struct Macro {
            const char* name;
            // Called only when the name occurs in the text, so the value is the one in force at
            // that moment.
            std::string (*value)(TMainWindow1&);
        };
        // With MainDir C:\APP, ~MAINDSK gives C:, ~MAINDIR gives \APP and ~MAIN gives C:\APP. If
        // ~MAIN came before the other two, it would take their first letters and leave DSK or DIR
        // behind. A new name has to go before any name it begins with.
        static const Macro kMacros[] = {
            {"~TITLE", [](TMainWindow1& w) { return w.Caption; }},
            {"~NAME", [](TMainWindow1& w) { return w.Name; }},
            {"~PROG", [](TMainWindow1& w) { return w.ProgLine; }},
            {"~WINVER", [](TMainWindow1& w) { return w.GetWindowsVersionText(); }},
            {"~MINVER", [](TMainWindow1& w) { return w.MinWinVer; }},
            {"~WINTYPE", [](TMainWindow1& w) { return std::to_string(w.GetWindowsType()); }},
            {"~MINTYPE", [](TMainWindow1& w) { return std::to_string(w.MinWinType); }},
            {"~WINNAME", [](TMainWindow1& w) { return WindowsTypeName(w.GetWindowsType()); }},
            {"~MINNAME", [](TMainWindow1& w) { return WindowsTypeName(w.MinWinType); }},
            {"~MAINDSK", [](TMainWindow1& w) { return w.MainDir.substr(0, 2); }},
            {"~MAINDIR", [](TMainWindow1& w) { return w.MainDir.size() > 2 ? w.MainDir.substr(2) : std::string(); }},
            {"~MAIN", [](TMainWindow1& w) { return w.MainDir; }},
            {"~INST", [](TMainWindow1& w) { return w.InstDir; }},
            {"~CURR", [](TMainWindow1& w) { return w.CurrDir; }},
            {"~WIN", [](TMainWindow1& w) { return w.GetWindowsDir(); }},
            {"~SYS", [](TMainWindow1& w) { return w.GetSystemDir(); }},
            {"~FONTS", [](TMainWindow1& w) { return w.GetFontsDir(); }},
        };
        for (const Macro& m : kMacros)
            if (text.find(m.name) != std::string::npos) ReplaceText(text, m.name, m.value(*this), maxLength);
    }
    ReplaceText(text, "\\\\", "\\", maxLength);
}

// INPUT values go in after the system macros, so a "~MAIN" typed by the user stays as typed.
void TMainWindow1::StringReplaceAll(std::string& text, std::size_t maxLength) {
    FileReplace(text, maxLength);
    // Higher numbers first, so that ~1 does not take the start of ~12.
    for (int k = kSlotCount - 1; k >= 0; --k)
        if (Input[k]) ReplaceText(text, "~" + std::to_string(k), Input[k]->Value, maxLength);
}

void TMainWindow1::DataReplaceAll(std::string& text, std::size_t maxLength,
                                  const std::string& arg, int32_t number) {
    // The argument goes in first, so macros inside it are expanded by StringReplaceAll below. An
    // empty argument leaves "~@" standing, while "~#" is replaced for any number, 0 included.
    if (!arg.empty()) ReplaceText(text, "~@", arg, maxLength);
    ReplaceText(text, "~#", std::to_string(number), maxLength);
    StringReplaceAll(text, maxLength);
}

// Makes a full file name from text with macros. The macros must be expanded first, because
// ExpandPath needs the real drive and directories to work on.
void TMainWindow1::FileReplaceAll(std::string& text, std::size_t maxLength) {
    StringReplaceAll(text, maxLength);
    std::string full = platform::ExpandPath(text);
    if (full.empty()) return;  // refused (".." above a root): the name stays as it is
    // DOS paths are shortened and put in capitals; Linux absolute paths keep their length and
    // case, since there a changed letter names another file.
    if (!platform::IsLinuxAbsolutePath(full)) full = platform::AsciiUpper(CutToEightDotThree(full));
    text = settings::CutText(full, maxLength);
}
