// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks, and what it never translates: the files it writes, the words it takes.
#include "actions/ActionCatalogue.h"
#include "common/Translations.h"
#include "scheduler/ScheduleFile.h"
#include "scheduler/ScheduleSection.h"
#include "scheduler/TaskList.h"
#include "scheduler/frmAddTask.h"
#include "shell/frmMain.h"

#include "MainWindowFixture.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TestLanguage.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace corvane;
using namespace corvane::test;

namespace {

// The environment of a program started by a user whose session runs in these settings; every variable that
// chooses the language is left out unless given.
QProcessEnvironment LocaleEnvironment(const QList<std::pair<QString, QString>>& settings)
{
    // Starts from this process's own environment so PATH and the rest stay, then drops the four
    // variables that choose the language, so a run sees only what the caller sets.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.remove(QString::fromLatin1(name));
    }
    // Inserted after the removal, so a given variable is used even when the system had set it too.
    for (const auto& [name, value] : settings) {
        environment.insert(name, value);
    }
    return environment;
}

// What one run left: its exit code, with -1 until a run fills it in, and its standard output and
// error decoded as UTF-8.
struct Ran
{
    int exitCode = -1;
    QString out;
    QString err;
};

Ran Run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A run longer than 60000 ms is killed and waited for again, so the test goes on with whatever
    // had been printed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    // Output is read only after the process ended, so all of it is there.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

struct WrittenFiles
{
    // The bytes of the settings and schedule files after UseTheWindow, kept to compare runs in
    // different languages and to load them in another.
    QByteArray settings;
    QByteArray schedule;
};

// What a user does in the window: picks Suspend for the countdown, adds a task that suspends every day at 12:00
// with no comment of their own, and a Display Message task once.
WrittenFiles UseTheWindow(MainWindowFixture& f)
{
    MainWindow* w = f.Start();
    // Actions are chosen by index, never by text, so the same steps work whatever language the
    // lists show.
    w->cmbActions->setCurrentIndex(ActionSuspend);
    w->optSchedule->click();
    // The handler is registered before the click, since the editor opens as a modal dialog from
    // within that click.
    OnNextModal([](QWidget* modal) {
        auto* editor = qobject_cast<frmAddTask*>(modal);
        editor->optEveryDay->setChecked(true);
        editor->cmbActions->setCurrentIndex(ActionSuspend);
        editor->cmdOK->click();
    });
    w->cmdAddNew->click();
    // The message the Display Message task keeps is set on the schedule's edited task data before
    // the second editor opens.
    f.window->Schedule().EditedTaskData().message = QStringLiteral("Stretch");
    OnNextModal([](QWidget* modal) {
        auto* editor = qobject_cast<frmAddTask*>(modal);
        const QSignalBlocker quietly(editor->cmbActions); // chosen without its message dialog
        editor->cmbActions->setCurrentIndex(ActionDisplayMessage);
        // The date is given as the label's text, day first.
        editor->lblDate->setText(QStringLiteral("24.12.2026"));
        editor->txtComment->setText(QStringLiteral("Break"));
        editor->cmdOK->click();
    });
    w->cmdAddNew->click();
    // Both files are read after the second task was added, so the schedule holds both tasks.
    return {f.Settings(), ReadBytes(SchedulePath())};
}

// The rows as the list shows them: comment, action, when.
QStringList ShownRow(const TaskList& list, int row)
{
    QStringList shown;
    for (int column = 0; column < 3; ++column) {
        // Read with DisplayRole, so these are the strings the list shows in the current language.
        shown << list.data(list.index(row, column), Qt::DisplayRole).toString();
    }
    return shown;
}

} // namespace

class tst_languages : public QObject
{
    Q_OBJECT

private slots:
    void MessageLanguagesFollowTheLocale_data();
    void MessageLanguagesFollowTheLocale();
    void RealProgramSpeaksTheLocalesLanguage_data();
    void RealProgramSpeaksTheLocalesLanguage();
    void InstalledProgramFindsItsTranslations();
    void FilesAreTheSameInEveryLanguage();
    void FilesWrittenInOneLanguageLoadInAnother_data();
    void FilesWrittenInOneLanguageLoadInAnother();
    void MenuEntryAndMetadataInEveryLanguage();
};

void tst_languages::MessageLanguagesFollowTheLocale_data()
{
    // Each row holds the values of LANGUAGE, LC_ALL, LC_MESSAGES and LANG, with "" for unset, and
    // the languages expected. The rows expect LC_ALL, then LC_MESSAGES, then LANG to decide the
    // locale, with encoding and modifier cut off. A C or POSIX locale, or none, means English and
    // an empty list. Only with a real locale does LANGUAGE, split at colons with empty items
    // skipped, replace it.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("nothing set: English") << "" << "" << "" << "" << QStringList{};
    QTest::newRow("LANG, encoding and modifier dropped")
        << "" << "" << "" << "de_DE.UTF-8@euro" << QStringList{"de_DE"};
    QTest::newRow("LC_MESSAGES before LANG") << "" << "" << "ru_RU.UTF-8" << "de_DE.UTF-8" << QStringList{"ru_RU"};
    QTest::newRow("LC_ALL before both") << "" << "pl_PL.UTF-8" << "ru_RU.UTF-8" << "de_DE.UTF-8"
                                        << QStringList{"pl_PL"};
    QTest::newRow("LANGUAGE is the whole list")
        << "pt_BR:fr::en" << "" << "" << "de_DE.UTF-8" << QStringList{"pt_BR", "fr", "en"};
    QTest::newRow("C: English whatever LANGUAGE says") << "de" << "" << "" << "C" << QStringList{};
    QTest::newRow("C.UTF-8 as well") << "de" << "C.UTF-8" << "" << "de_DE.UTF-8" << QStringList{};
    QTest::newRow("POSIX as well") << "ru" << "" << "POSIX" << "" << QStringList{};
    QTest::newRow("LANGUAGE without a locale: English") << "de" << "" << "" << "" << QStringList{};
}

void tst_languages::MessageLanguagesFollowTheLocale()
{
    QFETCH(QString, language);
    QFETCH(QString, all);
    QFETCH(QString, messages);
    QFETCH(QString, lang);
    QFETCH(QStringList, languages);
    const QHash<QString, QString> environment = {
        {"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
    // MessageLanguages takes a lookup instead of the real environment, so the rows need no
    // variables set in this process.
    QCOMPARE(MessageLanguages([&](const char* name) { return environment.value(QString::fromLatin1(name)); }),
             languages);
}

void tst_languages::RealProgramSpeaksTheLocalesLanguage_data()
{
    // Each row also gives the arguments, the exit code expected, the first line of output and one
    // line it must contain.
    QTest::addColumn<QStringList>("settings"); // name=value
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("line");
    // The program reads LANG itself: no de_DE locale needs to be generated on the machine.
    QTest::newRow("German usage") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--help"} << 0
                                  << "Aufruf: corvane [--dry-run] [minimized] [autotimer] [ENERGIEWORT]"
                                  << "  --dry-run      Energieaktionen ausgeben statt sie auszuführen";
    // An unknown option ends with exit code 2, and the text is then taken from standard error.
    QTest::newRow("Russian error, then the usage")
        << QStringList{"LANG=ru_RU.UTF-8"} << QStringList{"--bogus", "shutdownforce"} << 2
        << "corvane: неизвестный параметр «--bogus»" << "  minimized      запуск со свёрнутым окном";
    QTest::newRow("LANGUAGE before LANG") << QStringList{"LANGUAGE=ru:de", "LANG=de_DE.UTF-8"}
                                          << QStringList{"--help"} << 0
                                          << "Использование: corvane [--dry-run] [minimized] [autotimer] [КОМАНДА "
                                             "ПИТАНИЯ]"
                                          << "  -h, --help     показать этот текст";
    QTest::newRow("a language without a translation: English")
        << QStringList{"LANG=ja_JP.UTF-8"} << QStringList{"--help"} << 0
        << "Usage: corvane [--dry-run] [minimized] [autotimer] [POWER WORD]" << "  --version      show the version";
    QTest::newRow("C: English") << QStringList{"LANGUAGE=de", "LC_ALL=C"} << QStringList{"--help"} << 0
                                << "Usage: corvane [--dry-run] [minimized] [autotimer] [POWER WORD]"
                                << "  -h, --help     show this text";
}

void tst_languages::RealProgramSpeaksTheLocalesLanguage()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, first);
    QFETCH(QString, line);
    QList<std::pair<QString, QString>> pairs;
    for (const QString& setting : settings) {
        // section splits at the first '=': field 0 is the name and everything after it the value,
        // so a value holding '=' stays whole.
        pairs.append({setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1)});
    }
    // The build tree's program, which finds its translations beside it as an installed one finds them in its data
    // folder.
    const Ran ran = Run(QStringLiteral(CORVANE_BINARY), arguments, LocaleEnvironment(pairs));
    QCOMPARE(ran.exitCode, exitCode);
    // A run that succeeded is checked on standard output, one that failed on standard error; lines
    // are split at '\n' only.
    const QStringList lines = (exitCode == 0 ? ran.out : ran.err).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), first);
    // On failure the whole output is printed, to show which line differs.
    QVERIFY2(lines.contains(line), qPrintable(lines.join(QLatin1Char('\n'))));
    // The words the program takes are the same in every language.
    QVERIFY(lines.contains(QStringLiteral("  shutdownforce  shutdownnormal  rebootnormal  rebootforce  logoff")));
}

void tst_languages::InstalledProgramFindsItsTranslations()
{
    QTemporaryDir prefix;
    // Installs the build tree into a fresh prefix with cmake --install, then runs the installed
    // binary under a German locale.
    const Ran installed = Run(QStringLiteral(CORVANE_CMAKE_COMMAND),
                              {QStringLiteral("--install"), QStringLiteral(CORVANE_BUILD_DIR), QStringLiteral("--prefix"),
                               prefix.path()},
                              QProcessEnvironment::systemEnvironment());
    QVERIFY2(installed.exitCode == 0, qPrintable(installed.err));
    for (const QString& language : {QStringLiteral("de"), QStringLiteral("ru")}) {
        // Both translation files must land under share/corvane/translations in the prefix.
        QVERIFY(QFileInfo::exists(prefix.filePath(QStringLiteral("share/corvane/translations/corvane_%1.qm").arg(language))));
    }
    const Ran ran = Run(prefix.filePath(QStringLiteral("bin/corvane")), {QStringLiteral("--help")},
                        LocaleEnvironment({{QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}}));
    QCOMPARE(ran.exitCode, 0);
    // Help that starts in German shows the installed binary found its translations there.
    QVERIFY2(ran.out.startsWith(QStringLiteral("Aufruf: corvane")), qPrintable(ran.out));
}

void tst_languages::FilesAreTheSameInEveryLanguage()
{
    WrittenFiles english;
    {
        MainWindowFixture f;
        english = UseTheWindow(f);
    }
    for (const QString& language : {QStringLiteral("de"), QStringLiteral("ru")}) {
        const TestLanguage speaking(language);
        // Loaded() is checked first, so a translation that is missing fails here and not as a text
        // mismatch below.
        QVERIFY(speaking.Loaded());
        MainWindowFixture f;
        const WrittenFiles written = UseTheWindow(f);
        // The window speaks the language, and its lists show the actions in it ...
        QCOMPARE(f.view->cmbActions->currentText(), MainWindowActionItems().at(ActionSuspend));
        QVERIFY(f.view->cmbActions->currentText() != QStringLiteral("Suspend"));
        const QStringList shown = ShownRow(f.window->Schedule().Tasks(), 0);
        QCOMPARE(shown, QStringList({ShownComment(QStringLiteral("None")), ActionShownName(ActionSuspend),
                                     ShownWhen(QStringLiteral("12:00:00 Every day"))}));
        QVERIFY(shown.at(1) != QStringLiteral("Suspend"));
        // ... while the files hold the same bytes as the English ones.
        QCOMPARE(written.settings, english.settings);
        QCOMPARE(written.schedule, english.schedule);
    }
    // The English schedule holds the action, the comment None and the time in English words, and
    // the settings hold the countdown action as a number; the loop above already required every
    // language's bytes to equal these.
    QVERIFY(english.schedule.contains("=Suspend"));
    QVERIFY(english.schedule.contains("=None"));
    QVERIFY(english.schedule.contains("=12:00:00 Every day"));
    QVERIFY(english.schedule.contains("=Display Message"));
    QVERIFY(english.settings.contains("DefaultAction=5"));
}

void tst_languages::FilesWrittenInOneLanguageLoadInAnother_data()
{
    // Each row holds the language writing the files, the one reading them ("" is English), and the
    // first task as the reader's list must show it.
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QStringList>("firstRow");
    QTest::newRow("German files, English window")
        << "de" << "" << QStringList{"None", "Suspend", "12:00:00 Every day"};
    QTest::newRow("English files, German window")
        << "" << "de" << QStringList{"Keiner", "Bereitschaft", "12:00:00 Täglich"};
    QTest::newRow("Russian files, German window")
        << "ru" << "de" << QStringList{"Keiner", "Bereitschaft", "12:00:00 Täglich"};
}

void tst_languages::FilesWrittenInOneLanguageLoadInAnother()
{
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    QFETCH(QStringList, firstRow);
    WrittenFiles written;
    {
        const TestLanguage speaking(writer);
        MainWindowFixture f;
        written = UseTheWindow(f);
    }
    const TestLanguage speaking(reader);
    MainWindowFixture f;
    // The written schedule is put in the new fixture's folder before Start, and the settings are
    // passed to Start, so the window loads both.
    WriteBytes(f.folder->path() + QStringLiteral("/schedule.ini"), written.schedule);
    MainWindow* w = f.Start(written.settings);
    // The countdown action comes back from its stored number whatever language wrote it.
    QCOMPARE(w->cmbActions->currentIndex(), int(ActionSuspend));
    const TaskList& tasks = f.window->Schedule().Tasks();
    QCOMPARE(tasks.Count(), 2);
    QCOMPARE(ShownRow(tasks, 0), firstRow);
    // Row counts tasks from 1 here, while the model index in ShownRow counts from 0; each stored
    // action name maps back to the kind it was made with.
    QCOMPARE(ActionKindFromName(tasks.Row(1).action), std::optional<ActionKind>(ActionSuspend));
    QCOMPARE(ActionKindFromName(tasks.Row(2).action), std::optional<ActionKind>(ActionDisplayMessage));
    // No task was taken for one naming an action Corvane does not know.
    QVERIFY(f.fake.shownMessages.isEmpty());
    // Edited and saved again in the reader's language, the task comes back as it was.
    w->optSchedule->click();
    // The editor must open on the stored action; pressing OK without a change must save the very
    // same bytes, so no translated name is written back.
    OnNextModal([](QWidget* modal) {
        auto* editor = qobject_cast<frmAddTask*>(modal);
        QCOMPARE(editor->cmbActions->currentIndex(), int(ActionSuspend));
        editor->cmdOK->click();
    });
    w->cmdEdit->click();
    QCOMPARE(ReadBytes(SchedulePath()), written.schedule);
}

void tst_languages::MenuEntryAndMetadataInEveryLanguage()
{
    // The desktop entry and metadata generated in the build tree are read from their files.
    const QString data = QStringLiteral(CORVANE_BUILD_DIR "/data/" CORVANE_APP_ID);
    const QString entry = QString::fromUtf8(ReadBytes(data + QStringLiteral(".desktop")));
    const QByteArray metadata = ReadBytes(data + QStringLiteral(".metainfo.xml"));
    // What the English metadata says, by element: each language says it all. The release notes are left in
    // English, as software centres show them.
    QHash<QString, QMap<QString, int>> said;
    QXmlStreamReader xml(metadata);
    // Counting stops at the releases element, so its notes are left out; elements without xml:lang
    // count under the empty string, the English text.
    while (!xml.atEnd() && !(xml.isStartElement() && xml.name() == QLatin1String("releases"))) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            QStringList{"summary", "p", "li"}.contains(xml.name().toString())) {
            const QString language = xml.attributes().value(QStringLiteral("xml:lang")).toString();
            ++said[language][xml.name().toString()];
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // SkipEmptyParts means a trailing or doubled comma adds no empty language.
    const QStringList languages = QStringLiteral(CORVANE_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The count is fixed, so adding a language means changing this number.
    QCOMPARE(languages.size(), 8);
    for (const QString& language : languages) {
        for (const char* key : {"GenericName", "Comment", "Keywords"}) {
            // Each key is looked for at the start of a line with its [language] suffix and '='.
            QVERIFY2(entry.contains(QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), language)),
                     qPrintable(QStringLiteral("%1[%2]").arg(QLatin1String(key), language)));
        }
        // The Suspend Now action's name; the program's own Name is the same in every language.
        QVERIFY2(entry.contains(QStringLiteral("\nName[%1]=").arg(language)), qPrintable(language));
        // The counts of summary, p and li elements per language must equal the English ones; a
        // language missing from the metadata gives an empty map and fails.
        QCOMPARE(said.value(language), said.value(QString()));
    }
}

CORVANE_TEST_MAIN(tst_languages)
#include "tst_languages.moc"
