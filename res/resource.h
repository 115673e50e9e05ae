// Resource and command ids of VornMonitor. Plain numbers only: this file is read by the
// resource compiler as well as by the program.
#pragma once

// ---- Application shell: main frame, child windows' menu, about box, strings
#define IDR_MAINFRAME               128
#define IDR_CHILDFRAME              129
#define IDD_ABOUTBOX                100
#define IDS_SOCKETS_INIT_FAILED     104
#define ID_CONNECT_CVN              143
#define ID_VIEW_MENUBAR             32793
#define ID_PROPERTIES               32794
#define ID_FILE_SAVE_AS_TEXT        32804
#define ID_HELP_INDEX               32805

// ---- Traffic monitor

// ---- Heard list: the sort arrows of the column titles
#define IDB_SORT_DOWN               144
#define IDB_SORT_UP                 145

// ---- Settings dialog and colour-picker button
#define IDD_PROPERTIES              142
#define IDC_HEAD_COLOR              1000
#define IDC_MY_COLOR                1001
#define IDC_FONTS                   1002
#define IDC_MYCALL                  1003
#define IDC_COMPUTER_NAME           1004
#define IDC_PORT                    1005
#define IDC_GUI_NATIVE              1006
#define IDC_GUI_OFFICE2003          1007
#define IDC_GUI_2005                1008
#define IDD_COLOR_PALETTE           5100
#define IDC_COLOR_CELL_FIRST        5101
#define IDC_COLOR_CELL_LAST         5120
#define IDC_COLOR_OTHER             5121
