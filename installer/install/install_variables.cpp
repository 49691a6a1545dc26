// TMainWindow1's ASK questions and INPUT values of an install run.
#include <vector>

#include "installer/core/main_window.h"
#include "settings/strings/text_functions.h"

// Covers the ten slots from first, cut off at kSlotCount. Slots are asked in order, so a condition
// such as "!3" on slot 4 sees the answer just given. A slot that is empty or whose condition fails
// is passed over and its Answer stays as it was.
void TMainWindow1::AskVariables(int first) {
    for (int slot = first; slot < first + 10 && slot < kSlotCount; ++slot) {
        if (slot < 0 || !Ask[slot] || !Evaluate(Ask[slot]->Condition)) continue;
        Ask[slot]->Answer = AskYesNo(Ask[slot]->Question, "", 0);
    }
}

bool TMainWindow1::InputVariables(int first) {
    std::vector<TInputItem*> slots;
    bool anyPrompt = false;
    for (int slot = first; slot < first + 10 && slot < kSlotCount; ++slot) {
        if (slot < 0 || !Input[slot] || !Evaluate(Input[slot]->Condition)) continue;
        TInputItem& item = *Input[slot];
        // The default prompt is stored in the item itself, so it is still there the next time
        // these slots are shown.
        if (!item.Name.empty() && item.Prompt.empty()) item.Prompt = MessageText(117);
        if (!item.Prompt.empty()) anyPrompt = true;
        slots.push_back(&item);
    }
    // With nothing to prompt for there is no summary either, and the run goes on.
    if (!anyPrompt) return true;
    // A No to the summary repeats the whole round over the slots collected above, without
    // evaluating their conditions again; only a refused input dialog leaves with false.
    for (;;) {
        std::string summary;
        for (TInputItem* item : slots) {
            if (item->Name.empty()) continue;
            const std::size_t limit = item->MaxLength > 0 ? std::size_t(item->MaxLength) : kMaxText;
            if (!AskInputMask(item->Prompt, item->Name, item->Mask, item->Value, item->MaxLength,
                              limit < kMaxText ? limit : kMaxText))
                return false;
            summary += item->Name + ": " + item->Value + "\n";
        }
        summary = settings::CutText(summary + MessageText(141), kMaxText);
        if (AskYesNo(summary, "", 141)) return true;
    }
}
