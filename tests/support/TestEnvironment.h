// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace corvane::test {

// A private home for the whole test process: HOME and the XDG folders point into a temporary folder that is
// removed at exit, so no test ever sees or changes the user's files.
class TestEnvironment
{
public:
    TestEnvironment();

    QString Home() const { return m_root.path() + QStringLiteral("/home"); }
    QString ConfigHome() const { return Home() + QStringLiteral("/.config"); }
    QString RuntimeDir() const { return m_root.path() + QStringLiteral("/runtime"); }

private:
    QTemporaryDir m_root;
};

} // namespace corvane::test

// QTEST_MAIN with the private environment laid before anything reads it.
#define CORVANE_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        corvane::test::TestEnvironment environment;                                                                    \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
