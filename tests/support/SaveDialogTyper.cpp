#include "tests/support/SaveDialogTyper.h"

#include <dlgs.h>

#include "tests/support/DialogAnswerer.h"

namespace testing_support {

SaveDialogTyper::SaveDialogTyper(std::string path, std::vector<int> prompts)
    : path_(std::move(path)), prompts_(std::move(prompts)), stop_(false), seen_(0),
      thread_([this] { Watch(); })
{
}

SaveDialogTyper::~SaveDialogTyper()
{
    stop_ = true;
    thread_.join();
}

void SaveDialogTyper::Watch()
{
    while (!stop_) {
        HWND dialog = FindNewDialog(answered_);
        if (dialog && Answer(dialog)) {
            answered_.insert(dialog);
            ++seen_;
        }
        Sleep(20);
    }
}

bool SaveDialogTyper::Answer(HWND dialog)
{
    int button = IDOK;
    if (seen_ == 0) {
        // The file name box of the save dialog.
        HWND name = GetDlgItem(dialog, cmb13);
        if (!name)
            name = GetDlgItem(dialog, edt1);
        if (!name || !IsWindowVisible(name))
            return false;
        SetWindowTextA(name, path_.c_str());
    } else if (static_cast<size_t>(seen_ - 1) < prompts_.size()) {
        button = prompts_[static_cast<size_t>(seen_ - 1)];
    } else {
        return true;   // not ours to answer
    }
    HWND control = GetDlgItem(dialog, button);
    if (!control || !IsWindowVisible(control))
        return false;
    PostMessageA(control, BM_CLICK, 0, 0);
    return true;
}

}  // namespace testing_support
