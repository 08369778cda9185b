// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane {

void WriteRegistryText(const QString& key, const QString& name, const QString& text);
QString ReadRegistryText(const QString& key, const QString& name);
void DeleteRegistryValue(const QString& key, const QString& name);

void WriteRunValue(const QString& name, const QString& text);
QString ReadRunValue();
void DeleteRunValue(const QString& name);

// The command line the desktop session starts Corvane with: the quoted program path, then " minimized" and
// " autotimer" as asked. The path is quoted as a Desktop Entry's Exec line wants it.
QString AutostartCommandLine(const QString& programPath, const QStringList& options, bool minimized, bool autoTimer);

// Makes the autostart entry match the two start-up options.
void EnableAutostart(bool runMinimized, bool autoTimer);
void DisableAutostart();

void EnableAutoEndTasks();
void DisableAutoEndTasks();

} // namespace corvane
