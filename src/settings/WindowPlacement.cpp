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

QPoint RestoredPosition(const QRect& screen, const QSize& window, const QString& leftText, const QString& topText)
{
    if (leftText.isEmpty() || topText.isEmpty()) {
        return CenteredPosition(screen, window);
    }
    const double left = LeadingNumber(leftText);
    const double maxLeft = double(screen.width() - window.width()) * kTwipsPerPixel;
    const double x = left < -200 ? 0 : (left > maxLeft ? maxLeft : left);
    const double top = LeadingNumber(topText);
    const double maxTop = double(screen.height() - window.height()) * kTwipsPerPixel;
    const double y = (top < maxTop && top > -200) ? top : maxTop - 1000;
    return {screen.x() + int(std::lround(x / kTwipsPerPixel)), screen.y() + int(std::lround(y / kTwipsPerPixel))};
}

} // namespace corvane
