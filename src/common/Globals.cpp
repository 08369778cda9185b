// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Globals.h"

namespace corvane {

// Both are empty until assigned; ResetProcessValues clears them back to that state.
QString AppFolder;
QString SettingsPath;

void ResetProcessValues()
{
    AppFolder.clear();
    SettingsPath.clear();
}

} // namespace corvane
