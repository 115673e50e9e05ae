// The view of a monitor window: a read-only rich-edit control to which every monitored frame of
// its port (or of all ports) is appended as a coloured header line and its data, trimmed at the
// start once it holds more lines than its limit. It saves, prints and copies its text.
#pragma once

#include "framework/RichEdit.h"

class MonitorView : public CRichEditView {
    DECLARE_DYNCREATE(MonitorView)
public:
    MonitorView();
    ~MonitorView() override;

    // Appends one monitored frame (length bytes at data); frames shorter than 10 or longer than
    // 3000 bytes are dropped. The port is not used.
    void AddPacket(const char* data, int length, int port);
    // Removes the selected text and keeps nothing of it for an undo.
    void RemoveSelection();

    // The stream-out callback of the saves: writes through the VornFile that dwCookie points to.
    static DWORD CALLBACK StreamOutCallback(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb);

    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    CHARFORMATA m_cf = {};     // colour work record of the append
    int m_nBufferLines = 0;    // line limit
    char m_szMyCall[300] = {}; // own call sign searched in header lines
    COLORREF m_crHead = 0;     // header lines
    COLORREF m_crText = 0;     // other text
    COLORREF m_crMy = 0;       // header lines with the own call, and pieces starting with ":>"
    HFONT m_hFont = NULL;      // the control's font, owned by the view

protected:
    int FixLineEnds(char* text);
    // Inserts the piece at the caret in the colour that its first characters choose.
    void AddLine(const char* piece);

    void OnSetFocus(CWnd* pOldWnd);
    void OnEditCopy();
    void OnFileSave();
    void OnSaveAsText();
    void OnFilePrint();
    void OnDestroy();
    // The view belongs to its frame: its final message deletes nothing.
    void OnNcDestroy();

    DECLARE_MESSAGE_MAP()

private:
    // The colours, own call and line limit from the settings.
    void ReadSettings();
    // Gives the font to the control and keeps it in place of the one held before.
    void TakeFont(HFONT font);
    void MoveCaretToEnd();
    // The height of the text before the character, in pixels. Setting the selection scrolls the
    // control to the caret: a view that does not follow the newest text is scrolled back to the
    // characters that the user was reading, which move up by that height when a trim removes them.
    long HeightBefore(long nChar);
    // Saves the whole text to a file that the user chooses, in the stream-out format.
    void SaveText(LPCSTR lpszDefaultExtension, int nFormat);
};
