// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Log.h"

// Defines the five categories Log.h declares under "corvane.", with info and above shown by
// default and debug lines off unless logging rules turn them on.
Q_LOGGING_CATEGORY(lcAction, "corvane.action", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSchedule, "corvane.schedule", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTimesync, "corvane.timesync", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPlatform, "corvane.platform", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProgram, "corvane.program", QtInfoMsg)
