// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The help pages that come with the program, opened in the desktop's browser.
namespace corvane {

// The full path of a page of the help, "index.html" for its contents.
QString HelpPage(const QString& page);

// The Help button, F1 and the tray menu's Help all open the contents. A missing page gives no message of ours:
// whatever the desktop shows is all the user sees.
void OpenHelp();

} // namespace corvane
