/*
 * A watcher thread looks for visible dialogs of this process, pausing 20 ms between rounds, and
 * presses the given buttons, one per dialog in order. seen_ keeps a dialog from being answered
 * twice, and the size of answered_ picks the next button. The destructor sets stop_ and joins the
 * thread.
 */
#include "tests/support/DialogAnswerer.h"

namespace testing_support {

namespace {

std::string WindowText(HWND hwnd)
{
    char buffer[1024] = "";
    if (hwnd)
        GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
}

struct Search {
    const std::set<HWND>* seen;
    HWND found;
};

BOOL CALLBACK FindUnseen(HWND hwnd, LPARAM lParam)
{
    Search* search = reinterpret_cast<Search*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    char className[32] = "";
    GetClassNameA(hwnd, className, sizeof className);
    // #32770 is the window class of standard dialogs, message boxes included.
    if (pid == GetCurrentProcessId() && lstrcmpA(className, "#32770") == 0 && IsWindowVisible(hwnd) &&
        search->seen->count(hwnd) == 0) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND FindNewDialog(const std::set<HWND>& seen)
{
    Search search = {&seen, NULL};
    EnumWindows(FindUnseen, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

DialogAnswerer::DialogAnswerer(std::vector<int> buttons) : DialogAnswerer(std::move(buttons), nullptr)
{
}

DialogAnswerer::DialogAnswerer(std::vector<int> buttons, std::function<void(HWND dialog)> beforePress)
    : buttons_(std::move(buttons)),
      beforePress_(std::move(beforePress)),
      stop_(false),
      watcher_([this] { Watch(); })
{
}

DialogAnswerer::~DialogAnswerer()
{
    stop_ = true;
    watcher_.join();
}

std::vector<AnsweredDialog> DialogAnswerer::Answered() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return answered_;
}

void DialogAnswerer::Watch()
{
    while (!stop_) {
        HWND dialog = FindNewDialog(seen_);
        if (dialog && AnswerOne(dialog))
            seen_.insert(dialog);
        Sleep(20);
    }
}

bool DialogAnswerer::AnswerOne(HWND dialog)
{
    // The lock is held while beforePress_ runs, so that callback must not call Answered().
    std::lock_guard<std::mutex> lock(mutex_);
    // With no buttons left, the dialog counts as handled and stays open.
    if (answered_.size() >= buttons_.size())
        return true;
    const int id = buttons_[answered_.size()];
    HWND button = GetDlgItem(dialog, id);
    if (!button || !IsWindowVisible(button))
        return false;  // not laid out yet: try again on the next round
    answered_.push_back({WindowText(dialog), WindowText(GetDlgItem(dialog, 0xFFFF)), id});
    if (beforePress_)
        beforePress_(dialog);
    // Posted rather than sent, so this thread doesn't wait, lock in hand, while the click is
    // handled.
    PostMessageA(button, BM_CLICK, 0, 0);
    return true;
}

}  // namespace testing_support
