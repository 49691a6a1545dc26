// TMainWindow1's copying of the selected components.
#include <vector>

#include "installer/core/main_window.h"
#include "installer/install/install_names.h"
#include "installer/strings/install_strings.h"
#include "platform/dos_paths.h"

namespace inst = installer::install;

// The new InstDir is built from the old one, so the change outlasts this component: the next
// relative source starts from the directory left here. A source without a directory part keeps
// InstDir and only ensures its closing backslash.
void TMainWindow1::UpdateInstDir(const std::string& source) {
    const std::string dir = inst::DirectoryPart(source);
    InstDir = AddBackslash(dir.empty() ? InstDir : inst::SourceInDirectory(InstDir, dir));
}

namespace {

// The component's files: the names of what the search finds, each with the pattern's
// directory part, so that the file copied is the file found.
std::vector<std::string> FindSources(const std::string& instDir, const std::string& pattern) {
    std::vector<std::string> names;
    const std::string dir = inst::DirectoryPart(pattern);
    for (const platform::DirEntry& entry : platform::ListDirectory(inst::SourceInDirectory(instDir, pattern)))
        names.push_back(dir + entry.name);
    return names;
}

}  // namespace

bool TMainWindow1::InstallProgramItems() {
    for (TInstallItem& item : InstallList) {
        if (Evaluate(item.Condition) && item.Selected) {
            Status.AddStatusDesc(item.StatusText);
            if (!item.Source.empty()) {
                std::string source = item.Source;
                StringReplaceAll(source);
                UpdateInstDir(source);

                std::string destination;
                if (item.Destination.empty()) {
                    destination = AddBackslash(MainDir);
                } else {
                    destination = item.Destination;
                    FileReplaceAll(destination);
                    if (platform::DirectoryExists(destination) || inst::LooksLikeDirectory(destination))
                        destination = AddBackslash(destination);
                }

                if (DiskFirst <= 0 && !item.DiskPrompt.empty() && !PromptForDisk(item.DiskPrompt, source) &&
                    !WriteWarning(129, source))
                    return false;

                std::vector<std::string> files = FindSources(InstDir, source);
                while (files.empty()) {
                    if (PromptForDisk(item.DiskPrompt, source)) {
                        files = FindSources(InstDir, source);
                        continue;
                    }
                    Installed = false;
                    CopyingFailed = true;
                    const std::string cut = source.substr(0, 12);
                    if (!WriteWarning(129, cut)) return false;
                    files.push_back(cut);
                }
                for (const std::string& file : files) {
                    if (InstallFile(file, destination, item.ReplaceMode)) continue;
                    Installed = false;
                    CopyingFailed = true;
                    if (!WriteWarning(129, file)) return false;
                }
            }
            // A component without a footer text of its own clears the previous one.
            FooterText = item.FooterText;
            if (!item.ProgramLine.empty()) ExecProgWin(item.ProgramLine, kShowRestore);
            Status.AddStatusBarComp(item.SizeKB);
        }
        if (Status.Cancelled) return false;
    }
    return true;
}
