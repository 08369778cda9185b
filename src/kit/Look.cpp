// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Look.h"

#include "kit/Layouts.h"

#include <QWidget>

namespace corvane {

void SetUpDialog(QWidget* dialog, const QString& title, int width, int height)
{
    dialog->setWindowTitle(title);
    // Without CustomizeWindowHint the window manager decorates the window as it likes, a maximize button included.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The designed size is the least it gets: with a larger font or scale its layout grows it instead of clipping.
    FixSizeToLayout(dialog, width, height);
}

QStringList Numbers(int first, int last, int step)
{
    QStringList items;
    for (int i = first; i <= last; i += step) {
        items << QString::number(i);
    }
    return items;
}

} // namespace corvane
