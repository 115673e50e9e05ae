// A look of the bars and menus as plain data: the colours and metrics that the one painter reads.
#pragma once

#include <windows.h>

namespace kit {

// A fill that runs from one colour to another across a band (equal colours: a flat fill).
struct Gradient {
    COLORREF from;
    COLORREF to;
};

// How a button, menu item or pane is framed and filled in one of its states. A face that is not
// shown leaves the background as it is.
struct Face {
    bool shown;
    Gradient fill;
    COLORREF borderTopLeft;       // equal to borderBottomRight: a flat frame
    COLORREF borderBottomRight;
};

// The gripper: columns of dots (or continuous lines when dotLength is 0) along the bar's length,
// each with a highlight one pixel below and to the right.
struct Gripper {
    int columns;
    int dotSize;
    int dotLength;   // 0: a line over the whole length
    int step;        // distance from one dot to the next along the bar
    COLORREF dot;
    COLORREF highlight;
};

struct Look {
    // Docked and floating bars.
    Gradient bar;              // across the bar's thickness
    COLORREF barBorder;        // the line along the bar's outer edge
    COLORREF dockArea;         // the frame's free space behind the bars
    Gripper gripper;
    int gripperThickness;      // room the gripper takes at the bar's start
    Face hot, pressed, checked, checkedHot;
    COLORREF text, disabledText;

    // Popup menus.
    COLORREF menuBack, menuBorder;
    Gradient menuIconColumn;   // the band behind check marks and images, left to right
    int menuIconColumnWidth;
    int menuItemHeight;
    Face menuHighlight;
    COLORREF menuText, menuDisabledText, menuSeparator;

    // Status bar.
    Gradient status;
    Face statusPane;
    COLORREF statusText;
};

}  // namespace kit
