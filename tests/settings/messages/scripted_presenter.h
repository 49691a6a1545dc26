/*
 * Takes the user's place in tests: it installs itself as the presenter for as long as it lives,
 * records a copy of each request and hands out queued answers, oldest first.
 */
#pragma once

#include <deque>
#include <vector>

#include "settings/messages/message_boxes.h"

// Answers boxes from a script and keeps every box it was shown.
class ScriptedPresenter : public settings::MessageBoxPresenter {
public:
    ScriptedPresenter() { previous_ = settings::SetMessageBoxPresenter(this); }
    // Nested presenters have to be destroyed in reverse order, or a stale one is put back.
    ~ScriptedPresenter() override { settings::SetMessageBoxPresenter(previous_); }

    void Answer(int modalResult) { answers_.push_back(modalResult); }

    int Present(const settings::MessageBoxRequest& request) override {
        shown.push_back(request);
        // An unscripted box gets mrNone, so tests that ignore the result need not queue an answer.
        if (answers_.empty()) return settings::mrNone;
        int a = answers_.front();
        answers_.pop_front();
        return a;
    }

    std::vector<settings::MessageBoxRequest> shown;

private:
    std::deque<int> answers_;
    settings::MessageBoxPresenter* previous_ = nullptr;
};
