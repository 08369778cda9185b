// SPDX-License-Identifier: GPL-3.0-or-later
// What belongs to the user stays the user's: no other user can hold or redirect the single-instance lock, and
// every file and folder the program writes is made with the user's umask and is never writable by others.
#include "platform/linux/LinuxAutostart.h"
#include "platform/linux/LinuxSession.h"

#include "RealBinary.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "common/ProgramFolder.h"
#include "platform/recording/RecordingPlatform.h"
#include "scheduler/ScheduleFile.h"
#include "settings/modSettings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvane;
using namespace corvane::test;
using corvane::platform::LinuxAutostart;
using corvane::platform::LinuxSession;

namespace {

// A user that is not the one running the tests.
constexpr uid_t kOtherUser = 65534;

// What XDG_RUNTIME_DIR names.
enum class Runtime
{
    Private, // a folder of the user's that only the user may write to, as logind makes it
    Unset,
    Empty,
    Relative, // a name that a private folder in the working folder happens to bear
    Missing,
    File,
    SharedAsTmp,   // mode 1777, as /tmp
    GroupWritable, // mode 0770
    OtherUsers,    // mode 0700, but another user's
};

enum class Planted
{
    Nothing,
    OtherUsersLock, // a lock file of another user's, which that user's process holds
    LinkToOwnFile,  // a link, made as the lock file, to a file of the user's
    LinkToNowhere,  // ... to a file that does not exist
};

struct stat Stat(const QString& path)
{
    struct stat info
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

int Mode(const QString& path)
{
    return int(Stat(path).st_mode & 07777);
}

// The environment variables a row changes, given back afterwards.
class Variables
{
public:
    ~Variables()
    {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            if (it.value().isNull()) {
                qunsetenv(it.key());
            } else {
                qputenv(it.key(), it.value());
            }
        }
    }
    void Set(const char* name, const QString& value)
    {
        if (!m_saved.contains(name)) {
            m_saved.insert(name, qgetenv(name));
        }
        qputenv(name, value.toUtf8());
    }

private:
    QMap<const char*, QByteArray> m_saved;
};

class Umask
{
public:
    explicit Umask(mode_t mask) : m_saved(::umask(mask)) {}
    ~Umask() { ::umask(m_saved); }

private:
    mode_t m_saved;
};

// Saves text through one of the writers that replace a file, into the program folder given; returns the file.
QString Save(const QString& file, const QString& text, const QString& folder)
{
    if (file == QLatin1String("settings.ini")) {
        WriteSetting(Setting::FileName, text);
        return folder + file;
    }
    if (file == QLatin1String("schedule.ini")) {
        TaskList tasks;
        tasks.Add({text, "Shutdown", "", "18:00:00 13.12.2099", "", "o-18:00:0013.12.2099", true});
        SaveSchedule(tasks, folder + file);
        return folder + file;
    }
    LinuxAutostart().Enable(QStringLiteral("corvane ") + text);
    return LinuxAutostart::EntryPath();
}

// The program's writers, each in a fresh config folder and program folder; returns what it wrote.
const QMap<QString, std::function<QString(const QString& appFolder)>>& Writers()
{
    static const QMap<QString, std::function<QString(const QString&)>> writers = {
        {"settings.ini created",
         [](const QString& folder) {
             CreateDefaultSettings();
             return folder + QStringLiteral("settings.ini");
         }},
        {"timeservers.txt created",
         [](const QString& folder) {
             CreateDefaultSettings();
             return folder + QStringLiteral("timeservers.txt");
         }},
        {"settings.ini", [](const QString& folder) { return Save("settings.ini", "first", folder); }},
        {"schedule.ini", [](const QString& folder) { return Save("schedule.ini", "first", folder); }},
        {"autostart entry", [](const QString& folder) { return Save("autostart entry", "first", folder); }},
        {"autostart folder",
         [](const QString&) {
             LinuxAutostart().Enable(QStringLiteral("corvane"));
             return QFileInfo(LinuxAutostart::EntryPath()).path();
         }},
        {"an installed program's config folder",
         [](const QString&) {
             return LinuxSession({}, false).ProgramFolder(); // the test's own folder holds no "portable"
         }},
        {"lock file",
         [](const QString&) {
             LinuxSession session({}, false);
             session.IsAnotherInstanceRunning();
             return LinuxSession::LockFilePath();
         }},
    };
    return writers;
}

} // namespace

class tst_privacy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void LockIsTheUsersOwn_data();
    void LockIsTheUsersOwn();
    void LockLiesWhereOnlyTheUserWrites_data();
    void LockLiesWhereOnlyTheUserWrites();
    void WrittenFilesFollowTheUmask_data();
    void WrittenFilesFollowTheUmask();
    void ReplacedFileKeepsItsModeButNeverOthersWrite_data();
    void ReplacedFileKeepsItsModeButNeverOthersWrite();

private:
    platform::RecordingPlatform m_fake;
    std::unique_ptr<Variables> m_variables;
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_appFolder;
};

void tst_privacy::init()
{
    m_fake.Install();
    // Each row starts without any file the program writes: a new config home, program folder and runtime folder.
    m_root = std::make_unique<QTemporaryDir>();
    m_variables = std::make_unique<Variables>();
    QDir().mkpath(m_root->filePath(QStringLiteral("runtime")));
    QFile::setPermissions(m_root->filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_variables->Set("XDG_CONFIG_HOME", m_root->filePath(QStringLiteral("config")));
    m_variables->Set("XDG_RUNTIME_DIR", m_root->filePath(QStringLiteral("runtime")));
    m_appFolder = m_root->filePath(QStringLiteral("program")) + QLatin1Char('/');
    QDir().mkpath(m_appFolder);
    UseProgramFolder(m_appFolder);
}

void tst_privacy::cleanup()
{
    m_variables.reset();
    m_root.reset();
}

void tst_privacy::LockIsTheUsersOwn_data()
{
    QTest::addColumn<bool>("fallback"); // no runtime folder: the lock lies in the user's config folder
    QTest::addColumn<Planted>("planted");
    for (const bool fallback : {false, true}) {
        const char* const where = fallback ? "config folder" : "runtime folder";
        QTest::addRow("%s, nothing there: the lock is made, private and held", where) << fallback << Planted::Nothing;
        QTest::addRow("%s, another user's lock held by them is not used and blocks nothing", where)
            << fallback << Planted::OtherUsersLock;
        QTest::addRow("%s, a link to the user's file is refused, the file untouched", where)
            << fallback << Planted::LinkToOwnFile;
        QTest::addRow("%s, a link to nowhere is refused, nothing created", where) << fallback << Planted::LinkToNowhere;
    }
}

void tst_privacy::LockIsTheUsersOwn()
{
    QFETCH(bool, fallback);
    QFETCH(Planted, planted);
    const QString folder =
        fallback ? m_root->filePath(QStringLiteral("config/corvane")) : m_root->filePath(QStringLiteral("runtime"));
    if (fallback) {
        m_variables->Set("XDG_RUNTIME_DIR", m_root->filePath(QStringLiteral("no-such-folder")));
        if (planted != Planted::Nothing) {
            QDir().mkpath(folder);
        }
    }
    const QString path = LinuxSession::LockFilePath();
    QCOMPARE(path, folder + QStringLiteral("/corvane.lock"));
    const QString own = m_root->filePath(QStringLiteral("own.txt"));

    QFile theirs(path);
    switch (planted) {
    case Planted::Nothing:
        break;
    case Planted::OtherUsersLock:
        if (::getuid() != 0) {
            QSKIP("only root can make a file another user's");
        }
        QVERIFY(WriteBytes(path, "theirs"));
        QVERIFY(::chown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser) == 0);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        QVERIFY(theirs.open(QIODevice::ReadOnly));
        QVERIFY(::flock(theirs.handle(), LOCK_EX | LOCK_NB) == 0); // as the other user's own instance would
        break;
    case Planted::LinkToOwnFile:
        QVERIFY(WriteBytes(own, "mine"));
        QVERIFY(QFile::link(own, path));
        break;
    case Planted::LinkToNowhere:
        QVERIFY(QFile::link(own, path));
        break;
    }
    const struct stat before = Stat(path);

    {
        LinuxSession first({}, false);
        QVERIFY2(!first.IsAnotherInstanceRunning(), "nothing another user left may stop the program");
        LinuxSession second({}, false);
        if (planted == Planted::Nothing) {
            QCOMPARE(LockHolder(path), QCoreApplication::applicationPid());
            QVERIFY(second.IsAnotherInstanceRunning());
            QCOMPARE(Stat(path).st_uid, ::getuid());
            QCOMPARE(Mode(path), 0600);
            return;
        }
        // Not used: so one instance cannot keep out the next, which is the lesser harm.
        QVERIFY(!second.IsAnotherInstanceRunning());
        QCOMPARE(LockHolder(own), 0);
    }
    const struct stat after = Stat(path);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_mode, before.st_mode);
    switch (planted) {
    case Planted::OtherUsersLock:
        QCOMPARE(ReadBytes(path), QByteArray("theirs"));
        break;
    case Planted::LinkToOwnFile:
        QCOMPARE(ReadBytes(own), QByteArray("mine"));
        break;
    default:
        QVERIFY(!QFileInfo::exists(own));
        break;
    }
}

void tst_privacy::LockLiesWhereOnlyTheUserWrites_data()
{
    QTest::addColumn<Runtime>("runtime");
    QTest::newRow("a private runtime folder holds it") << Runtime::Private;
    QTest::newRow("runtime folder unset: the config folder") << Runtime::Unset;
    QTest::newRow("runtime folder empty: the config folder") << Runtime::Empty;
    QTest::newRow("runtime folder relative: the config folder") << Runtime::Relative;
    QTest::newRow("runtime folder missing: the config folder") << Runtime::Missing;
    QTest::newRow("runtime folder a file: the config folder") << Runtime::File;
    QTest::newRow("runtime folder open to all as /tmp is: the config folder") << Runtime::SharedAsTmp;
    QTest::newRow("runtime folder the group may write to: the config folder") << Runtime::GroupWritable;
    QTest::newRow("runtime folder another user's: the config folder") << Runtime::OtherUsers;
}

// Wherever the lock lies, nothing another user can plant there lets a second instance run beside the first: a
// link planted where a shared temporary folder would hold the lock changes nothing.
void tst_privacy::LockLiesWhereOnlyTheUserWrites()
{
    QFETCH(Runtime, runtime);
    const QString shared = m_root->filePath(QStringLiteral("tmp"));
    QDir().mkpath(shared);
    ::chmod(QFile::encodeName(shared).constData(), 01777);
    m_variables->Set("TMPDIR", shared);
    const QString planted = shared + QStringLiteral("/corvane-%1.lock").arg(::getuid());
    QVERIFY(QFile::link(m_root->filePath(QStringLiteral("nowhere")), planted));

    const QString runtimeFolder = m_root->filePath(QStringLiteral("runtime"));
    const QString previousFolder = QDir::currentPath();
    const auto restoreFolder = qScopeGuard([&] { QDir::setCurrent(previousFolder); });
    switch (runtime) {
    case Runtime::Private:
        break;
    case Runtime::Unset:
        m_variables->Set("XDG_RUNTIME_DIR", QString());
        qunsetenv("XDG_RUNTIME_DIR");
        break;
    case Runtime::Empty:
        m_variables->Set("XDG_RUNTIME_DIR", QString());
        break;
    case Runtime::Relative:
        QDir::setCurrent(m_root->path());
        m_variables->Set("XDG_RUNTIME_DIR", QStringLiteral("runtime"));
        break;
    case Runtime::Missing:
        m_variables->Set("XDG_RUNTIME_DIR", m_root->filePath(QStringLiteral("no-such-folder")));
        break;
    case Runtime::File:
        QVERIFY(WriteBytes(m_root->filePath(QStringLiteral("a-file")), ""));
        m_variables->Set("XDG_RUNTIME_DIR", m_root->filePath(QStringLiteral("a-file")));
        break;
    case Runtime::SharedAsTmp:
        ::chmod(QFile::encodeName(runtimeFolder).constData(), 01777);
        break;
    case Runtime::GroupWritable:
        ::chmod(QFile::encodeName(runtimeFolder).constData(), 0770);
        break;
    case Runtime::OtherUsers:
        if (::getuid() != 0) {
            QSKIP("only root can make a folder another user's");
        }
        QVERIFY(::chown(QFile::encodeName(runtimeFolder).constData(), kOtherUser, kOtherUser) == 0);
        break;
    }
    const bool inRuntime = runtime == Runtime::Private;
    const QString configFolder = m_root->filePath(QStringLiteral("config/corvane"));
    const QString path = LinuxSession::LockFilePath();
    QCOMPARE(path, (inRuntime ? runtimeFolder : configFolder) + QStringLiteral("/corvane.lock"));

    LinuxSession first({}, false);
    QVERIFY(!first.IsAnotherInstanceRunning());
    QCOMPARE(LockHolder(path), QCoreApplication::applicationPid());
    LinuxSession second({}, false);
    QVERIFY2(second.IsAnotherInstanceRunning(), "the second instance must see the first");
    if (!inRuntime) {
        // Made for the lock, private from the start.
        QCOMPARE(Stat(configFolder).st_uid, ::getuid());
        QCOMPARE(Mode(configFolder), 0700);
    }
    QVERIFY(QFileInfo(planted).isSymLink());
    QVERIFY(!QFileInfo::exists(m_root->filePath(QStringLiteral("nowhere"))));
}

void tst_privacy::WrittenFilesFollowTheUmask_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    for (const int mask : {022, 077, 000}) {
        for (const QString& writer : Writers().keys()) {
            const bool folder = writer.endsWith(QLatin1String("folder"));
            if (folder && mask == 000) {
                continue; // folders are made as the umask says, as every program's are
            }
            // A umask that would let others write a file is not followed that far.
            const int mode = writer == QLatin1String("lock file") ? 0600 : folder ? 0777 & ~mask : 0666 & ~(mask | 002);
            QTest::addRow("%s, umask %03o", qPrintable(writer), mask) << writer << mask << mode;
        }
    }
}

void tst_privacy::WrittenFilesFollowTheUmask()
{
    QFETCH(QString, writer);
    QFETCH(int, mask);
    QFETCH(int, mode);
    const Umask scoped{mode_t(mask)};
    const QString path = Writers()[writer](m_appFolder);
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QCOMPARE(Stat(path).st_uid, ::getuid());
    QCOMPARE(Mode(path), mode);
    QVERIFY(m_fake.shownMessages.isEmpty());
}

void tst_privacy::ReplacedFileKeepsItsModeButNeverOthersWrite_data()
{
    // A file the user has shut away or shared stays so; others' right to write never survives a save, since the
    // files name programs the program starts as the user (before shutting down, Execute File tasks).
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    for (const char* file : {"settings.ini", "schedule.ini", "autostart entry"}) {
        QTest::addRow("%s, 0600 stays", file) << file << 0600 << 0600;
        QTest::addRow("%s, 0660 stays", file) << file << 0660 << 0660;
        QTest::addRow("%s, 0666 loses others' write", file) << file << 0666 << 0664;
        QTest::addRow("%s, 0602 loses others' write", file) << file << 0602 << 0600;
    }
}

void tst_privacy::ReplacedFileKeepsItsModeButNeverOthersWrite()
{
    QFETCH(QString, file);
    QFETCH(int, before);
    QFETCH(int, after);
    const Umask scoped{022};
    const QString path = Save(file, QStringLiteral("first"), m_appFolder);
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(before)) == 0);
    const ino_t replaced = Stat(path).st_ino;
    QCOMPARE(Save(file, QStringLiteral("second"), m_appFolder), path);
    QVERIFY(Stat(path).st_ino != replaced);
    QCOMPARE(Mode(path), after);
}

CORVANE_TEST_MAIN(tst_privacy)
#include "tst_privacy.moc"
