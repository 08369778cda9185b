// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/modCorvane.h"

#include "common/Globals.h"

#include <QDialog>

#include <memory>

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

int ExecCounted(QDialog* dialog)
{
    ++OpenWindowCount;
    auto lowered = std::make_shared<bool>(false);
    const auto lower = [lowered] {
        if (!*lowered) {
            *lowered = true;
            --OpenWindowCount;
        }
    };
    QObject::connect(dialog, &QDialog::finished, dialog, lower);
    const int result = dialog->exec();
    lower(); // closed some other way, or gone
    return result;
}

} // namespace corvane
