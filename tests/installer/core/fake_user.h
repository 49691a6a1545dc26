// A user for tests: answers boxes and entry dialogs from scripted queues and records
// every box (kind, number, expanded text), entry and progress report.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "installer/core/installer_user.h"

struct TBoxRecord {
    TBoxKind Kind;
    int32_t Number;
    std::string Text;
};

struct TEntryRecord {
    std::string Caption;
    std::string Prompt;
    std::string Value;  // as the dialog received it
    int EditLimit;
    bool Browse;
};

class FakeInstallerUser : public InstallerUser {
public:
    // Answers for boxes with a choice, in order; DefaultAnswer when the queue is empty.
    std::deque<bool> BoxAnswers;
    bool DefaultAnswer = true;
    // Entry answers in order: a text is typed and OK pressed, nullopt presses Cancel.
    // An empty queue presses Cancel, so no test can loop on a dialog.
    std::deque<std::optional<std::string>> EntryAnswers;

    std::vector<TBoxRecord> Boxes;
    std::vector<TEntryRecord> Entries;
    std::vector<std::string> ProgressLog;  // "show", "hide", "desc:...", "proc:...", "bar:..."

    bool MessageBox(TBoxKind kind, int32_t number, const std::string& text) override;
    bool EnterText(const std::string& caption, const std::string& prompt, std::string& value,
                   int editLimit, bool browse) override;
    void ShowProgress(bool visible) override;
    void ProgressDescription(const std::string& text) override;
    void ProgressProcess(const std::string& text) override;
    void ProgressBar(const std::string& percentText, int gaugeWidth, bool gaugeVisible) override;

    // The numbers of the boxes shown so far.
    std::vector<int32_t> BoxNumbers() const;
};
