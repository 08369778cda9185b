// SPDX-License-Identifier: GPL-3.0-or-later
// A task's tag read and written: the tags the editor writes, and tags edited by hand, which must stay as they are
// and be read as they always were.
#include "scheduler/ScheduleTag.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>

using namespace corvane;
using Repetition = ScheduleTag::Repetition;

namespace {

// The letters of the days, Monday first, for which has says yes.
template <typename Has> QString LettersWhere(Has has)
{
    // The table lists Monday first, so day - 1 picks the letter: Qt::Monday is 1 and gives 'm',
    // and Qt::Sunday is 7 and gives 'u'. The result always follows Monday-first order, whatever
    // order the days were set in. For example, a tag due on Friday, Monday and Wednesday gives
    // "mwf".
    static const char letters[] = "mtwhfsu";
    QString found;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        if (has(Qt::DayOfWeek(day))) {
            found += QLatin1Char(letters[day - 1]);
        }
    }
    return found;
}

// Builds a Weekdays set from day letters using the same table that LettersWhere uses. Each day is
// tested once, so the order of the letters and any repeats make no difference: "um" and "mu" give
// the same set. A letter outside the table is ignored.
Weekdays Days(const QString& letters)
{
    Weekdays days;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        // contains is case sensitive here, so only lower-case letters count: "U" adds no day.
        if (letters.contains(QLatin1Char("mtwhfsu"[day - 1]))) {
            // With's result is assigned back, so the set grows by one day for each letter found.
            days = days.With(Qt::DayOfWeek(day));
        }
    }
    return days;
}

} // namespace

// Both types are carried in QTest data columns, which needs them registered as metatypes for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(corvane::ScheduleTag::Repetition)
Q_DECLARE_METATYPE(corvane::ScheduleTag)

class tst_ScheduleTag : public QObject
{
    Q_OBJECT

private slots:
    void ReadAsWritten_data();
    void ReadAsWritten();
    void WrittenByTheEditor_data();
    void WrittenByTheEditor();
};

void tst_ScheduleTag::ReadAsWritten_data()
{
    // Each row parses one text and checks it through every reader in turn: Compose, the kind, the
    // due check's days, editability, the clock numbers, the date label and the editor's ticked
    // days.
    QTest::addColumn<QString>("text");
    QTest::addColumn<Repetition>("kind");
    QTest::addColumn<QString>("due"); // the weekdays the due check performs it on
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("clock"); // the numbers of the editor's lists, "h:m:s"
    QTest::addColumn<QString>("date");  // the editor's date label, for Once
    QTest::addColumn<QString>("days");  // the editor's ticked days, for Specified days
    // A Once tag is the kind letter, a hyphen, an eight-character clock and then the date with no
    // separator. The clock column prints the numbers unpadded, so 17:00:00 reads as "17:0:0".
    QTest::newRow("Once") << "o-17:00:0024.12.2009" << Repetition::Once << "mtwhfsu" << true << "17:0:0"
                          << "24.12.2009"
                          << "";
    QTest::newRow("Every day") << "e-07:30:00" << Repetition::EveryDay << "mtwhfsu" << true << "7:30:0"
                               << ""
                               << "";
    QTest::newRow("Specified days") << "x-22:15:00mwf" << Repetition::SpecifiedDays << "mwf" << true << "22:15:0"
                                    << ""
                                    << "mwf";
    // With no letters, the tag is still editable but falls on no day, so the due check never finds
    // it due.
    QTest::newRow("Specified days, none chosen") << "x-22:15:00" << Repetition::SpecifiedDays << "" << true << "22:15:0"
                                                 << ""
                                                 << "";
    // Compose must still give back the blank, because the first check compares with the full text,
    // while the date label comes back without it.
    QTest::newRow("a trailing blank after the date")
        << "o-09:00:0013.12.2026 " << Repetition::Once << "mtwhfsu" << true << "9:0:0"
        << "13.12.2026"
        << "";
    QTest::newRow("a date written with leading zeros")
        << "o-09:00:0005.01.2027" << Repetition::Once << "mtwhfsu" << true << "9:0:0"
        << "05.01.2027"
        << "";
    // Repeated and unordered letters collapse onto the days they name: "ufmm" is due on m, f and u
    // and ticks those days. Compose still returns "ufmm" unchanged.
    QTest::newRow("day letters out of order and twice")
        << "x-06:00:00ufmm" << Repetition::SpecifiedDays << "mfu" << true << "6:0:0"
        << ""
        << "mfu";
    // The due check finds a letter in either case; the editor ticks lower-case letters only.
    QTest::newRow("an upper-case letter") << "x-17:00:00U" << Repetition::SpecifiedDays << "u" << true << "17:0:0"
                                          << ""
                                          << "";
    // The two readers differ on mixed case: the due check finds m, W and f, but the editor ticks
    // only m and f.
    QTest::newRow("upper and lower case") << "x-07:00:00mWf" << Repetition::SpecifiedDays << "mwf" << true << "7:0:0"
                                          << ""
                                          << "mf";
    // The clock numbers come back as written, so an hour of 25 stays 25 rather than wrapping to 1,
    // and the tag stays editable.
    QTest::newRow("an hour beyond the list") << "e-25:30:00" << Repetition::EveryDay << "mtwhfsu" << true << "25:30:0"
                                             << ""
                                             << "";
    // "9:00" does not fit the fixed clock layout, so all three numbers read as 0. The tag is still
    // editable and due on every day.
    QTest::newRow("a time without its zeros") << "e-9:00" << Repetition::EveryDay << "mtwhfsu" << true << "0:0:0"
                                              << ""
                                              << "";
    // The due check goes by the first letter alone; the editor wants the hyphen after it.
    QTest::newRow("a kind letter alone") << "o" << Repetition::Once << "mtwhfsu" << false << "0:0:0"
                                         << ""
                                         << "";
    // An unknown kind gives no due days and no editing, but the clock after the hyphen still reads
    // as 10:0:0.
    QTest::newRow("an unknown letter") << "z-10:00:00" << Repetition::Unknown << "" << false << "10:0:0"
                                       << ""
                                       << "";
    // Kind letters are case sensitive, unlike day letters for the due check: "E" is Unknown.
    QTest::newRow("a kind letter in upper case") << "E-17:00:00" << Repetition::Unknown << "" << false << "17:0:0"
                                                 << ""
                                                 << "";
    // The empty text has no kind and a zero clock, and Compose returns it empty.
    QTest::newRow("empty") << "" << Repetition::Unknown << "" << false << "0:0:0"
                           << ""
                           << "";
}

void tst_ScheduleTag::ReadAsWritten()
{
    QFETCH(QString, text);
    QFETCH(Repetition, kind);
    QFETCH(QString, due);
    QFETCH(bool, editable);
    QFETCH(QString, clock);
    QFETCH(QString, date);
    QFETCH(QString, days);
    // Every row must round-trip exactly through Parse and Compose, the malformed ones included, so
    // hand edits survive a load and save.
    const ScheduleTag tag = ScheduleTag::Parse(text);
    QCOMPARE(tag.Compose(), text);
    QCOMPARE(tag.Kind(), kind);
    // FallsOn is the due check's reading of the days. Days(), checked last, is the editor's
    // reading, and the two can differ, as the case rows show.
    QCOMPARE(LettersWhere([&tag](Qt::DayOfWeek day) { return tag.FallsOn(day); }), due);
    QCOMPARE(tag.Editable(), editable);
    const ScheduleTag::ClockNumbers numbers = tag.Clock();
    QCOMPARE(QStringLiteral("%1:%2:%3").arg(numbers.hour).arg(numbers.minute).arg(numbers.second), clock);
    // The date label is compared only for editable Once tags; on other rows the date column is
    // left unchecked.
    if (kind == Repetition::Once && editable) {
        QCOMPARE(tag.WrittenDate(), date);
    }
    QCOMPARE(LettersWhere([&tag](Qt::DayOfWeek day) { return tag.Days().Has(day); }), days);
}

void tst_ScheduleTag::WrittenByTheEditor_data()
{
    QTest::addColumn<ScheduleTag>("tag");
    QTest::addColumn<QString>("text");
    QTest::newRow("Once") << ScheduleTag::Once(QTime(17, 0, 0), QDate(2009, 12, 24)) << "o-17:00:0024.12.2009";
    // The editor writes the date without leading zeros, "5.1.2027", while the clock keeps two
    // digits per number: 8:05 becomes "08:05:00".
    QTest::newRow("Once, one-digit date and hour")
        << ScheduleTag::Once(QTime(8, 5, 0), QDate(2027, 1, 5)) << "o-08:05:005.1.2027";
    QTest::newRow("Every day at 7:05") << ScheduleTag::EveryDay(QTime(7, 5, 0)) << "e-07:05:00";
    // A Weekdays set keeps no order, so Compose writes its letters Monday first: Days("um") comes
    // out as "mu".
    QTest::newRow("Sunday and Monday, Monday first")
        << ScheduleTag::SpecifiedDays(QTime(7, 5, 0), Days("um")) << "x-07:05:00mu";
    QTest::newRow("every weekday letter")
        << ScheduleTag::SpecifiedDays(QTime(23, 59, 59), Days("mtwhfsu")) << "x-23:59:59mtwhfsu";
    // An empty set writes no letters at all after the clock.
    QTest::newRow("no day") << ScheduleTag::SpecifiedDays(QTime(0, 0, 0), {}) << "x-00:00:00";
    // Spelled writes the clock text exactly as given, even with its hour missing. For EveryDay,
    // neither the date label "n/a" nor the Monday in the set reaches the text.
    QTest::newRow("an empty hour list, as shown")
        << ScheduleTag::Spelled(Repetition::EveryDay, ":30:00", "n/a", Days("m")) << "e-:30:00";
    // The given date label is written unchanged, leading zeros and all, unlike Once(), which
    // writes "5.1.2027".
    QTest::newRow("a date label the program never writes, as shown")
        << ScheduleTag::Spelled(Repetition::Once, "09:00:00", "05.01.2027", {}) << "o-09:00:0005.01.2027";
}

void tst_ScheduleTag::WrittenByTheEditor()
{
    QFETCH(ScheduleTag, tag);
    QFETCH(QString, text);
    QCOMPARE(tag.Compose(), text);
}

CORVANE_TEST_MAIN(tst_ScheduleTag)
#include "tst_ScheduleTag.moc"
