// The installer's texts before a script replaces them (STRING, BUTTON).
#include <array>
#include <string>

#include "installer/core/main_window.h"

namespace {

// Entries are found by position alone: index 0 is message 100 and index 46 is message 146. The
// empty strings hold the places of unused numbers, so deleting one would shift every later
// message. Some texts span two adjacent literals that the compiler joins, as in 108; a comma lost
// between two entries would join them the same way and still compile, leaving an empty string at
// the end. Macros such as ~@ and ~# stay unexpanded here and are filled in when a message is
// shown.
const std::array<std::string, kLastMessage - kFirstMessage + 1> kMessages = {
    "General error code ~#.",                                   // 100
    "Unable to open settings file ~@.",                         // 101
    "Invalid settings line \"~@\"",                             // 102
    "",                                                         // 103
    "",                                                         // 104
    "~TITLE requires ~MINNAME (you have ~WINNAME).",            // 105
    "~TITLE requires Windows version ~MINVER (you have version ~WINVER).",  // 106
    "",                                                         // 107
    "The file ~@ that the optional components need was not found in the "
    "installation directory.",                                  // 108
    "~@ already exists. Continue with install?",                // 109
    "~@ does not exist.  Continue with install?",               // 110
    "~@ already exists.",                                       // 111
    "~@ does not exist.",                                       // 112
    "Not enough space to install the whole program.  Do not select all the "
    "optional components.",                                     // 113
    "~TITLE requires at least ~#KB free disk space on ~MAIN. Continue with install?",  // 114
    "~TITLE requires at least ~#KB free disk space on ~MAIN. Free up space or "
    "choose another drive.",                                    // 115
    "Unable to find or create directory ~@.",                   // 116
    "Enter ~@",                                                 // 117
    "Insert ~@ and press <Enter>",                              // 118
    "Insert next disk with file ~@ and press <Enter>",          // 119
    "Copying ~@",                                               // 120
    "Expanding ~@",                                             // 121
    "Unpacking ~@",                                             // 122
    "Updating ~@",                                              // 123
    "~@ already exists. Replace it?",                           // 124
    "~@ invalid.",                                              // 125
    "~@ not found.",                                            // 126
    "Unable to move ~@ to destination directory.",              // 127
    "Unable to append ~@ to target file.",                      // 128
    "Unable to install ~@.",                                    // 129
    "Unable to update ~@. Please check and adjust manually.",   // 130
    "Installation completed.",                                  // 131
    "Installation not completed.",                              // 132
    "Uninstallation completed.",                                // 133
    "Uninstallation not completed.",                            // 134
    "",                                                         // 135
    "",                                                         // 136
    "",                                                         // 137
    "",                                                         // 138
    "~TITLE runs best if you ensure ~@ includes:",              // 139
    "Would you like this to be done for you?",                  // 140
    "Is this correct?",                                         // 141
    "Unable to read or write installation log file ~@.",        // 142
    "Uninstall the program now?",                               // 143
    "Unable to open log file for uninstallation.",              // 144
    "~@ may be a shared file that is required by other Windows software you have "
    "installed after this program. Do you want to delete it?",  // 145
    "Loading, please wait...",                                  // 146
};

// A button's tag is its position plus one, so Help is tag 1 and Exit is tag 10. The blank entry
// holds tag 7, which keeps Uninstall at 8. In each captioned entry the key equals the letter after
// the ampersand: Run has R, so Reboot uses B and Restart uses S. Change both together to keep them
// in step. The outer braces belong to std::array and the inner ones to the array it wraps.
const std::array<TButtonEntry, kButtonCount> kButtons = {{
    {"H", "&Help", "Get Help"},
    {"I", "&Install", "Install ~TITLE"},
    {"O", "&Options", "Install optional components"},
    {"B", "Re&boot", "Reboot the computer"},
    {"S", "Re&start", "Restart Windows"},
    {"R", "&Run", "Run ~TITLE"},
    {" ", "", ""},
    {"U", "&Uninstall", "Uninstall ~TITLE"},
    {"C", "&Catalog", "Product Catalogue"},
    {"X", "E&xit", "Exit Setup program"},
}};

// The lookups return references, so their fallbacks must be objects that outlive the call; a
// temporary empty string would leave the caller with a dangling reference.
const std::string kNoText;
const TButtonEntry kNoButton;

}  // namespace

// A number outside the table and an unused one such as 103 both give an empty string, so a caller
// cannot tell them apart.
const std::string& DefaultMessage(int number) {
    // The test must come before the subtraction, since operator[] does not check its index: 99
    // would become -1 and turn into a huge unsigned value.
    if (number < kFirstMessage || number > kLastMessage) return kNoText;
    return kMessages[number - kFirstMessage];
}

// Tags count from 1, so tag 10 reads index 9, while 0 and 11 give the entry with three empty
// strings.
const TButtonEntry& DefaultButton(int tag) {
    if (tag < 1 || tag > kButtonCount) return kNoButton;
    return kButtons[tag - 1];
}
