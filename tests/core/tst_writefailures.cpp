// SPDX-License-Identifier: GPL-3.0-or-later
// The real program (--dry-run, on a faked clock) where its files cannot be written as usual: a full disk, a
// read-only folder or file, settings.ini or schedule.ini a folder or a link to a file elsewhere. A failed write of
// settings.ini is told with the design's message and a failed save of the task list is silent; either way the
// file stays exactly as it was, whole, and nothing new is left beside it.
#include "RealBinary.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "common/ProgramFolder.h"
#include "scheduler/ScheduleFile.h"
#include "settings/ProfileFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace corvane;
using namespace corvane::test;

namespace {

enum class Place
{
    AsUsual,
    FullDisk,       // the disk fills up after the given number of bytes
    ReadOnlyFolder, // the program folder
    ReadOnlyFile,   // the file itself, in a folder the program may write
    Folder,         // the file's name is a folder
    Link,           // the file is a link to a file in another folder
    LinkToFullDisk, // ... on a disk that fills up
    LinkToReadOnlyFolder,
};

// "[General]..." as the program's first start leaves it, with the lines given put in place of their keys or added.
QByteArray Settings(const QList<QByteArray>& lines)
{
    QByteArray bytes = "[General]\r\nRunOnStartup=0\r\nAutoTimer=0\r\nRunMinimized=0\r\nMinimizeToTray=1\r\n"
                       "DefaultAction=0\r\nFileName=\r\nFileParameters=\r\nMessage=Alert!\r\nForceShutdown=1\r\n"
                       "MinVolume=0\r\nCloseMinimize=0\r\nShutDownConfirmation=1\r\nShutdownConfirmationTimeout=10\r\n"
                       "NoNoticeOnStartup=0\r\nDecreaseVolume=0\r\nEnableScheduling=1\r\nStartProgram=0\r\n"
                       "StartProgramFile=\r\nStartProgramParams=\r\nStartProgramTime=\r\nMaxDeflection=3\r\n"
                       "[Time]\r\nUseAbsoluteTime=0\r\nRelativeMinutes=5\r\nAbsoluteHour=-1\r\nAbsoluteMin=-1\r\n"
                       "AbsoluteSec=-1\r\n[WindowPos]\r\nfrmMainX=\r\nfrmMainY=\r\n";
    for (const QByteArray& line : lines) {
        const QByteArray key = "\r\n" + line.left(line.indexOf('=') + 1);
        const qsizetype at = bytes.indexOf(key) + 2;
        bytes.replace(at, bytes.indexOf("\r\n", at) - at, line);
    }
    return bytes;
}

// A Once task due a second after the faked start, which the first tick removes (saving the list) before it shuts
// down, and enough other tasks that the new file is written in several pieces.
QByteArray Schedule()
{
    TaskList tasks;
    tasks.Add({"Go home", "Shutdown", "", "18:00:01 13.12.2026", "", "o-18:00:0113.12.2026", true});
    QList<ScheduledTask> others;
    for (int i = 0; i < 3000; ++i) {
        others.append({QStringLiteral("Reminder %1").arg(i), "Display Message", "never", "12:30:00 Every day",
                       QStringLiteral("Lunch number %1").arg(i), "e-12:30:00", false});
    }
    tasks.Append(others);
    QTemporaryDir scratch;
    SaveSchedule(tasks, scratch.filePath(QStringLiteral("schedule.ini")));
    return ReadBytes(scratch.filePath(QStringLiteral("schedule.ini")));
}

constexpr QFileDevice::Permissions kReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kFolder = kReadOnlyFolder | QFileDevice::WriteOwner;

// A private home and a copy of the program that keeps its files in it, as an installed one does.
struct Setup
{
    RealBinary binary;
    QTemporaryDir home;
    QTemporaryDir elsewhere; // where links lead
    QString appFolder;
    QString fullDiskFolder; // empty: the disk never fills

    Setup()
    {
        QFile::remove(binary.Folder() + QStringLiteral("/portable"));
        appFolder = home.filePath(QStringLiteral("config/corvane"));
        QDir().mkpath(appFolder);
        WriteBytes(appFolder + QStringLiteral("/timeservers.txt"), "time.example:13\r\n");
    }
    ~Setup()
    {
        QFile::setPermissions(appFolder, kFolder);
        QFile::setPermissions(elsewhere.path(), kFolder);
    }

    // The file named lies where place says, holding bytes; returns where its bytes really are.
    QString Lay(const QString& name, const QByteArray& bytes, Place place)
    {
        const QString path = appFolder + QLatin1Char('/') + name;
        switch (place) {
        case Place::Folder:
            QDir().mkpath(path);
            WriteBytes(path + QStringLiteral("/notes.txt"), bytes);
            return path + QStringLiteral("/notes.txt");
        case Place::Link:
        case Place::LinkToFullDisk:
        case Place::LinkToReadOnlyFolder: {
            const QString target = elsewhere.filePath(QStringLiteral("mine-") + name);
            WriteBytes(target, bytes);
            QFile::link(target, path);
            return target;
        }
        default:
            WriteBytes(path, bytes);
            return path;
        }
    }

    // Makes the files unwritable as place says, once everything is laid. False when this user would write them
    // regardless (root with CAP_DAC_OVERRIDE).
    bool Lock(const QString& name, Place place, qint64 fullDiskBytes)
    {
        m_fullDiskBytes = fullDiskBytes;
        switch (place) {
        case Place::FullDisk:
            // As the program's open files name it.
            fullDiskFolder = QFileInfo(appFolder).canonicalFilePath();
            return true;
        case Place::LinkToFullDisk:
            fullDiskFolder = QFileInfo(elsewhere.path()).canonicalFilePath();
            return true;
        case Place::ReadOnlyFolder:
            QFile::setPermissions(appFolder, kReadOnlyFolder);
            return PermissionsBind(appFolder);
        case Place::ReadOnlyFile: {
            const QString path = appFolder + QLatin1Char('/') + name;
            QFile::setPermissions(path, QFileDevice::ReadOwner);
            QFile probe(path);
            return !probe.open(QIODevice::WriteOnly | QIODevice::Append);
        }
        case Place::LinkToReadOnlyFolder:
            QFile::setPermissions(elsewhere.path(), kReadOnlyFolder);
            return PermissionsBind(elsewhere.path());
        default:
            return true;
        }
    }

    // Every file below the home and the other folder with its bytes, or where it leads for a link.
    QMap<QString, QByteArray> Contents() const
    {
        QMap<QString, QByteArray> contents;
        for (const QString& root : {home.path(), elsewhere.path()}) {
            for (const QString& file : FilesBelow(root)) {
                const QString path = root + QLatin1Char('/') + file;
                const QFileInfo info(path);
                contents.insert(path, info.isSymLink() ? "link to " + QFile::encodeName(info.symLinkTarget())
                                                       : ReadBytes(path));
            }
        }
        return contents;
    }

    std::unique_ptr<QProcess> Start(const QString& fakedStart, const QStringList& words)
    {
        auto process = std::make_unique<QProcess>();
        process->setWorkingDirectory(binary.Folder());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        QString preload = QStringLiteral(CORVANE_PRELOAD_FAKETIME);
        if (!fullDiskFolder.isEmpty()) {
            preload += QStringLiteral(":" CORVANE_FULL_DISK);
            environment.insert(QStringLiteral("CORVANE_FULL_DISK_FOLDER"), fullDiskFolder);
            environment.insert(QStringLiteral("CORVANE_FULL_DISK_BYTES"), QString::number(m_fullDiskBytes));
        }
        environment.insert(QStringLiteral("LD_PRELOAD"), preload);
        environment.insert(QStringLiteral("FAKETIME"), QStringLiteral("@") + fakedStart);
        environment.insert(QStringLiteral("FAKETIME_DONT_RESET"), QStringLiteral("1"));
        process->setProcessEnvironment(environment);
        process->start(binary.Path(), QStringList{QStringLiteral("--dry-run")} + words);
        process->waitForStarted();
        return process;
    }

private:
    qint64 m_fullDiskBytes = 0;
};

bool IsLinkTo(const QString& link, const QString& target)
{
    const QFileInfo info(link);
    return info.isSymLink() && info.symLinkTarget() == target;
}

void AddPlaces()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<qint64>("fullDiskBytes");
    QTest::newRow("full disk before the first byte") << Place::FullDisk << qint64(0);
    QTest::newRow("full disk part way") << Place::FullDisk << qint64(100);
    QTest::newRow("read-only folder") << Place::ReadOnlyFolder << qint64(0);
    QTest::newRow("read-only file") << Place::ReadOnlyFile << qint64(0);
    QTest::newRow("a link to a file elsewhere: written there, the link kept") << Place::Link << qint64(0);
    QTest::newRow("a link to a file on a full disk") << Place::LinkToFullDisk << qint64(100);
    QTest::newRow("a link to a file in a read-only folder") << Place::LinkToReadOnlyFolder << qint64(0);
}

} // namespace

class tst_writefailures : public QObject
{
    Q_OBJECT

private slots:
    void SettingsWriteFailureIsToldAndLeavesTheFile_data();
    void SettingsWriteFailureIsToldAndLeavesTheFile();
    void ScheduleSaveFailureLeavesTheFileWhole_data();
    void ScheduleSaveFailureLeavesTheFileWhole();
    void ScheduleNamedByAFolderIsLeftAlone();
};

void tst_writefailures::SettingsWriteFailureIsToldAndLeavesTheFile_data()
{
    AddPlaces();
    QTest::newRow("settings.ini is a folder") << Place::Folder << qint64(0);
}

void tst_writefailures::SettingsWriteFailureIsToldAndLeavesTheFile()
{
    QFETCH(Place, place);
    QFETCH(qint64, fullDiskBytes);
    Setup setup;
    // "autotimer" starts the countdown to the stored time, 07:05:09 tomorrow at the faked 08:00, and stores that
    // time as its lists give it: "7", "5" and "9".
    const QByteArray old = Settings({"UseAbsoluteTime=1", "AbsoluteHour=07", "AbsoluteMin=05", "AbsoluteSec=09"});
    const QString stored = setup.Lay(QStringLiteral("settings.ini"), old, place);
    if (!setup.Lock(QStringLiteral("settings.ini"), place, fullDiskBytes)) {
        QFAIL(kPermissionsIgnored);
    }
    const QMap<QString, QByteArray> before = setup.Contents();

    LoadWatch watch(setup.appFolder);
    auto program = setup.Start(QStringLiteral("2026-12-13 08:00:00"), {QStringLiteral("autotimer")});
    QByteArray said;
    bool loaded = false;
    if (place == Place::Link) {
        loaded = watch.WaitUntilFilesLoaded(*program);
    } else {
        QElapsedTimer waited;
        waited.start();
        while (!said.contains(place == Place::Folder ? "Unable to read settings!" : "Unable to write settings!") &&
               waited.elapsed() < 20000 && program->state() == QProcess::Running) {
            program->waitForReadyRead(100);
            said += program->readAllStandardError();
        }
    }
    program->kill();
    program->waitForFinished(5000);
    said += program->readAllStandardError();

    if (place == Place::Link) {
        // Written where the link leads, by a new file renamed over the old one there: the link stays a link.
        QVERIFY2(loaded, said.constData());
        QVERIFY2(!said.contains("Corvane: "), said.constData());
        QVERIFY(IsLinkTo(setup.appFolder + QStringLiteral("/settings.ini"), stored));
        QByteArray expected = old;
        expected.replace("AbsoluteHour=07", "AbsoluteHour=7")
            .replace("AbsoluteMin=05", "AbsoluteMin=5")
            .replace("AbsoluteSec=09", "AbsoluteSec=9");
        QCOMPARE(ReadBytes(stored), expected);
        QMap<QString, QByteArray> after = before;
        after[stored] = expected;
        QCOMPARE(setup.Contents(), after);
        return;
    }
    const QByteArray path = QFile::encodeName(setup.appFolder) + "/settings.ini";
    // A folder is no file that holds settings: it is never read, and so never written over.
    const QByteArray message =
        place == Place::Folder
            ? "Corvane: Unable to read settings! " + path +
                  " is not a regular file. Corvane goes on with its default settings and leaves it as it is.\n"
            : "Corvane: Unable to write settings! Please check if you have got write permissions to " + path + ".\n";
    QVERIFY2(said.contains(message), said.constData());
    QVERIFY(!program->readAllStandardOutput().contains("dry-run"));
    QCOMPARE(setup.Contents(), before);
}

void tst_writefailures::ScheduleSaveFailureLeavesTheFileWhole_data()
{
    AddPlaces();
    // Past the first of the pieces the list is written in.
    QTest::newRow("full disk after the first piece") << Place::FullDisk << qint64(300000);
}

void tst_writefailures::ScheduleSaveFailureLeavesTheFileWhole()
{
    QFETCH(Place, place);
    QFETCH(qint64, fullDiskBytes);
    Setup setup;
    // A start on these settings writes nothing; the delay of three seconds lets a slow start's first tick find
    // the task still due.
    setup.Lay(QStringLiteral("settings.ini"), Settings({"ForceShutdown=1", "ShutDownConfirmation=0"}), Place::AsUsual);
    const QByteArray old = Schedule();
    QVERIFY(old.size() > 300000);
    const QString stored = setup.Lay(QStringLiteral("schedule.ini"), old, place);
    if (!setup.Lock(QStringLiteral("schedule.ini"), place, fullDiskBytes)) {
        QFAIL(kPermissionsIgnored);
    }
    const QMap<QString, QByteArray> before = setup.Contents();

    // The first tick finds the task due, saves the list without it and shuts down; the program then ends, saving
    // its window's place in settings.ini, which on a disk that is full or a folder that is read-only as a whole
    // fails with its message.
    auto program = setup.Start(QStringLiteral("2026-12-13 18:00:00"), {});
    QByteArray out;
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    while (!said.contains("Unable to write settings!") && waited.elapsed() < 30000 &&
           program->state() == QProcess::Running) {
        program->waitForReadyRead(100);
        out += program->readAllStandardOutput();
        said += program->readAllStandardError();
    }
    program->kill();
    program->waitForFinished(5000);
    out += program->readAllStandardOutput();
    said += program->readAllStandardError();
    QVERIFY2(out.startsWith("dry-run: power off (forced)"), "the due task never shut down");
    // The failed save is told after the due task's action; this one ends the program, which may come first.
    for (const QByteArray& line : said.split('\n')) {
        QVERIFY2(!line.startsWith("Corvane: ") || line.startsWith("Corvane: Unable to write settings!") ||
                     line.startsWith("Corvane: Unable to save the task list to "),
                 said);
    }

    TaskList tasks;
    LoadSchedule(tasks, stored);
    QMap<QString, QByteArray> after = setup.Contents();
    after.remove(setup.appFolder + QStringLiteral("/settings.ini"));
    QMap<QString, QByteArray> expected = before;
    expected.remove(setup.appFolder + QStringLiteral("/settings.ini"));
    if (place == Place::Link) {
        QVERIFY(IsLinkTo(setup.appFolder + QStringLiteral("/schedule.ini"), stored));
        QCOMPARE(tasks.Count(), 3000);
        QCOMPARE(tasks.Row(1).comment, QStringLiteral("Reminder 0"));
        expected[stored] = ReadBytes(stored);
    } else {
        QCOMPARE(tasks.Count(), 3001);
    }
    QCOMPARE(after, expected);
}

void tst_writefailures::ScheduleNamedByAFolderIsLeftAlone()
{
    // The program cannot load such a list, so only its own saves reach it: the task the user adds, and the
    // empty list that deletes the file.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("schedule.ini"));
    QVERIFY(QDir().mkpath(path));
    QVERIFY(WriteBytes(path + QStringLiteral("/notes.txt"), "mine"));
    TaskList tasks;
    QVERIFY(!SaveSchedule(tasks, path));
    tasks.Add({"Go home", "Shutdown", "", "18:00:00 13.12.2099", "", "o-18:00:0013.12.2099", true});
    QVERIFY(!SaveSchedule(tasks, path));
    QCOMPARE(FilesBelow(folder.path()), QStringList{"schedule.ini/notes.txt"});
    QCOMPARE(ReadBytes(path + QStringLiteral("/notes.txt")), QByteArray("mine"));
}

CORVANE_TEST_MAIN(tst_writefailures)
#include "tst_writefailures.moc"
