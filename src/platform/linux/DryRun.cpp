// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/DryRun.h"

#include <cstdio>

namespace corvane::platform {

void PrintDryRun(const QString& operation, const QString& route)
{
    const QByteArray line = QStringLiteral("dry-run: %1 -> %2\n").arg(operation, route).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    // The process may end without unwinding right after this line.
    std::fflush(stdout);
}

} // namespace corvane::platform
