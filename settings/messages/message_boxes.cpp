/*
 * Turns a text, a box type and a button set into a request and gets a modal result for it. The
 * show and ask helpers go through LanguageMessageDlg to CaptionedMessageDlg, which lets
 * BuildMessageBox fill in the buttons and then hands the request to the installed presenter, or to
 * UnattendedAnswer when there is none. Button captions are looked up anew for each box, so a newly
 * opened language file takes effect with the next one.
 */
#include "settings/messages/message_boxes.h"

#include <cstdio>

#include "settings/language/form_text.h"
#include "settings/language/language_file.h"
#include "settings/language/template_format.h"

namespace settings {
namespace {

// One row for each button kind. BuildMessageBox walks the rows from top to bottom, so their order
// is the order of the buttons in the box.
struct ButtonInfo {
    TMsgDlgBtn kind;
    const char* name;
    const char* standardCaption;  // the caption of the standard message dialog
    const char* languageKey;      // [Objects] key, or nullptr
    // An empty default leaves the standard caption in place. Abort and Retry have defaults of
    // their own, so they read Append and Replace even without a language file.
    const char* languageDefault;  // used when the key is missing
    int modalResult;
};

// "OptionsDlgDlg.YesBtn" is the key existing language files carry for Yes.
constexpr ButtonInfo kButtons[] = {
    {mbYes, "YES", "&Yes", "OptionsDlgDlg.YesBtn", "", mrYes},
    {mbNo, "NO", "&No", "OptionsDlg.NoBtn", "", mrNo},
    {mbOK, "OK", "OK", "OptionsDlg.OkBtn", "", mrOk},
    {mbCancel, "CANCEL", "Cancel", "OptionsDlg.CancelBtn", "", mrCancel},
    {mbAbort, "ABORT", "&Abort", "OptionsDlg.AppendBtn", "&Append", mrAbort},
    {mbRetry, "RETRY", "&Retry", "OptionsDlg.ReplaceBtn", "&Replace", mrRetry},
    {mbIgnore, "IGNORE", "&Ignore", nullptr, "", mrIgnore},
    {mbAll, "ALL", "&All", "OptionsDlg.AllBtn", "", mrAll},
    {mbHelp, "HELP", "&Help", "OptionsDlg.HelpBtn", "", 0},
};

// Not owned: the installed object must stay alive until another presenter or nullptr takes its
// place.
MessageBoxPresenter* gPresenter = nullptr;

int UnattendedAnswer(const MessageBoxRequest& request) {
    static constexpr std::string_view kTypes[] = {"Warning", "Error", "Information", "Confirm"};
    // The mask keeps the index within the four names, which stand in the order of the TMsgDlgType
    // values.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(kTypes[request.type & 3].size()),
                 kTypes[request.type & 3].data(), static_cast<int>(request.text.size()),
                 request.text.data());
    // The order of this list decides, not that of the buttons: Yes and No give mrNo, OK and Cancel
    // give mrCancel. A set with none of the three, such as Abort and Retry, gives its first
    // button, here mrAbort.
    for (int preferred : {mrCancel, mrNo, mrOk})
        for (const MessageBoxButton& b : request.buttons)
            if (b.modalResult == preferred) return preferred;
    return request.buttons.empty() ? mrNone : request.buttons.front().modalResult;
}

}  // namespace

MessageBoxPresenter* SetMessageBoxPresenter(MessageBoxPresenter* presenter) {
    MessageBoxPresenter* old = gPresenter;
    gPresenter = presenter;
    return old;
}

MessageBoxRequest BuildMessageBox(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons) {
    MessageBoxRequest r{std::string(text), type, {}, {}};
    for (const ButtonInfo& info : kButtons) {
        // Each kind is a bit number: Buttons({mbYes, mbNo}) is 1 | 2 = 3, so only the first two
        // rows pass.
        if (!(buttons & (1u << info.kind))) continue;
        MessageBoxButton b{info.kind, info.name, info.standardCaption, "", info.modalResult};
        std::string value = info.languageKey
                                ? ReadLanguageText("Objects", info.languageKey, info.languageDefault)
                                : std::string();
        // A text found replaces caption and hint together; an empty one keeps the standard caption
        // and no hint.
        if (!value.empty()) {
            CaptionAndRest parts = SplitCaption(value);
            b.caption = parts.caption;
            b.hint = parts.rest;
        }
        r.buttons.push_back(std::move(b));
    }
    return r;
}

int LanguageMessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons) {
    return CaptionedMessageDlg({}, text, type, buttons);
}

int CaptionedMessageDlg(std::string_view caption, std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons) {
    MessageBoxRequest request = BuildMessageBox(text, type, buttons);
    request.caption = std::string(caption);
    return gPresenter ? gPresenter->Present(request) : UnattendedAnswer(request);
}

std::string FormatMessageText(std::uint16_t number, std::string_view arg) {
    return FormatTemplate(GetMessageText(number), {TextArg(arg)});
}

void ShowErrorText(std::string_view text) { LanguageMessageDlg(text, mtError, Buttons({mbOK})); }

void ShowErrorMsg(std::uint16_t number, std::string_view arg) {
    LanguageMessageDlg(FormatMessageText(number, arg), mtError, Buttons({mbOK}));
}

void ShowInfoMsg(std::uint16_t number, std::string_view arg) {
    LanguageMessageDlg(FormatMessageText(number, arg), mtInformation, Buttons({mbOK}));
}

// Any result but mrOk counts as a refusal. Without a presenter the box is answered with Cancel, so
// the result is false.
bool ConfirmMsg(std::uint16_t number, std::string_view arg) {
    return LanguageMessageDlg(FormatMessageText(number, arg), mtConfirmation,
                              Buttons({mbOK, mbCancel})) == mrOk;
}

bool AskYesNoMsg(std::uint16_t number, std::string_view arg) {
    return LanguageMessageDlg(FormatMessageText(number, arg), mtConfirmation,
                              Buttons({mbYes, mbNo})) == mrYes;
}

int AskAppendReplaceMsg(std::uint16_t number, std::string_view arg) {
    return LanguageMessageDlg(FormatMessageText(number, arg), mtConfirmation,
                              Buttons({mbCancel, mbAbort, mbRetry}));
}

}  // namespace settings
