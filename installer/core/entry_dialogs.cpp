// The ask operations of the main window over the entry dialog.
#include "installer/core/main_window.h"

#include "settings/strings/text_functions.h"

// An empty prompt means there is nothing to ask and counts as OK. Both the prompt and the value go
// through replacement before they are shown.
bool TMainWindow1::AskInput(const std::string& prompt, const std::string& arg,
                            std::string& value, int editLimit, std::size_t maxLength) {
    if (prompt.empty()) return true;
    std::string shown = prompt;
    DataReplaceAll(shown, kMaxText, arg, 0);
    StringReplaceAll(value, maxLength);
    // The dialog edits a copy, so Cancel returns with the value as it stood before the dialog
    // opened.
    std::string edited = value;
    if (!User.EnterText(Name, shown, edited, editLimit, false)) return false;
    // The text is cut again because the dialog goes by editLimit, which is independent of
    // maxLength.
    value = settings::CutText(edited, maxLength);
    return true;
}

bool TMainWindow1::AskDir(const std::string& prompt, const std::string& arg, std::string& dir) {
    if (prompt.empty()) return true;
    std::string shown = prompt;
    DataReplaceAll(shown, kMaxText, arg, 0);
    StringReplaceAll(dir, kMaxText);
    std::string edited = dir;
    // Unlike AskInput, this sets no edit limit and offers the directory selection.
    if (!User.EnterText(Name, shown, edited, 0, true)) return false;
    dir = settings::CutText(edited, kMaxText);
    return true;
}

bool TMainWindow1::AskInputMask(const std::string& prompt, const std::string& arg,
                                const std::string& mask, std::string& value, int editLimit,
                                std::size_t maxLength) {
    // Needed before the loop: AskInput accepts an empty prompt at once, so a value that does not
    // fit the mask would go round forever.
    if (prompt.empty()) return true;
    for (;;) {
        if (!AskInput(prompt, arg, value, editLimit, maxLength)) return false;
        if (MaskMatch(value, mask)) return true;
        // The rejected text stays in value, so the next round offers it for correction. A match or
        // Cancel ends the loop.
        WriteError(125, arg);
    }
}

bool TMainWindow1::AskDisk(const std::string& message, const std::string& arg) {
    if (DiskPromptStyle <= 0) return AskYesNo(message, arg, 0);
    // A positive style lets the user change InstDir itself; otherwise a yes or no is enough and
    // InstDir stays.
    return AskDir(message, arg, InstDir);
}

bool TMainWindow1::PromptForDisk(const std::string& diskPrompt, const std::string& fileName) {
    if (!diskPrompt.empty()) return AskDisk(MessageText(118), diskPrompt);
    return AskDisk(MessageText(119), fileName);
}
