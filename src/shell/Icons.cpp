// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace corvane {

QPixmap CorvanePixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(size * 0.04, size * 0.04, size * 0.92, size * 0.92);
    QRadialGradient sky(disc.center(), disc.width() / 2);
    sky.setColorAt(0, QColor(52, 97, 170));
    sky.setColorAt(1, QColor(18, 38, 84));
    painter.setPen(QPen(QColor(12, 26, 60), qMax(1.0, size / 32.0)));
    painter.setBrush(sky);
    painter.drawEllipse(disc);

    QPainterPath moon;
    moon.addEllipse(QRectF(size * 0.22, size * 0.2, size * 0.5, size * 0.5));
    QPainterPath bite;
    bite.addEllipse(QRectF(size * 0.36, size * 0.12, size * 0.46, size * 0.46));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 214, 92));
    painter.drawPath(moon.subtracted(bite));

    // The horizon the day ends on.
    painter.setBrush(QColor(235, 120, 60));
    QPainterPath horizon;
    horizon.addEllipse(disc);
    QPainterPath below;
    below.addRect(QRectF(0, size * 0.72, size, size));
    painter.drawPath(horizon.intersected(below));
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
