// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// The window's stored left and top edges, kept reachable on this screen: a left edge far off to the left comes back
// to the screen's edge, one past the right edge ends at it, a top edge that is out of reach puts the window 1000
// twips above the lowest place that shows it whole. Either text empty: centred.
QPoint RestoredPosition(const QRect& screen, const QSize& window, const QString& leftText, const QString& topText);

} // namespace corvane
