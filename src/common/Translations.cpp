// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace corvane {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE"
QString LanguageOfLocale(QString name)
{
    name = name.left(name.indexOf(QLatin1Char('@')));
    return name.left(name.indexOf(QLatin1Char('.')));
}

} // namespace

QStringList MessageLanguages(const std::function<QString(const char*)>& environment)
{
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.isEmpty()) {
            break;
        }
    }
    const QString language = LanguageOfLocale(locale);
    if (language.isEmpty() || language == QLatin1String("C") || language == QLatin1String("POSIX")) {
        return {};
    }
    QStringList languages;
    for (const QString& wanted : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        languages << LanguageOfLocale(wanted);
    }
    languages.removeAll(QString());
    // LANGUAGE is the whole list where it is given: a language it names that has no translation falls back to
    // English, as in every other program of the desktop, not to the locale's language.
    if (languages.isEmpty()) {
        languages << language;
    }
    languages.removeDuplicates();
    return languages;
}

QStringList MessageLanguages()
{
    return MessageLanguages([](const char* name) { return qEnvironmentVariable(name); });
}

void InstallTranslations(const QString& folder, const QStringList& languages)
{
    QCoreApplication* const app = QCoreApplication::instance();
    for (const QString& language : languages) {
        // English is the source: asked for before any translation we have, it is the one to use.
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_"))) {
            return;
        }
        auto* own = new QTranslator(app);
        // load() tries corvane_pt_BR.qm, then corvane_pt.qm.
        if (!own->load(QStringLiteral("corvane_") + language, folder)) {
            delete own;
            continue;
        }
        QCoreApplication::installTranslator(own);
        auto* qt = new QTranslator(app);
        if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
        } else {
            delete qt;
        }
        return;
    }
}

} // namespace corvane
