#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Every message box of the game program. The boxes are described here, captions and all,
// and shown by a presenter: the Qt one in the program, a scripted one in tests.

namespace settings {

enum TMsgDlgType : std::uint8_t { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3 };

// Button kinds in the order of their bits in a button set, and in the box.
enum TMsgDlgBtn : std::uint8_t { mbYes = 0, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbHelp };
using TMsgDlgButtons = std::uint16_t;
constexpr TMsgDlgButtons Buttons(std::initializer_list<TMsgDlgBtn> kinds) {
    TMsgDlgButtons set = 0;
    for (TMsgDlgBtn k : kinds) set = static_cast<TMsgDlgButtons>(set | (1u << k));
    return set;
}

// Modal results.
inline constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                     mrYes = 6, mrNo = 7, mrAll = 8;

struct MessageBoxButton {
    TMsgDlgBtn kind;
    std::string name;     // component name: "YES", "NO", "OK", ...
    std::string caption;  // with "&" before the access key
    std::string hint;
    int modalResult;
};

struct MessageBoxRequest {
    std::string text;
    TMsgDlgType type;
    std::vector<MessageBoxButton> buttons;  // in the order Yes, No, OK, Cancel, Abort, Retry, Ignore, All, Help
    std::string caption;                    // empty: the caption of the box's type
};

class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;
    // Shows the box modally and returns the modal result of the button chosen.
    virtual int Present(const MessageBoxRequest& request) = 0;
};

// Installs the presenter of every box (nullptr: none) and returns the one before. Without
// a presenter a box is written to standard error and answered with Cancel, else No, else OK.
MessageBoxPresenter* SetMessageBoxPresenter(MessageBoxPresenter* presenter);

// The box for text, type and buttons, with the button captions of the language file.
MessageBoxRequest BuildMessageBox(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons);

// Shows the box and returns its modal result.
int LanguageMessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons);
// The same box with a caption of its own.
int CaptionedMessageDlg(std::string_view caption, std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons);

// Message n of the language file formatted with one text argument; a template whose
// directives do not fit is shown as it stands.
std::string FormatMessageText(std::uint16_t number, std::string_view arg);

void ShowErrorText(std::string_view text);                  // error, OK
void ShowErrorMsg(std::uint16_t number, std::string_view arg);  // error, OK
void ShowInfoMsg(std::uint16_t number, std::string_view arg);   // information, OK
bool ConfirmMsg(std::uint16_t number, std::string_view arg);    // OK and Cancel: true for OK
bool AskYesNoMsg(std::uint16_t number, std::string_view arg);   // Yes and No: true for Yes
// Cancel, Append (the Abort button) and Replace (the Retry button): mrAbort append,
// mrRetry replace, mrCancel cancel.
int AskAppendReplaceMsg(std::uint16_t number, std::string_view arg);

}  // namespace settings
