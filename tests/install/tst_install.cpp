// SPDX-License-Identifier: GPL-3.0-or-later
// The build installed under /usr and /opt/corvane inside a temporary DESTDIR, as a package or an administrator
// would install it: its files, the desktop's validators on them, and the installed program itself (--dry-run).
#include "platform/linux/LinuxAutostart.h"
#include "platform/linux/LinuxSession.h"
#include "settings/modRegistry.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <sys/file.h>

#include <algorithm>

using namespace corvane;

namespace {

const QString kAppId = QStringLiteral(CORVANE_APP_ID);

struct Result
{
    int exitCode = -1;
    QString out;
    QString err;
};

Result Run(const QString& program, const QStringList& arguments, const QStringList& environment = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& assignment : environment) {
        env.insert(assignment.section(QLatin1Char('='), 0, 0), assignment.section(QLatin1Char('='), 1));
    }
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {-1, QString(), QStringLiteral("%1 did not finish").arg(program)};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString Tool(const char* name)
{
    return QStandardPaths::findExecutable(QLatin1String(name));
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The copy of the probe placed as <folder>/corvane-probe reports the data folder a program there would use.
QString DataFolderSeenFrom(const QString& folder)
{
    QDir().mkpath(folder);
    const QString probe = folder + QStringLiteral("/corvane-probe");
    QFile::remove(probe);
    if (!QFile::copy(QStringLiteral(CORVANE_PROBE), probe)) {
        return QStringLiteral("<probe not copied to %1>").arg(folder);
    }
    const Result result = Run(probe, {});
    QFile::remove(probe);
    return result.out.trimmed();
}

// The actions of a desktop entry, by id: the keys of each [Desktop Action id] group, in the order Actions= lists
// them.
QList<std::pair<QString, QMap<QString, QString>>> DesktopActions(const QString& entry)
{
    QList<std::pair<QString, QMap<QString, QString>>> actions;
    QMap<QString, QMap<QString, QString>> groups;
    QString group;
    QStringList listed;
    for (const QString& line : QString::fromUtf8(Contents(entry)).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            group = line.mid(1, line.size() - 2);
        } else if (line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#'))) {
            const QString key = line.section(QLatin1Char('='), 0, 0);
            const QString value = line.section(QLatin1Char('='), 1);
            if (group == QLatin1String("Desktop Entry") && key == QLatin1String("Actions")) {
                listed = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            } else if (group.startsWith(QLatin1String("Desktop Action "))) {
                groups[group.mid(15)][key] = value;
            }
        }
    }
    for (const QString& id : listed) {
        actions << std::pair{id, groups.value(id)};
    }
    return actions;
}

} // namespace

class tst_install : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void InstalledFiles_data();
    void InstalledFiles();
    void DefaultServerListIsInstalledByteForByte();
    void IconsHaveTheSizeTheirFolderNames_data();
    void IconsHaveTheSizeTheirFolderNames();
    void DesktopEntriesValidate_data();
    void DesktopEntriesValidate();
    void MetadataValidatesAndNamesWhatIsInstalled();
    void ManualPageRendersWithoutWarnings();
    void ChangelogNamesThisRelease();
    void InstalledBinaryRuns_data();
    void InstalledBinaryRuns();
    void DesktopActionsPerformTheirWord_data();
    void DesktopActionsPerformTheirWord();
    void DataFolderIsFoundFromTheBinary_data();
    void DataFolderIsFoundFromTheBinary();
    void HelpPagesLinkOnlyToPagesAndAnchorsThatExist();

private:
    // DESTDIR + prefix of each installation.
    QString Root(const QString& prefix) const { return m_destdir.path() + prefix; }
    QString Usr() const { return Root(QStringLiteral("/usr")); }

    QTemporaryDir m_destdir;
    QTemporaryDir m_scratch;
};

void tst_install::initTestCase()
{
    QVERIFY(m_destdir.isValid());
    for (const QString& prefix : {QStringLiteral("/usr"), QStringLiteral("/opt/corvane")}) {
        // One component, so the installation writes install_manifest_Unspecified.txt and leaves the build's own
        // install_manifest.txt, the user's record of a real installation, as it was.
        const Result result = Run(QStringLiteral(CORVANE_CMAKE_COMMAND),
                                  {QStringLiteral("--install"), QStringLiteral(CORVANE_BUILD_DIR),
                                   QStringLiteral("--prefix"), prefix, QStringLiteral("--component"),
                                   QStringLiteral("Unspecified")},
                                  {QStringLiteral("DESTDIR=") + m_destdir.path()});
        QVERIFY2(result.exitCode == 0, qPrintable(result.out + result.err));
    }
}

void tst_install::InstalledFiles_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& path :
         {QStringLiteral("bin/corvane"), QStringLiteral("share/corvane/timeservers.txt"),
          QStringLiteral("share/corvane/help/index.html"), QStringLiteral("share/corvane/help/style.css"),
          QStringLiteral("share/applications/%1.desktop").arg(kAppId),
          QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId),
          QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId),
          QStringLiteral("share/man/man1/corvane.1.gz"), QStringLiteral("share/doc/corvane/copyright"),
          QStringLiteral("share/doc/corvane/changelog.gz")}) {
        QTest::newRow(qPrintable(path)) << path;
    }
}

void tst_install::InstalledFiles()
{
    QFETCH(QString, path);
    QVERIFY2(QFileInfo(Usr() + QLatin1Char('/') + path).isFile(), qPrintable(path));
    // An installation is never portable: its settings belong in the user's configuration folder.
    QVERIFY(!QFileInfo::exists(Usr() + QStringLiteral("/bin/portable")));
}

void tst_install::DefaultServerListIsInstalledByteForByte()
{
    const QByteArray shipped = Contents(QStringLiteral(CORVANE_SOURCE_DIR "/data/timeservers.txt"));
    QVERIFY(shipped.contains("\r\n"));
    QCOMPARE(Contents(Usr() + QStringLiteral("/share/corvane/timeservers.txt")), shipped);
}

void tst_install::IconsHaveTheSizeTheirFolderNames_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QTest::newRow(qPrintable(QString::number(size))) << size;
    }
}

void tst_install::IconsHaveTheSizeTheirFolderNames()
{
    QFETCH(int, size);
    const QImage icon(Usr() + QStringLiteral("/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
    QCOMPARE(icon.size(), QSize(size, size));
    // Drawn on a transparent background: the corners show the panel, the middle the drawing.
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(icon.pixelColor(size / 2, size / 2).alpha(), 255);
}

void tst_install::DesktopEntriesValidate_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("menu entry") << Usr() + QStringLiteral("/share/applications/%1.desktop").arg(kAppId);

    // The autostart entry as the program writes it when "Run Corvane On System Startup" is ticked, for a program
    // in a folder whose name needs quoting.
    const QString program = m_scratch.path() + QStringLiteral("/My Programs/corvane");
    QVERIFY(platform::LinuxAutostart().Enable(AutostartCommandLine(program, {}, true, true)));
    QVERIFY(platform::LinuxAutostart::EntryPath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    QTest::newRow("autostart entry") << platform::LinuxAutostart::EntryPath();
}

void tst_install::DesktopEntriesValidate()
{
    QFETCH(QString, entry);
    const QString validator = Tool("desktop-file-validate");
    QVERIFY2(!validator.isEmpty(), "desktop-file-validate is missing: install desktop-file-utils (scripts/setup)");
    const Result result = Run(validator, {entry});
    QVERIFY2(result.exitCode == 0 && result.out.isEmpty(), qPrintable(result.out + result.err));

    // Both show the same program in the session's lists: the same name and the icon that is installed.
    const QString text = QString::fromUtf8(Contents(entry));
    QVERIFY(text.contains(QStringLiteral("\nName=Corvane\n")));
    QVERIFY(text.contains(QStringLiteral("\nIcon=%1\n").arg(kAppId)));
}

void tst_install::MetadataValidatesAndNamesWhatIsInstalled()
{
    const QString metadata = Usr() + QStringLiteral("/share/metainfo/%1.metainfo.xml").arg(kAppId);
    const QString validator = Tool("appstreamcli");
    QVERIFY2(!validator.isEmpty(), "appstreamcli is missing: install appstream (scripts/setup)");
    const Result result = Run(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"), metadata});
    QVERIFY2(result.exitCode == 0, qPrintable(result.out + result.err));
    // Errors fail the validation above; warnings do not, and software centres still show them.
    QVERIFY2(!result.out.contains(QRegularExpression(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption)),
             qPrintable(result.out));

    // What the validator cannot know: that the names it was given are the ones installed.
    QXmlStreamReader xml(Contents(metadata));
    QStringList launchables;
    QStringList binaries;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("launchable")) {
            launchables << xml.readElementText();
        } else if (xml.name() == QLatin1String("binary")) {
            binaries << xml.readElementText();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(launchables, QStringList{kAppId + QStringLiteral(".desktop")});
    QVERIFY(QFileInfo::exists(Usr() + QStringLiteral("/share/applications/") + launchables.constFirst()));
    QCOMPARE(binaries, QStringList{QStringLiteral("corvane")});
}

void tst_install::ManualPageRendersWithoutWarnings()
{
    const QString man = Tool("man");
    QVERIFY2(!man.isEmpty(), "man is missing: install man-db (scripts/setup)");
    const Result result =
        Run(man, {QStringLiteral("--warnings"), QStringLiteral("-l"), Usr() + QStringLiteral("/share/man/man1/corvane.1.gz")},
            {QStringLiteral("MANWIDTH=80"), QStringLiteral("MANPAGER=cat"), QStringLiteral("PAGER=cat")});
    QVERIFY2(result.exitCode == 0 && result.err.isEmpty(), qPrintable(result.err));
    QVERIFY(result.out.contains(QStringLiteral("EXIT STATUS")));
    QVERIFY(result.out.contains(QStringLiteral("shutdownforce")));
}

// The Debian package takes its version and SOURCE_DATE_EPOCH from the changelog, the program and its metadata
// theirs from CMakeLists.txt: a release changes both.
void tst_install::ChangelogNamesThisRelease()
{
    const Result unpacked =
        Run(Tool("gzip"), {QStringLiteral("-dc"), Usr() + QStringLiteral("/share/doc/corvane/changelog.gz")});
    QVERIFY2(unpacked.exitCode == 0, qPrintable(unpacked.err));
    QCOMPARE(unpacked.out.toUtf8(), Contents(QStringLiteral(CORVANE_SOURCE_DIR "/debian/changelog")));

    // Each entry's version and sign-off date, newest first.
    QList<std::pair<QString, QString>> entries;
    const QRegularExpression header(QStringLiteral("^corvane \\(([^)]+)\\) "));
    const QRegularExpression signOff(QStringLiteral("^ -- .+ <.+>  (.+)$"));
    for (const QString& line : unpacked.out.split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch match = header.match(line); match.hasMatch()) {
            entries.append({match.captured(1), QString()});
        } else if (const QRegularExpressionMatch match = signOff.match(line);
                   match.hasMatch() && !entries.isEmpty()) {
            entries.last().second = match.captured(1);
        }
    }
    QVERIFY(!entries.isEmpty());
    // A distributor's own entry on top (3.62+local1) keeps the release's version before its suffix.
    const QString version = QStringLiteral(CORVANE_VERSION);
    const QString newest = entries.constFirst().first;
    QVERIFY2(newest == version || newest.startsWith(version + QLatin1Char('+')) ||
                 newest.startsWith(version + QLatin1Char('~')),
             qPrintable(newest));
    const auto release =
        std::find_if(entries.cbegin(), entries.cend(), [&](const auto& entry) { return entry.first == version; });
    QVERIFY2(release != entries.cend(), "the changelog has an entry for this version");
    const QDateTime signedOff = QDateTime::fromString(release->second, Qt::RFC2822Date);
    QVERIFY2(signedOff.isValid(), qPrintable(release->second));
    QCOMPARE(signedOff.toUTC().date(), QDate::fromString(QStringLiteral(CORVANE_RELEASE_DATE), Qt::ISODate));
}

void tst_install::InstalledBinaryRuns_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expectedStart");
    QTest::newRow("version") << QStringList{"--version"} << QStringLiteral("Corvane 3.62\n");
    QTest::newRow("power word, printed only")
        << QStringList{"--dry-run", "shutdownforce"} << QStringLiteral("dry-run: power off");
}

void tst_install::InstalledBinaryRuns()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expectedStart);
    const Result result = Run(Usr() + QStringLiteral("/bin/corvane"), arguments);
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QVERIFY2(result.out.startsWith(expectedStart), qPrintable(result.out));
}

void tst_install::DesktopActionsPerformTheirWord_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("anotherRunning");
    const auto actions = DesktopActions(Usr() + QStringLiteral("/share/applications/%1.desktop").arg(kAppId));
    QVERIFY(!actions.isEmpty());
    for (const auto& [id, keys] : actions) {
        QTest::addRow("%s", qPrintable(id)) << id << false;
        QTest::addRow("%s, while another Corvane runs", qPrintable(id)) << id << true;
    }
}

// What a right-click on the menu entry does, with --dry-run added: the word is performed and reported, and the
// launcher learns of success. It must work while Corvane is open, when a user reaches for the menu entry most.
void tst_install::DesktopActionsPerformTheirWord()
{
    QFETCH(QString, action);
    QFETCH(bool, anotherRunning);
    // Each action the entry may offer, and the line its dry run prints; an action not named here fails.
    const QMap<QString, QString> performs{{QStringLiteral("suspend"), QStringLiteral("dry-run: suspend -> logind ")}};
    QVERIFY2(performs.contains(action), qPrintable(QStringLiteral("no expectation for the action ") + action));
    QMap<QString, QString> keys;
    for (const auto& [id, found] :
         DesktopActions(Usr() + QStringLiteral("/share/applications/%1.desktop").arg(kAppId))) {
        if (id == action) {
            keys = found;
        }
    }
    QVERIFY2(!keys.value(QStringLiteral("Name")).isEmpty(), "the action has a name");
    QVERIFY2(!keys.value(QStringLiteral("Icon")).isEmpty(), "the action has an icon");
    // Plain words: nothing a launcher would expand, and no countdown started by a click.
    const QString exec = keys.value(QStringLiteral("Exec"));
    QVERIFY2(!exec.contains(QRegularExpression(QStringLiteral("[\"'%\\\\$`]"))), qPrintable(exec));
    QStringList words = exec.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QVERIFY2(words.size() >= 2 && words.constFirst() == QLatin1String("corvane"), qPrintable(exec));
    QVERIFY2(!words.contains(QStringLiteral("autotimer"), Qt::CaseInsensitive), qPrintable(exec));

    QFile lock(platform::LinuxSession::LockFilePath());
    if (anotherRunning) {
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QCOMPARE(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0);
    }
    words.replace(0, QStringLiteral("--dry-run"));
    const Result result = Run(Usr() + QStringLiteral("/bin/corvane"), words);
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QVERIFY2(result.out.startsWith(performs.value(action)), qPrintable(result.out));
}

void tst_install::DataFolderIsFoundFromTheBinary_data()
{
    QTest::addColumn<QString>("binaryFolder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("installed under /usr") << Usr() + QStringLiteral("/bin") << Usr() + QStringLiteral("/share/corvane/");
    const QString opt = Root(QStringLiteral("/opt/corvane"));
    QTest::newRow("installed under /opt/corvane") << opt + QStringLiteral("/bin") << opt + QStringLiteral("/share/corvane/");

    // A build tree or an unpacked copy: the help beside the program.
    const QString flat = m_scratch.path() + QStringLiteral("/unpacked");
    QDir().mkpath(flat + QStringLiteral("/help"));
    QFile::copy(QStringLiteral(CORVANE_BUILD_DIR "/help/index.html"), flat + QStringLiteral("/help/index.html"));
    QTest::newRow("help beside the program") << flat << flat + QLatin1Char('/');
}

void tst_install::DataFolderIsFoundFromTheBinary()
{
    QFETCH(QString, binaryFolder);
    QFETCH(QString, expected);
    const QString folder = DataFolderSeenFrom(binaryFolder);
    QCOMPARE(folder, expected);
    QVERIFY(QFileInfo(folder + QStringLiteral("help/index.html")).isFile());
}

void tst_install::HelpPagesLinkOnlyToPagesAndAnchorsThatExist()
{
    // The build tree's copy is what the program opens there; it must be the installed one.
    const QString help = Usr() + QStringLiteral("/share/corvane/help/");
    QCOMPARE(Contents(help + QStringLiteral("index.html")), Contents(QStringLiteral(CORVANE_BUILD_DIR "/help/index.html")));

    QMap<QString, QSet<QString>> ids;
    QMap<QString, QStringList> links;
    const QStringList pages = QDir(help).entryList({QStringLiteral("*.html")}, QDir::Files);
    for (const QString& page : pages) {
        // Pages are kept well-formed, so any XML reader, and a strict browser, reads them as written.
        QXmlStreamReader xml(Contents(help + page));
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.hasAttribute(QStringLiteral("id"))) {
                ids[page].insert(attributes.value(QStringLiteral("id")).toString());
            }
            if (attributes.hasAttribute(QStringLiteral("href"))) {
                links[page] << attributes.value(QStringLiteral("href")).toString();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(page + QStringLiteral(": ") + xml.errorString()));
    }
    QVERIFY(pages.contains(QStringLiteral("index.html")));

    QStringList broken;
    for (auto page = links.cbegin(); page != links.cend(); ++page) {
        for (const QString& link : page.value()) {
            // Help that works offline, and no address the project does not own.
            if (link.contains(QLatin1Char(':'))) {
                broken << page.key() + QStringLiteral(" -> ") + link;
                continue;
            }
            const QString target = link.section(QLatin1Char('#'), 0, 0);
            const QString anchor = link.section(QLatin1Char('#'), 1);
            const QString targetPage = target.isEmpty() ? page.key() : target;
            if (!QFileInfo::exists(help + targetPage) || (!anchor.isEmpty() && !ids[targetPage].contains(anchor))) {
                broken << page.key() + QStringLiteral(" -> ") + link;
            }
        }
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(", "))));
}

CORVANE_TEST_MAIN(tst_install)
#include "tst_install.moc"
