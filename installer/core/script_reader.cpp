// Finding and reading the settings script: one statement a line, IF blocks, CALL,
// scrambled lines.
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "installer/core/keywords.h"
#include "installer/core/main_window.h"
#include "installer/core/script_file.h"
#include "installer/strings/install_strings.h"
#include "platform/dos_paths.h"
#include "platform/path_text.h"
#include "settings/strings/text_functions.h"

void TMainWindow1::SetSystemVars() {
    const std::string program = System.ProgramFile();
    InstDir = platform::ExtractFilePath(program);
    Name = settings::FileBaseName(program);
    InstallerExt = platform::ExtractFileExt(program);
    const std::vector<std::string> args = System.Arguments();
    if (!args.empty()) {
        ScriptName = platform::ExtractFileName(args[0]);
        std::string dir = platform::ExtractFilePath(args[0]);
        if (!dir.empty() && !platform::EqualsIgnoreCase(dir, InstDir)) {
            InstDir = dir;
            Relocated = true;
        }
    } else {
        ScriptName = InstDir + Name;
    }
    // Only the file name counts: a dot in a directory name ("C:\MY.DIR\", a hidden
    // Linux directory) must not stop ".SET" from being added.
    if (platform::ExtractFileName(ScriptName).find('.') == std::string::npos) ScriptName += ".SET";
    CurrDir = platform::GetCurrentDirectory();
}

void TMainWindow1::ReadSettings(const std::string& fileName) {
    if (ScriptReadStopped) return;
    const std::string name = MakeAbsolute(InstDir, fileName);
    if (!platform::FileExists(name)) return;
    if (CallDepth >= kMaxCallDepth) {
        if (!CallDepthReported)
            WriteErrorText("The settings file ~@ is called too deeply (does it call itself?).", name);
        CallDepthReported = true;
        return;
    }
    ++CallDepth;
    try {
        std::optional<std::vector<std::string>> lines = LoadScriptLines(name);
        if (!lines) {
            WriteError(101, name);
        } else {
            int32_t level = 0;
            for (const std::string& line : *lines) {
                if (ScriptReadStopped) break;
                if (++ScriptLinesRead > kMaxScriptLines) {
                    ScriptReadStopped = true;
                    WriteErrorText("The settings file ~@ and the files it calls are too long: reading "
                                   "stopped after ~# lines.",
                                   name, kMaxScriptLines);
                    break;
                }
                // A file that is no script at all (a program passed by mistake) would
                // otherwise bury the user under one box per line.
                if (!ProcessSetLine(line, level) && ++InvalidLines <= kMaxReportedLines) WriteError(102, line);
            }
        }
    } catch (const std::exception&) {
        WriteError(101, name);
    }
    --CallDepth;
    if (CallDepth == 0 && InvalidLines > kMaxReportedLines)
        WriteErrorText("~# more invalid lines of settings file ~@ were not shown.", name,
                       InvalidLines - kMaxReportedLines);
}

bool TMainWindow1::ProcessSetLine(std::string line, int32_t& descrambleLevel) {
    for (int32_t i = 0; i < descrambleLevel; ++i) DescrambleLine(line, DescrambleKey);
    // The marker is looked at before trimming: code 21 counts as a blank there.
    std::string word = SplitHead(line, " ");
    if (word == std::string(1, kMarkerChar)) {
        ++descrambleLevel;
        return true;
    }
    word = settings::TrimRight(word);
    line = settings::TrimLeft(line);
    if (word.empty()) return true;
    const TKeyword* keyword = FindKeyword(word);
    if (!keyword) return false;
    return keyword->Apply(*this, line);
}
