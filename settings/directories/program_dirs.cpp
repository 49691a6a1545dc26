/*
 * The program's own directory and that of the associated program are worked out once into a
 * ProgramDirs, which the two file searches then take as input. Both searches try ProgramDir first
 * and report a miss as an empty string.
 */
#include "settings/directories/program_dirs.h"

#include "platform/dos_paths.h"
#include "platform/path_text.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "settings/strings/text_functions.h"

namespace settings {

std::string GetAssociatedProgram(std::string_view extensionKey) {
    std::string value = platform::GetProfileString("Extensions", extensionKey, "", 256);
    // The command ends at the first " ^": "C:\G\p.exe ^.vrd" gives "C:\G\p.exe".
    std::size_t tail = value.find(" ^");
    if (tail != std::string::npos) value.resize(tail);
    return value;
}

ProgramDirs FindProgramDirsFor(std::string_view programFileName) {
    ProgramDirs d;
    d.ProgramDir = CutText(platform::ExtractFilePath(programFileName));
    d.AssocDir = CutText(platform::ExtractFilePath(GetAssociatedProgram("vrd")));
    // Clearing the duplicate spares FindSoundFile a second look at the same place, but makes
    // FindProgramFile try the bare name.
    if (platform::EqualsIgnoreCase(d.ProgramDir, d.AssocDir)) d.AssocDir.clear();
    return d;
}

ProgramDirs FindProgramDirs() { return FindProgramDirsFor(platform::ProgramFileName()); }

std::string FindProgramFile(const ProgramDirs& dirs, std::string_view name) {
    std::string inProgramDir = dirs.ProgramDir + std::string(name);
    if (platform::FileExists(inProgramDir)) return inProgramDir;
    std::string inAssocDir = dirs.AssocDir + std::string(name);
    if (!platform::FileExists(inAssocDir)) return {};
    if (platform::HasDirectoryPart(inAssocDir) || platform::IsLinuxAbsolutePath(inAssocDir))
        return inAssocDir;
    // A bare name found in the current directory: absolute, so that the file read is the
    // file written later, wherever the current directory has moved by then.
    return platform::ExpandPath(inAssocDir);
}

std::string FindSoundFile(const ProgramDirs& dirs, std::string_view name) {
    // Only bare names are accepted, so a name cannot lead out of the two directories.
    if (name.empty() || platform::HasDirectoryPart(name)) return {};
    for (const std::string* dir : {&dirs.ProgramDir, &dirs.AssocDir}) {
        // An empty directory would leave the bare name, which means the current directory.
        if (dir->empty()) continue;
        const std::string exact = *dir + std::string(name);
        if (platform::FileExists(exact)) return exact;
        const std::vector<platform::DirEntry> found = platform::ListDirectory(exact);
        // The name comes back as the directory spells it, so it opens where case matters.
        if (!found.empty()) return *dir + found.front().name;
    }
    return {};
}

}  // namespace settings
