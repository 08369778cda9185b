// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Where a window opens. Stored edges are twips, as settings.ini holds them (15 to the pixel); the screen and the
// window are measured in pixels.
namespace corvane {

// Centred on the screen: CenterFormHorizontally and CenterFormVertically together.
QPoint CenteredPosition(const QRect& screen, const QSize& window);
int CenteredLeft(const QRect& screen, const QSize& window);
int CenteredTop(const QRect& screen, const QSize& window);

// The top-left corner that puts the frame wholly inside the area. Where the frame is wider or taller than the area,
// its left or top edge goes to the area's, so that the title bar and the start of the window stay in reach.
QPoint KeptWithin(const QRect& area, const QRect& frame);

// The window's stored left and top edges, kept reachable on this screen: a left edge far off to the left comes back
// to the area's edge, one past the right edge ends at it, a top edge that is out of reach puts the window 1000
// twips above the lowest place that shows it whole; then, whatever the edges said, the whole frame is kept inside
// the area. Either text empty: centred. The area is the part of the screen that panels leave free, the size the
// frame's.
QPoint RestoredPosition(const QRect& area, const QSize& frame, const QString& leftText, const QString& topText);

// A screen of the desktop: all of it, and the part its panels leave free.
struct ScreenRoom
{
    QRect geometry;
    QRect available;
};

// The stored edges among several screens, the primary first: RestoredPosition on the screen the stored frame
// overlaps most. Where it overlaps none (its screen has since been unplugged, or the edges are far off any), or
// either text is empty, centred on the primary as with nothing stored. No screens: the origin.
QPoint RestoredPosition(const QList<ScreenRoom>& screens, const QSize& frame, const QString& leftText,
                        const QString& topText);

} // namespace corvane
