#pragma once
// The layout of a dialog built in code, as the host computes it when the dialog begins to run: every
// placed control and every container gets a rectangle in pixels from its size (widths in characters,
// heights in rows) and its placement (first in its container, right of or below another control); a
// group box or tab pane encloses what was placed in it. A control never placed (the OK and Cancel buttons
// among them) gets none. A control given its size in pixels (SetComponentSize) has that size. Laid out
// again (a size given while the dialog runs), moved controls keep their shifts.
//
// Sizes: a character is 7 pixels wide; edit fields, pull-down menus and buttons are 22 pixels high, check
// boxes and radio buttons 18 (their text plus a 20-pixel box wide), static texts 16, a row of a list 18;
// a list browser adds a 22-pixel header. Distances: 8 pixels right of a control, 6 below one; the dialog's
// margin is 12; a group's content starts 10 pixels in and 22 down (below its title).

#include "standin/dialogs/Dialog.h"

namespace Standin {

void LayOutDialog(Dialog& dialog);

} // namespace Standin
