// The heard list with 1,000 stations: the time of one frame's merge into its station's record,
// and of one sort of the 1,000 rows by a number, a text and a time column. Prints its figures.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/heard/HeardFrame.h"

namespace {

using namespace heard_test;

const int kStations = 1000;
const int kMerges = 20000;

double Microseconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return 1e6 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::string StationFrame(int station, int second)
{
    char text[160];
    std::snprintf(text, sizeof text,
                  "%2d:Fm S%04d-%d To CQ%03d Via AB3GH,AB%dIJ* <UI pid=F0 Len=%d >[12:%02d:%02d]\rdata\r",
                  1 + station % 4, station, station % 16, station % 97, station % 10, 10 + station % 200,
                  second / 60 % 60, second % 60);
    return text;
}

void Add(MheardChild* child, const std::string& frame)
{
    child->m_wndView.AddPacket(frame.data(), static_cast<int>(frame.size()), 1);
}

// Feeds the frames and prints the mean time per frame.
void TimeMerges(MheardChild* child, const char* what, const std::vector<std::string>& frames)
{
    LARGE_INTEGER start, end;
    ::QueryPerformanceCounter(&start);
    for (const std::string& frame : frames)
        Add(child, frame);
    ::QueryPerformanceCounter(&end);
    const double perFrame = Microseconds(start, end) / static_cast<double>(frames.size());
    std::printf("merge into %d stations, %s: %.2f us per frame (%zu frames; target <= 20 us: %s)\n", kStations,
                what, perFrame, frames.size(), perFrame <= 20 ? "met" : "NOT met");
}

// What the list control itself takes to repaint one row (LVM_UPDATE), the part of a merge that
// is not the heard list's own work.
void TimeRowUpdates(HWND list)
{
    LARGE_INTEGER start, end;
    ::QueryPerformanceCounter(&start);
    for (int i = 0; i < kMerges; ++i)
        ::SendMessageA(list, LVM_UPDATE, static_cast<WPARAM>(i % kStations), 0);
    ::QueryPerformanceCounter(&end);
    std::printf("of which the list control's repaint of the row (LVM_UPDATE): %.2f us per frame\n",
                Microseconds(start, end) / kMerges);
}

void TimeSort(HWND list, int column, const char* what)
{
    LARGE_INTEGER start, end;
    ::QueryPerformanceCounter(&start);
    ClickColumn(list, column);
    ::QueryPerformanceCounter(&end);
    std::printf("sort %d rows, %s: %.2f ms\n", RowCount(list), what, Microseconds(start, end) / 1000.0);
}

}  // namespace

int main()
{
    OwnerFrame* frame = OpenMainFrame();
    MheardChild* child = frame ? OpenHeardList(frame) : nullptr;
    if (!child) {
        std::fprintf(stderr, "heard_bench: no heard list\n");
        return 1;
    }
    for (int station = 0; station < kStations; ++station)
        Add(child, StationFrame(station, station));
    Pump();

    std::vector<std::string> spread, last;
    unsigned seed = 12345;
    for (int i = 0; i < kMerges; ++i) {
        seed = seed * 1103515245u + 12345u;
        spread.push_back(StationFrame(static_cast<int>((seed >> 8) % kStations), i));
        last.push_back(StationFrame(kStations - 1, i));
    }
    TimeMerges(child, "stations at random", spread);
    TimeMerges(child, "the station heard last (a full pass)", last);
    HWND list = ListOf(child);
    TimeRowUpdates(list);
    Pump();

    TimeSort(list, 5, "by Packets (number), ascending");
    TimeSort(list, 1, "by Call (text), descending");
    TimeSort(list, 2, "back to First Heard (time)");
    TimeSort(list, 7, "by Digi (text), ascending");
    TimeSort(list, 4, "by Last Heard (time), descending");
    CloseMainFrame(frame);
    return 0;
}
