// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/TimeServers.h"

#include "common/ProgramFolder.h"
#include "platform/recording/RecordingPlatform.h"
#include "settings/modSettings.h"

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::test;
using corvane::platform::MessageIcon;
using corvane::platform::RecordingPlatform;

namespace {
// The bytes a first start must write: eight host names, each ended by CR LF, the last one too. The
// test compares both the written file and the packaged copy with it, and counts its eight entries.
const QByteArray kShippedList = "time.nist.gov\r\ntime-a-g.nist.gov\r\ntime-b-g.nist.gov\r\ntime-c-g.nist.gov\r\n"
                                "time-d-g.nist.gov\r\ntime-a-wwv.nist.gov\r\ntime-b-wwv.nist.gov\r\n"
                                "utcnist.colorado.edu\r\n";
}

// Every test function runs against a fresh temporary program folder and a recording platform that
// keeps the messages it is asked to show instead of showing them.
class tst_TimeServers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void LoadTimeServers_data();
    void LoadTimeServers();
    void UnreadableListIsToldOnce_data();
    void UnreadableListIsToldOnce();
    void FirstStartWritesTheShippedList();
    void AListAlreadyThereIsKept();
    void AnInstalledListComesFirst();
    void ParseServerLine_data();
    void ParseServerLine();

private:
    // Replaced in init for each test function, so every test starts with an empty folder, and the
    // previous one is removed with its old object.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Reset and installed again by init, so shownMessages and dataFolder hold only what the
    // current test set or caused.
    RecordingPlatform m_fake;
};

void tst_TimeServers::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The trailing slash matters: paths such as AppFolder() + "elsewhere.txt" append names
    // directly to the folder.
    UseProgramFolder(m_dir->path() + QLatin1Char('/'));
    // Assigning a default-constructed platform drops whatever the last test recorded before it is
    // installed again.
    m_fake = {};
    m_fake.Install();
}

void tst_TimeServers::LoadTimeServers_data()
{
    // Each row holds the raw file bytes and the list expected. The rows fix that CR LF, LF and CR
    // each end a line, that a final line break adds no entry of its own, that blank lines inside
    // become empty strings, and that nothing is trimmed.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("three lines in file order") << QByteArray("first.example\r\nsecond.example\r\nthird.example\r\n")
                                               << QStringList{"first.example", "second.example", "third.example"};
    QTest::newRow("empty file: no entries and no message") << QByteArray() << QStringList{};
    QTest::newRow("blank lines are empty entries, the last one too")
        << QByteArray("a.example\r\n\r\nb.example\r\n\r\n") << QStringList{"a.example", "", "b.example", ""};
    QTest::newRow("a lone line break is one empty entry") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("last line without its break")
        << QByteArray("a.example\r\nb.example") << QStringList{"a.example", "b.example"};
    QTest::newRow("lines taken unchanged, blanks and all")
        << QByteArray(" a.example \r\n\tb.example:1313\r\n") << QStringList{" a.example ", "\tb.example:1313"};
    QTest::newRow("LF line ends of a Linux editor")
        << QByteArray("a.example\n\nb.example\n") << QStringList{"a.example", "", "b.example"};
    QTest::newRow("CR line ends") << QByteArray("a.example\rb.example\r") << QStringList{"a.example", "b.example"};
    QTest::newRow("UTF-8 name") << QByteArray("zeit.b\xc3\xbc"
                                              "ro.example\r\n")
                                << QStringList{QStringLiteral("zeit.b\u00fcro.example")};
}

// A readable file, even an empty one, must load without any message.
void tst_TimeServers::LoadTimeServers()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, entries);
    QVERIFY(WriteBytes(TimeServersPath(), file));
    QCOMPARE(corvane::LoadTimeServers(), entries);
    QVERIFY(m_fake.shownMessages.isEmpty());
}

void tst_TimeServers::UnreadableListIsToldOnce_data()
{
    // The two ways the list can be unreadable: no file at all, or a directory standing at its
    // path.
    QTest::addColumn<bool>("folderInstead");
    QTest::newRow("missing file") << false;
    QTest::newRow("a folder of that name") << true;
}

void tst_TimeServers::UnreadableListIsToldOnce()
{
    QFETCH(bool, folderInstead);
    if (folderInstead) {
        // mkpath makes a directory under the list file's own name, so the path exists but cannot
        // be read as a file.
        QVERIFY(QDir().mkpath(TimeServersPath()));
    }
    // Either way the load gives an empty list and exactly one message; its text, title and icon
    // are compared word for word, so rewording the message breaks this test.
    QCOMPARE(corvane::LoadTimeServers(), QStringList{});
    QCOMPARE(m_fake.shownMessages.size(), 1);
    QCOMPARE(m_fake.shownMessages[0].text,
             QStringLiteral("File timeservers.txt do not exists! Please reinstall Corvane or re-create this file."));
    QCOMPARE(m_fake.shownMessages[0].title, QStringLiteral("Corvane"));
    QCOMPARE(m_fake.shownMessages[0].icon, MessageIcon::Exclamation);
}

void tst_TimeServers::FirstStartWritesTheShippedList()
{
    // On an empty folder CreateDefaultSettings is what writes the list.
    CreateDefaultSettings();
    QCOMPARE(ReadBytes(TimeServersPath()), kShippedList);
    // The copy packaging installs is the same file.
    QCOMPARE(ReadBytes(QStringLiteral(CORVANE_SHIPPED_DATA "/timeservers.txt")), kShippedList);
    const QStringList servers = corvane::LoadTimeServers();
    QCOMPARE(servers.size(), 8);
    QCOMPARE(servers.first(), QStringLiteral("time.nist.gov"));
    QVERIFY(m_fake.shownMessages.isEmpty());
}

void tst_TimeServers::AListAlreadyThereIsKept()
{
    // A list the user already has must survive CreateDefaultSettings unchanged.
    QVERIFY(WriteBytes(TimeServersPath(), "mine.example\r\n"));
    CreateDefaultSettings();
    QCOMPARE(ReadBytes(TimeServersPath()), QByteArray("mine.example\r\n"));
    // Both files are removed, so the second call again finds no settings and no list, only the
    // link made below.
    QVERIFY(QFile::remove(SettingsPath()));
    QVERIFY(QFile::remove(TimeServersPath()));
    // QFile::link(target, link): the list's path becomes a symbolic link to elsewhere.txt, which
    // does not exist.
    QVERIFY(QFile::link(AppFolder() + QStringLiteral("elsewhere.txt"), TimeServersPath()));
    CreateDefaultSettings();
    QVERIFY(QFileInfo(TimeServersPath()).isSymLink());
    // Had the list been written through the link, elsewhere.txt would now exist; the link itself
    // must also be left in place.
    QVERIFY(!QFile::exists(AppFolder() + QStringLiteral("elsewhere.txt")));
}

void tst_TimeServers::AnInstalledListComesFirst()
{
    // A packaged program's copy under its data folder, as a distribution may have adapted it.
    QTemporaryDir data;
    // The fake's dataFolder is where an installed copy is looked for; a copy with content there is
    // taken byte for byte instead of the built-in list.
    m_fake.dataFolder = data.path() + QLatin1Char('/');
    QVERIFY(WriteBytes(data.filePath(QStringLiteral("timeservers.txt")), "time.distro.example\r\n"));
    CreateDefaultSettings();
    QCOMPARE(ReadBytes(TimeServersPath()), QByteArray("time.distro.example\r\n"));
    // An empty installed copy is no list: the built-in one is written.
    QVERIFY(QFile::remove(TimeServersPath()));
    QVERIFY(QFile::remove(SettingsPath()));
    // A lone line break loads as one empty entry, yet it counts as no list here.
    QVERIFY(WriteBytes(data.filePath(QStringLiteral("timeservers.txt")), "\r\n"));
    CreateDefaultSettings();
    QCOMPARE(ReadBytes(TimeServersPath()), kShippedList);
}

void tst_TimeServers::ParseServerLine_data()
{
    // Each row holds the line, whether it gives an address, and the host and port expected when it
    // does. The rows expect port 13 for a name alone, a port split off only when the line has a
    // single colon or after a closing bracket, and ports of plain decimal digits from 1 to 65535.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("name alone asks port 13") << "time.nist.gov" << true << "time.nist.gov" << 13;
    QTest::newRow("name with port") << "time.example:1313" << true << "time.example" << 1313;
    QTest::newRow("IPv4 with port") << "127.0.0.1:40013" << true << "127.0.0.1" << 40013;
    QTest::newRow("IPv6 in brackets with port") << "[::1]:1313" << true << "::1" << 1313;
    QTest::newRow("IPv6 in brackets alone") << "[2001:db8::13]" << true << "2001:db8::13" << 13;
    // More than one colon without brackets means the whole line is the host, even when its last
    // group looks like a port.
    QTest::newRow("bare IPv6 is all host") << "::1" << true << "::1" << 13;
    QTest::newRow("bare IPv6, last group like a port") << "2001:db8::1:13" << true << "2001:db8::1:13" << 13;
    QTest::newRow("highest port") << "a.example:65535" << true << "a.example" << 65535;
    QTest::newRow("blanks stay in the host") << " a.example" << true << " a.example" << 13;
    // For unusable rows the host and port columns are placeholders that are never compared.
    QTest::newRow("empty line") << "" << false << "" << 0;
    QTest::newRow("empty port") << "a.example:" << false << "" << 0;
    QTest::newRow("port 0") << "a.example:0" << false << "" << 0;
    QTest::newRow("port above 65535") << "a.example:65536" << false << "" << 0;
    QTest::newRow("port not a number") << "a.example:13a" << false << "" << 0;
    QTest::newRow("signed port") << "a.example:+13" << false << "" << 0;
    QTest::newRow("port without host") << ":13" << false << "" << 0;
    QTest::newRow("unclosed bracket") << "[::1:13" << false << "" << 0;
    QTest::newRow("empty brackets") << "[]:13" << false << "" << 0;
    QTest::newRow("text after the bracket") << "[::1]13" << false << "" << 0;
    QTest::newRow("bracket with empty port") << "[::1]:" << false << "" << 0;
}

void tst_TimeServers::ParseServerLine()
{
    QFETCH(QString, line);
    QFETCH(bool, usable);
    QFETCH(QString, host);
    QFETCH(int, port);
    const std::optional<ServerAddress> address = corvane::ParseServerLine(line);
    QCOMPARE(address.has_value(), usable);
    // Host and port are read only when an address came back.
    if (usable) {
        QCOMPARE(address->host, host);
        // The port is converted to int so that QCOMPARE compares it with the int column.
        QCOMPARE(int(address->port), port);
    }
}

CORVANE_TEST_MAIN(tst_TimeServers)
#include "tst_TimeServers.moc"
