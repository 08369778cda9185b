// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Icons.h"

#include <QPainter>
#include <QSvgRenderer>

namespace corvane {

QPixmap CorvanePixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    // The same drawing the desktop's menus and panels show, built in, so the window and tray never differ from it.
    QSvgRenderer renderer(QStringLiteral(":/corvane/icon.svg"));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QIcon CorvaneIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(CorvanePixmap(size));
    }
    return icon;
}

} // namespace corvane
