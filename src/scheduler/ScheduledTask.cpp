// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduler/ScheduledTask.h"

namespace corvane {

QString TextAfterLastStar(const QString& text)
{
    // lastIndexOf gives -1 when there is no star; otherwise the last star splits the text, so
    // "-x*a*b.exe" gives "-x*a" before and "b.exe" after.
    const qsizetype star = text.lastIndexOf(QLatin1Char('*'));
    return star < 0 ? QString() : text.mid(star + 1);
}

QString TextBeforeLastStar(const QString& text)
{
    const qsizetype star = text.lastIndexOf(QLatin1Char('*'));
    return star < 0 ? QString() : text.left(star);
}

} // namespace corvane
