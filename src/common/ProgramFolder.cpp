// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ProgramFolder.h"

namespace corvane {

namespace {
// The folder UseProgramFolder last stored; empty until then.
QString g_folder;
} // namespace

void UseProgramFolder(const QString& folder)
{
    g_folder = folder;
}

const QString& AppFolder()
{
    return g_folder;
}

QString SettingsPath()
{
    // With no folder chosen the path is empty instead of a bare "settings.ini".
    return g_folder.isEmpty() ? QString() : g_folder + QStringLiteral("settings.ini");
}

} // namespace corvane
