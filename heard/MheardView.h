// The heard list's window: one report-list row per station heard, eight sortable columns whose
// cells are formatted from the station records when the list shows them, and column widths kept
// in the registry section "MHEARD".
#pragma once

#include <memory>
#include <vector>

#include "framework/Controls.h"
#include "heard/HeardRecord.h"

class MheardView : public CWnd {
    DECLARE_DYNCREATE(MheardView)
public:
    MheardView();
    ~MheardView() override;

    // Counts one monitored frame: a new station gets a row at the end of the list, a known one
    // has its record updated and its row repainted. Frames that do not parse change nothing.
    void AddPacket(const char* text, int length, int port);

    enum { kListId = 100 };

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The list's sort calls this with two rows' item data and the view.
    static int CALLBACK CompareItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    int CompareRecords(const HeardRecord& first, const HeardRecord& second) const;
    // The index of the station's record, or -1.
    int FindRecord(const char* call) const;
    void InsertRow(int index);
    void RepaintRow(int index);
    // Notes where sorting has put the rows of the records.
    void NoteRowsOfRecords();
    const char* FormatCell(const HeardRecord& record, int column);
    const char* FormatTime(const SYSTEMTIME& time);

    void CreateSortImages();
    void CreateColumns();
    void ClearSortArrows();
    void SetSortArrow();
    void SaveColumnWidths();
    void LoadColumnWidths();

    CListCtrl m_wndList;
    HIMAGELIST _himageList = NULL;
    int m_nSortColumn = -1;
    int m_nSortState = 0;
    std::vector<std::unique_ptr<HeardRecord>> m_records;   // in the order first heard
    // The row that shows each record: rows are only appended and reordered by sorting, so a
    // merge repaints its station's row without searching the list.
    std::vector<int> m_rowOfRecord;
    char m_szCellText[128] = {};                           // the text of the cell asked for last
};
