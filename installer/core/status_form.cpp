// Progress arithmetic: whole kilobytes done against the run's total.
#include "installer/core/status_form.h"

#include <utility>

#include "installer/core/installer_user.h"

// The user interface is held by reference and must outlive this object.
TStatusForm::TStatusForm(InstallerUser& user, Expander expand)
    : user_(user), expand_(std::move(expand)) {}

void TStatusForm::InitStatusBar(int32_t totalKB) {
    Cancelled = false;
    Total = totalKB;
    Done = 0;
    Current = 0;
    user_.ProgressDescription("");
    user_.ProgressProcess("");
    user_.ProgressBar("", 1, Total > 0);
    user_.ShowProgress(true);
    user_.ProcessMessages();
}

void TStatusForm::AddStatusBar() {
    if (Total > 0) {
        // 64-bit products: a run of a few GB must not overflow the percentage.
        int64_t k = Current / 1024 + int64_t(Done);
        // With Total 2000, Done 500 and Current 512000, k is 1000: the text is "50%" and the gauge
        // 1000 * 229 / 2000 = 114 wide.
        user_.ProgressBar(std::to_string(k * 100 / Total) + "%",
                          int(k * kGaugeFullWidth / Total), true);
    } else {
        user_.ProgressBar("", 0, false);
    }
    user_.ProcessMessages();
}

void TStatusForm::AddStatusDesc(const std::string& text) {
    user_.ProgressDescription(expand_(text, ""));
    user_.ProcessMessages();
}

void TStatusForm::AddStatusProc(const std::string& text, const std::string& arg) {
    user_.ProgressProcess(expand_(text, arg));
    user_.ProcessMessages();
}

void TStatusForm::AddStatusBarTemp(int32_t bytes) {
    // The component may fill only what the total leaves: with Total 100 and Done 90 the cap is
    // 10240 bytes, so 8192 + 4096 becomes 10240.
    int64_t cap = (int64_t(Total) - Done) * 1024;
    int64_t current = int64_t(Current) + bytes;
    if (current > cap) current = cap;
    // Comes after the cap, which is negative once Done has passed Total.
    if (current < 0) current = 0;
    Current = int32_t(current);
    AddStatusBar();
}

void TStatusForm::AddStatusBarComp(int32_t kilobytes) {
    Done += kilobytes;
    // The component's bytes are now part of Done and would otherwise count twice.
    Current = 0;
    AddStatusBar();
}

void TStatusForm::FinishStatusBar() {
    // A run without a total takes what was done as its total, so the bar ends at 100% unless both
    // are 0.
    if (Total == 0)
        Total = Done;
    else
        Done = Total;
    Current = 0;
    user_.ProgressDescription("");
    AddStatusBar();
}

void TStatusForm::Hide() {
    user_.ShowProgress(false);
    user_.ProcessMessages();
}
