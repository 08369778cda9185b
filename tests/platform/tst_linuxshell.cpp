// SPDX-License-Identifier: GPL-3.0-or-later
// Opening files, programs and links as the desktop would, with a handler application of the test's own
// registered in its private XDG folders.
#include "platform/linux/LinuxShell.h"

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane::platform;
using namespace corvane::test;
using enum corvane::platform::ShellOutcome;

// Registers ShellOutcome as a metatype so that QTest::addColumn<ShellOutcome> and QFETCH can store
// and read it in data rows.
Q_DECLARE_METATYPE(ShellOutcome)

namespace {
// Writes a sh script that prints each of its arguments on a line of its own into the marker file,
// replacing what was there. The marker path sits inside single quotes, so its spaces stay one
// word.
void MakeScript(const QString& path, const QString& marker)
{
    WriteBytes(path, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(marker).toUtf8());
    // Owner-only read, write and execute is enough for the test's own process to start the script.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
} // namespace

// Data-driven checks of LinuxShell's Run and Open. Each row compares the returned outcome and,
// where something starts, what the helper script wrote into the marker file.
class tst_linuxshell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void Opens_data();
    void Opens();
    void Tells_data();
    void Tells();
    void OpenNeverRuns_data();
    void OpenNeverRuns();
    void OpenTellsAnApplicationThatEndsInFailure_data();
    void OpenTellsAnApplicationThatEndsInFailure();

private:
    // Every helper script writes to this one file, so each test removes it before acting; a
    // leftover from an earlier row would otherwise count as a start.
    QString Marker() const { return m_dir.filePath(QStringLiteral("ran")); }
    void ExpectRan(const QString& ran) const;

    // Lives for the whole test case and holds the bin and share folders and every fixture file;
    // rows name it as "<dir>", which each test replaces with its path.
    QTemporaryDir m_dir;
};

// Runs once before all rows. XDG_DATA_HOME and XDG_CONFIG_HOME must already be set, since the
// entries and mimeapps.list are written under them.
void tst_linuxshell::initTestCase()
{
    // Only the types the system knows, none of its applications: whatever this machine has installed must not
    // answer for the test's files.
    const QString share = m_dir.filePath(QStringLiteral("share"));
    QDir().mkpath(share);
    QVERIFY(QFile::link(QStringLiteral("/usr/share/mime"), share + QStringLiteral("/mime")));
    // The variable is replaced rather than extended, so system-wide application folders are no
    // longer searched.
    qputenv("XDG_DATA_DIRS", share.toUtf8());
    // A program on the PATH, and a handler that is the default for plain text.
    const QString bin = m_dir.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    // The tool and the viewer share the marker, so a row can tell what was given but not which of
    // the two started.
    MakeScript(bin + QStringLiteral("/corvane-test-tool"), Marker());
    MakeScript(bin + QStringLiteral("/corvane-test-viewer"), Marker());
    // The test's bin comes first, so its scripts win over any program of the same name elsewhere
    // on the PATH.
    qputenv("PATH", (bin + QStringLiteral(":") + qEnvironmentVariable("PATH")).toUtf8());
    const QString applications = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
    QDir().mkpath(applications);
    // %f hands the viewer the document's local path as its one argument, so opening notes.txt
    // leaves "<dir>/notes.txt\n" in the marker.
    QVERIFY(WriteBytes(applications + QStringLiteral("/corvane-test-viewer.desktop"),
                       ("[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + bin.toUtf8() +
                        "/corvane-test-viewer %f\nMimeType=text/plain;\n")));
    // The default for tables and for a link scheme of its own cannot start: its working folder is missing.
    QVERIFY(WriteBytes(applications + QStringLiteral("/corvane-test-broken.desktop"),
                       ("[Desktop Entry]\nType=Application\nName=Broken Viewer\nExec=" + bin.toUtf8() +
                        "/corvane-test-viewer %u\nPath=" + m_dir.filePath(QStringLiteral("no-such-folder")).toUtf8() +
                        "\nMimeType=text/csv;x-scheme-handler/corvane-test-broken;\n")));
    // Browsers that start and then end: refusing with a failure, killed by a signal, handing the page on to one
    // already running, or running on; and one whose program is missing. Each the default for a scheme of its own.
    QByteArray mimeapps = "[Default Applications]\ntext/plain=corvane-test-viewer.desktop\n"
                          "text/csv=corvane-test-broken.desktop\n"
                          "x-scheme-handler/corvane-test-broken=corvane-test-broken.desktop\n";
    // Each body gives the launcher a different end: "exit 3" is a failing status, "kill -SEGV $$"
    // has the shell kill itself with a signal, "exit 0" ends at once with success, and "sleep 3"
    // is still running when the test looks.
    const QList<std::pair<QByteArray, QByteArray>> browsers{
        {"refusing", "exit 3"}, {"crashing", "kill -SEGV $$"}, {"handing-on", "exit 0"}, {"running", "sleep 3"}};
    for (const auto& [name, body] : browsers) {
        const QString script = bin + QStringLiteral("/corvane-test-") + QString::fromLatin1(name);
        QVERIFY(WriteBytes(script, "#!/bin/sh\n" + body + "\n"));
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Entries name their scripts by bare name, resolved through the PATH set above; "missing"
    // names an absolute path that does not exist.
    const QList<std::pair<QByteArray, QByteArray>> entries{{"refusing", "corvane-test-refusing %u"},
                                                           {"crashing", "corvane-test-crashing %u"},
                                                           {"handing-on", "corvane-test-handing-on %u"},
                                                           {"running", "corvane-test-running %u"},
                                                           {"missing", "/nonexistent/corvane-test-browser %u"}};
    // For "crashing" this writes corvane-test-crashing.desktop with Name "Browser crashing", which
    // is the detail its row expects, and registers it for the
    // x-scheme-handler/corvane-test-crashing scheme.
    for (const auto& [name, exec] : entries) {
        QVERIFY(WriteBytes(applications + QStringLiteral("/corvane-test-%1.desktop").arg(QString::fromLatin1(name)),
                           "[Desktop Entry]\nType=Application\nName=Browser " + name + "\nExec=" + exec +
                               "\nMimeType=x-scheme-handler/corvane-test-" + name + ";\n"));
        mimeapps += "x-scheme-handler/corvane-test-" + name + "=corvane-test-" + name + ".desktop\n";
    }
    // The help pages, when the desktop's browser refuses them.
    QVERIFY(WriteBytes(applications + QStringLiteral("/corvane-test-refusing-pages.desktop"),
                       "[Desktop Entry]\nType=Application\nName=Browser refusing\nExec=corvane-test-refusing %f\n"
                       "MimeType=text/html;\n"));
    // Opening index.html therefore reaches the refusing script through an entry whose Name is also
    // "Browser refusing".
    mimeapps += "text/html=corvane-test-refusing-pages.desktop\n";
    QVERIFY(WriteBytes(m_dir.filePath(QStringLiteral("index.html")), "<html><body>Help</body></html>\n"));
    QVERIFY(WriteBytes(m_dir.filePath(QStringLiteral("table.csv")), "a,b\n"));
    // Written only after every default has been appended to mimeapps.
    QVERIFY(WriteBytes(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list"), mimeapps));
    QVERIFY(WriteBytes(m_dir.filePath(QStringLiteral("notes.txt")), "hello\n"));
    // Zeros sniff as plain octet-stream; other filler bytes can look like an image format (0x01 reads as TGA), which
    // a machine with an image viewer would open.
    QVERIFY(WriteBytes(m_dir.filePath(QStringLiteral("data.corvane-unknown")), QByteArray(64, '\0')));
    // The space in the name must not split the program path in two.
    MakeScript(m_dir.filePath(QStringLiteral("run me.sh")), Marker());
    // Names a shell would take apart or run: the program must get them as they stand.
    MakeScript(m_dir.filePath(QStringLiteral("it's \"quoted\" $(touch pwned).sh")), Marker());
    // The .txt suffix makes this plain text, so the viewer should receive the whole name as one
    // argument.
    QVERIFY(WriteBytes(m_dir.filePath(QStringLiteral("notes; touch pwned 'q' `x`.txt")), "hello\n"));
    // Files with the executable bit that are no programs, as on FAT mounts and from unpacked archives.
    const QFileDevice::Permissions executable =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QVERIFY(WriteBytes(m_dir.filePath(QStringLiteral("marked.txt")), "hello\n"));
    QFile::setPermissions(m_dir.filePath(QStringLiteral("marked.txt")), executable);
    QVERIFY(WriteBytes(m_dir.filePath(QStringLiteral("marked.corvane-unknown")), QByteArray(64, '\0')));
    QFile::setPermissions(m_dir.filePath(QStringLiteral("marked.corvane-unknown")), executable);
    // The file exists and is executable, but its interpreter does not, so starting it fails; the
    // row expects ProgramFailed, not NotFound.
    QVERIFY(WriteBytes(m_dir.filePath(QStringLiteral("broken.sh")), "#!/nowhere/no-such-shell\n"));
    QFile::setPermissions(m_dir.filePath(QStringLiteral("broken.sh")), executable);
    // Programs without the executable bit, as a download or an unpacked archive leaves them.
    MakeScript(m_dir.filePath(QStringLiteral("unmarked.sh")), Marker());
    QFile::setPermissions(m_dir.filePath(QStringLiteral("unmarked.sh")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A real binary, copied without the executable bit, so the outcome cannot come from reading it
    // as a script.
    QVERIFY(QFile::copy(QStringLiteral("/bin/true"), m_dir.filePath(QStringLiteral("unmarked-program"))));
    QFile::setPermissions(m_dir.filePath(QStringLiteral("unmarked-program")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // No entry handles folders, so opening this one gives FolderWithoutApplication.
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("folder"))));
    // The test's private home, where "~" leads.
    MakeScript(QDir::homePath() + QStringLiteral("/tool.sh"), Marker());
}

// The ran column is the marker's expected content: one line per argument, as printf writes them.
void tst_linuxshell::Opens_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<ShellOutcome>("result");
    QTest::addColumn<QString>("ran"); // what the started program was given, "" for nothing
    // The parameters split into "--fast" and "two words", so the marker reads "--fast\ntwo
    // words\n".
    QTest::newRow("program by path, parameters split as a shell would")
        << "<dir>/run me.sh"
        << "--fast \"two words\"" << Started << "--fast\ntwo words\n";
    // Neither $HOME nor the backticks are expanded; they reach the program as literal words.
    QTest::newRow("program on the PATH") << "corvane-test-tool"
                                         << "a $HOME `b`" << Started << "a\n$HOME\n`b`\n";
    // Each whitespace-separated token becomes one word, so no command runs and no pwned file is
    // made.
    QTest::newRow("parameters that are shell commands arrive as words")
        << "<dir>/run me.sh"
        << "; touch <dir>/pwned && $(touch <dir>/pwned) | `touch <dir>/pwned`" << Started
        << ";\ntouch\n<dir>/pwned\n&&\n$(touch\n<dir>/pwned)\n|\n`touch\n<dir>/pwned`\n";
    QTest::newRow("program whose name has quotes and a command substitution")
        << "<dir>/it's \"quoted\" $(touch pwned).sh"
        << "\"one word\" \"$(touch <dir>/pwned)\"" << Started << "one word\n$(touch <dir>/pwned)\n";
    QTest::newRow("document whose name has quotes and shell commands")
        << "<dir>/notes; touch pwned 'q' `x`.txt"
        << "" << Started << "<dir>/notes; touch pwned 'q' `x`.txt\n";
    QTest::newRow("document opens in its default application") << "<dir>/notes.txt"
                                                               << "" << Started << "<dir>/notes.txt\n";
    QTest::newRow("document with the executable bit opens in its default application")
        << "<dir>/marked.txt"
        << "" << Started << "<dir>/marked.txt\n";
    // The executable bit alone does not make a file of unknown type run.
    QTest::newRow("unknown type with the executable bit has no application") << "<dir>/marked.corvane-unknown"
                                                                             << "" << NoApplication << "";
    QTest::newRow("program that cannot start is no missing file") << "<dir>/broken.sh"
                                                                  << "" << ProgramFailed << "";
    QTest::newRow("missing file") << "<dir>/gone.txt"
                                  << "" << NotFound << "";
    QTest::newRow("missing program") << "corvane-no-such-program"
                                     << "" << NotFound << "";
    // A field of nothing but spaces is treated as a missing file.
    QTest::newRow("empty") << "  "
                           << "" << NotFound << "";
    QTest::newRow("type without an application") << "<dir>/data.corvane-unknown"
                                                 << "" << NoApplication << "";
    // No entry registers corvane-test-scheme, unlike the corvane-test-<name> schemes made in
    // initTestCase.
    QTest::newRow("link without an application") << "corvane-test-scheme://page"
                                                 << "" << NoApplication << "";
    QTest::newRow("script without the executable bit is not opened as a document") << "<dir>/unmarked.sh"
                                                                                   << "" << NotExecutable << "";
    QTest::newRow("program without the executable bit") << "<dir>/unmarked-program"
                                                        << "" << NotExecutable << "";
    QTest::newRow("folder with nothing to open folders") << "<dir>/folder"
                                                         << "" << FolderWithoutApplication << "";
    // "~/" resolves to QDir::homePath(), where initTestCase wrote tool.sh.
    QTest::newRow("~/ is the home folder") << "~/tool.sh"
                                           << "--now" << Started << "--now\n";
    // "~" alone names the home folder itself, and nothing opens folders.
    QTest::newRow("~ alone is the home folder") << "~"
                                                << "" << FolderWithoutApplication << "";
    QTest::newRow("missing file under ~") << "~/gone.txt"
                                          << "" << NotFound << "";
    // Command lines in the file field: the first word is the program, the rest come before the parameters.
    QTest::newRow("command line on the PATH") << "corvane-test-tool \"two words\" -x"
                                              << "--last" << Started << "two words\n-x\n--last\n";
    QTest::newRow("command line whose program has spaces in its path") << "\"<dir>/run me.sh\" --fast"
                                                                       << "" << Started << "--fast\n";
    QTest::newRow("command line from the home folder") << "~/tool.sh --now"
                                                       << "" << Started << "--now\n";
    QTest::newRow("command line with escapes in double quotes")
        << "corvane-test-tool \"a \\\"b\\\" \\\\ \\$HOME \\`c\\` 'd'\" \"\""
        << "" << Started << "a \"b\" \\ $HOME `c` 'd'\n\n";
    // The colon sits inside a quoted argument, so the field is not taken for a link.
    QTest::newRow("command line with a colon is no link") << "corvane-test-tool \"at: noon\""
                                                          << "" << Started << "at: noon\n";
    // Desktop-entry field codes are not expanded here: %f and 50% arrive unchanged.
    QTest::newRow("field codes are kept as typed") << "corvane-test-tool %f 50%"
                                                   << "" << Started << "%f\n50%\n";
    QTest::newRow("command line whose program is missing") << "corvane-no-such-program --now"
                                                           << "" << NotFound << "";
    // The name holds ' and $, yet the row expects NotFound rather than NeedsShell.
    QTest::newRow("missing file whose name a shell would take apart") << "<dir>/gone it's $x (1).txt"
                                                                      << "" << NotFound << "";
    QTest::newRow("command line whose program lacks the executable bit") << "<dir>/unmarked.sh --now"
                                                                         << "" << NotExecutable << "";
}

// The detail is the entry's Name for ApplicationFailed, or the single character that makes a
// command line need a shell.
void tst_linuxshell::Tells_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<ShellOutcome>("result");
    QTest::addColumn<QString>("detail");
    // table.csv is text/csv, whose default entry has a working folder that does not exist.
    QTest::newRow("document whose application cannot start")
        << "<dir>/table.csv" << ApplicationFailed << "Broken Viewer";
    QTest::newRow("link whose application cannot start")
        << "corvane-test-broken://page" << ApplicationFailed << "Broken Viewer";
    QTest::newRow("a pipe") << "corvane-test-tool a | touch <dir>/pwned" << NeedsShell << "|";
    QTest::newRow("a command substitution") << "corvane-test-tool $(touch <dir>/pwned)" << NeedsShell << "$";
    QTest::newRow("a list") << "corvane-test-tool a; touch <dir>/pwned" << NeedsShell << ";";
    // Single quotes outside double quotes need a shell, unlike the single quotes kept literal
    // inside double quotes in Opens.
    QTest::newRow("single quotes") << "corvane-test-tool 'two words'" << NeedsShell << "'";
    // "~" is honoured only at the start of the field, as in Opens, and not inside an argument.
    QTest::newRow("~ in an argument") << "corvane-test-tool ~/notes.txt" << NeedsShell << "~";
    QTest::newRow("a glob") << "corvane-test-tool <dir>/*.txt" << NeedsShell << "*";
    QTest::newRow("an unclosed double quote") << "corvane-test-tool \"two words" << NeedsShell << "\"";
}

// Why nothing was opened, in words the user can act on; and nothing ran.
void tst_linuxshell::Tells()
{
    QFETCH(QString, file);
    QFETCH(ShellOutcome, result);
    QFETCH(QString, detail);
    file.replace(QStringLiteral("<dir>"), m_dir.path());
    // Removed first, so only a start caused by this row can make the marker exist.
    QFile::remove(Marker());
    LinuxShell shell;
    // Run is given no parameters, so the outcome comes from the file field alone.
    const ShellResult opened = shell.Run(file, QString());
    QCOMPARE(opened.outcome, result);
    QCOMPARE(opened.detail, detail);
    // Gives any program that was wrongly started time to write the marker before its absence is
    // checked.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(Marker()));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("pwned"))));
}

void tst_linuxshell::Opens()
{
    QFETCH(QString, file);
    QFETCH(QString, parameters);
    QFETCH(ShellOutcome, result);
    QFETCH(QString, ran);
    // The placeholder is replaced in all three columns, so expected paths match what the program
    // received.
    file.replace(QStringLiteral("<dir>"), m_dir.path());
    parameters.replace(QStringLiteral("<dir>"), m_dir.path());
    ran.replace(QStringLiteral("<dir>"), m_dir.path());
    QFile::remove(Marker());
    // A fresh LinuxShell per row, so no row depends on state another row left.
    LinuxShell shell;
    QCOMPARE(shell.Run(file, parameters).outcome, result);
    ExpectRan(ran);
}

// Open takes only a target; names and command lines that Run would start must give NotFound here.
void tst_linuxshell::OpenNeverRuns_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<ShellOutcome>("result");
    QTest::addColumn<QString>("ran");
    QTest::newRow("document") << "<dir>/notes.txt" << Started << "<dir>/notes.txt\n";
    QTest::newRow("local link") << "file://<dir>/notes.txt" << Started << "<dir>/notes.txt\n";
    QTest::newRow("link without an application") << "corvane-test-scheme://page" << NoApplication << "";
    QTest::newRow("folder with nothing to open folders") << "<dir>/folder" << FolderWithoutApplication << "";
    QTest::newRow("missing file") << "<dir>/gone.txt" << NotFound << "";
    QTest::newRow("program on the PATH is no file here") << "corvane-test-tool" << NotFound << "";
    // The field is taken whole as a file name, not split into a program and its arguments.
    QTest::newRow("command line is no file here") << "corvane-test-tool -x" << NotFound << "";
}

// Help pages and links: shown in their application, never taken for a program to start.
void tst_linuxshell::OpenNeverRuns()
{
    QFETCH(QString, target);
    QFETCH(ShellOutcome, result);
    QFETCH(QString, ran);
    target.replace(QStringLiteral("<dir>"), m_dir.path());
    ran.replace(QStringLiteral("<dir>"), m_dir.path());
    QFile::remove(Marker());
    LinuxShell shell;
    QCOMPARE(shell.Open(target).outcome, result);
    ExpectRan(ran);
}

void tst_linuxshell::OpenTellsAnApplicationThatEndsInFailure_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<ShellOutcome>("result");
    QTest::addColumn<QString>("detail");
    QTest::newRow("a page whose browser refuses it") << "<dir>/index.html" << ApplicationFailed << "Browser refusing";
    QTest::newRow("a link whose browser refuses it")
        << "corvane-test-refusing://page" << ApplicationFailed << "Browser refusing";
    QTest::newRow("a browser killed by a signal")
        << "corvane-test-crashing://page" << ApplicationFailed << "Browser crashing";
    // GIO passes over an entry whose program is not installed.
    QTest::newRow("a browser whose program is missing") << "corvane-test-missing://page" << NoApplication << "";
    // A browser that ends at once with status 0 still counts as Started, with no detail.
    QTest::newRow("handed on to a browser already running") << "corvane-test-handing-on://page" << Started << "";
    // A browser still running is Started.
    QTest::newRow("a browser that runs on") << "corvane-test-running://page" << Started << "";
}

// A browser that cannot show the page ends at once: that is no page shown, and the caller can show it otherwise.
void tst_linuxshell::OpenTellsAnApplicationThatEndsInFailure()
{
    QFETCH(QString, target);
    QFETCH(ShellOutcome, result);
    QFETCH(QString, detail);
    target.replace(QStringLiteral("<dir>"), m_dir.path());
    LinuxShell shell;
    // None of these browsers writes the marker, so only the outcome and the detail are checked.
    const ShellResult opened = shell.Open(target);
    QCOMPARE(opened.outcome, result);
    QCOMPARE(opened.detail, detail);
}

// What the started program was given; "" when nothing may have started.
void tst_linuxshell::ExpectRan(const QString& ran) const
{
    // An empty expectation means nothing may start; the 200 ms wait gives a wrong start time to
    // show.
    if (ran.isEmpty()) {
        QTest::qWait(200);
        QVERIFY(!QFile::exists(Marker()));
        return;
    }
    // The script's redirection creates the marker before printf writes to it, so waiting for
    // content as well as existence avoids reading an empty file; a start may take up to 10
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Marker()) && !ReadBytes(Marker()).isEmpty(), 10000);
    // An exact compare, so a split, merged or dropped argument fails the row.
    QCOMPARE(QString::fromUtf8(ReadBytes(Marker())), ran);
    // Nothing went through a shell: no command in a name or a parameter ran, here or where the program started.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("pwned"))));
    // A relative path checks the current working folder, where a `touch pwned` taken from a file
    // name would land.
    QVERIFY(!QFile::exists(QStringLiteral("pwned")));
}

CORVANE_TEST_MAIN(tst_linuxshell)
#include "tst_linuxshell.moc"
