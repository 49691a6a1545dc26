// EvaluateStructure, the part of the condition rules that the pattern language repeats.
#pragma once

#include <string>
#include <string_view>

#include "platform/path_text.h"
#include "settings/strings/text_functions.h"

template <class Fn>
bool EvaluateStructure(std::string_view text, Fn&& evaluate, bool& result) {
    // Parentheses: the innermost group before the first ")". The group is trimmed
    // before it is evaluated, because the " True " or " False " put in for an inner
    // group would otherwise leave blanks that no rule accepts.
    std::size_t close = text.find(')');
    if (close != std::string_view::npos) {
        std::size_t open = text.substr(0, close).rfind('(');
        if (open != std::string_view::npos) {
            bool inner = evaluate(settings::TrimBoth(text.substr(open + 1, close - open - 1)));
            std::string rest = std::string(text.substr(0, open)) + (inner ? " True " : " False ") +
                               std::string(text.substr(close + 1));
            result = evaluate(settings::TrimBoth(rest));
            return true;
        }
    }
    // OR before AND, so AND binds more tightly; the right side is evaluated only when
    // it decides.
    for (std::string_view op : {std::string_view(" OR "), std::string_view(" AND ")}) {
        std::size_t at = text.find(op);
        if (at == std::string_view::npos) continue;
        std::string left = settings::TrimRight(text.substr(0, at));
        std::string right = settings::TrimLeft(text.substr(at + op.size()));
        bool isOr = op == " OR ";
        bool l = evaluate(left);
        result = isOr ? (l || evaluate(right)) : (l && evaluate(right));
        return true;
    }
    if (text.size() >= 4 && platform::EqualsIgnoreCase(text.substr(0, 4), "NOT ")) {
        result = !evaluate(settings::TrimLeft(text.substr(4)));
        return true;
    }
    return false;
}
