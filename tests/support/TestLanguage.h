// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTranslator>

namespace corvane::test {

// The program's translation into language, and Qt's own, installed for as long as this lives; none for "" (the
// English source texts). Loaded from the build tree, where the program finds them beside it.
class TestLanguage
{
public:
    explicit TestLanguage(const QString& language);
    ~TestLanguage();
    TestLanguage(const TestLanguage&) = delete;
    TestLanguage& operator=(const TestLanguage&) = delete;

    // False when a language was asked for and its translation is missing.
    bool Loaded() const { return m_loaded; }

private:
    QTranslator m_own;
    QTranslator m_qt;
    bool m_loaded = true;
};

} // namespace corvane::test
