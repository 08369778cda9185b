// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace corvane::platform {

// The font character set that belongs to a Windows ANSI code page; false for a code page without one.
bool CharsetOfCodePage(quint32 codePage, int& charset);

} // namespace corvane::platform
