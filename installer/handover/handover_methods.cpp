// TMainWindow1's hand-over to a copy of itself and the clean-up at its end.
#include "installer/core/main_window.h"
#include "installer/handover/cleanup_batch.h"
#include "installer/strings/install_strings.h"
#include "platform/dos_paths.h"
#include "platform/file_io.h"
#include "platform/path_text.h"

namespace ho = installer::handover;

void TMainWindow1::CheckRemoteSetup() {
    if (Relocated) return;
    const std::string tossover = MakeAbsolute(InstDir, "TOSSOVER.EXE");
    if (!platform::FileExists(tossover)) return;
    const std::string setupDir = AddBackslash(MakeAbsolute(GetWindowsDir(), ho::kSetupDirName));
    MakeDir(setupDir);
    const std::string copy = setupDir + Name + InstallerExt;
    if (!CopyNormalFile(System.ProgramFile(), copy, -1)) return;
    HandedOver = true;
    // The copy reads the script from where this installer found it, whatever the
    // current directory of the copy is.
    const std::string script = platform::ExpandPath(MakeAbsolute(InstDir, ScriptName));
    // TOSSOVER waits for the end of file on a pipe that only this installer holds open, so
    // it cannot miss an installer that has already ended when it looks, as it would by
    // waiting on its parent process; without a pipe the line keeps its older form.
    const int endOfRun = System.EndOfRunDescriptor();
    System.StartProgram(ho::HandOverCommandLine(tossover, copy, script, endOfRun), kShowNormal, endOfRun);
}

void TMainWindow1::FixupSetupFile() {
    const std::string program = System.ProgramFile();
    // Only a copy that a hand-over made, or an installer that has just removed its
    // product from its own directory, removes itself; an installer started with a script
    // from another directory stays, even after an uninstall: it is the distribution's
    // (A:\INSTAL16.EXE run on C:\PROD\INSTAL16.SET), not the product's.
    const bool handOverCopy = Relocated && ho::IsHandOverCopy(program, GetWindowsDir());
    if (!handOverCopy && !(UninstallMode && UninstallSucceeded && !Relocated)) return;
    const std::string directory = StripBackslash(platform::ExtractFilePath(program));
    const bool programExists = platform::FileExists(program);
    const bool directoryExists = !directory.empty() && platform::DirectoryExists(directory);
    if (!programExists && !directoryExists) return;

    const std::vector<std::string> lines = ho::CleanupBatchLines(program, programExists, directory, directoryExists);
    if (const auto host = platform::ToHostPath(ho::kCleanupBatch))
        platform::WriteFileAtomic(*host, platform::JoinLinesCrlf(lines));
    ho::RunBatchLines(lines);
}
