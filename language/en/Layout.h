// What the dialog templates share. Sizes are dialog units: at 96 DPI 1.5 pixels wide, and 1.625 high (1.5 under Wine).
#pragma once

// The pictures on the buttons are drawn for this font's dialog units, with room to spare: the units do not grow
// in exact proportion to the DPI.
#define DIALOG_FONT FONT 8, "Segoe UI", 400, 0, 1 // regular, upright, default character set

#define MODAL_STYLE DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU
#define CHILD_STYLE DS_CONTROL | WS_CHILD

#define NO_ID -1

#define PANEL_WIDTH 132
#define PANEL_HEIGHT 192

// A rectangle that the code replaces by a control of its own, or paints itself.
#define PLACEHOLDER(id, x, y, width, height) LTEXT "", id, x, y, width, height, NOT WS_VISIBLE

// A heading with a rule below it.
#define HEADING(text, x, y, width) \
    LTEXT text, NO_ID, x, y, width, 8 CONTROL "", NO_ID, "Static", SS_ETCHEDHORZ, x, y + 11, width, 1
