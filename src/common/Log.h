// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// What the program did and why, on standard error, which the desktop session hands to the journal. Info lines tell
// each action performed, refused or failed and each clock setting; warnings tell what went wrong on the way. The
// tick's quiet seconds say nothing. QT_LOGGING_RULES="corvane.*.info=false" quiets the info lines.
Q_DECLARE_LOGGING_CATEGORY(lcAction)
Q_DECLARE_LOGGING_CATEGORY(lcSchedule)
Q_DECLARE_LOGGING_CATEGORY(lcTimesync)
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
Q_DECLARE_LOGGING_CATEGORY(lcProgram)
