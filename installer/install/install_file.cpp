// TMainWindow1's installation of one found source file and the replace decision.
#include <filesystem>

#include "installer/archive/szdd.h"
#include "installer/core/main_window.h"
#include "installer/install/dos_stamp.h"
#include "installer/install/install_names.h"
#include "installer/install/replace_rules.h"
#include "installer/strings/install_strings.h"
#include "installer/system/drive_confinement.h"
#include "platform/dos_paths.h"
#include "platform/path_text.h"

namespace fs = std::filesystem;
namespace inst = installer::install;

namespace {

int64_t StampOf(const std::string& dosPath) {
    const auto host = platform::ToHostPath(dosPath);
    return host ? inst::DosStampOfFile(*host) : inst::kNoStamp;
}

// Two names of one file: the same text, or two spellings that reach the same file.
bool SameFile(const std::string& a, const std::string& b) {
    if (platform::EqualsIgnoreCase(a, b)) return true;
    const auto hostA = platform::ToHostPath(a);
    const auto hostB = platform::ToHostPath(b);
    std::error_code ec;
    return hostA && hostB && fs::equivalent(*hostA, *hostB, ec);
}

bool EndsWithUnderscore(const std::string& name) { return !name.empty() && name.back() == '_'; }

}  // namespace

bool TMainWindow1::ReplaceIt(const std::string& source, const std::string& target, int32_t mode) {
    if (!platform::FileExists(target)) return true;
    const bool older = inst::StampIsOlder(StampOf(target), StampOf(source));
    return inst::ReplaceByMode(mode, older, [&] { return AskYesNo(MessageText(124), target, 124); });
}

bool TMainWindow1::InstallFile(const std::string& name, const std::string& destination, int32_t mode) {
    User.ProcessMessages();
    std::string target = inst::TargetFileName(name, destination);
    MakeDir(inst::DirectoryPart(destination));
    Status.AddStatusProc(MessageText(120), name);
    const std::string source = inst::SourceInDirectory(InstDir, name);

    bool result = false;
    bool sameFile = false;
    const bool compressed = EndsWithUnderscore(name);
    if (compressed && EndsWithUnderscore(target)) {
        // The name the file is expanded to is the one the replace test must look at.
        const auto host = platform::ToHostPath(source);
        if (host) target = inst::RestoreCompressedName(target, installer::archive::SzddLastChar(*host));
    }
    if (platform::EqualsIgnoreCase(inst::NameExtension(name), ".ORV")) {
        result = DecompressLZHFile(source, target, mode);
    } else if (SameFile(source, target)) {
        sameFile = true;
        result = true;
    } else if (!ReplaceIt(source, target, mode)) {
        result = true;
    } else {
        // Logged before the copy, so that the log covers the file however the install
        // stops; a file that was there before gets a backup to go back to instead.
        const bool ready = platform::FileExists(source) &&
                           (platform::FileExists(target) ? KeepReplacedFile(target) : LogComingChange("FILE " + target));
        if (!ready) {
            result = false;
        } else if (compressed) {
            Status.AddStatusProc(MessageText(121), name);
            result = CopyCompressedFile(source, target, mode);
        } else {
            result = CopyNormalFile(source, target, mode);
        }
    }

    // A source that could not be installed stays where it is, and one that is its own
    // target is the installed file.
    if (DeleteFromSfx && result && !sameFile) {
        const auto host = installer::system::HostPathOnDrives(source);
        std::error_code ec;
        if (host) fs::remove(*host, ec);
    }
    User.ProcessMessages();
    return result;
}
