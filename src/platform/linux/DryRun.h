// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane::platform {

// One line on standard output for an operation that --dry-run keeps from happening: what it is in plain words, then
// the system call that would carry it out. Scripts match the call, so its form stays fixed.
void PrintDryRun(const QString& operation, const QString& route);

} // namespace corvane::platform
