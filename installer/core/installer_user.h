// What the installer core asks of the person in front of it. The Qt front end shows
// real boxes and dialogs; tests use FakeInstallerUser (tests/installer/core), which
// answers from a script and records every box. Texts arrive fully expanded (macros,
// ~@ and ~#), as Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <string>

enum class TBoxKind {
    Confirm,      // Yes and No
    Information,  // OK
    Warning,      // OK and Cancel, after an exclamation beep
    Error,        // OK, after an exclamation beep
};

// Confirmations whose default button is No: whether to delete a file that other
// software may share (message 145); pressing Enter keeps it.
inline bool ConfirmDefaultsToNo(int32_t number) { return number == 145; }

class InstallerUser {
public:
    virtual ~InstallerUser() = default;

    // Shows one message box. number: the message number of a warning or error box, the
    // caller's number for a confirmation, 0 for an information box. True for Yes or OK.
    virtual bool MessageBox(TBoxKind kind, int32_t number, const std::string& text) = 0;

    // The modal entry dialog: caption, prompt and the value to edit; editLimit 0 means
    // no limit; browse offers the directory selection (and shows the prompt in bold).
    // True on OK, and value then holds the edited text; Cancel leaves value alone.
    virtual bool EnterText(const std::string& caption, const std::string& prompt,
                           std::string& value, int editLimit, bool browse) = 0;

    // The progress dialog (not modal). The core keeps its numbers (TStatusForm) and
    // tells the front end what to show.
    virtual void ShowProgress(bool visible) = 0;
    virtual void ProgressDescription(const std::string& text) = 0;  // component line
    virtual void ProgressProcess(const std::string& text) = 0;      // file line
    // percentText is empty and the gauge hidden when the run has no total.
    virtual void ProgressBar(const std::string& percentText, int gaugeWidth,
                             bool gaugeVisible) = 0;

    // Lets pending window messages be processed (the screen follows, Cancel is seen).
    virtual void ProcessMessages() {}
};
