// TMainWindow1's install run: questions, checks, selection, then the copying and the
// system-file steps, all logged for the uninstall run.
#include <filesystem>

#include "installer/core/main_window.h"
#include "installer/install/replace_rules.h"
#include "installer/strings/install_strings.h"
#include "installer/system/drive_confinement.h"
#include "platform/dos_paths.h"
#include "platform/path_text.h"

namespace inst = installer::install;

namespace {

// Holds the flag true for the length of a scope, so that each early return of InstallProgram
// clears it again. It keeps a reference, so the flag must outlive it; a copy would clear the flag
// when the first of the two is destroyed, hence no copying.
class RunningFlag {
public:
    explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningFlag() { flag_ = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& flag_;
};

// A plain cast of a sum above INT32_MAX could turn negative; here it stays at the limit.
int32_t ClampKB(int64_t kb) {
    if (kb > INT32_MAX) return INT32_MAX;
    if (kb < INT32_MIN) return INT32_MIN;
    return int32_t(kb);
}

}  // namespace

void TMainWindow1::InstallProgram(bool full) {
    RunningFlag running(Running);

    AskVariables(0);
    if (!InputVariables(0)) return;
    if (GetWindowsType() < MinWinType) {
        WriteError(105, "");
        return;
    }
    if (!MinWinVer.empty() && GetWindowsVersionText() < MinWinVer) {
        WriteError(106, "");
        return;
    }
    FileReplaceAll(MainDir);

    std::string prompt = full ? InstallDirPrompt : OptionsDirPrompt;
    if (DirPromptNumber > 0) prompt.clear();
    if (!AskDir(prompt, "", MainDir)) return;

    if (!full && !OptionsFile.empty() && !CanFind(MakeAbsolute(MainDir, OptionsFile), false)) {
        WriteError(108, OptionsFile);
        return;
    }

    if (MainDir.size() > 3) {
        switch (inst::TargetDirCheck(full ? 0 : OptionsDirMode, platform::DirectoryExists(MainDir))) {
            case inst::DirCheck::Go:
                break;
            case inst::DirCheck::AskExists:
                if (!AskYesNo(MessageText(109), MainDir, 109)) return;
                break;
            case inst::DirCheck::AskMissing:
                if (!AskYesNo(MessageText(110), MainDir, 110)) return;
                break;
            case inst::DirCheck::ErrorExists:
                WriteError(111, MainDir);
                return;
            case inst::DirCheck::ErrorMissing:
                WriteError(112, MainDir);
                return;
        }
    }

    if (InstallList.empty()) InstallKeyword("*.*");

    // Sizes in KB; summed in 64 bits so that many large components cannot wrap.
    int64_t total = 0, required = 0;
    for (const TInstallItem& item : InstallList) {
        if (!Evaluate(item.Condition)) continue;
        total += item.SizeKB;
        if (item.Question.empty()) required += item.SizeKB;
    }
    if (!full) {
        total -= required;
        required = 0;
    }

    if (CheckSpace) {
        const char letter = MainDir.empty() ? '\0' : platform::AsciiUpper(MainDir[0]);
        const int drive = letter >= 'A' && letter <= 'Z' ? letter - 'A' + 1 : 0;
        const int64_t freeBytes = drive > 0 ? System.FreeDiskBytes(drive) : -1;
        if (freeBytes < required * 1024) {
            WriteError(115, "", ClampKB(required));
            return;
        }
        if (freeBytes < total * 1024) WriteMsg(MessageText(113), "");
    }

    const TInstallItem* previous = nullptr;
    for (TInstallItem& item : InstallList) {
        if (!Evaluate(item.Condition)) continue;
        if (previous && platform::EqualsIgnoreCase(item.Question, previous->Question))
            item.Selected = previous->Selected;
        else if (item.Question.empty())
            item.Selected = full;
        else
            item.Selected = AskYesNo(item.Question, "", 0);
        if (full && !item.Selected) total -= item.SizeKB;
        previous = &item;
    }

    AskVariables(10);
    if (!InputVariables(10)) return;

    if (!MakeDir(MainDir)) {
        WriteError(116, MainDir);
        return;
    }
    Installed = DirAccessible(MainDir);

    // Files the uninstall removes by name are those the product writes as it runs. Found
    // before the product was ever installed here, they are the user's: kept in a backup,
    // they come back with the uninstall.
    const bool earlierInstall = !LogName.empty() && platform::FileExists(MakeAbsolute(MainDir, LogName));
    OpenLogFile();
    Status.InitStatusBar(ClampKB(total));

    for (const TScriptItem& item : RemoveList) {
        if (earlierInstall || !Evaluate(item.Condition)) continue;
        std::string file = item.Text;
        FileReplaceAll(file);
        if (platform::FileExists(file) && installer::system::HostPathOnDrives(file)) KeepReplacedFile(file);
    }

    if (!Status.Cancelled) {
        ConsumeList(MkDirList, [&](TScriptItem& item) {
            FileReplaceAll(item.Text);
            MakeDir(item.Text);
        });
    }
    if (!Status.Cancelled && !FirstLine.empty()) ExecProgWin(FirstLine, kShowRestore);
    if (!Status.Cancelled) {
        ConsumeList(DelList, [&](TScriptItem& item) {
            FileReplaceAll(item.Text);
            // A name from the script may only reach files on the drives.
            if (const auto host = installer::system::HostPathOnDrives(item.Text)) {
                std::error_code ec;
                if (std::filesystem::is_regular_file(*host, ec)) std::filesystem::remove(*host, ec);
            }
        });
    }
    if (!Status.Cancelled && NotEmptyList(RegList) && !WriteRegInfo()) Installed = false;

    CopyingFailed = false;
    if (!Status.Cancelled && InstallProgramItems()) {
        Status.FinishStatusBar();
        // The system files are edited only for a product that is all there: their new
        // lines would point at files that are missing.
        const auto go = [&] { return !Status.Cancelled && !CopyingFailed; };
        if (go() && (NotEmptyList(PathList) || NotEmptyList(AutoList))) UpdateAutoExec();
        if (go() && (NotEmptyList(ConfList) || MinFiles > 0 || MinBuffers > 0)) UpdateConfigSys();
        if (go() && NotEmptyList(IniList)) UpdateIniFiles();
        if (go() && NotEmptyList(FontList)) UpdateFonts();
        if (go() && NotEmptyList(ItemList)) UpdateProgMan();
        if (go() && !LastLine.empty()) ExecProgWin(LastLine, kShowRestore);
    }

    CloseLogFile();
    Status.Hide();
    if (Status.Cancelled) Installed = false;
    WriteMsg(MessageText(Installed ? 131 : 132), "");
}
