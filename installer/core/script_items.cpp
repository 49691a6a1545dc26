/*
 * Appends records to a script list and removes them again by their text, whatever their condition
 * is.
 */
#include "installer/core/script_items.h"

#include "platform/path_text.h"
#include "settings/strings/text_functions.h"

void AddScriptItem(TRecordList<TScriptItem>& list, const std::string& text,
                   const std::string& condition) {
    list.push_back(TScriptItem{condition, text});
}

bool RemoveScriptItem(TRecordList<TScriptItem>& list, const std::string& text) {
    // Only the wanted text is trimmed, not the stored ones.
    const std::string wanted = settings::TrimBoth(text);
    bool removed = false;
    for (auto it = list.begin(); it != list.end();) {
        if (platform::EqualsIgnoreCase(it->Text, wanted)) {
            // Erasing invalidates deque iterators, so the loop continues from the returned one.
            it = list.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    return removed;
}
