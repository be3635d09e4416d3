#pragma once

// A set of the PDS_ flags.
using SheetStyle = unsigned;

// Only the shown page holds values of its own: a page is loaded when it is shown and applied when it is left. Without
// this flag every page is loaded when the sheet opens and applied by OK.
constexpr SheetStyle PDS_ONEPAGEWINDOW = 0x80;
// The sheet opens in the middle of the screen.
constexpr SheetStyle PDS_CENTER = 0x10000;
// Showing a page puts the focus on its first control, and not on the tab strip.
constexpr SheetStyle PDS_FOCUSFIRSTPAGE = 0x40000;
