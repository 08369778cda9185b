// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace corvane {

// The languages the user reads messages in, most wanted first, as gettext chooses them: the messages locale is
// LC_ALL, else LC_MESSAGES, else LANG; LANGUAGE, a colon-separated list, takes its place but only where that locale
// is not C or POSIX, which mean English whatever LANGUAGE says. Names come without encoding and modifier
// ("de_DE.UTF-8@euro" is "de_DE"); none means English.
QStringList MessageLanguages(const std::function<QString(const char*)>& environment);
QStringList MessageLanguages();

// Loads Corvane's translation into the first of languages that has one in folder (corvane_<language>.qm, or the
// language without its country), and Qt's own for the same language, so that standard buttons match. English
// loads nothing. Needs the application object.
void InstallTranslations(const QString& folder, const QStringList& languages);

} // namespace corvane
