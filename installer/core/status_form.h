// The numbers behind the progress dialog: kilobytes done of the run's total, bytes of
// the component in work, and the Cancel flag. What to show is passed to the user
// interface; the front end's Cancel button calls CancelButtonClick.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class InstallerUser;

class TStatusForm {
public:
    static constexpr int kGaugeFullWidth = 229;

    // expand turns the component and file texts into what is shown (the main window
    // passes its macro expansion).
    using Expander = std::function<std::string(const std::string& text, const std::string& arg)>;
    TStatusForm(InstallerUser& user, Expander expand);

    void InitStatusBar(int32_t totalKB);
    void AddStatusBar();
    void AddStatusDesc(const std::string& text);
    void AddStatusProc(const std::string& text, const std::string& arg);
    void AddStatusBarTemp(int32_t bytes);
    void AddStatusBarComp(int32_t kilobytes);
    void FinishStatusBar();
    void CancelButtonClick() { Cancelled = true; }
    void Hide();

    int32_t Done = 0;     // KB of the finished components
    int32_t Current = 0;  // bytes of the component in work
    int32_t Total = 0;    // KB of the whole run
    bool Cancelled = false;

private:
    InstallerUser& user_;
    Expander expand_;
};
