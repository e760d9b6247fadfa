// Key codes, shift masks and the small enumerations that screens pass to controls, with the
// values the screens were written against (Enter 13, Esc 27, F1 112...).
#pragma once

#include <cstdint>

namespace ui {

using Colour = int32_t;  // red + 256 * green + 65536 * blue
constexpr Colour rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Key codes of key down / key up.
constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyShift = 16;
constexpr int vbKeyControl = 17;
constexpr int vbKeyMenu = 18;
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyEnd = 35;
constexpr int vbKeyHome = 36;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;
constexpr int vbKeyInsert = 45;
constexpr int vbKeyDelete = 46;
constexpr int vbKey0 = 48;  // to vbKey0 + 9
constexpr int vbKeyA = 65;  // to vbKeyA + 25
constexpr int vbKeyNumpad0 = 96;
constexpr int vbKeyMultiply = 106;
constexpr int vbKeyAdd = 107;
constexpr int vbKeySubtract = 109;
constexpr int vbKeyDecimal = 110;
constexpr int vbKeyDivide = 111;
constexpr int vbKeyF1 = 112;  // to vbKeyF1 + 11 (F12)
constexpr int vbKeyF12 = 123;

// Shift state of key and mouse events.
constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

// Mouse buttons.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbMiddleButton = 4;

// Text alignment of labels, text boxes and grid columns.
constexpr int vbLeftJustify = 0;
constexpr int vbRightJustify = 1;
constexpr int vbCenter = 2;
// Draw styles of a picture box's lines.
constexpr int vbSolid = 0;
constexpr int vbDot = 2;

// Alignment of grid columns and cells, the grid's own codes: left, centre or right, each at the
// top (0, 3, 6), middle (1, 4, 7) or bottom (2, 5, 8) of the cell; 9 general (text on the
// left, numbers on the right).
constexpr int flexAlignLeftCenter = 1;
constexpr int flexAlignLeftBottom = 2;
constexpr int flexAlignCenterCenter = 4;
constexpr int flexAlignCenterBottom = 5;
constexpr int flexAlignRightCenter = 7;
constexpr int flexAlignGeneral = 9;
// The horizontal part of a grid code as a label's alignment (vbLeftJustify when none).
constexpr int grid_horizontal(int code) {
  return code >= 3 && code <= 5 ? vbCenter : code >= 6 && code <= 8 ? vbRightJustify : vbLeftJustify;
}

// Mouse pointers.
constexpr int vbDefault = 0;
constexpr int vbArrow = 1;
constexpr int vbUpArrow = 10;
constexpr int vbHourglass = 11;

// Shapes of a shape control.
constexpr int vbShapeRectangle = 0;
constexpr int vbShapeSquare = 1;
constexpr int vbShapeOval = 2;
constexpr int vbShapeCircle = 3;
constexpr int vbShapeRoundedRectangle = 4;
constexpr int vbShapeRoundedSquare = 5;

// Fill styles of a shape control.
constexpr int vbFSSolid = 0;
constexpr int vbFSTransparent = 1;
constexpr int vbDiagonalCross = 7;

// Check box values.
constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;
constexpr int vbGrayed = 2;

// Unload modes given to query-unload.
constexpr int vbFormControlMenu = 0;
constexpr int vbFormCode = 1;

// Colours the controls start with.
constexpr Colour colour_button_face = rgb(212, 208, 200);
constexpr Colour colour_window = rgb(255, 255, 255);
constexpr Colour colour_window_text = rgb(0, 0, 0);
constexpr Colour colour_highlight = rgb(49, 106, 197);

}  // namespace ui
