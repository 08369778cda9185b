// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane::platform {

// One line on standard output for an operation that --dry-run keeps from happening.
void PrintDryRun(const QString& call, const QString& route);

} // namespace corvane::platform
