// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/Pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace corvane {

namespace {
int g_count = 0;
}

// The Qt override cursor is touched only when the count crosses between 0 and -1: from 0, hide,
// hide, show, show gives -1, -2, -1, 0, with one blank push at -1 and one restore back at 0.
int ShowCursor(bool show)
{
    const bool wasVisible = g_count >= 0;
    g_count += show ? 1 : -1;
    const bool visible = g_count >= 0;
    if (wasVisible && !visible) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    } else if (!wasVisible && visible) {
        QGuiApplication::restoreOverrideCursor();
    }
    return g_count;
}

int CursorDisplayCount()
{
    return g_count;
}

void ResetCursorDisplayCount()
{
    while (g_count < 0) {
        ShowCursor(true);
    }
    // A positive count is dropped with no Qt call, since no override belongs to it.
    g_count = 0;
}

} // namespace corvane
