// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"

#include <QDir>

namespace corvane::test {

TestEnvironment::TestEnvironment() : m_root(QDir::tempPath() + QStringLiteral("/corvane-test-XXXXXX"))
{
    QDir().mkpath(ConfigHome());
    QDir().mkpath(RuntimeDir());
    QFile::setPermissions(RuntimeDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", Home().toUtf8());
    qputenv("XDG_CONFIG_HOME", ConfigHome().toUtf8());
    qputenv("XDG_DATA_HOME", (Home() + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", (Home() + QStringLiteral("/.cache")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", RuntimeDir().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A bus that leads nowhere unless a test starts its own.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/corvane-test-system-bus");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/corvane-test-session-bus");
    // Likewise a sound server that is not there, never the machine's own.
    qputenv("PULSE_SERVER", "unix:/nonexistent/corvane-test-pulse");
    qunsetenv("XDG_SESSION_ID");
    // English messages, whatever the machine's language: the tests read the English texts. LC_ALL would outrank
    // LC_MESSAGES, so its value goes to the categories it stood for.
    if (const QByteArray all = qgetenv("LC_ALL"); !all.isEmpty()) {
        for (const char* category : {"LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY"}) {
            qputenv(category, all);
        }
        qunsetenv("LC_ALL");
    }
    qputenv("LC_MESSAGES", "C");
    qunsetenv("LANGUAGE");
}

} // namespace corvane::test
