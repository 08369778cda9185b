// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace corvane {

// The program's icon: a crescent moon over the horizon on an evening-sky disc, drawn at any size.
QIcon CorvaneIcon();

} // namespace corvane
