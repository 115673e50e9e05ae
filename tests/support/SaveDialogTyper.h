// Answers a save dialog of this process as a person would: types a file name and presses Save,
// then answers the prompts that follow (the overwrite question) with the given buttons.
#pragma once

#include <windows.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class SaveDialogTyper {
public:
    explicit SaveDialogTyper(std::string path, std::vector<int> prompts = {});
    ~SaveDialogTyper();
    SaveDialogTyper(const SaveDialogTyper&) = delete;
    SaveDialogTyper& operator=(const SaveDialogTyper&) = delete;

    // Every dialog it saw: the save dialog, the prompts it answered, and those it left alone.
    int DialogsSeen() const { return seen_; }

private:
    void Watch();
    bool Answer(HWND dialog);

    std::string path_;
    std::vector<int> prompts_;
    std::atomic<bool> stop_;
    std::atomic<int> seen_;
    std::set<HWND> answered_;
    std::thread thread_;
};

}  // namespace testing_support
