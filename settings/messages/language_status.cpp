/*
 * Reads one language's status text without opening that language and, unless it is empty, shows it
 * with an OK button.
 */
#include "settings/messages/language_status.h"

#include "settings/language/language_file.h"
#include "settings/messages/message_boxes.h"

namespace settings {

void ShowLanguageStatus(std::string_view language) {
    std::string status = ReadLanguageStatus(language);
    if (!status.empty()) LanguageMessageDlg(status, mtInformation, Buttons({mbOK}));
}

}  // namespace settings
