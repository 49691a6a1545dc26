// Creation of the installer's main window object, its state queries and the message
// boxes every installer step uses.
#include "installer/core/main_window.h"

#include "installer/strings/install_strings.h"
#include "platform/dos_paths.h"
#include "platform/profile.h"

// The status form receives a callback rather than finished text, so ~@ and the macros are expanded
// from this object's values at the moment of the call. The callback keeps a pointer to this
// object.
TMainWindow1::TMainWindow1(InstallerUser& user, InstallerSystem& system)
    : User(user),
      System(system),
      Status(user, [this](const std::string& text, const std::string& arg) {
          std::string shown = text;
          DataReplaceAll(shown, kMaxText, arg, 0);
          return shown;
      }) {
    for (int n = kFirstMessage; n <= kLastMessage; ++n) Messages[n - kFirstMessage] = DefaultMessage(n);
    for (int tag = 1; tag <= kButtonCount; ++tag) Buttons[tag - 1] = DefaultButton(tag);
}

// The order matters: SetSystemVars supplies InstDir, Name and ScriptName, the key must be loaded
// before script lines are descrambled, and the log test comes last because the script can change
// LogName. A log found there replaces the script's MainDir with InstDir.
void TMainWindow1::FormCreate() {
    ConditionValue = true;
    SetSystemVars();
    LoadDescrambleKey();
    ReadSettings(ScriptName);
    if (TossOver <= 0) CheckRemoteSetup();
    if (!HandedOver && platform::FileExists(MakeAbsolute(InstDir, LogName))) {
        MainDir = InstDir;
        UninstallMode = true;
        Installed = true;
    }
}

// A missing file or empty entry silently keeps the current key; only text that fails to parse
// brings up an error box.
void TMainWindow1::LoadDescrambleKey() {
    const std::string file = MakeAbsolute(InstDir, Name + ".INI");
    if (!platform::FileExists(file)) return;
    const std::string text = platform::GetPrivateProfileString("Setup", "ScrambleKey", "", file);
    if (text.empty()) return;
    if (!ParseScrambleKey(text, DescrambleKey))
        WriteErrorText("The ScrambleKey of ~@ is not ten hexadecimal digits; the built-in key is used.", file);
}

bool TMainWindow1::OptionsEnabled() const {
    if (UninstallMode || UninstallSucceeded || OptionsEnable <= 0) return false;
    // One item with a question is enough; its condition is not evaluated here.
    for (const TInstallItem& item : InstallList)
        if (!item.Question.empty()) return true;
    return false;
}

const std::string& TMainWindow1::MessageText(int32_t number) const {
    // Number 0 lies outside the table, so this yields a lasting empty string that can be returned
    // by reference.
    if (number < kFirstMessage || number > kLastMessage) return DefaultMessage(0);
    return Messages[number - kFirstMessage];
}

// The text is taken by value, so expanding it leaves the stored message with its macros intact.
bool TMainWindow1::ShowBox(TBoxKind kind, int32_t number, std::string text,
                           const std::string& arg, int32_t macroNumber) {
    DataReplaceAll(text, kMaxText, arg, macroNumber);
    return User.MessageBox(kind, number, text);
}

bool TMainWindow1::AskYesNo(const std::string& text, const std::string& arg, int32_t number) {
    // An empty question counts as yes, without a box.
    if (text.empty()) return true;
    return ShowBox(TBoxKind::Confirm, number, text, arg, number);
}

void TMainWindow1::WriteMsg(const std::string& text, const std::string& arg) {
    if (text.empty()) return;
    ShowBox(TBoxKind::Information, 0, text, arg, 0);
}

bool TMainWindow1::WriteWarning(int32_t number, const std::string& arg) {
    // An unknown number is reported through message 100: with the default text, 150 shows "General
    // error code 150."
    if (number < kFirstMessage || number > kLastMessage)
        return ShowBox(TBoxKind::Warning, kFirstMessage, MessageText(kFirstMessage), "", number);
    return ShowBox(TBoxKind::Warning, number, MessageText(number), arg, 0);
}

void TMainWindow1::WriteError(int32_t number, const std::string& arg, int32_t number2) {
    if (number < kFirstMessage || number > kLastMessage)
        ShowBox(TBoxKind::Error, kFirstMessage, MessageText(kFirstMessage), "", number);
    else
        ShowBox(TBoxKind::Error, number, MessageText(number), arg, number2);
}

void TMainWindow1::WriteErrorText(const std::string& text, const std::string& arg, int32_t number) {
    ShowBox(TBoxKind::Error, 0, text, arg, number);
}

std::string TMainWindow1::NextField(std::string& line) const {
    // The :: is needed because the member of the same name hides the free function.
    return ::NextField(line, Delimit);
}

int32_t TMainWindow1::NextIntField(std::string& line) const {
    return ::NextIntField(line, Delimit);
}
