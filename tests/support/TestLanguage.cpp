// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace corvane::test {

// For "", nothing is installed and Loaded() stays true. The program's translator is installed even
// when it failed to load; Qt's own is installed only when it loaded. The destructor removes both.
TestLanguage::TestLanguage(const QString& language)
{
    if (language.isEmpty()) {
        return;
    }
    m_loaded = m_own.load(QStringLiteral("corvane_") + language, QStringLiteral(CORVANE_TRANSLATIONS));
    QCoreApplication::installTranslator(&m_own);
    if (m_qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&m_qt);
    }
}

TestLanguage::~TestLanguage()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_own);
}

} // namespace corvane::test
