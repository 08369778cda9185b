// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace corvane {

// The command line the desktop session starts Corvane with: the quoted program path, then " minimized" and
// " autotimer" as asked. The path is quoted as a Desktop Entry's Exec line wants it.
QString AutostartCommandLine(const QString& programPath, const QStringList& options, bool minimized, bool autoTimer);

// Makes the autostart entry match the two start-up options. Failures to write or remove the entry are passed over
// in silence: the option and its key change all the same.
void EnableAutostart(bool runMinimized, bool autoTimer);
void DisableAutostart();

} // namespace corvane
