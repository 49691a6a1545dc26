#include "installer/inifiles/ini_text.h"

#include <cstddef>
#include <string_view>

#include "platform/path_text.h"
#include "settings/strings/text_functions.h"

namespace {

using settings::IsBlank;
using settings::TrimLeft;
using settings::TrimRight;

std::string Trim(std::string_view s) { return settings::TrimBoth(s); }

bool IsHeader(const std::string& line) { return !line.empty() && line.front() == '['; }

// The header's text between its first and last character.
std::string HeaderName(const std::string& line) {
    if (line.size() < 2) return {};
    return Trim(std::string_view(line).substr(1, line.size() - 2));
}

bool SameSection(const std::string& header, const std::string& section) {
    return platform::EqualsIgnoreCase(HeaderName(header), Trim(section));
}

struct Entry {
    bool HasEquals = false;
    std::string Key;    // trailing blanks removed
    std::string Value;  // leading blanks removed
};

Entry Split(const std::string& line) {
    Entry e;
    const std::size_t eq = line.find('=');
    e.HasEquals = eq != std::string::npos;
    e.Key = TrimRight(std::string_view(line).substr(0, eq));
    if (e.HasEquals) e.Value = TrimLeft(std::string_view(line).substr(eq + 1));
    return e;
}

// Index after the last non-empty line of the section whose header is at header and
// which ends before end.
std::size_t InsertPlace(const std::vector<std::string>& lines, std::size_t header,
                        std::size_t end) {
    std::size_t at = end;
    while (at > header + 1 && Trim(lines[at - 1]).empty()) --at;
    return at;
}

}  // namespace

TIniEditResult EditIniLines(std::vector<std::string>& lines, const TIniEdit& edit) {
    TIniEditResult result;
    const bool pendingAtStart =
        !edit.Key.empty() && (!edit.Value.empty() || edit.KeepEmpty) && !edit.Remove;
    bool pending = pendingAtStart;
    const std::string newLine = edit.Key + "=" + edit.Value;
    // An added line is undone by deleting that very line, so that a key the user has
    // changed since stays, and a key that was there with an empty value is told apart.
    auto logAdded = [&] { result.Log.push_back(TIniLogEntry{true, edit.Key, edit.Value}); };
    // Entries wiped by an empty key are logged last first: the uninstall undoes the log
    // from its end, so they come back in their order.
    std::vector<TIniLogEntry> wiped;

    bool inTarget = false;
    bool sectionSeen = false;
    std::size_t header = 0;
    for (std::size_t i = 0; i < lines.size();) {
        const std::string& line = lines[i];
        if (IsHeader(line)) {
            if (pending && inTarget) {
                lines.insert(lines.begin() + std::ptrdiff_t(InsertPlace(lines, header, i)),
                             newLine);
                logAdded();
                pending = false;
                break;
            }
            inTarget = SameSection(line, edit.Section);
            if (inTarget && !sectionSeen) {
                sectionSeen = true;
                header = i;
            } else if (inTarget) {
                inTarget = false;  // the first section of the name is the one edited
            }
            ++i;
            continue;
        }
        if (!inTarget) {
            ++i;
            continue;
        }
        const Entry e = Split(line);
        const bool sameKey = platform::EqualsIgnoreCase(e.Key, edit.Key);
        bool remove = false;
        if (edit.Key.empty()) {
            // Only entries with a value go: those the log can bring back.
            remove = e.HasEquals && !e.Key.empty() && !e.Value.empty();
            if (remove) wiped.push_back({false, e.Key, e.Value});
        } else if (sameKey && ((!edit.Device && edit.Value.empty() && !edit.KeepEmpty) ||
                               (edit.Remove && platform::EqualsIgnoreCase(e.Value, edit.Value)))) {
            remove = true;
            result.Log.push_back({edit.Device, edit.Key, e.Value});
        }
        if (remove) {
            lines.erase(lines.begin() + std::ptrdiff_t(i));
            result.Deleted = true;
            continue;
        }
        if (pending && sameKey) {
            if (edit.Device) {
                if (platform::EqualsIgnoreCase(e.Value, edit.Value)) {
                    // The line is there already: nothing to add, nothing to undo.
                    pending = false;
                    break;
                }
            } else {
                // Logged with the key as the file spells it, so the undo restores it.
                result.Log.push_back({false, e.Key, e.Value});
                lines[i] = newLine;
                pending = false;
                break;
            }
        }
        ++i;
    }
    if (pending) {
        if (!inTarget) {
            if (!lines.empty()) lines.emplace_back();
            lines.push_back("[" + edit.Section + "]");
            result.SectionAdded = true;
        }
        lines.push_back(newLine);
        logAdded();
    }
    result.Log.insert(result.Log.end(), wiped.rbegin(), wiped.rend());
    return result;
}

bool RemoveSectionIfEmpty(std::vector<std::string>& lines, const std::string& section) {
    // Only the last section: that is where an added section was appended.
    std::size_t h = lines.size();
    while (h > 0 && !IsHeader(lines[h - 1])) --h;
    if (h == 0 || !SameSection(lines[h - 1], section)) return false;
    --h;
    for (std::size_t i = h + 1; i < lines.size(); ++i)
        if (!Trim(lines[i]).empty()) return false;
    std::size_t from = h;
    if (from > 0 && Trim(lines[from - 1]).empty()) --from;
    lines.erase(lines.begin() + std::ptrdiff_t(from), lines.end());
    return true;
}

bool IniTextHasNoSection(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (IsHeader(line)) return false;
    return true;
}

void DropTrailingEmptyLines(std::vector<std::string>& lines) {
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
}
