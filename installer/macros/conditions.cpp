// The condition language of IF blocks and recorded keywords, and INPUT masks.
#include <string>

#include "installer/core/main_window.h"
#include "installer/macros/patterns.h"
#include "installer/strings/install_strings.h"
#include "platform/path_text.h"
#include "settings/strings/text_functions.h"

namespace {

bool IsAnyOf(std::string_view text, std::initializer_list<std::string_view> words) {
    for (std::string_view w : words)
        if (platform::EqualsIgnoreCase(text, w)) return true;
    return false;
}

// "!k" (k a digit) and "!1k" name ASK slots 0..19; -1 for anything else.
int AnswerSlot(std::string_view text) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.size() == 2 && text[0] == '!' && digit(text[1])) return text[1] - '0';
    // Two digits are accepted only after a 1: "!12" is slot 12, while "!20" gives -1.
    if (text.size() == 3 && text[0] == '!' && text[1] == '1' && digit(text[2])) return 10 + text[2] - '0';
    return -1;
}

}  // namespace

// Macros are expanded once, before any parsing, so operators, parentheses or words in an inserted
// value act as part of the condition. EvaluateR calls itself on the parts without expanding again.
bool TMainWindow1::Evaluate(const std::string& condition) {
    if (condition.empty()) return true;
    std::string text = condition;
    StringReplaceAll(text, kMaxText);
    return EvaluateR(text);
}

bool TMainWindow1::EvaluateR(const std::string& text) {
    if (text.empty()) return true;
    if (IsAnyOf(text, {"True", "Yes", "On"})) return true;
    std::optional<int32_t> number = TextToInt(text);
    if (number && *number != 0) return true;
    if (IsAnyOf(text, {"False", "No", "Off"})) return false;
    if (number) return false;
    // Tested before the structure rules, so it turns round the whole rest: "ELSE !1 OR !2" is the
    // opposite of "!1 OR !2". ELSE must be in capitals.
    if (text.rfind("ELSE ", 0) == 0) return !EvaluateR(text.substr(5));
    bool result = false;
    auto sub = [this](std::string_view part) { return EvaluateR(std::string(part)); };
    if (EvaluateStructure(text, sub, result)) return result;

    // Two-character operators come first, or "a<=b" would be split at "<". The order of this list
    // decides, not the position in the text.
    static const std::string_view kOperators[] = {"<>", "<=", ">=", "==", "<", ">", "="};
    for (std::string_view op : kOperators) {
        std::size_t at = text.find(op);
        if (at == std::string::npos) continue;
        std::string left = settings::TrimRight(std::string_view(text).substr(0, at));
        std::string right = settings::TrimLeft(std::string_view(text).substr(at + op.size()));
        if (op == "<>") return !MatchPattern(left, right);
        // "<>" and "=" treat the right side as a pattern and ignore case. The other operators
        // compare the characters as text, so "10" < "9" holds and "a" == "A" does not.
        if (op == "<=") return left <= right;
        if (op == ">=") return left >= right;
        if (op == "==") return left == right;
        if (op == "<") return left < right;
        if (op == ">") return left > right;
        return MatchPattern(left, right);
    }
    int slot = AnswerSlot(text);
    // A slot without a question counts as No.
    if (slot >= 0) return Ask[slot] && Ask[slot]->Answer;
    return false;
}

bool TMainWindow1::MaskMatch(const std::string& value, const std::string& mask) {
    if (mask.empty()) return true;
    std::string v = value, m = mask;
    StringReplaceAll(v, kMaxText);
    StringReplaceAll(m, kMaxText);
    // Capitals also let a mask written with "or" or "and" work, since EvaluateStructure looks for
    // " OR " and " AND " in capitals only.
    return MatchPattern(settings::UpperText(v), settings::UpperText(m));
}
