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
