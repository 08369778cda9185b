// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/WindowPlacement.h"

#include "common/Numbers.h"

#include <cmath>

namespace corvane {

namespace {
constexpr double kTwipsPerPixel = 15;
}

int CenteredLeft(const QRect& screen, const QSize& window)
{
    return screen.x() + (screen.width() - window.width()) / 2;
}

int CenteredTop(const QRect& screen, const QSize& window)
{
    return screen.y() + (screen.height() - window.height()) / 2;
}

QPoint CenteredPosition(const QRect& screen, const QSize& window)
{
    return {CenteredLeft(screen, window), CenteredTop(screen, window)};
}

QPoint KeptWithin(const QRect& area, const QRect& frame)
{
    // Right or bottom first: where both edges cannot be kept, the left and top ones win.
    const int x = qMax(area.left(), qMin(frame.x(), area.x() + area.width() - frame.width()));
    const int y = qMax(area.top(), qMin(frame.y(), area.y() + area.height() - frame.height()));
    return {x, y};
}

QPoint RestoredPosition(const QRect& area, const QSize& frame, const QString& leftText, const QString& topText)
{
    if (leftText.isEmpty() || topText.isEmpty()) {
        return KeptWithin(area, QRect(CenteredPosition(area, frame), frame));
    }
    // The edges are where the window stood on the desktop, as it was saved; the area's edges are measured the same
    // way, so a panel or a screen that does not begin at the desktop's corner moves nothing.
    const double areaLeft = double(area.x()) * kTwipsPerPixel;
    const double areaTop = double(area.y()) * kTwipsPerPixel;
    const double left = LeadingNumber(leftText);
    const double maxLeft = double(area.x() + area.width() - frame.width()) * kTwipsPerPixel;
    const double x = left < areaLeft - 200 ? areaLeft : (left > maxLeft ? maxLeft : left);
    const double top = LeadingNumber(topText);
    const double maxTop = double(area.y() + area.height() - frame.height()) * kTwipsPerPixel;
    const double y = (top < maxTop && top > areaTop - 200) ? top : maxTop - 1000;
    const QPoint stored(int(std::lround(x / kTwipsPerPixel)), int(std::lround(y / kTwipsPerPixel)));
    return KeptWithin(area, QRect(stored, frame));
}

QPoint RestoredPosition(const QList<ScreenRoom>& screens, const QSize& frame, const QString& leftText,
                        const QString& topText)
{
    if (screens.isEmpty()) {
        return {};
    }
    const QRect& primary = screens.constFirst().available;
    if (leftText.isEmpty() || topText.isEmpty()) {
        return RestoredPosition(primary, frame, leftText, topText);
    }
    const QRect stored(QPoint(int(std::lround(LeadingNumber(leftText) / kTwipsPerPixel)),
                              int(std::lround(LeadingNumber(topText) / kTwipsPerPixel))),
                       frame);
    const ScreenRoom* holder = nullptr;
    qint64 largest = 0;
    for (const ScreenRoom& screen : screens) {
        const QRect common = screen.geometry.intersected(stored);
        const qint64 overlap = qint64(common.width()) * common.height();
        if (overlap > largest) {
            largest = overlap;
            holder = &screen;
        }
    }
    // A place on no screen is mostly where a screen since unplugged stood: pulled to the nearest edge of another,
    // the window would open in a corner; centred, it opens where one looks first.
    if (!holder) {
        return RestoredPosition(primary, frame, QString(), QString());
    }
    return RestoredPosition(holder->available, frame, leftText, topText);
}

} // namespace corvane
