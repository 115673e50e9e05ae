// The heard list as the program has it, for the heard list's tests and benchmark: a main frame
// with its menu bar as the heard list's owner, and the heard list created the way port
// information creates it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "heard/MheardChild.h"
#include "tests/childframe/OwnerFrame.h"

namespace heard_test {

using childframe_test::ChildMenu;
using childframe_test::OwnerFrame;

// Gives the application the program's registry key, as start-up does.
void UseProgramRegistryKey();
// The path below HKEY_CURRENT_USER of a section of the application's profile.
std::string ProfileSectionPath(const char* section);

// A new main frame, shown; the application's main window.
OwnerFrame* OpenMainFrame();
void CloseMainFrame(OwnerFrame* frame);

// A heard list in the frame, titled "Mheard"; null when it could not be created.
MheardChild* OpenHeardList(OwnerFrame* frame);

// Runs the queue as the application's message loop does: pre-translation, then translation and
// dispatch, and the idle-time update when the queue is empty; until done() holds (false when the
// time ran out first), or for the given time.
bool PumpUntil(const std::function<bool()>& done, unsigned timeoutMs = 5000);
void Pump(unsigned milliseconds = 30);

// The heard list's report list.
HWND ListOf(MheardChild* child);
int RowCount(HWND list);
std::string Cell(HWND list, int row, int column);
std::vector<std::string> Column(HWND list, int column);
// Clicks the column's title with the mouse messages a click sends to the header.
void ClickColumn(HWND list, int column);

}  // namespace heard_test
