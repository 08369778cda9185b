// SPDX-License-Identifier: GPL-3.0-or-later
// The autostart entry as the desktop reads it: parsed back by GLib's own desktop-entry code.
#include <gio/gdesktopappinfo.h>

#include "platform/linux/LinuxAutostart.h"
#include "settings/modRegistry.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::platform::LinuxAutostart;

namespace {
// The program and its arguments as the session would start them.
QStringList ParsedExec(const QString& desktopFile)
{
    QStringList words;
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(QFile::encodeName(desktopFile).constData());
    if (!info) {
        return {QStringLiteral("<unreadable entry>")};
    }
    const char* commandLine = g_app_info_get_commandline(G_APP_INFO(info));
    gchar** argv = nullptr;
    if (commandLine && g_shell_parse_argv(commandLine, nullptr, &argv, nullptr)) {
        for (gchar** word = argv; *word; ++word) {
            words << QString::fromUtf8(*word);
        }
        g_strfreev(argv);
    }
    g_object_unref(info);
    return words;
}
} // namespace

class tst_linuxautostart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void AutostartEntryReadsBackAsTheSameArguments_data();
    void AutostartEntryReadsBackAsTheSameArguments();

private:
    QTemporaryDir m_dir;
};

void tst_linuxautostart::AutostartEntryReadsBackAsTheSameArguments_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<bool>("autoTimer");
    QTest::addColumn<QStringList>("extra");
    // GLib accepts an entry only when its program exists.
    const auto program = [this](const QString& folder) {
        const QString path = m_dir.path() + folder + QStringLiteral("/corvane");
        QDir().mkpath(m_dir.path() + folder);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    };
    const QString plain = program(QStringLiteral("/bin"));
    // GLib looks for the program before expanding "%%", so a percent sign is left out here.
    const QString awkward = program(QStringLiteral("/My \"Tools\" $HOME `x` \\bin"));
    QTest::newRow("neither") << plain << false << false << QStringList{};
    QTest::newRow("minimized") << plain << true << false << QStringList{"minimized"};
    QTest::newRow("autotimer") << plain << false << true << QStringList{"autotimer"};
    QTest::newRow("both") << plain << true << true << QStringList{"minimized", "autotimer"};
    QTest::newRow("path with quotes, dollar, backquote, backslash")
        << awkward << true << true << QStringList{"minimized", "autotimer"};
}

void tst_linuxautostart::AutostartEntryReadsBackAsTheSameArguments()
{
    QFETCH(QString, program);
    QFETCH(bool, minimized);
    QFETCH(bool, autoTimer);
    QFETCH(QStringList, extra);
    LinuxAutostart autostart;
    QVERIFY(!autostart.IsEnabled());
    const QString line = AutostartCommandLine(program, {QStringLiteral("--dry-run")}, minimized, autoTimer);
    QVERIFY(autostart.Enable(line));
    const QString path = LinuxAutostart::EntryPath();
    QVERIFY(path.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    QCOMPARE(ParsedExec(path), (QStringList{program, QStringLiteral("--dry-run")} + extra));
    QCOMPARE(LinuxAutostart::EntryCommandLine(), line);
    QVERIFY(autostart.IsEnabled());
    QVERIFY(autostart.Disable());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(LinuxAutostart::EntryCommandLine(), QString());
    QVERIFY(!autostart.IsEnabled());
}

CORVANE_TEST_MAIN(tst_linuxautostart)
#include "tst_linuxautostart.moc"
