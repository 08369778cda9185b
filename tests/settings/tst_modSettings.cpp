// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ProgramFolder.h"
#include "platform/recording/RecordingPlatform.h"
#include "settings/modSettings.h"

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Lets Setting travel through a QTest data column, as MissingKeysReadTheirDefaults_data does with
// addColumn<Setting>.
Q_DECLARE_METATYPE(corvane::Setting)

using namespace corvane;
using corvane::platform::MessageIcon;
using corvane::platform::RecordingPlatform;

namespace {

// The exact bytes a fresh settings file must hold: CRLF line endings, the sections [General],
// [Time] and [WindowPos] in that order, and an empty value written as "Key=" with nothing after
// it. There are 20 keys under [General], 5 under [Time] and 2 under [WindowPos]; with the three
// headers that gives the 30 lines counted below. MaxDeflection has a default but no line here, and
// it only appears once something writes it.
const QByteArray kDefaultFile =
    "[General]\r\nRunOnStartup=0\r\nAutoTimer=0\r\nRunMinimized=0\r\nMinimizeToTray=1\r\n"
    "DefaultAction=0\r\nFileName=\r\nFileParameters=\r\nMessage=Alert!\r\nForceShutdown=1\r\n"
    "MinVolume=0\r\nCloseMinimize=0\r\nShutDownConfirmation=1\r\n"
    "ShutdownConfirmationTimeout=10\r\nNoNoticeOnStartup=0\r\nDecreaseVolume=0\r\n"
    "EnableScheduling=1\r\nStartProgram=0\r\nStartProgramFile=\r\nStartProgramParams=\r\n"
    "StartProgramTime=\r\n[Time]\r\nUseAbsoluteTime=0\r\nRelativeMinutes=5\r\n"
    "AbsoluteHour=-1\r\nAbsoluteMin=-1\r\nAbsoluteSec=-1\r\n[WindowPos]\r\nfrmMainX=\r\n"
    "frmMainY=\r\n";

} // namespace

using namespace corvane::test;

class tst_modSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void DefaultFileHasItsThirtyLines();
    void MissingFileReadsTheDefaults();
    void FirstWriteOfANewKeyEndsItsSection();
    void KeyNamesIgnoreCase();
    void LongValueReadsBackCut();
    void WriteToDeletedFileHoldsOnlyThatKey();
    void WriteFailureIsTold();
    void CreationFailureIsTold();
    void UnreadableFileIsNeverReplaced();
    void FifoIsRefusedWithoutWaiting();
    void MissingKeysReadTheirDefaults_data();
    void MissingKeysReadTheirDefaults();
    void Numbers_data();
    void Numbers();

private:
    // Replaced in init, so the previous test's folder is deleted along with any settings file in
    // it, and every test starts with none.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Records the message boxes the code under test shows instead of showing them, so the tests
    // can check their text, title and icon through shownMessages.
    RecordingPlatform m_fake;
};

void tst_modSettings::init()
{
    // The new folder must exist before UseProgramFolder, so that SettingsPath points into this
    // test's own folder.
    m_dir = std::make_unique<QTemporaryDir>();
    UseProgramFolder(m_dir->path() + QLatin1Char('/'));
    // Assigning a default-constructed value drops what the previous test recorded. Install comes
    // after the reset so that the code under test reports into the emptied recorder.
    m_fake = {};
    m_fake.Install();
}

// A fresh file must match kDefaultFile byte for byte, and creating it must show no message.
void tst_modSettings::DefaultFileHasItsThirtyLines()
{
    CreateDefaultSettings();
    QCOMPARE(ReadBytes(SettingsPath()), kDefaultFile);
    QCOMPARE(DefaultSettingsLines().size(), 30);
    QVERIFY(m_fake.shownMessages.isEmpty());
}

void tst_modSettings::MissingFileReadsTheDefaults()
{
    // Reading never creates the file: the start does that, once, before anything reads it.
    QCOMPARE(ReadSetting(Setting::RelativeMinutes), QStringLiteral("5"));
    // MaxDeflection reads 3 although kDefaultFile has no line for it, so a default does not depend
    // on the default file holding its key.
    QCOMPARE(ReadSetting(Setting::MaxDeflection), QStringLiteral("3"));
    QVERIFY(!QFile::exists(SettingsPath()));
    QVERIFY(m_fake.shownMessages.isEmpty());
}

void tst_modSettings::FirstWriteOfANewKeyEndsItsSection()
{
    CreateDefaultSettings();
    WriteSetting(Setting::MaxDeflection, QStringLiteral("3"));
    QByteArray expected = kDefaultFile;
    // The new key goes in as the last line of [General], after StartProgramTime and before the
    // [Time] header, not at the end of the file.
    expected.replace("StartProgramTime=\r\n", "StartProgramTime=\r\nMaxDeflection=3\r\n");
    QCOMPARE(ReadBytes(SettingsPath()), expected);
}

void tst_modSettings::KeyNamesIgnoreCase()
{
    // Both the section header and the key are in a case that the code never writes itself.
    QVERIFY(WriteBytes(SettingsPath(), "[general]\r\nshutdownCONFIRMATIONtimeout=10\r\n"));
    QCOMPARE(ReadSetting(Setting::ShutdownConfirmationTimeout), QStringLiteral("10"));
    WriteSetting(Setting::ShutdownConfirmationTimeout, QStringLiteral("25"));
    QCOMPARE(ReadSetting(Setting::ShutdownConfirmationTimeout), QStringLiteral("25"));
    // The counted fragment leaves out the key's leading S, so it matches the key in any case. A
    // count of one shows that the write replaced the lower-case line instead of adding a second
    // one.
    QCOMPARE(ReadBytes(SettingsPath()).count("onfirmationTimeout"), 1);
    // SettingNamed also ignores surrounding spaces: " general" and a trailing space after the key
    // still name the setting.
    QCOMPARE(SettingNamed(u" general", u"SHUTDOWNConfirmationTimeout "), Setting::ShutdownConfirmationTimeout);
}

void tst_modSettings::LongValueReadsBackCut()
{
    CreateDefaultSettings();
    // Reading is capped at 254 characters: 300 are written and the first 254 come back.
    WriteSetting(Setting::Message, QString(300, QLatin1Char('m')));
    QCOMPARE(ReadSetting(Setting::Message), QString(254, QLatin1Char('m')));
}

void tst_modSettings::WriteToDeletedFileHoldsOnlyThatKey()
{
    CreateDefaultSettings();
    // The file exists and is then removed, so the write meets a missing file without the start-up
    // creating one first.
    QVERIFY(QFile::remove(SettingsPath()));
    WriteSetting(Setting::RelativeMinutes, QStringLiteral("45"));
    // Only the written key and its section header are created; none of the other defaults are
    // filled in.
    QCOMPARE(ReadBytes(SettingsPath()), QByteArray("[Time]\r\nRelativeMinutes=45\r\n"));
}

void tst_modSettings::WriteFailureIsTold()
{
    CreateDefaultSettings();
    // The file is made read-only and its folder non-writable, so the write can neither change the
    // file nor put a new one in its place.
    QFile::setPermissions(SettingsPath(), QFileDevice::ReadOwner);
    QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // PermissionsBind tells whether these permission bits actually stop this process. Where they
    // do not, the write would succeed, so the test fails with kPermissionsIgnored instead of
    // checking messages.
    const bool binds = PermissionsBind(m_dir->path());
    if (binds) {
        WriteSetting(Setting::Message, QStringLiteral("lost"));
    }
    // Write permission comes back before QFAIL can return; otherwise the temporary folder could
    // not be emptied and removed.
    QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!binds) {
        QFAIL(kPermissionsIgnored);
    }
    QCOMPARE(m_fake.shownMessages.size(), 1);
    QCOMPARE(m_fake.shownMessages[0].text,
             "Unable to write settings! Please check if you have got write permissions to " + SettingsPath() + ".");
    QCOMPARE(m_fake.shownMessages[0].title, QStringLiteral("Corvane"));
    QCOMPARE(m_fake.shownMessages[0].icon, MessageIcon::Information);
    // The refused write leaves the file exactly as CreateDefaultSettings wrote it.
    QCOMPARE(ReadBytes(SettingsPath()), kDefaultFile);
}

void tst_modSettings::CreationFailureIsTold()
{
    // The folder is made non-writable before anything creates the settings file in it.
    QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool binds = PermissionsBind(m_dir->path());
    QStringList reads;
    if (binds) {
        CreateDefaultSettings();
        reads << ReadSetting(Setting::RelativeMinutes) << ReadSetting(Setting::Message);
    }
    QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!binds) {
        QFAIL(kPermissionsIgnored);
    }
    QCOMPARE(reads, (QStringList{"5", "Alert!"})); // the defaults all the same
    // The failed creation is reported once, with a critical icon. The reads that follow fall back
    // to the defaults without adding a message.
    QCOMPARE(m_fake.shownMessages.size(), 1);
    QCOMPARE(m_fake.shownMessages[0].text, QStringLiteral("Error while creating settings file!"));
    QCOMPARE(m_fake.shownMessages[0].icon, MessageIcon::Critical);
    QVERIFY(!QFile::exists(SettingsPath()));
}

void tst_modSettings::UnreadableFileIsNeverReplaced()
{
    const QByteArray mine = "[General]\r\nMessage=my own words\r\n";
    QVERIFY(WriteBytes(SettingsPath(), mine));
    // The file is made write-only. The probe below opens it for reading to check that the bits
    // really keep this process out.
    QFile::setPermissions(SettingsPath(), QFileDevice::WriteOwner);
    QFile probe(SettingsPath());
    if (probe.open(QIODevice::ReadOnly)) {
        QFAIL(kPermissionsIgnored);
    }
    // The file says "my own words" but cannot be read, so the default comes back.
    QCOMPARE(ReadSetting(Setting::Message), QStringLiteral("Alert!"));
    // The write is refused as well, so the user's unreadable contents are not overwritten.
    WriteSetting(Setting::Message, QStringLiteral("lost"));
    const QString told = QStringLiteral("Unable to read settings! Please check if you have got read permissions to ") +
                         SettingsPath() +
                         QStringLiteral(". Corvane goes on with its default settings and leaves the file as it is.");
    // SettingsReadProblem returns the text of the problem that the failed read found.
    QCOMPARE(SettingsReadProblem(), told);
    // Read permission is restored only after the code under test has run, so that the check can
    // read the file.
    QFile::setPermissions(SettingsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(ReadBytes(SettingsPath()), mine);
    // Both the read and the write met the problem, yet the user is told only once.
    QCOMPARE(m_fake.shownMessages.size(), 1);
    QCOMPARE(m_fake.shownMessages[0].text, told);
}

void tst_modSettings::FifoIsRefusedWithoutWaiting()
{
    // Opened as a file, a FIFO would hold the program until something wrote into it.
    QVERIFY(::mkfifo(QFile::encodeName(SettingsPath()).constData(), 0600) == 0);
    // The read returns the default at once instead of blocking on the pipe.
    QCOMPARE(ReadSetting(Setting::EnableScheduling), QStringLiteral("1"));
    // Something exists at the path, so it does not count as a missing settings file.
    QVERIFY(!SettingsFileMissing());
    WriteSetting(Setting::EnableScheduling, QStringLiteral("0"));
    QCOMPARE(m_fake.shownMessages.size(), 1);
    QCOMPARE(m_fake.shownMessages[0].text, QStringLiteral("Unable to read settings! ") + SettingsPath() +
                                               QStringLiteral(" is not a regular file. Corvane goes on with its "
                                                              "default settings and leaves it as it is."));
    // The FIFO is still in place: the refused write neither replaced it nor removed it.
    QVERIFY(QFileInfo(SettingsPath()).isFile() == false && QFileInfo::exists(SettingsPath()));
}

// Each row writes its bytes as the whole settings file, then reads one setting from it.
void tst_modSettings::MissingKeysReadTheirDefaults_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("value");
    QTest::newRow("an empty file: scheduling on") << QByteArray() << Setting::EnableScheduling << "1";
    QTest::newRow("an empty file: confirmation on") << QByteArray() << Setting::ShutDownConfirmation << "1";
    // Control bytes, runs of brackets and a line with an empty key give no usable line, so
    // RelativeMinutes reads its default.
    QTest::newRow("garbled bytes: five minutes")
        << QByteArray("\x01\xff\xfe garbage\r\n[[[\r\n=\r\n") << Setting::RelativeMinutes << "5";
    QTest::newRow("a section without the key")
        << QByteArray("[General]\r\nAutoTimer=1\r\n") << Setting::ForceShutdown << "1";
    // A key that is present with an empty value reads as empty, not as its default "1".
    QTest::newRow("a key the user emptied stays empty")
        << QByteArray("[General]\r\nEnableScheduling=\r\n") << Setting::EnableScheduling << "";
    QTest::newRow("a stored value wins") << QByteArray("[General]\r\nEnableScheduling=0\r\n")
                                         << Setting::EnableScheduling << "0";
    QTest::newRow("a key the default file lacks: its default") << QByteArray() << Setting::MaxDeflection << "3";
    // The window position has an empty default.
    QTest::newRow("the window's place: none") << QByteArray() << Setting::WindowX << "";
}

void tst_modSettings::MissingKeysReadTheirDefaults()
{
    QFETCH(QByteArray, file);
    QFETCH(Setting, setting);
    QFETCH(QString, value);
    QVERIFY(WriteBytes(SettingsPath(), file));
    QCOMPARE(ReadSetting(setting), value);
    // Options::Load reads the same file into one object, and it must give the same text as a
    // single ReadSetting.
    QCOMPARE(Options::Load(SettingsPath()).Text(setting), value);
    QCOMPARE(ReadBytes(SettingsPath()), file); // reading never writes
    QVERIFY(m_fake.shownMessages.isEmpty());
}

// SettingNumber takes the leading number of a value and gives 0 when there is none, so "300
// seconds" gives 300 and "yes" gives 0. SettingFlag is true only when that number is 1: "1" and
// "1.0" are on, while "2" and "-1" are off.
void tst_modSettings::Numbers_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("flag");
    QTest::newRow("1") << "1" << 1.0 << true;
    QTest::newRow("1.0 is on") << "1.0" << 1.0 << true;
    QTest::newRow("2 is off") << "2" << 2.0 << false;
    QTest::newRow("0") << "0" << 0.0 << false;
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("a word") << "yes" << 0.0 << false;
    QTest::newRow("leading number") << "300 seconds" << 300.0 << false;
    QTest::newRow("negative") << "-1" << -1.0 << false;
    QTest::newRow("decimal") << "23.7" << 23.7 << false;
}

void tst_modSettings::Numbers()
{
    QFETCH(QString, value);
    QFETCH(double, number);
    QFETCH(bool, flag);
    QCOMPARE(SettingNumber(value), number);
    QCOMPARE(SettingFlag(value), flag);
}

CORVANE_TEST_MAIN(tst_modSettings)
#include "tst_modSettings.moc"
