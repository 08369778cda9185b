// SPDX-License-Identifier: GPL-3.0-or-later
// The autostart entry as the desktop reads it: parsed back by GLib's own desktop-entry code.
#include <gio/gdesktopappinfo.h>

#include "platform/linux/LinuxAutostart.h"
#include "settings/modRegistry.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::platform::LinuxAutostart;

namespace {
// Whether the session would start the entry at all: GLib refuses one whose TryExec program is missing.
bool SessionAccepts(const QString& desktopFile)
{
    // The pointer is checked for null only after the unref and never dereferenced again; all the
    // caller learns is whether GLib accepted the file.
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(QFile::encodeName(desktopFile).constData());
    if (info) {
        g_object_unref(info);
    }
    return info != nullptr;
}

// Returns the entry's TryExec value, or an empty string when the key is absent; an entry GLib
// cannot read gives a marker text that no real path equals, so a comparison against it fails
// visibly.
QString TryExec(const QString& desktopFile)
{
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(QFile::encodeName(desktopFile).constData());
    if (!info) {
        return QStringLiteral("<unreadable entry>");
    }
    gchar* value = g_desktop_app_info_get_string(info, "TryExec");
    const QString tryExec = QString::fromUtf8(value);
    g_free(value);
    g_object_unref(info);
    return tryExec;
}

// Creates the parent folders first; true only when the whole contents were written.
bool WriteFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// The entry as versions before the application id wrote it.
const QByteArray kOldEntry = "[Desktop Entry]\nType=Application\nName=Corvane\nExec=\"/opt/old/corvane\" minimized\n"
                             "Icon=io.github.corvane.Corvane\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";

// The program and its arguments as the session would start them.
QStringList ParsedExec(const QString& desktopFile)
{
    // Splits the command line GLib reports by shell quoting rules; if parsing fails the list stays
    // empty, and an unreadable entry gives a one-word marker list.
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

// Tests of the autostart entry, read back through GLib's desktop-entry parser as the session would
// read it.
class tst_linuxautostart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void AutostartEntryReadsBackAsTheSameArguments_data();
    void AutostartEntryReadsBackAsTheSameArguments();
    void EntryOfARemovedProgramIsPassedOver();
    void ProgramOfTheCommandLine_data();
    void ProgramOfTheCommandLine();
    void OldEntryCountsUntilTheNewOneReplacesIt();
    void DisableRemovesEitherName_data();
    void DisableRemovesEitherName();

private:
    // Holds the program files made for the tests; it lasts for the whole test case.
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
    // Every row starts disabled, because the previous row's Disable removed the entry.
    QVERIFY(!autostart.IsEnabled());
    const QString line = AutostartCommandLine(program, {QStringLiteral("--dry-run")}, minimized, autoTimer);
    QVERIFY(autostart.Enable(line));
    const QString path = LinuxAutostart::EntryPath();
    QVERIFY(path.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("io.github.corvane.Corvane.desktop"));
    // The session must see the program, then "--dry-run", then the flags in the order minimized,
    // autotimer.
    QCOMPARE(ParsedExec(path), (QStringList{program, QStringLiteral("--dry-run")} + extra));
    // TryExec names the program, so the session can pass over the entry once the program is
    // removed, as the next test shows.
    QCOMPARE(TryExec(path), program);
    // The command line reads back exactly as it was given to Enable.
    QCOMPARE(LinuxAutostart::EntryCommandLine(), line);
    QVERIFY(autostart.IsEnabled());
    QVERIFY(autostart.Disable());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(LinuxAutostart::EntryCommandLine(), QString());
    QVERIFY(!autostart.IsEnabled());
}

void tst_linuxautostart::EntryOfARemovedProgramIsPassedOver()
{
    const QString program = m_dir.path() + QStringLiteral("/uninstalled/corvane");
    QVERIFY(WriteFile(program, "#!/bin/sh\n"));
    QVERIFY(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    LinuxAutostart autostart;
    QVERIFY(autostart.Enable(AutostartCommandLine(program, {}, false, false)));
    QVERIFY(SessionAccepts(LinuxAutostart::EntryPath()));
    // Removing the program after enabling makes GLib refuse the same entry, through its TryExec
    // check.
    QVERIFY(QFile::remove(program));
    QVERIFY(!SessionAccepts(LinuxAutostart::EntryPath()));
    QVERIFY(autostart.Disable());
}

void tst_linuxautostart::ProgramOfTheCommandLine_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("program");
    QTest::newRow("quoted, with options") << "\"/usr/bin/corvane\" --dry-run minimized"
                                          << "/usr/bin/corvane";
    // A backslash before a double quote, dollar sign, backquote or backslash is removed.
    QTest::newRow("escapes undone") << R"("/a \"b\" \$c \`d\` \\e/corvane" autotimer)"
                                    << R"(/a "b" $c `d` \e/corvane)";
    // "%%" in the entry stands for a single percent sign in the path.
    QTest::newRow("doubled percent sign") << "\"/home/u/100%% sure/corvane\""
                                          << "/home/u/100% sure/corvane";
    QTest::newRow("blank inside the quotes") << "\"/My Programs/corvane\" minimized"
                                             << "/My Programs/corvane";
    // Without quotes the program is the first blank-separated word.
    QTest::newRow("unquoted") << "corvane minimized"
                              << "corvane";
    // An unclosed quote gives an empty program rather than a partial path.
    QTest::newRow("quote never closed") << "\"/usr/bin/corvane minimized"
                                        << "";
}

void tst_linuxautostart::ProgramOfTheCommandLine()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, program);
    QCOMPARE(LinuxAutostart::ProgramOf(commandLine), program);
    // The command line the options write reads back as the program it was made from.
    if (commandLine.startsWith(QLatin1Char('"')) && !program.isEmpty()) {
        QCOMPARE(LinuxAutostart::ProgramOf(AutostartCommandLine(program, {}, true, false)), program);
    }
}

// A user who ticked the box before the entry took the application id's name keeps starting with the session.
void tst_linuxautostart::OldEntryCountsUntilTheNewOneReplacesIt()
{
    const QString old = LinuxAutostart::OldEntryPath();
    // The old name is "corvane.desktop" and sits in the same folder as the new one, so both can be
    // present together.
    QCOMPARE(QFileInfo(old).fileName(), QStringLiteral("corvane.desktop"));
    QCOMPARE(QFileInfo(old).path(), QFileInfo(LinuxAutostart::EntryPath()).path());
    QVERIFY(WriteFile(old, kOldEntry));
    LinuxAutostart autostart;
    QVERIFY(autostart.IsEnabled());
    // The old entry's Exec value is reported as the current command line until a new entry is
    // written.
    QCOMPARE(LinuxAutostart::EntryCommandLine(), QStringLiteral("\"/opt/old/corvane\" minimized"));

    const QString line = QStringLiteral("\"/usr/bin/corvane\" autotimer");
    QVERIFY(autostart.Enable(line));
    // Enable deletes the old entry, so the session does not start the program twice.
    QVERIFY(!QFile::exists(old));
    QVERIFY(QFile::exists(LinuxAutostart::EntryPath()));
    QCOMPARE(LinuxAutostart::EntryCommandLine(), line);
    QVERIFY(autostart.Disable());
    QVERIFY(!autostart.IsEnabled());
}

void tst_linuxautostart::DisableRemovesEitherName_data()
{
    QTest::addColumn<bool>("oldName");
    QTest::addColumn<bool>("newName");
    QTest::newRow("old name") << true << false;
    QTest::newRow("new name") << false << true;
    QTest::newRow("both") << true << true;
    QTest::newRow("neither") << false << false;
}

void tst_linuxautostart::DisableRemovesEitherName()
{
    QFETCH(bool, oldName);
    QFETCH(bool, newName);
    LinuxAutostart autostart;
    if (oldName) {
        QVERIFY(WriteFile(LinuxAutostart::OldEntryPath(), kOldEntry));
    }
    if (newName) {
        QVERIFY(autostart.Enable(QStringLiteral("\"/usr/bin/corvane\"")));
        if (oldName) {
            // Enable would have removed it: put it back, as a second copy of an older version might.
            QVERIFY(WriteFile(LinuxAutostart::OldEntryPath(), kOldEntry));
        }
    }
    // Either file alone counts as enabled.
    QCOMPARE(autostart.IsEnabled(), oldName || newName);
    // False only when there was nothing to remove.
    QCOMPARE(autostart.Disable(), oldName || newName);
    QVERIFY(!QFile::exists(LinuxAutostart::OldEntryPath()));
    // Disable removes both names, including the stale copy written back above.
    QVERIFY(!QFile::exists(LinuxAutostart::EntryPath()));
    QVERIFY(!autostart.IsEnabled());
}

CORVANE_TEST_MAIN(tst_linuxautostart)
#include "tst_linuxautostart.moc"
