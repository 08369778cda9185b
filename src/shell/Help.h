// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The help pages that come with the program, opened in the desktop's browser.
namespace corvane {

// The full path of a page of the help, "index.html" for its contents.
QString HelpPage(const QString& page);

// The Help button, F1 and the tray menu's Help all open the contents; the About section's local help its page.
// Where no application opens the page, or the one that should ends in failure, the pages are shown in a window of
// the program's own ("Corvane Help"), which also says so when they are missing. Defined in the window library,
// beside that window.
void OpenHelp(const QString& page = QStringLiteral("index.html"));

} // namespace corvane
