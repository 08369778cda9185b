// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace corvane {

// The pointer display counter, as ShowCursor keeps it: showing raises it, hiding lowers it, and the pointer is
// visible while it is 0 or more. Two hides and two shows leave the pointer as it was.
int ShowCursor(bool show);
int CursorDisplayCount();
void ResetCursorDisplayCount();

} // namespace corvane
