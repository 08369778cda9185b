// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/modCorvane.h"

#include <QWidget>

namespace corvane {

void SetTopmost(QWidget* window, bool topmost)
{
    if (!window) {
        return;
    }
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    // Changing a window flag hides the window; bring it back where it was.
    if (wasVisible) {
        window->show();
    }
    window->raise();
    window->activateWindow();
}

} // namespace corvane
