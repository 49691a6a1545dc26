/*
 * Plays the person at the screen: each box, entry dialog and progress call is recorded first, and
 * questions are then answered from queues that the test fills beforehand. Answers are used up in
 * order.
 */
#include "tests/installer/core/fake_user.h"

bool FakeInstallerUser::MessageBox(TBoxKind kind, int32_t number, const std::string& text) {
    Boxes.push_back({kind, number, text});
    // These boxes offer no choice, so they return before the queue is touched and don't use up an
    // answer.
    if (kind == TBoxKind::Information || kind == TBoxKind::Error) return true;
    if (BoxAnswers.empty()) return DefaultAnswer;
    bool answer = BoxAnswers.front();
    BoxAnswers.pop_front();
    return answer;
}

bool FakeInstallerUser::EnterText(const std::string& caption, const std::string& prompt,
                                  std::string& value, int editLimit, bool browse) {
    // Recorded before value is overwritten, so the entry holds the default that was offered.
    Entries.push_back({caption, prompt, value, editLimit, browse});
    if (EntryAnswers.empty()) return false;
    std::optional<std::string> answer = EntryAnswers.front();
    EntryAnswers.pop_front();
    // Cancel leaves value as it was, as does an empty queue.
    if (!answer) return false;
    value = *answer;
    return true;
}

void FakeInstallerUser::ShowProgress(bool visible) { ProgressLog.push_back(visible ? "show" : "hide"); }
void FakeInstallerUser::ProgressDescription(const std::string& text) { ProgressLog.push_back("desc:" + text); }
void FakeInstallerUser::ProgressProcess(const std::string& text) { ProgressLog.push_back("proc:" + text); }
void FakeInstallerUser::ProgressBar(const std::string& percentText, int gaugeWidth, bool gaugeVisible) {
    // For example "bar:50%,120" or, with the gauge hidden, "bar:50%,120,hidden".
    ProgressLog.push_back("bar:" + percentText + "," + std::to_string(gaugeWidth) + (gaugeVisible ? "" : ",hidden"));
}

std::vector<int32_t> FakeInstallerUser::BoxNumbers() const {
    std::vector<int32_t> numbers;
    for (const TBoxRecord& b : Boxes) numbers.push_back(b.Number);
    return numbers;
}
