// SPDX-License-Identifier: GPL-3.0-or-later
// The task record, schedule.ini and the due check, without a window.
#include "actions/ActionCatalogue.h"
#include "common/Escaping.h"
#include "common/ProgramFolder.h"
#include "platform/recording/RecordingPlatform.h"
#include "scheduler/DueCheck.h"
#include "scheduler/ScheduleFile.h"
#include "scheduler/TaskList.h"

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::test;
using corvane::platform::RecordingPlatform;

namespace {

// The brace list takes tag before active, while this helper takes active before tag. Callers keep
// the helper's order and the helper reorders the values.
ScheduledTask Task(const QString& comment, const QString& action, const QString& lastRun, const QString& when,
                   const QString& data, bool active, const QString& tag)
{
    return ScheduledTask{comment, action, lastRun, when, data, tag, active};
}

// These are the rows that schedule_four_tasks.ini holds: FileMatchesTheFormat saves them and gets
// that file's bytes. Many tests edit that file and compare the load with these rows. There is one
// row per tag kind: an unticked Once with an empty last run, and a Specified days row with no
// letters.
QList<ScheduledTask> FourTasks()
{
    return {
        Task("Lunch", "Display Message", "never", "12:30:00 Every day", "Time for lunch", true, "e-12:30:00"),
        Task("Backup", "Execute File", "13.12.2026", "22:15:00 Specified days", "/quiet*/home/ann/backup.sh", true,
             "x-22:15:00mwf"),
        Task("None", "Black Screen", "", "17:00:00 24.12.2026", "", false, "o-17:00:0024.12.2026"),
        Task("Evening", "Shutdown", "never", "23:00:00 Specified days", "", true, "x-23:00:00"),
    };
}

// A due check on the recording clock, recording what it performs.
struct Scheduler
{
    // Installed in the constructor, so every Check in a test sees the moment last set through At.
    RecordingPlatform fake;
    TaskList rows;
    // enabled and delay are read through lambdas on each Check, so a test can change them at any
    // time before calling Check.
    bool enabled = true;
    int delay = 3;
    // The kind is printed as its integer value: the expected strings below pair 7 with Display
    // Message rows and 6 with Execute File rows, and "-" marks an action without data.
    QStringList performed; // "kind:data"
    // Runs inside perform, after the request is recorded, so it sees the list and file exactly as
    // the due check has left them when the action would start.
    std::function<void()> onPerform;
    ActionRequest last; // the last task performed

    Scheduler() { fake.Install(); }
    void At(const QDateTime& moment) { fake.now = moment; }
    void Check()
    {
        // A fresh context is built on every Check, so its callbacks always point at this
        // Scheduler's current fields.
        DueCheckContext context;
        context.schedulingEnabled = [this] { return enabled; };
        context.maximalDelay = [this] { return delay; };
        context.perform = [this](const ActionRequest& request) {
            // The file of Execute File, the message of Display Message, "-" for the actions without data.
            const QString data = request.kind == ActionExecuteFile      ? request.file
                                 : request.kind == ActionDisplayMessage ? request.message
                                                                        : QStringLiteral("-");
            performed << QStringLiteral("%1:%2").arg(request.kind).arg(data);
            last = request;
            if (onPerform) {
                onPerform();
            }
        };
        // The due check works on rows directly: stamping a last run and removing a Once task both
        // show up in s.rows afterwards.
        CheckScheduledTasks(rows, context);
    }
};

// The tasks of path as the program loads them.
QList<ScheduledTask> Loaded(const QString& path)
{
    // A new list is used for each call, because LoadSchedule adds its rows after any already in
    // the list, as LoadedListSavesAsItWasLoaded shows.
    TaskList rows;
    LoadSchedule(rows, path);
    return rows.All();
}

QByteArray FourTasksFile()
{
    return ReadBytes(QStringLiteral(CORVANE_TEST_DATA "/schedule_four_tasks.ini"));
}

// The tags and last-run stamps below write these dates as d.m.yyyy, so "13.12.2026" is kSunday.
const QDate kSaturday(2026, 12, 12);
const QDate kSunday(2026, 12, 13);
const QDate kMonday(2026, 12, 14);

} // namespace

class tst_schedule : public QObject
{
    Q_OBJECT

private slots:
    void Stars_data();
    void Stars();
    void FileMatchesTheFormat();
    void EmptyListDeletesTheFile();
    void InterruptedSaveKeepsTheSchedule();
    void ListBeyondTheLimitIsNeverSaved();
    void MessagesSurviveExactly_data();
    void MessagesSurviveExactly();
    void DamagedFiles_data();
    void DamagedFiles();
    void SaveDropsWhatTheCountLeavesOut();
    void ChangedSavedFilesLoadTheirTasks_data();
    void ChangedSavedFilesLoadTheirTasks();
    void AnyLineEndsLoadTheSameTasks();
    void LoadedListSavesAsItWasLoaded();
    void ListModel();
    void TimeTest_data();
    void TimeTest();
    void LastRunAndWeekdays_data();
    void LastRunAndWeekdays();
    void SameSecondTasksInListOrder();
    void NextDueTask_data();
    void NextDueTask();
    void NextDueTaskIsTheSoonest();
    void SwitchedOffPerformsNothing();
    void OnceTaskLeavesTheFileBeforeItsAction();
    void RepeatingTaskIsStampedBeforeItsAction();
    void HandEditedActionNames_data();
    void HandEditedActionNames();
    void UnreadableListIsToldAndNeverReplaced();
    void ReadOnlyFolderSaysWhy();
    void ExecuteFileHandsOverItsParameters();
};

void tst_schedule::Stars_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("parameters");
    // The data is split at its last star: the text after it is the file and the text before it is
    // the parameters.
    QTest::newRow("parameters and file") << "/quiet*C:\\Tools\\backup.cmd"
                                         << "C:\\Tools\\backup.cmd"
                                         << "/quiet";
    QTest::newRow("no parameters") << "*C:\\Tools\\backup.cmd"
                                   << "C:\\Tools\\backup.cmd"
                                   << "";
    // With two stars, only the last one splits, so "a*b" stays whole as the parameters.
    QTest::newRow("stars in the parameters") << "a*b*run.exe"
                                             << "run.exe"
                                             << "a*b";
    // Without a star, both parts are empty, so a data with no star names no file at all.
    QTest::newRow("no star") << "run.exe"
                             << ""
                             << "";
    QTest::newRow("a single star") << "*"
                                   << ""
                                   << "";
}

void tst_schedule::Stars()
{
    QFETCH(QString, data);
    QFETCH(QString, file);
    QFETCH(QString, parameters);
    QCOMPARE(TextAfterLastStar(data), file);
    QCOMPARE(TextBeforeLastStar(data), parameters);
}

void tst_schedule::FileMatchesTheFormat()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    // A stale section is written first, so a byte-for-byte match shows that saving replaces the
    // whole file instead of merging into it.
    QVERIFY(WriteBytes(path, "[Leftover]\r\nfrom=an older file\r\n"));
    TaskList rows;
    rows.Append(FourTasks());
    QVERIFY(SaveSchedule(rows, path));
    // The match covers the fixture's CRLF line ends, the blank after "ListItemCount=" and the
    // blank before each key.
    QCOMPARE(ReadBytes(path), ReadBytes(QStringLiteral(CORVANE_TEST_DATA "/schedule_four_tasks.ini")));
    QCOMPARE(Loaded(path), rows.All());
    // Keys spelled without their blank are the same keys.
    QVERIFY(WriteBytes(path, FourTasksFile().replace("\n ", "\n")));
    QCOMPARE(Loaded(path), rows.All());
}

// Saving an empty list removes the file rather than writing a count of 0, and loading from a
// missing file gives zero rows.
void tst_schedule::EmptyListDeletesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    TaskList rows;
    rows.Append(FourTasks());
    QVERIFY(SaveSchedule(rows, path));
    rows.Clear();
    QVERIFY(SaveSchedule(rows, path));
    QVERIFY(!QFile::exists(path));
    TaskList loaded;
    LoadSchedule(loaded, path);
    QCOMPARE(loaded.Count(), 0);
}

// A save that cannot finish, as on a full disk, reports it and leaves the schedule as it was.
void tst_schedule::InterruptedSaveKeepsTheSchedule()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    TaskList rows;
    rows.Append(FourTasks());
    QVERIFY(SaveSchedule(rows, path));
    const QByteArray before = ReadBytes(path);
    // 3000 copies make a file well beyond the 300000-byte limit set below, so the write fails
    // partway through.
    for (int i = 0; i < 3000; ++i) { // more than one chunk of the writer
        rows.Add(FourTasks().constFirst());
    }
    bool saved = true;
    WithFileSizeLimit(300000, [&] { saved = SaveSchedule(rows, path); });
    QVERIFY(!saved);
    QCOMPARE(ReadBytes(path), before);
    // Hidden files are listed too, so a leftover temporary file from the failed save would show up
    // next to schedule.ini.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"schedule.ini"});
}

void tst_schedule::ListBeyondTheLimitIsNeverSaved()
{
    // 32767 tasks save and load back; one more would load as nothing, so such a list leaves the file alone.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    TaskList rows;
    // kMaxTasks copies fill the list to the limit, and that save must succeed.
    rows.Append(QList<ScheduledTask>(kMaxTasks, FourTasks().constFirst()));
    QVERIFY(SaveSchedule(rows, path));
    const QByteArray full = ReadBytes(path);
    rows.Add(FourTasks().constFirst());
    // One row more is refused, and the earlier file stays byte for byte.
    QVERIFY(!SaveSchedule(rows, path));
    QCOMPARE(ReadBytes(path), full);
    TaskList loaded;
    LoadSchedule(loaded, path);
    QCOMPARE(loaded.Count(), kMaxTasks);
}

void tst_schedule::MessagesSurviveExactly_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored"); // the value as the file holds it
    // A one-line message is stored as typed, with outer blanks and backslashes kept and nothing
    // escaped.
    QTest::newRow("one line, as typed") << "  Go home, it's 5 \\o/ "
                                        << "  Go home, it's 5 \\o/ ";
    QTest::newRow("two lines") << "Backup done?\nThen go home."
                               << QString::fromUtf8("\u00A0lines\u00A0Backup done?\\nThen go home.");
    // Once encoded, backslashes are escaped as well, so "a\b" followed by CRLF becomes a\\b\r\n in
    // the file.
    QTest::newRow("Windows line ends and a backslash")
        << "a\\b\r\nc" << QString::fromUtf8("\u00A0lines\u00A0a\\\\b\\r\\nc");
    // Text that already begins with the marker gets a second marker, so loading strips exactly one
    // and gives back the text as typed.
    QTest::newRow("text that looks encoded")
        << QString::fromUtf8("\u00A0lines\u00A0x") << QString::fromUtf8("\u00A0lines\u00A0\u00A0lines\u00A0x");
    QTest::newRow("empty") << ""
                           << "";
}

void tst_schedule::MessagesSurviveExactly()
{
    QFETCH(QString, message);
    QFETCH(QString, stored);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    TaskList rows;
    rows.Add(Task("Note", "Display Message", "never", "08:00:00 Every day", message, true, "e-08:00:00"));
    QVERIFY(SaveSchedule(rows, path));
    // The message sits in [SubItems2Tag] under the key " 1", ended by CRLF. The whole file is
    // shown when the check fails.
    QVERIFY2(QString::fromUtf8(ReadBytes(path)).contains("[SubItems2Tag]\r\n 1=" + stored + "\r\n"),
             ReadBytes(path).constData());
    TaskList loaded;
    LoadSchedule(loaded, path);
    QCOMPARE(loaded.Row(1).actionData, message);
}

void tst_schedule::DamagedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("count");
    // "|false" with nothing before it is a row whose comment loaded empty.
    QTest::addColumn<QString>("third"); // comment|active of row 3, or of the last row
    const QByteArray two =
        "[ListItems]\r\n1=A\r\n2=B\r\n[Checked]\r\n1=True\r\n2=true\r\n[Tag]\r\n1=e-10:00:00\r\n2=e-11:00:00\r\n";
    // The count is read after its blank, and a count of 3 with only two rows of data adds a third,
    // empty, unticked row.
    QTest::newRow("count 3, two tasks: a blank third row")
        << ("[General]\r\nListItemCount= 3\r\n" + two) << 3 << "|false";
    // Only "True" in exactly that case ticks a row, so row 2's "true" loads unticked.
    QTest::newRow("lower-case true is unticked") << ("[General]\r\nListItemCount=2\r\n" + two) << 2 << "B|false";
    // Counts above kMaxTasks, a missing count, text and negative numbers all load no rows, even
    // though row data is present.
    QTest::newRow("count too large for the list") << ("[General]\r\nListItemCount=40000\r\n" + two) << 0 << "";
    QTest::newRow("no count") << two << 0 << "";
    QTest::newRow("count of letters") << ("[General]\r\nListItemCount=many\r\n" + two) << 0 << "";
    QTest::newRow("negative count") << ("[General]\r\nListItemCount=-2\r\n" + two) << 0 << "";
    // Empty and non-text keys are skipped, and " 1 " with blanks around it still counts as key 1.
    QTest::newRow("garbage keys and bytes")
        << QByteArray(
               "[General]\r\nListItemCount=1\r\n[ListItems]\r\n=\r\n\xff\xfe=1\r\n 1 =Kept\r\n[Checked]\r\n1=True\r\n")
        << 1 << "Kept|true";
    // A value is cut to 254 characters on load.
    QTest::newRow("300 characters read back as 254")
        << ("[General]\r\nListItemCount=1\r\n[ListItems]\r\n1=" + QByteArray(300, 'x') + "\r\n") << 1
        << (QString(254, 'x') + "|false");
}

void tst_schedule::DamagedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, count);
    QFETCH(QString, third);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    QVERIFY(WriteBytes(path, file));
    TaskList rows;
    LoadSchedule(rows, path);
    QCOMPARE(rows.Count(), count);
    if (count > 0) {
        // Row numbers start at 1, so Row(count) is the last row.
        const ScheduledTask last = rows.Row(count);
        QCOMPARE(last.comment + (last.active ? "|true" : "|false"), third);
    }
}

void tst_schedule::SaveDropsWhatTheCountLeavesOut()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    // Keys 4 and 5 lie beyond the count of 1, and the comment line belongs to no key.
    QVERIFY(WriteBytes(path, "[General]\r\nListItemCount=1\r\n[ListItems]\r\n1=A\r\n4=D\r\n5=E\r\n; a note\r\n"));
    TaskList rows;
    LoadSchedule(rows, path);
    QCOMPARE(rows.Count(), 1);
    QVERIFY(SaveSchedule(rows, path));
    const QByteArray saved = ReadBytes(path);
    // Saving rewrites the file from the loaded rows alone, so data beyond the count and comment
    // lines are dropped.
    QVERIFY(!saved.contains("4=D") && !saved.contains("a note"));
    // The single key " 1=A" is followed at once by the next section header.
    QVERIFY(saved.startsWith("[General]\r\nListItemCount= 1\r\n[ListItems]\r\n 1=A\r\n[SubItems1]\r\n"));
}

// A saved file as an earlier build wrote it, or as a user or a crash changed it: what each change does to the
// four tasks of the fixture.
void tst_schedule::ChangedSavedFilesLoadTheirTasks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<ScheduledTask>>("expected");
    const QByteArray saved = FourTasksFile();
    const QList<ScheduledTask> four = FourTasks();
    // QByteArray::replace changes every occurrence, in a copy, so each row starts from the
    // untouched fixture.
    const auto with = [&saved](const char* from, const QByteArray& to) { return QByteArray(saved).replace(from, to); };
    // The four tasks with one text of one task changed.
    const auto changed = [&four](int position, QString ScheduledTask::*text, const QString& value) {
        QList<ScheduledTask> tasks = four;
        tasks[position - 1].*text = value;
        return tasks;
    };
    QTest::newRow("as saved") << saved << four;
    QTest::newRow("as an earlier build saved it: no blanks before keys and count")
        << QByteArray(saved).replace("\n ", "\n").replace("ListItemCount= 4", "ListItemCount=4") << four;
    // The UTF-8 byte-order mark is skipped, so the first section still reads.
    QTest::newRow("with a byte-order mark") << "\xEF\xBB\xBF" + saved << four;
    // Only the leading number of the count is used, and 3.5 rounds up to 4.
    QTest::newRow("count with words after it") << with("ListItemCount= 4", "ListItemCount=4 tasks") << four;
    QTest::newRow("count 3.5 rounds to 4") << with("ListItemCount= 4", "ListItemCount=3.5") << four;
    // A smaller count loads only the first rows, ignoring the data of the others.
    QTest::newRow("count 3 of four") << with("ListItemCount= 4", "ListItemCount=3") << four.first(3);
    QTest::newRow("count 0") << with("ListItemCount= 4", "ListItemCount=0") << QList<ScheduledTask>();
    // 32768 is one above kMaxTasks, so nothing loads.
    QTest::newRow("count too large") << with("ListItemCount= 4", "ListItemCount=32768") << QList<ScheduledTask>();
    QTest::newRow("non-ASCII texts") << with("1=Lunch", "1=Mittagspause \xC3\xBC \xF0\x9F\x8D\xB2")
                                     << changed(1, &ScheduledTask::comment, QStringLiteral("Mittagspause ü 🍲"));
    // A value that is not valid UTF-8 is read byte by byte as Windows-1252. 0x81 has no character
    // there and becomes U+0081.
    QTest::newRow("a text that is not UTF-8 reads as Windows-1252")
        << with("1=Lunch", "1=Mittagsstunde \xFC \x80 \x84gut\x93 \x81")
        << changed(1, &ScheduledTask::comment, QStringLiteral("Mittagsstunde ü € „gut“ \u0081"));
    QTest::newRow("300 characters") << with("2=Backup", "2=" + QByteArray(300, 'b'))
                                    << changed(2, &ScheduledTask::comment, QString(254, 'b'));
    // The limit counts characters, not bytes: 254 two-byte characters (508 bytes) load whole,
    // while 255 are cut to 254.
    QTest::newRow("254 characters, two bytes each") << with("2=Backup", "2=" + QByteArray("\xC3\xA9").repeated(254))
                                                    << changed(2, &ScheduledTask::comment, QString(254, QChar(0xE9)));
    QTest::newRow("255 characters, two bytes each") << with("2=Backup", "2=" + QByteArray("\xC3\xA9").repeated(255))
                                                    << changed(2, &ScheduledTask::comment, QString(254, QChar(0xE9)));
    // The marker and escapes are undone on load, so \n becomes a real line break in the action
    // data.
    QTest::newRow("an encoded message") << with("1=Time for lunch", "1=\xC2\xA0lines\xC2\xA0Time\\nfor lunch")
                                        << changed(1, &ScheduledTask::actionData, QStringLiteral("Time\nfor lunch"));
    QList<ScheduledTask> thirdTicked = four;
    thirdTicked[2].active = true;
    // The Checked values are decoded the same way, so the marker followed by "True" ticks row 3.
    QTest::newRow("ticked by an encoded True") << with("3=False", "3=\xC2\xA0lines\xC2\xA0True") << thirdTicked;
    QList<ScheduledTask> firstUnticked = four;
    firstUnticked[0].active = false;
    QTest::newRow("lower-case true") << with("1=True", "1=true") << firstUnticked;
    QTest::newRow("a key without its blank") << with(" 2=Execute File", "2=Execute File") << four;
    QTest::newRow("no key with its blank") << QByteArray(saved).replace("\n ", "\n") << four;
    QTest::newRow("two blanks before a key") << with(" 2=Execute File", "  2=Execute File") << four;
    // " 02" is not key 2, so row 2 loads with an empty action.
    QTest::newRow("a key written 02") << with(" 2=Execute File", " 02=Execute File")
                                      << changed(2, &ScheduledTask::action, QString());
    // Key order inside a section does not matter; keys are matched by number.
    QTest::newRow("keys swapped") << with(" 1=Lunch\r\n 2=Backup", " 2=Backup\r\n 1=Lunch") << four;
    QTest::newRow("lower-case section") << with("[Tag]", "[tag]") << four;
    QList<ScheduledTask> swapped = four;
    for (ScheduledTask& task : swapped) {
        std::swap(task.action, task.when);
    }
    // The swapped file holds the actions where the times belong and the times where the actions
    // belong, so each row loads with the two fields exchanged.
    QTest::newRow("sections swapped")
        << with("[SubItems1]", "[Swap]").replace("[SubItems2]", "[SubItems1]").replace("[Swap]", "[SubItems2]")
        << swapped;
    QTest::newRow("a line added at the end") << saved + "; note\r\n" << four;
    QTest::newRow("a blank line at the end") << saved + "\r\n" << four;
    QTest::newRow("no line end after the last line") << saved.chopped(2) << four;
    QTest::newRow("LF line ends") << QByteArray(saved).replace("\r\n", "\n") << four;
    // A missing key loads as an empty text for that row only, and the other fields of row 3 are
    // kept.
    QTest::newRow("a key missing") << with(" 3=Black Screen\r\n", "") << changed(3, &ScheduledTask::action, QString());
}

void tst_schedule::ChangedSavedFilesLoadTheirTasks()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<ScheduledTask>, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    QVERIFY(WriteBytes(path, file));
    QCOMPARE(Loaded(path), expected);
}

// Every line end of a saved file made a lone CR or LF, or doubled into an empty line: the same four tasks.
void tst_schedule::AnyLineEndsLoadTheSameTasks()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    const QByteArray saved = FourTasksFile();
    for (qsizetype at = 0; at < saved.size(); ++at) {
        if (saved[at] != '\r' && saved[at] != '\n') {
            continue;
        }
        // For each line-end byte, there are three files: the byte as CR, the byte as LF, or the
        // byte dropped. Turning a CR into LF gives LF LF, an empty line; dropping the CR of a CRLF
        // leaves a lone LF.
        for (const char* change : {"\r", "\n", ""}) {
            QByteArray file = saved;
            file.replace(at, 1, change);
            QVERIFY(WriteBytes(path, file));
            // The failure message names the byte offset and the change made, so a failing variant
            // can be told apart from the others.
            QVERIFY2(Loaded(path) == FourTasks(), qPrintable(QStringLiteral("byte %1 as \"%2\"").arg(at).arg(change)));
        }
    }
    // All line ends as a lone CR at once, as well as the single changes above.
    QVERIFY(WriteBytes(path, QByteArray(saved).replace("\r\n", "\r")));
    QCOMPARE(Loaded(path), FourTasks());
}

// A list loaded and saved again without a change gives back the very bytes, but for a text that was no UTF-8: it
// reads as Windows-1252 and is saved as the same characters in UTF-8, so that nothing is lost. Changed rows go out
// as changed, and a second load into the same list adds its rows after the first.
void tst_schedule::LoadedListSavesAsItWasLoaded()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    const QByteArray file = QByteArray(FourTasksFile())
                                .replace("1=Lunch", "1=Mittagspause \xC3\xBC")
                                .replace("2=Backup", "2=Backup \xFF\x80")
                                .replace("1=Time for lunch", "1=\xC2\xA0lines\xC2\xA0Time\\nfor lunch");
    QVERIFY(WriteBytes(path, file));
    TaskList rows;
    LoadSchedule(rows, path);
    QCOMPARE(rows.Row(1).actionData, QStringLiteral("Time\nfor lunch"));
    QCOMPARE(rows.Row(2).comment, QStringLiteral("Backup ÿ€"));
    QVERIFY(SaveSchedule(rows, path));
    // Only the non-UTF-8 row changes: 0xFF read as ÿ is saved as C3 BF, and 0x80 read as € is
    // saved as E2 82 AC. The encoded message goes out encoded again, byte for byte.
    QCOMPARE(ReadBytes(path), QByteArray(file).replace("Backup \xFF\x80", "Backup \xC3\xBF\xE2\x82\xAC"));

    // The list is not cleared first, so this load adds the four saved rows after the four already
    // there.
    LoadSchedule(rows, path);
    QCOMPARE(rows.Count(), 8);
    QCOMPARE(rows.All().mid(4), rows.All().mid(0, 4));
    ScheduledTask changed = rows.Row(6);
    changed.comment = QStringLiteral("Changed");
    changed.active = false;
    // Row 6 is changed and then row 1 is removed, so the changed row moves up to 5 and the former
    // row 5, Mittagspause, becomes row 4.
    rows.SetRow(6, changed);
    rows.Remove(1);
    QVERIFY(SaveSchedule(rows, path));
    TaskList again;
    LoadSchedule(again, path);
    QCOMPARE(again.All(), rows.All());
    QCOMPARE(again.Row(5), changed);
    QCOMPARE(again.Row(4).comment, QString::fromUtf8("Mittagspause \u00FC"));
}

// What the main window's list view shows and changes through the list.
void tst_schedule::ListModel()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    QVERIFY(WriteBytes(path, FourTasksFile()));
    TaskList rows;
    LoadSchedule(rows, path);
    rows.Add(Task("Added", "Reboot", "never", "06:00:00 Every day", "", false, "e-06:00:00"));
    // The view shows three columns: comment, action and the "when" text, with the UserRole header
    // naming a column "time".
    QCOMPARE(rows.columnCount(), 3);
    QCOMPARE(rows.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Comment"));
    QCOMPARE(rows.headerData(2, Qt::Horizontal, Qt::UserRole).toString(), QStringLiteral("time"));
    QCOMPARE(rows.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    const auto shown = [&rows](int row, int column) { return rows.data(rows.index(row, column), Qt::DisplayRole); };
    // index() counts rows from 0 while Row() counts from 1, so view row 1 is task 2, Backup.
    QCOMPARE(shown(1, 0).toString(), QStringLiteral("Backup"));
    QCOMPARE(shown(1, 1).toString(), QStringLiteral("Execute File"));
    QCOMPARE(shown(1, 2).toString(), QStringLiteral("22:15:00 Specified days"));
    QCOMPARE(shown(4, 2).toString(), QStringLiteral("06:00:00 Every day"));
    // View row 2 is the unticked Once task "None".
    QCOMPARE(rows.data(rows.index(2, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(rows.flags(rows.index(0, 0)).testFlag(Qt::ItemIsUserCheckable));

    QList<int> toggled;
    // ActiveToggledByUser reports 1-based positions: ticking view rows 2 and 4 emits 3 and 5.
    connect(&rows, &TaskList::ActiveToggledByUser, this, [&toggled](int position) { toggled << position; });
    QVERIFY(rows.setData(rows.index(2, 0), Qt::Checked, Qt::CheckStateRole));
    // Ticking an already ticked row still returns true but emits nothing.
    QVERIFY(rows.setData(rows.index(2, 0), Qt::Checked, Qt::CheckStateRole)); // no change: no toggle
    QVERIFY(rows.setData(rows.index(4, 0), Qt::Checked, Qt::CheckStateRole));
    // SetRow is the program's own change and emits no toggle, even though it copies a ticked row.
    rows.SetRow(1, rows.Row(2)); // the program's own change
    QCOMPARE(toggled, (QList<int>{3, 5}));
    QVERIFY(rows.IsActive(3) && rows.IsActive(5));

    // Select takes a 1-based position, and Selected returns that position.
    QVERIFY(rows.Select(4));
    QCOMPARE(rows.Selected(), 4);
    rows.Remove(2);
    QVERIFY(rows.Select(3));
    QCOMPARE(rows.SelectionModel()->selectedRows().size(), 1);
    // After the removal four rows remain, so 5 is out of range and Select fails.
    QVERIFY(!rows.Select(5));
    rows.Clear();
    // Clearing the list leaves no selection, which Selected reports as 0.
    QCOMPARE(rows.Selected(), 0);
}

void tst_schedule::TimeTest_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QTime>("tick");
    QTest::addColumn<bool>("due");
    // A task is due from its second up to delay seconds later, inclusive: with delay 3, 17:00:03
    // is due and 17:00:04 is not.
    QTest::newRow("delay 3, at the second") << "17:00:00 Every day"
                                            << "e-17:00:00" << 3 << QTime(17, 0, 0) << true;
    QTest::newRow("delay 3, three seconds late") << "17:00:00 Every day"
                                                 << "e-17:00:00" << 3 << QTime(17, 0, 3) << true;
    QTest::newRow("delay 3, four seconds late") << "17:00:00 Every day"
                                                << "e-17:00:00" << 3 << QTime(17, 0, 4) << false;
    QTest::newRow("delay 1, two seconds late") << "17:00:00 Every day"
                                               << "e-17:00:00" << 1 << QTime(17, 0, 2) << false;
    QTest::newRow("a second early") << "17:00:00 Every day"
                                    << "e-17:00:00" << 3 << QTime(16, 59, 59) << false;
    // The first check after 09:00:00 comes 10 seconds late, beyond the delay of 5, so the Once
    // task is missed.
    QTest::newRow("Once at 09:00:00, first tick at 09:00:10, delay 5")
        << "09:00:00 13.12.2026"
        << "o-09:00:0013.12.2026" << 5 << QTime(9, 0, 10) << false;
    QTest::newRow("Once today") << "09:00:00 13.12.2026"
                                << "o-09:00:0013.12.2026" << 5 << QTime(9, 0, 1) << true;
    // The "when" text is not what decides: a blank after its date changes nothing, because the tag
    // is what is read.
    QTest::newRow("Once today, a blank after the date") << "09:00:00 13.12.2026 "
                                                        << "o-09:00:0013.12.2026" << 5 << QTime(9, 0, 1) << true;
    QTest::newRow("Once another day") << "09:00:00 14.12.2026"
                                      << "o-09:00:0014.12.2026" << 5 << QTime(9, 0, 1) << false;
    // The window does not wrap past midnight: 23:59:58 plus 5 would reach 00:00:03, yet 00:00:01
    // is not due.
    QTest::newRow("no reach across midnight") << "23:59:58 Every day"
                                              << "e-23:59:58" << 5 << QTime(0, 0, 1) << false;
    // A badly written time is not due at the hour it appears to mean.
    QTest::newRow("time written by hand wrongly") << "9:00 Every day"
                                                  << "e-9:00" << 15 << QTime(9, 0, 0) << false;
    QTest::newRow("hour 25") << "25:00:00 Every day"
                             << "e-25:00:00" << 15 << QTime(1, 0, 0) << false;
    // The upper-case kind letter is Unknown, so the task is never due, even at its exact second.
    QTest::newRow("unknown kind letter") << "17:00:00 Every day"
                                         << "E-17:00:00" << 3 << QTime(17, 0, 0) << false;
}

void tst_schedule::TimeTest()
{
    QFETCH(QString, when);
    QFETCH(QString, tag);
    QFETCH(int, delay);
    QFETCH(QTime, tick);
    QFETCH(bool, due);
    Scheduler s;
    s.delay = delay;
    s.rows.Add(Task("T", "Hibernate", "never", when, "", true, tag));
    s.At(QDateTime(kSunday, tick));
    s.Check();
    QCOMPARE(s.performed.size(), due ? 1 : 0);
    // A Once task that is performed leaves the list, while a missed one stays as it was.
    if (tag.startsWith('o')) {
        QCOMPARE(s.rows.Count(), due ? 0 : 1); // a Once task missed stays in the list, ticked
    }
}

void tst_schedule::LastRunAndWeekdays_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("lastRun");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("due");
    // A last run of "never", an empty one or any date other than today leaves the task due,
    // including a date after today. Only today's own date blocks it.
    QTest::newRow("never run") << "e-17:00:00"
                               << "never" << true << kSunday << true;
    QTest::newRow("already today") << "e-17:00:00"
                                   << "13.12.2026" << true << kSunday << false;
    QTest::newRow("yesterday") << "e-17:00:00"
                               << "12.12.2026" << true << kSunday << true;
    QTest::newRow("later than today (clock set back)") << "e-17:00:00"
                                                       << "1.1.2027" << true << kSunday << true;
    QTest::newRow("empty last run") << "e-17:00:00"
                                    << "" << true << kSunday << true;
    QTest::newRow("unticked") << "e-17:00:00"
                              << "never" << false << kSunday << false;
    // "mtwhf" leaves out Saturday and Sunday, so only the Monday check performs.
    QTest::newRow("weekdays on a Saturday") << "x-17:00:00mtwhf"
                                            << "never" << true << kSaturday << false;
    QTest::newRow("weekdays on a Sunday") << "x-17:00:00mtwhf"
                                          << "never" << true << kSunday << false;
    QTest::newRow("weekdays on a Monday") << "x-17:00:00mtwhf"
                                          << "never" << true << kMonday << true;
    QTest::newRow("Sunday letter") << "x-17:00:00u"
                                   << "never" << true << kSunday << true;
    // The due check accepts day letters in either case.
    QTest::newRow("letters in capitals") << "x-17:00:00U"
                                         << "never" << true << kSunday << true;
    QTest::newRow("no day chosen") << "x-17:00:00"
                                   << "never" << true << kMonday << false;
}

void tst_schedule::LastRunAndWeekdays()
{
    QFETCH(QString, tag);
    QFETCH(QString, lastRun);
    QFETCH(bool, active);
    QFETCH(QDate, day);
    QFETCH(bool, due);
    Scheduler s;
    const QString when = tag.startsWith('e') ? "17:00:00 Every day" : "17:00:00 Specified days";
    s.rows.Add(Task("T", "Suspend", lastRun, when, "", active, tag));
    s.At(QDateTime(day, QTime(17, 0, 1)));
    s.Check();
    // "5:-" is the Suspend request this row's action gives, with no data.
    QCOMPARE(s.performed, due ? QStringList{"5:-"} : QStringList{});
    // The stamp is written d.m.yyyy without leading zeros, e.g. "13.12.2026" for kSunday, matching
    // the tags' own dates.
    const QString today = QStringLiteral("%1.%2.%3").arg(day.day()).arg(day.month()).arg(day.year());
    QCOMPARE(s.rows.Row(1).lastRun, due ? today : lastRun); // stamped only when performed
    // The second check, in the same second, finds today's stamp and performs nothing more.
    s.Check();
    QCOMPARE(s.performed.size(), due ? 1 : 0); // never twice the same day
}

void tst_schedule::NextDueTask_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("lastRun");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QDateTime>("now");
    // A QDateTime built without arguments is invalid, so rows expecting no next task pass `none`.
    QTest::addColumn<QDateTime>("next"); // invalid: none
    const QDateTime none;
    QTest::newRow("every day, later today") << "e-17:00:00" << "Shutdown" << "never" << true
                                            << QDateTime(kSunday, QTime(16, 0)) << QDateTime(kSunday, QTime(17, 0));
    QTest::newRow("every day, at its second") << "e-17:00:00" << "Shutdown" << "never" << true
                                              << QDateTime(kSunday, QTime(17, 0)) << QDateTime(kSunday, QTime(17, 0));
    // The task's own second still counts as next, but one second later today's run is past, so the
    // next one is Monday at 17:00.
    QTest::newRow("every day, a second after") << "e-17:00:00" << "Shutdown" << "never" << true
                                               << QDateTime(kSunday, QTime(17, 0, 1))
                                               << QDateTime(kMonday, QTime(17, 0));
    // A last run dated today moves the next run to tomorrow, even before today's time has come.
    QTest::newRow("every day, already run today") << "e-17:00:00" << "Shutdown" << "13.12.2026" << true
                                                  << QDateTime(kSunday, QTime(16, 0))
                                                  << QDateTime(kMonday, QTime(17, 0));
    QTest::newRow("weekdays, from a Saturday") << "x-17:00:00mtwhf" << "Shutdown" << "never" << true
                                               << QDateTime(kSaturday, QTime(18, 0))
                                               << QDateTime(kMonday, QTime(17, 0));
    QTest::newRow("Sunday only, from a Sunday evening") << "x-17:00:00u" << "Shutdown" << "never" << true
                                                        << QDateTime(kSunday, QTime(18, 0))
                                                        << QDateTime(kSunday.addDays(7), QTime(17, 0));
    QTest::newRow("once, tomorrow") << "o-17:00:0014.12.2026" << "Shutdown" << "" << true
                                    << QDateTime(kSunday, QTime(18, 0)) << QDateTime(kMonday, QTime(17, 0));
    // A Once task whose moment is past has no next run.
    QTest::newRow("once, passed") << "o-17:00:0013.12.2026" << "Shutdown" << "" << true
                                  << QDateTime(kSunday, QTime(18, 0)) << none;
    QTest::newRow("unticked") << "e-17:00:00" << "Shutdown" << "never" << false << QDateTime(kSunday, QTime(16, 0))
                              << none;
    QTest::newRow("no day chosen") << "x-17:00:00" << "Shutdown" << "never" << true
                                   << QDateTime(kSunday, QTime(16, 0)) << none;
    // An action name that matches no known action gives no next task, even though the tag alone
    // would be due.
    QTest::newRow("an action name nobody knows") << "e-17:00:00" << "Shutdown!" << "never" << true
                                                 << QDateTime(kSunday, QTime(16, 0)) << none;
}

void tst_schedule::NextDueTask()
{
    QFETCH(QString, tag);
    QFETCH(QString, action);
    QFETCH(QString, lastRun);
    QFETCH(bool, active);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, next);
    Scheduler s;
    // "o-17:00:00" is 10 characters, so mid(10) is the tag's date, e.g. "14.12.2026".
    const QString when = tag.startsWith('o') ? QStringLiteral("17:00:00 %1").arg(tag.mid(10))
                         : tag.startsWith('e') ? QStringLiteral("17:00:00 Every day")
                                               : QStringLiteral("17:00:00 Specified days");
    s.rows.Add(Task("T", action, lastRun, when, "", active, tag));
    s.At(now);
    // Qualified with corvane:: because the test slot has the same name.
    const std::optional<NextTask> found = corvane::NextDueTask(s.rows, now);
    QCOMPARE(found.has_value(), next.isValid());
    if (found) {
        QCOMPARE(found->moment, next);
        // position is 1-based, and there is only one row here.
        QCOMPARE(found->position, 1);
    }
}

void tst_schedule::NextDueTaskIsTheSoonest()
{
    Scheduler s;
    s.rows.Add(Task("Late", "Shutdown", "never", "22:00:00 Every day", "", true, "e-22:00:00"));
    s.rows.Add(Task("Off", "Suspend", "never", "18:00:00 Every day", "", false, "e-18:00:00"));
    s.rows.Add(Task("Soon", "Suspend", "never", "19:00:00 Every day", "", true, "e-19:00:00"));
    const QDateTime now(kSunday, QTime(17, 0));
    s.At(now);
    const std::optional<NextTask> found = corvane::NextDueTask(s.rows, now);
    QVERIFY(found);
    // The soonest ticked task wins, not the first in the list: "Off" at 18:00 is unticked, so
    // "Soon" at 19:00 beats "Late" at 22:00.
    QCOMPARE(found->position, 3);
    QCOMPARE(found->task.comment, QStringLiteral("Soon"));
    QCOMPARE(found->moment, QDateTime(kSunday, QTime(19, 0)));
}

void tst_schedule::SameSecondTasksInListOrder()
{
    Scheduler s;
    s.rows.Add(Task("First", "Display Message", "never", "17:00:00 Every day", "one", true, "e-17:00:00"));
    s.rows.Add(Task("Off", "Display Message", "never", "17:00:00 Every day", "off", false, "e-17:00:00"));
    s.rows.Add(Task("Second", "Display Message", "never", "17:00:00 Every day", "two", true, "e-17:00:00"));
    s.rows.Add(Task("Once", "Display Message", "", "17:00:00 13.12.2026", "three", true, "o-17:00:0013.12.2026"));
    s.At(QDateTime(kSunday, QTime(17, 0, 0)));
    s.Check();
    // Tasks due in the same second run in list order, the unticked one skipped, and the Once task
    // last, as it comes last in the list.
    QCOMPARE(s.performed, (QStringList{"7:one", "7:two", "7:three"}));
    // Only the Once task leaves the list.
    QCOMPARE(s.rows.Count(), 3);
    QCOMPARE(s.rows.Row(2).lastRun, QStringLiteral("never")); // the unticked one untouched
}

void tst_schedule::SwitchedOffPerformsNothing()
{
    Scheduler s;
    // With scheduling switched off, nothing runs and the Once task keeps its row and its tick.
    s.enabled = false;
    s.rows.Add(Task("Once", "Hibernate", "", "17:00:00 13.12.2026", "", true, "o-17:00:0013.12.2026"));
    s.At(QDateTime(kSunday, QTime(17, 0, 0)));
    s.Check();
    QVERIFY(s.performed.isEmpty());
    QCOMPARE(s.rows.Count(), 1);
    QVERIFY(s.rows.Row(1).active);
}

void tst_schedule::OnceTaskLeavesTheFileBeforeItsAction()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    Scheduler s;
    s.rows.Add(Task("Stay", "Hibernate", "never", "08:00:00 Every day", "", true, "e-08:00:00"));
    s.rows.Add(Task("Off", "Shutdown", "", "17:00:00 13.12.2026", "", true, "o-17:00:0013.12.2026"));
    QVERIFY(SaveSchedule(s.rows, path));
    QByteArray fileWhenPerformed;
    // As PerformAction does first for a scheduled task: the list is saved, then the action runs.
    s.onPerform = [&] {
        SaveSchedule(s.rows, path);
        fileWhenPerformed = ReadBytes(path);
    };
    s.At(QDateTime(kSunday, QTime(17, 0, 0)));
    s.Check();
    QCOMPARE(s.performed, QStringList{"0:-"});
    // By then the Once task has already been removed, so the file holds only "Stay".
    QVERIFY(fileWhenPerformed.contains("ListItemCount= 1"));
    QVERIFY(!fileWhenPerformed.contains("Off"));
}

void tst_schedule::RepeatingTaskIsStampedBeforeItsAction()
{
    Scheduler s;
    s.rows.Add(Task("Daily", "Hibernate", "never", "17:00:00 Every day", "", true, "e-17:00:00"));
    QString stampWhenPerformed;
    // Read inside perform, so it shows the stamp as it stood at the moment of the action.
    s.onPerform = [&] { stampWhenPerformed = s.rows.Row(1).lastRun; };
    s.At(QDateTime(kSunday, QTime(17, 0, 0)));
    s.Check();
    QCOMPARE(s.performed, QStringList{"4:-"});
    // "4:-" is the Hibernate request; the stamp is already today's date when the action is
    // performed.
    QCOMPARE(stampWhenPerformed, QStringLiteral("13.12.2026"));
}

void tst_schedule::HandEditedActionNames_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("performed"); // "" for nothing
    // Action names are matched after trimming and regardless of case.
    QTest::newRow("a blank behind") << "Display Message "
                                    << "Time"
                                    << "7:Time";
    // Execute File sends the text after the last star, "/usr/bin/run", as the file.
    QTest::newRow("lower case") << "execute file"
                                << "*/usr/bin/run"
                                << "6:/usr/bin/run";
    QTest::newRow("capitals") << "SUSPEND"
                              << ""
                              << "5:-";
    // A name that does not match performs nothing, and neither does an empty one.
    QTest::newRow("a misspelt word is no shutdown") << "Shutdwon"
                                                    << ""
                                                    << "";
    QTest::newRow("an empty name is no shutdown") << ""
                                                  << ""
                                                  << "";
}

void tst_schedule::HandEditedActionNames()
{
    QFETCH(QString, action);
    QFETCH(QString, data);
    QFETCH(QString, performed);
    Scheduler s;
    s.rows.Add(Task("Daily", action, "never", "17:00:00 Every day", data, true, "e-17:00:00"));
    s.rows.Add(Task("Once", action, "", "17:00:00 13.12.2026", data, true, "o-17:00:0013.12.2026"));
    s.At(QDateTime(kSunday, QTime(17, 0, 0)));
    s.Check();
    // Both rows carry the same action and are due together, so a recognised name is performed
    // twice.
    const QStringList expected = performed.isEmpty() ? QStringList() : QStringList{performed, performed};
    QCOMPARE(s.performed, expected);
    if (performed.isEmpty()) {
        // Kept as written, never stamped or removed: nothing was performed.
        QCOMPARE(s.rows.Count(), 2);
        QCOMPARE(s.rows.Row(1).lastRun, QStringLiteral("never"));
        QCOMPARE(s.rows.Row(1).action, action);
    }
}

void tst_schedule::UnreadableListIsToldAndNeverReplaced()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    const QByteArray mine = FourTasksFile();
    QVERIFY(WriteBytes(path, mine));
    // Only the write permission is left, so loading cannot read the file that is there.
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    TaskList rows;
    const QString told = LoadSchedule(rows, path);
    QString why;
    rows.Add(Task("New", "Hibernate", "", "17:00:00 24.12.2026", "", true, "o-17:00:0024.12.2026"));
    const bool saved = SaveSchedule(rows, path, &why);
    // Permissions are restored before any check can end the test, so the bytes can be read back
    // and the temporary folder removed.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // If the load reported nothing, the permission had no effect where the test runs, and it fails
    // with kPermissionsIgnored's message.
    if (told.isEmpty()) {
        QFAIL(kPermissionsIgnored);
    }
    QCOMPARE(told, QStringLiteral("Unable to read the task list! Please check if you have got read permissions to ") +
                       path + QStringLiteral(". Corvane leaves the file as it is and starts with an empty list."));
    // A list whose file could not be read is never saved over that file, even after a row was
    // added.
    QVERIFY(!saved);
    QCOMPARE(why, QStringLiteral("the file there cannot be read, so it is left as it is"));
    QCOMPARE(ReadBytes(path), mine);
}

void tst_schedule::ReadOnlyFolderSaysWhy()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schedule.ini"));
    TaskList rows;
    rows.Add(Task("New", "Hibernate", "", "17:00:00 24.12.2026", "", true, "o-17:00:0024.12.2026"));
    // Without write permission on the folder, no file can be created there.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString why;
    const bool saved = SaveSchedule(rows, path, &why);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY2(!saved, kPermissionsIgnored);
    // why carries the system's error text.
    QCOMPARE(why, QStringLiteral("Permission denied"));
    // The failed save leaves no file behind.
    QVERIFY(!QFile::exists(path));
}

void tst_schedule::ExecuteFileHandsOverItsParameters()
{
    Scheduler s;
    s.rows.Add(Task("B", "Execute File", "never", "17:00:00 Every day", "-a*b*/usr/bin/run", true, "e-17:00:00"));
    s.At(QDateTime(kSunday, QTime(17, 0, 0)));
    s.Check();
    QCOMPARE(s.performed, QStringList{"6:/usr/bin/run"});
    QCOMPARE(s.last.parameters, QStringLiteral("-a*b"));
    // The request says it came from a task, with the task's 1-based row and its comment.
    QCOMPARE(s.last.origin, ActionOrigin::Task);
    QCOMPARE(s.last.taskRow, 1);
    QCOMPARE(s.last.taskComment, QStringLiteral("B"));
}

CORVANE_TEST_MAIN(tst_schedule)
#include "tst_schedule.moc"
