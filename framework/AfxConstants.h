// Identifiers, messages and styles that the framework and the program share.
#pragma once

#include <windows.h>

// Standard commands.
#define ID_FILE_NEW 57600
#define ID_FILE_CLOSE 57602
#define ID_FILE_SAVE 57603
#define ID_FILE_PRINT 57607
#define ID_EDIT_COPY 57634
#define ID_WINDOW_ARRANGE 57649
#define ID_WINDOW_CASCADE 57650
#define ID_WINDOW_TILE_HORZ 57651
#define ID_WINDOW_TILE_VERT 57652
#define ID_APP_ABOUT 57664
#define ID_APP_EXIT 57665
#define ID_VIEW_TOOLBAR 59392
#define ID_VIEW_STATUS_BAR 59393

// Status bar indicators; their texts are the string-table entries of these ids.
#define ID_SEPARATOR 0
#define ID_INDICATOR_CAPS 59137
#define ID_INDICATOR_NUM 59138
#define ID_INDICATOR_SCRL 59139

// Strings.
#define AFX_IDS_APP_TITLE 57344
#define AFX_IDS_IDLEMESSAGE 57345   // the status bar's idle message, when the program has one

// Window ids inside a frame.
#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801
#define AFX_IDW_PANE_FIRST 0xE900
// The dock bars of a frame's sides, which DockControlBar names.
#define AFX_IDW_DOCKBAR_TOP 0xE81B
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81C
#define AFX_IDW_DOCKBAR_LEFT 0xE81D
#define AFX_IDW_DOCKBAR_RIGHT 0xE81E
// Commands of the "Window" list of an MDI frame start here.
#define AFX_IDM_FIRST_MDICHILD 0xFF00

// Framework messages.
#define WM_SIZEPARENT 0x0361          // lParam: AFX_SIZEPARENTPARAMS*
#define WM_IDLEUPDATECMDUI 0x0363     // wParam: disable commands that have no handler
#define WM_INITIALUPDATE 0x0364

// Command notification codes of OnCmdMsg.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (-1)

// Frame styles, kept by the frame and never passed to the system.
#define FWS_ADDTOTITLE 0x00008000L
#define FWS_STYLES FWS_ADDTOTITLE

// The style of a view pane as a child frame creates it.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

// Control bar styles: alignment and borders.
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_SIZE_DYNAMIC 0x0004L
#define CBRS_HIDE_INPLACE 0x0008L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_GRIPPER 0x00400000L

// The layout that a frame offers its children with WM_SIZEPARENT: each child that takes a band
// moves itself (through hDWP, or at once) and shrinks rect; the rest goes to the pane.
struct AFX_SIZEPARENTPARAMS {
    HDWP hDWP;
    RECT rect;
    SIZE sizeTotal;
    BOOL bStretch;
};
