// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QWidget>

namespace corvane {

// Window geometry is designed in twips: 1440 to the inch, 15 to the pixel at 96 dots per inch. Qt scales the
// pixels for high-density screens.
constexpr int Twips(int twips)
{
    return (twips + (twips >= 0 ? 7 : -7)) / 15;
}

inline void Place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

} // namespace corvane
