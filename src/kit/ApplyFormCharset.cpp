// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/modCharset.h"

#include <QWidget>

namespace corvane {

void ApplyFormCharset(QWidget* window)
{
    if (!window) {
        return;
    }
    // Every child widget, at any depth, gets the user's charset as its "charset" property; a null
    // window is ignored.
    const int charset = UserCharset();
    for (QWidget* control : window->findChildren<QWidget*>()) {
        control->setProperty("charset", charset);
    }
}

} // namespace corvane
