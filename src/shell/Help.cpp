// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Help.h"

#include "platform/Platform.h"

namespace corvane {

// Only joins the strings; whether the page exists is left to OpenHelp's window.
QString HelpPage(const QString& page)
{
    return platform::session().DataFolder() + QStringLiteral("help/") + page;
}

} // namespace corvane
