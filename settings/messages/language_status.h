#pragma once

#include <string_view>

namespace settings {

// Shows the [Introduction] "Status" text of a language (the one chosen in the options
// dialog's language list) in an information box; nothing when it has none.
void ShowLanguageStatus(std::string_view language);

}  // namespace settings
