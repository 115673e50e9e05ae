// Answers the message boxes and modal dialogs that this process shows, as a person would: it
// waits for each new dialog window, notes its caption and text, and clicks one of its buttons.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct AnsweredDialog {
    std::string caption;
    std::string text;  // a message box's text (the static control 0xFFFF), else empty
    int button;
};

// A visible dialog window (class "#32770") of this process that is not among the seen ones; NULL
// when there is none.
HWND FindNewDialog(const std::set<HWND>& seen);

class DialogAnswerer {
public:
    // Presses buttons[0] in the first dialog that appears, buttons[1] in the second, and so on;
    // once the list runs out, further dialogs are left alone.
    explicit DialogAnswerer(std::vector<int> buttons);
    // The same, calling beforePress with each dialog that it answers just before the press (on
    // the watching thread).
    DialogAnswerer(std::vector<int> buttons, std::function<void(HWND dialog)> beforePress);
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    std::vector<AnsweredDialog> Answered() const;

private:
    void Watch();
    bool AnswerOne(HWND dialog);

    std::vector<int> buttons_;
    std::function<void(HWND)> beforePress_;
    std::set<HWND> seen_;
    std::vector<AnsweredDialog> answered_;
    mutable std::mutex mutex_;
    std::atomic<bool> stop_;
    std::thread watcher_;
};

}  // namespace testing_support
