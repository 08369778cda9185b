// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace corvane {

// Window geometry is designed in twips: 1440 to the inch, 15 to the pixel at 96 dots per inch. Qt scales the
// pixels for high-density screens.
constexpr int Twips(int twips)
{
    return (twips + (twips >= 0 ? 7 : -7)) / 15;
}

} // namespace corvane
