// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileFile.h"

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

using namespace corvane::test;

// Qt Test class whose private slots run as test functions. Each slot ending in _data fills a
// table, and QtTest feeds its rows one at a time to the slot of the same name without the suffix.
// All tests share m_dir, so each picks its own file name there, and rows that reuse a file
// overwrite or remove it first.
class tst_ProfileFile : public QObject
{
    Q_OBJECT

private slots:
    void Read_data();
    void Read();
    void Write_data();
    void Write();
    void ReadLimit_data();
    void ReadLimit();
    void DamagedFilesNeverCrash_data();
    void DamagedFilesNeverCrash();
    void ValuesAreWrittenAsUtf8_data();
    void ValuesAreWrittenAsUtf8();
    void BatchWriteEqualsKeyByKey();
    void LargeProfileRoundTrips();
    void KeysReadBetweenWrites();
    void WriterWritesWhatTheEngineWould();
    void FailedWriteLeavesTheOldFile();
    void InterruptedWriteLeavesTheOldFile_data();
    void InterruptedWriteLeavesTheOldFile();
    void UnreadableFileIsNotReplaced();

private:
    // Scratch directory shared by every test. QTemporaryDir deletes it with its contents when the
    // test object is destroyed, so tests that lock permissions must restore them before returning.
    QTemporaryDir m_dir;
};

// Each row gives raw file bytes, a section and key to look up, and the string ReadProfileString
// must return. An empty expected string covers both a missing key and a key whose value is empty.
void tst_ProfileFile::Read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // CR LF file with two sections, shared by the first rows so that only the lookup changes
    // between them.
    const QByteArray basic =
        "[General]\r\nRunOnStartup=1\r\nMessage=Good night, see you\r\n[Time]\r\nRelativeMinutes=15\r\n";
    QTest::newRow("plain key") << basic << "General"
                               << "RunOnStartup"
                               << "1";
    // Section and key names match without regard to case, so "gEnErAl"/"runonstartup" finds the
    // same line as "General"/"RunOnStartup".
    QTest::newRow("names without regard to case") << basic << "gEnErAl"
                                                  << "runonstartup"
                                                  << "1";
    QTest::newRow("other section") << basic << "Time"
                                   << "RelativeMinutes"
                                   << "15";
    QTest::newRow("missing key") << basic << "General"
                                 << "Nothing"
                                 << "";
    QTest::newRow("missing section") << basic << "Nothing"
                                     << "RunOnStartup"
                                     << "";
    // A key is looked up only inside the asked section: RunOnStartup exists in General but not in
    // Time.
    QTest::newRow("key of another section") << basic << "Time"
                                            << "RunOnStartup"
                                            << "";
    // Blanks are trimmed on both sides before comparing. The stored "  1 " and the asked " 1" both
    // reduce to "1".
    QTest::newRow("blanks around the key name") << QByteArray("[S]\r\n  1 =x\r\n") << "S"
                                                << " 1"
                                                << "x";
    QTest::newRow("bare number finds key with blank") << QByteArray("[S]\r\n 1=x\r\n") << "S"
                                                      << "1"
                                                      << "x";
    QTest::newRow("blanks around the section name") << QByteArray("[ S ]\r\nk=v\r\n") << "s"
                                                    << "k"
                                                    << "v";
    // Only the first = splits name from value, so "k=a=b" gives the value "a=b".
    QTest::newRow("value is the rest after the first =") << QByteArray("[S]\r\nk=a=b\r\n") << "S"
                                                         << "k"
                                                         << "a=b";
    // Unlike names, values keep their leading and trailing blanks.
    QTest::newRow("blanks in the value kept") << QByteArray("[S]\r\nk=  two  \r\n") << "S"
                                              << "k"
                                              << "  two  ";
    QTest::newRow("empty value") << QByteArray("[S]\r\nk=\r\n") << "S"
                                 << "k"
                                 << "";
    // Because matching ignores case, "K" duplicates "k", and the earlier line's value is returned.
    QTest::newRow("duplicate keys: first wins") << QByteArray("[S]\r\nk=1\r\nK=2\r\n") << "S"
                                                << "k"
                                                << "1";
    // A second header equal to the first apart from case adds nothing to lookups. Neither its k
    // (this row) nor its j (next row) is found.
    QTest::newRow("duplicate sections: first wins") << QByteArray("[S]\r\nk=1\r\n[s]\r\nk=2\r\nj=3\r\n") << "S"
                                                    << "k"
                                                    << "1";
    QTest::newRow("key only in the duplicate section") << QByteArray("[S]\r\nk=1\r\n[s]\r\nj=3\r\n") << "S"
                                                       << "j"
                                                       << "";
    // LF, lone CR and CR LF are all accepted as line ends, as the next rows show as well.
    QTest::newRow("LF line ends") << QByteArray("[S]\nk=1\nj=2\n") << "S"
                                  << "j"
                                  << "2";
    QTest::newRow("lone CR line ends") << QByteArray("[S]\rk=1\rj=2\r") << "S"
                                       << "j"
                                       << "2";
    // The last line counts even without a line end.
    QTest::newRow("no trailing newline") << QByteArray("[S]\r\nk=last") << "S"
                                         << "k"
                                         << "last";
    // A UTF-8 byte-order mark before the first header is skipped, so the header still reads as
    // [S].
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[S]\r\nk=1\r\n") << "S"
                                     << "k"
                                     << "1";
    // A header missing its closing bracket still opens section S.
    QTest::newRow("header without ]") << QByteArray("[S\r\nk=1\r\n") << "S"
                                      << "k"
                                      << "1";
    // Lines before the first header belong to no section, so k is not found in S even though it
    // comes first in the file.
    QTest::newRow("key before any section is in none") << QByteArray("k=0\r\n[S]\r\n") << "S"
                                                       << "k"
                                                       << "";
    // A line starting with ; is a comment, so asking for the key ";k" finds nothing.
    QTest::newRow("comment line is no key") << QByteArray("[S]\r\n;k=1\r\n") << "S"
                                            << ";k"
                                            << "";
    // Numbered keys compare as text after trimming, so "017" and "17" are distinct and each finds
    // its own line.
    QTest::newRow("017 and 17 are different keys") << QByteArray("[S]\r\n017=a\r\n17=b\r\n") << "S"
                                                   << "17"
                                                   << "b";
    QTest::newRow("017 found as written") << QByteArray("[S]\r\n017=a\r\n17=b\r\n") << "S"
                                          << "017"
                                          << "a";
    // " 3" trims to "3" and so duplicates "3"; the first of the two wins.
    QTest::newRow("duplicate numbered keys: first wins") << QByteArray("[S]\r\n 3=a\r\n3=b\r\n") << "S"
                                                         << "3"
                                                         << "a";
    // Numbered keys with a duplicate, a comment and a zero among them.
    const QByteArray broken = "[S]\r\n1=a\r\n2=b\r\n3=c\r\n2=again\r\n; note\r\n4=d\r\n0=zero\r\n";
    // " 3" trims to "3", the third line of the row.
    QTest::newRow("row of numbers: inside") << broken << "S"
                                            << " 3"
                                            << "c";
    // 2 appears twice; the earlier "b" is returned, not "again".
    QTest::newRow("row of numbers: duplicate after it, first wins") << broken << "S"
                                                                    << "2"
                                                                    << "b";
    // Key 4 comes after the comment line and is still found.
    QTest::newRow("row of numbers: after a break") << broken << "S"
                                                   << "4"
                                                   << "d";
    QTest::newRow("row of numbers: zero") << broken << "S"
                                          << "0"
                                          << "zero";
    // No key 5 exists, so the result is empty.
    QTest::newRow("row of numbers: beyond it") << broken << "S"
                                               << "5"
                                               << "";
    // The key's number is larger than the count of lines, and it is still found by its text.
    QTest::newRow("number far beyond the lines") << QByteArray("[S]\r\n999999999=y\r\n") << "S"
                                                 << " 999999999"
                                                 << "y";
    // 4000000000 is above the largest signed 32-bit value and is still matched as written.
    QTest::newRow("number of ten digits") << QByteArray("[S]\r\n4000000000=x\r\n") << "S"
                                          << "4000000000"
                                          << "x";
    QTest::newRow("UTF-8 value") << QByteArray("[S]\r\nMessage=Gute Nacht, Jürgen ☾\r\n") << "S"
                                 << "message"
                                 << "Gute Nacht, Jürgen ☾";
    // The explicit length 18 keeps the embedded NUL and the bytes after it: 5 for "[S]\r\n", 2 for
    // "x=", 4 invalid bytes, 2 for CR LF and 5 for "k=1\r\n". Without the length, the array would
    // end at the NUL and the k line would be missing.
    QTest::newRow("NUL and invalid bytes elsewhere") << QByteArray("[S]\r\nx=\xff\xfe\0\x01\r\nk=1\r\n", 18) << "S"
                                                     << "k"
                                                     << "1";
}

// Each row overwrites read.ini with its bytes and then reads one value through ReadProfileString.
void tst_ProfileFile::Read()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const QString path = m_dir.filePath(QStringLiteral("read.ini"));
    QVERIFY(WriteBytes(path, file));
    QCOMPARE(ReadProfileString(path, section, key), expected);
}

// Each row gives the starting bytes, one WriteProfileString call, and the exact bytes the file
// must hold afterwards.
void tst_ProfileFile::Write_data()
{
    QTest::addColumn<QByteArray>("before"); // "<none>" for a missing file
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // Only the matching line's value changes. The leading comment, the blank line and the later
    // section [T] stay byte for byte.
    QTest::newRow("replaced in place, other lines kept")
        << QByteArray("; mine\r\n[S]\r\na=1\r\n\r\nk=old\r\nz=2\r\n[T]\r\n") << "S"
        << "k"
        << "new" << QByteArray("; mine\r\n[S]\r\na=1\r\n\r\nk=new\r\nz=2\r\n[T]\r\n");
    // A key matched without regard to case is rewritten with the caller's spelling, while the
    // section header keeps its own spelling.
    QTest::newRow("key spelled differently replaced in place")
        << QByteArray("[General]\r\nShutdownConfirmationTimeout=10\r\n") << "general"
        << "ShutDownConfirmationTimeout"
        << "20" << QByteArray("[General]\r\nShutDownConfirmationTimeout=20\r\n");
    // A new key goes after the last key of its section, which puts it before the next header
    // rather than at the end of the file.
    QTest::newRow("missing key at the end of its section")
        << QByteArray("[General]\r\nStartProgramTime=\r\n[Time]\r\nUseAbsoluteTime=0\r\n") << "General"
        << "MaxDeflection"
        << "3" << QByteArray("[General]\r\nStartProgramTime=\r\nMaxDeflection=3\r\n[Time]\r\nUseAbsoluteTime=0\r\n");
    // Trailing blank lines stay between the appended key and the next header.
    QTest::newRow("missing key before the blank lines that end the section")
        << QByteArray("[S]\r\na=1\r\n\r\n\r\n[T]\r\n") << "S"
        << "b"
        << "2" << QByteArray("[S]\r\na=1\r\nb=2\r\n\r\n\r\n[T]\r\n");
    // A section not in the file is appended as a new header with the key under it.
    QTest::newRow("missing section at the end of the file") << QByteArray("[S]\r\na=1\r\n") << "New"
                                                            << "k"
                                                            << "v" << QByteArray("[S]\r\na=1\r\n[New]\r\nk=v\r\n");
    QTest::newRow("numbered key replaced in place") << QByteArray("[S]\r\n1=a\r\n2=b\r\n3=c\r\n") << "S"
                                                    << " 2"
                                                    << "B" << QByteArray("[S]\r\n1=a\r\n2=B\r\n3=c\r\n");
    // Appended keys are not sorted: 4 lands after 5.
    QTest::newRow("lower number appended after higher ones") << QByteArray("[S]\r\n5=a\r\n") << "S"
                                                             << " 4"
                                                             << "b" << QByteArray("[S]\r\n5=a\r\n4=b\r\n");
    QTest::newRow("missing file created") << QByteArray("<none>") << "General"
                                          << "k"
                                          << "v" << QByteArray("[General]\r\nk=v\r\n");
    QTest::newRow("empty file") << QByteArray("") << "S"
                                << "k"
                                << "v" << QByteArray("[S]\r\nk=v\r\n");
    // The key " 1" is stored trimmed, as "1".
    QTest::newRow("key names written without blanks") << QByteArray("<none>") << "S"
                                                      << " 1"
                                                      << "x" << QByteArray("[S]\r\n1=x\r\n");
    // The whole file is written back with CR LF, and the last line "k=0", which had no line end,
    // gets one.
    QTest::newRow("LF file written back with CR LF") << QByteArray("[S]\na=1\nk=0") << "S"
                                                     << "k"
                                                     << "1" << QByteArray("[S]\r\na=1\r\nk=1\r\n");
    // Bytes that are not valid UTF-8 on untouched lines are copied through unchanged.
    QTest::newRow("invalid bytes in other lines kept byte for byte")
        << QByteArray("[S]\r\nx=\xff\xfe\r\nk=0\r\n") << "S"
        << "k"
        << "1" << QByteArray("[S]\r\nx=\xff\xfe\r\nk=1\r\n");
    // Each CR LF, LF or CR in a value becomes one space, so "one\r\ntwo\nthree" is stored as "one
    // two three" on a single line.
    QTest::newRow("line break in a value cannot split the line")
        << QByteArray("<none>") << "S"
        << "k"
        << "one\r\ntwo\nthree" << QByteArray("[S]\r\nk=one two three\r\n");
    QTest::newRow("empty value") << QByteArray("[S]\r\nk=1\r\n") << "S"
                                 << "k"
                                 << "" << QByteArray("[S]\r\nk=\r\n");
    // The byte-order mark read at the start is not written back.
    QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBF[S]\r\nk=0\r\n") << "S"
                                             << "k"
                                             << "1" << QByteArray("[S]\r\nk=1\r\n");
}

void tst_ProfileFile::Write()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    const QString path = m_dir.filePath(QStringLiteral("write.ini"));
    // QFile::remove returns false on a missing file; the result is ignored because either outcome
    // leaves no file.
    QFile::remove(path);
    if (before != "<none>") {
        QVERIFY(WriteBytes(path, before));
    }
    QVERIFY(WriteProfileString(path, section, key, value));
    QCOMPARE(ReadBytes(path), after);
    QCOMPARE(QDir(m_dir.path()).entryList({"write*"}, QDir::Files | QDir::Hidden),
             QStringList{"write.ini"}); // no temporary left behind
}

// Values longer than 254 characters. ReadProfileString returns at most 254 characters counted as
// code points, while the file and ProfileFile::Value keep the full value.
void tst_ProfileFile::ReadLimit_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    const QString clef = QString::fromUtf8("𝄞"); // outside the BMP: two UTF-16 units
    // 300 x characters are cut to the first 254.
    QTest::newRow("300 characters read back as 254") << QString(300, 'x') << QString(254, 'x');
    QTest::newRow("254 characters whole") << QString(254, 'y') << QString(254, 'y');
    // 253 plain letters plus the clef make 254 characters but 255 UTF-16 units. The clef is kept
    // whole and only the trailing b is dropped.
    QTest::newRow("253 plus a wide character keeps it") << QString(253, 'a') + clef + "b" << QString(253, 'a') + clef;
    // 300 clefs come back as 254 clefs, which is 508 UTF-16 units, so the limit counts code
    // points, not units.
    QTest::newRow("wide characters counted as one each") << clef.repeated(300) << clef.repeated(254);
    // Each umlaut takes two bytes in UTF-8 but counts as one character.
    QTest::newRow("umlauts counted as characters") << QString(300, QChar(0xFC)) << QString(254, QChar(0xFC));
}

// The value is written through WriteProfileString and read back two ways: once limited by
// ReadProfileString and once in full through a loaded ProfileFile.
void tst_ProfileFile::ReadLimit()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    const QString path = m_dir.filePath(QStringLiteral("limit.ini"));
    QFile::remove(path);
    QVERIFY(WriteProfileString(path, QStringLiteral("S"), QStringLiteral("k"), value));
    QCOMPARE(ReadProfileString(path, QStringLiteral("S"), QStringLiteral("k")), expected);
    // Loading the same file shows that it holds the whole value, so the cut happens only when
    // ReadProfileString returns it.
    ProfileFile whole;
    QVERIFY(whole.Load(path));
    QCOMPARE(whole.Value(QStringLiteral("S"), QStringLiteral("k")), value); // stored in full
}

// Inputs that are not well-formed profiles. Each must load, be changed and be saved without
// failing.
void tst_ProfileFile::DamagedFilesNeverCrash_data()
{
    QTest::addColumn<QByteArray>("file");
    // 1 << 20 is 1048576 bytes of x in one value, followed by a normal key.
    QTest::newRow("a line of a megabyte") << ("[S]\r\nk=" + QByteArray(1 << 20, 'x') + "\r\nj=1\r\n");
    QTest::newRow("only NUL bytes") << QByteArray(4096, '\0');
    // Lambda called at once. A linear congruential step from a fixed seed gives the same 65536
    // bytes on every run, taking the top eight bits of each state.
    QTest::newRow("random bytes") << [] {
        QByteArray bytes;
        quint32 state = 12345;
        for (int i = 0; i < 65536; ++i) {
            state = state * 1103515245u + 12345u;
            bytes += char(state >> 24);
        }
        return bytes;
    }();
    QTest::newRow("brackets and equals only") << QByteArray("[\r\n]\r\n=\r\n[]\r\n==\r\n[=]\r\n");
}

// For each damaged file, Load must succeed and a lookup and a set must return. Save must write
// exactly what ToBytes returns, and the new key must then be readable by ReadProfileString.
void tst_ProfileFile::DamagedFilesNeverCrash()
{
    QFETCH(QByteArray, file);
    const QString path = m_dir.filePath(QStringLiteral("damaged.ini"));
    QVERIFY(WriteBytes(path, file));
    ProfileFile profile;
    QVERIFY(profile.Load(path));
    // The result is discarded; this line only checks that a lookup in damaged content returns.
    profile.Value(QStringLiteral("S"), QStringLiteral("k"));
    profile.SetValue(QStringLiteral("S"), QStringLiteral("new"), QStringLiteral("v"));
    QVERIFY(profile.Save(path));
    // Compares the saved file with ToBytes called after Save, so Save writes nothing beyond the
    // serialized bytes.
    QCOMPARE(profile.ToBytes(), ReadBytes(path));
    QCOMPARE(ReadProfileString(path, QStringLiteral("S"), QStringLiteral("new")), QStringLiteral("v"));
}

// Each row pairs one UTF-16 string with the bytes ToBytes must produce for it. A lone surrogate
// becomes the three bytes of the replacement character. CR LF, LF and CR each become one space.
void tst_ProfileFile::ValuesAreWrittenAsUtf8_data()
{
    QTest::addColumn<QString>("special");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("two-byte character") << QStringLiteral("ü") << QByteArray("\xC3\xBC");
    QTest::newRow("three-byte character") << QStringLiteral("☾") << QByteArray("\xE2\x98\xBE");
    // fromUcs4 turns one code point above the BMP into a surrogate pair, which must be encoded as
    // one four-byte sequence, not two.
    QTest::newRow("surrogate pair") << QString::fromUcs4(U"\U0001F319") << QByteArray("\xF0\x9F\x8C\x99");
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83C)) << QByteArray("\xEF\xBF\xBD");
    QTest::newRow("lone low surrogate") << QString(QChar(0xDF19)) << QByteArray("\xEF\xBF\xBD");
    QTest::newRow("CR LF") << QStringLiteral("\r\n") << QByteArray(" ");
    QTest::newRow("LF") << QStringLiteral("\n") << QByteArray(" ");
    QTest::newRow("CR") << QStringLiteral("\r") << QByteArray(" ");
    // 0x7F and 0x80 sit on either side of the one-byte range, so they check the boundary between
    // one and two UTF-8 bytes.
    QTest::newRow("DEL, the last ASCII unit") << QStringLiteral("\x7F") << QByteArray("\x7F");
    QTest::newRow("first unit past ASCII") << QString(QChar(0x80)) << QByteArray("\xC2\x80");
}

// The special unit at every place of values of every length up to twenty, between plain ASCII.
void tst_ProfileFile::ValuesAreWrittenAsUtf8()
{
    QFETCH(QString, special);
    QFETCH(QByteArray, written);
    const QByteArray ascii = "abcdefghijklmnopqrst";
    // Lengths 0 to 20 with every insert position from 0 to length give 231 values per row, so the
    // special unit is tried at the start, the middle and the end.
    for (qsizetype length = 0; length <= ascii.size(); ++length) {
        for (qsizetype at = 0; at <= length; ++at) {
            // The first length letters are split at position at. For example, length 3 and at 1
            // give "a" + special + "bc".
            const QString value =
                QString::fromLatin1(ascii.first(at)) + special + QString::fromLatin1(ascii.sliced(at, length - at));
            ProfileFile profile;
            // A fresh ProfileFile per value keeps ToBytes down to this one section and key, so the
            // expected bytes can be built directly.
            profile.SetValue(QStringLiteral("S"), u"k", value);
            const QByteArray expected =
                "[S]\r\nk=" + ascii.first(at) + written + ascii.sliced(at, length - at) + "\r\n";
            // On failure, the message names the length and position so the failing value can be
            // rebuilt.
            QVERIFY2(profile.ToBytes() == expected, qPrintable(QStringLiteral("length %1, at %2").arg(length).arg(at)));
        }
    }
}

// The same changes are made twice: once through one WriteProfileString call per key on one.ini,
// and once on a ProfileFile saved a single time to batch.ini. Both files must end up byte for byte
// equal.
void tst_ProfileFile::BatchWriteEqualsKeyByKey()
{
    const QByteArray start = "; kept\r\n[General]\r\nListItemCount=9\r\n[Other]\r\nx=1\r\n";
    const QString oneByOne = m_dir.filePath(QStringLiteral("one.ini"));
    const QString batch = m_dir.filePath(QStringLiteral("batch.ini"));
    QVERIFY(WriteBytes(oneByOne, start));
    QVERIFY(WriteBytes(batch, start));

    ProfileFile profile;
    QVERIFY(profile.Load(batch));
    // General already exists in the file, so its new keys follow ListItemCount. The other three
    // sections are new and are appended after [Other] in the order first used.
    const QStringList sections = {"General", "ListItems", "SubItems1", "Checked"};
    for (int i = 1; i <= 20; ++i) {
        for (const QString& section : sections) {
            // Keys carry a leading blank, as " 1", which both paths must trim the same way.
            const QString key = QStringLiteral(" %1").arg(i);
            // i * 7 % 5 varies the values; for example, i = 3 gives 21 % 5 = 1, so the value is
            // "General-1".
            const QString value = QStringLiteral("%1-%2").arg(section).arg(i * 7 % 5);
            QVERIFY(WriteProfileString(oneByOne, section, key, value));
            profile.SetValue(section, key, value);
        }
    }
    // Lower-case names must replace the existing ListItemCount line in place in both paths. The
    // value " 20" keeps its leading blank, since values are not trimmed.
    profile.SetValue(QStringLiteral("general"), QStringLiteral("listitemcount"), QStringLiteral(" 20"));
    QVERIFY(WriteProfileString(oneByOne, QStringLiteral("general"), QStringLiteral("listitemcount"), " 20"));
    QVERIFY(profile.Save(batch));
    QCOMPARE(ReadBytes(batch), ReadBytes(oneByOne));
}

// A profile of the task list's size: every key set, saved, loaded, moved, changed and read back.
void tst_ProfileFile::LargeProfileRoundTrips()
{
    // Three sections of 30000 numbered keys each, which is 90000 lines.
    const QStringList sections = {"ListItems", "SubItems1", "Tag"};
    constexpr int kKeys = 30000;
    const auto value = [](const QString& section, int key) {
        return QStringLiteral("%1 value number %2 ü").arg(section).arg(key);
    };
    ProfileFile profile;
    QByteArray expected;
    // The expected bytes list each section whole, in the order the sections were first used. This
    // holds even though the SetValue loop below alternates sections key by key.
    for (const QString& section : sections) {
        expected += "[" + section.toUtf8() + "]\r\n";
        for (int key = 1; key <= kKeys; ++key) {
            expected += QByteArray::number(key) + "=" + value(section, key).toUtf8() + "\r\n";
        }
    }
    // The section order is fixed by key 1, the first pass of the outer loop. Every later key must
    // join the end of its own section, not the end of the file.
    for (int key = 1; key <= kKeys; ++key) {
        for (const QString& section : sections) {
            profile.SetValue(section, QString::number(key), value(section, key));
        }
    }
    QCOMPARE(profile.ToBytes(), expected);

    const QString path = m_dir.filePath(QStringLiteral("large.ini"));
    QVERIFY(profile.Save(path));
    ProfileFile reading;
    QVERIFY(reading.Load(path));
    // Moves the loaded profile into a new object; the moved-to object must still find every key.
    ProfileFile loaded = std::move(reading);
    // Key 29999 sits near the end of Tag, the last section, and this change must not disturb its
    // neighbours.
    loaded.SetValue(QStringLiteral("Tag"), u"29999", u"changed");
    for (int key = 1; key <= kKeys; ++key) {
        for (const QString& section : sections) {
            const QString expectedValue =
                key == 29999 && section == "Tag" ? QStringLiteral("changed") : value(section, key);
            // Compares each key and stops at the first mismatch, reporting its section, key and
            // the value found.
            if (loaded.Value(section, QString::number(key)) != expectedValue) {
                QFAIL(qPrintable(QStringLiteral("[%1] %2 = %3")
                                     .arg(section)
                                     .arg(key)
                                     .arg(loaded.Value(section, QString::number(key)))));
            }
        }
    }
}

// Keys 1, 2, 3... appended in order, with reads, replacements and other keys in between: every line is found where
// it is and written where it belongs.
void tst_ProfileFile::KeysReadBetweenWrites()
{
    // Keys 1 to 6 are appended, then looked up, then appended further. This checks that reads
    // between writes do not change where new lines go.
    ProfileFile profile;
    const QString s = QStringLiteral("S");
    QByteArray expected = "[S]\r\n";
    for (int key = 1; key <= 6; ++key) {
        profile.SetValue(s, QString::number(key), QStringLiteral("v%1").arg(key));
    }
    QCOMPARE(profile.Value(s, u"4"), QStringLiteral("v4"));
    // Contains reports key 7 as absent before it is set.
    QVERIFY(!profile.Contains(s, u"7"));
    for (int key = 7; key <= 9; ++key) {
        profile.SetValue(s, QString::number(key), QStringLiteral("v%1").arg(key));
    }
    // " 9 " is trimmed to 9 for the lookup.
    QCOMPARE(profile.Value(s, u" 9 "), QStringLiteral("v9"));
    QCOMPARE(profile.Value(s, u"1"), QStringLiteral("v1"));
    // Key 2 already exists, so its line is replaced where it is rather than appended again.
    profile.SetValue(s, u"2", u"two");
    profile.SetValue(s, u"10", u"v10");
    // "name" goes after 10 and before 11 because that is the order the keys were first set.
    // Setting 10 again later changes only its value.
    profile.SetValue(s, u"name", u"x");
    profile.SetValue(s, u"11", u"v11");
    profile.SetValue(s, u"10", u"ten");
    // T is a new section appended after S. Its second set of key 1 replaces the line instead of
    // adding one.
    profile.SetValue(QStringLiteral("T"), u"1", u"t1");
    profile.SetValue(QStringLiteral("T"), u"1", u"t1 again");
    profile.SetValue(QStringLiteral("T"), u"2", u"t2");
    QCOMPARE(profile.ToBytes(), QByteArray("[S]\r\n1=v1\r\n2=two\r\n3=v3\r\n4=v4\r\n5=v5\r\n6=v6\r\n7=v7\r\n8=v8\r\n"
                                           "9=v9\r\n10=ten\r\nname=x\r\n11=v11\r\n[T]\r\n1=t1 again\r\n2=t2\r\n"));
    QCOMPARE(profile.Value(s, u"11"), QStringLiteral("v11"));
    // The section is looked up in lower case as "t" and still found.
    QCOMPARE(profile.Value(QStringLiteral("t"), u"2"), QStringLiteral("t2"));
}

// Streams the same lines through ProfileWriter as are set on a ProfileFile. The committed file
// must equal ToBytes, so both apply the same trimming, line-break replacement and encoding.
void tst_ProfileFile::WriterWritesWhatTheEngineWould()
{
    struct Line
    {
        QString section, key, value;
    };
    // Names with blanks, a value with a line break, an empty value and a value containing = cover
    // the cases where the writer must follow ProfileFile's rules.
    const QList<Line> lines = {
        {" General ", "ListItemCount", " 2"},
        {"ListItems", " 1", "Lunch ☾ 🌙"},
        {"ListItems", " 2 ", "two\r\nlines"},
        {"Checked", "1", "True"},
        {"Checked", "2", ""},
        {"Checked", "name", "x=y"},
    };
    const QString path = m_dir.filePath(QStringLiteral("streamed.ini"));
    // The file is given known content so that the effect of a writer that never commits can be
    // seen.
    QVERIFY(WriteBytes(path, "old"));
    {
        // This writer is destroyed at the end of the block without Commit.
        ProfileWriter abandoned(path);
        abandoned.BeginSection(u"S");
        abandoned.Add(u"k", u"v");
    }
    QCOMPARE(ReadBytes(path), QByteArray("old")); // not committed: nothing changed

    ProfileFile profile;
    ProfileWriter writer(path);
    QString section;
    for (const Line& line : lines) {
        profile.SetValue(line.section, line.key, line.value);
        // BeginSection is called only when the section name changes. The lines are grouped by
        // section, so each section is begun once.
        if (line.section != section) {
            writer.BeginSection(line.section);
            section = line.section;
        }
        writer.Add(line.key, line.value);
    }
    QVERIFY(writer.Commit());
    QCOMPARE(ReadBytes(path), profile.ToBytes());
}

// The file is made read-only and its folder is given read and execute only. WriteProfileString can
// then neither change the file nor create a file beside it.
void tst_ProfileFile::FailedWriteLeavesTheOldFile()
{
    const QString folder = m_dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/settings.ini");
    const QByteArray old = "[General]\r\nMessage=keep me\r\n";
    QVERIFY(WriteBytes(path, old));

    QFile::setPermissions(path, QFileDevice::ReadOwner);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // When PermissionsBind(folder) returns false, bypass is set, and the test fails with
    // kPermissionsIgnored after permissions are restored.
    const bool bypass = !PermissionsBind(folder);
    // The write and the read-back happen before permissions are restored, so both run under the
    // lock.
    const bool written = WriteProfileString(path, QStringLiteral("General"), QStringLiteral("Message"), "lost");
    const QByteArray after = ReadBytes(path);
    // Write permission is restored before any check that could return early, so the temporary
    // directory can still be removed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (bypass) {
        QFAIL(kPermissionsIgnored);
    }
    QVERIFY(!written);
    QCOMPARE(after, old);
    // Only settings.ini remains in the folder, so the failed write left no other file there.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"settings.ini"});
}

// Rows cover both Save and ProfileWriter, each cut at several byte counts. A stop value of -1
// stands for the new file's size minus one.
void tst_ProfileFile::InterruptedWriteLeavesTheOldFile_data()
{
    // The kernel's file size limit stops the new file's writing after so many bytes, as a full disk would.
    QTest::addColumn<bool>("streamed");
    QTest::addColumn<int>("keys");
    QTest::addColumn<qint64>("stopAfter");
    for (const bool streamed : {false, true}) {
        const char* const how = streamed ? "written section by section" : "saved";
        // A limit of 0 lets no byte of the new file be written.
        QTest::addRow("%s, before the first byte", how) << streamed << 10000 << qint64(0);
        QTest::addRow("%s, inside the first line", how) << streamed << 10000 << qint64(5);
        // 4096 bytes lets one block through before the write fails.
        QTest::addRow("%s, after one block", how) << streamed << 10000 << qint64(4096);
        QTest::addRow("%s, halfway", how) << streamed << 10000 << qint64(150000);
        QTest::addRow("%s, one byte short", how) << streamed << 10000 << qint64(-1); // the new file's size minus one
        // A file as small as settings.ini is written only when it is committed, all of it at once.
        QTest::addRow("%s, small file, before the first byte", how) << streamed << 3 << qint64(0);
        QTest::addRow("%s, small file, one byte short", how) << streamed << 3 << qint64(-1);
    }
}

// The old file must survive every cut point unchanged, with no temporary left behind, whichever of
// the two write paths was used.
void tst_ProfileFile::InterruptedWriteLeavesTheOldFile()
{
    QFETCH(bool, streamed);
    QFETCH(int, keys);
    QFETCH(qint64, stopAfter);
    const QString path = m_dir.filePath(QStringLiteral("interrupted.ini"));
    const QByteArray old = "; mine\r\n[General]\r\nMessage=keep me\r\n";
    QVERIFY(WriteBytes(path, old));

    ProfileFile profile;
    // The streamed path does not load the old file. The profile then holds only ListItems, which
    // is what the writer writes, so ToBytes below gives the streamed file's size.
    if (!streamed) {
        QVERIFY(profile.Load(path));
    }
    for (int i = 1; i <= keys; ++i) {
        profile.SetValue(QStringLiteral("ListItems"), QStringLiteral(" %1").arg(i), QStringLiteral("task %1").arg(i));
    }
    const qint64 newSize = profile.ToBytes().size();
    // The 10000-key rows need a file above 150000 bytes so that the halfway cut falls inside it.
    // Streamed, the lines are 9 to 18 bytes each, which sums to 157788, plus 13 for the header,
    // giving 157801.
    QVERIFY(keys < 10000 || newSize > 150000);
    if (stopAfter < 0) {
        // For that streamed case, a row given -1 gets a limit of 157800 bytes, one short of the
        // whole file.
        stopAfter = newSize - 1;
    }

    // savedOk starts true, so the later check proves that the write itself reported failure.
    bool savedOk = true;
    // WithFileSizeLimit runs the lambda under the size limit. The lambda captures by reference so
    // that it can set savedOk.
    WithFileSizeLimit(stopAfter, [&] {
        if (!streamed) {
            savedOk = profile.Save(path);
            return;
        }
        ProfileWriter writer(path);
        writer.BeginSection(u"ListItems");
        for (int i = 1; i <= keys; ++i) {
            writer.Add(QStringLiteral(" %1").arg(i), QStringLiteral("task %1").arg(i));
        }
        savedOk = writer.Commit();
    });

    // Both paths must report failure, leave the old bytes in place, and leave no file named
    // interrupted* other than the original.
    QVERIFY(!savedOk);
    QCOMPARE(ReadBytes(path), old);
    QCOMPARE(QDir(m_dir.path()).entryList({"interrupted*"}, QDir::Files | QDir::Hidden),
             QStringList{"interrupted.ini"}); // no temporary left behind
}

// The file exists but is made write-only. WriteProfileString must return false and leave it
// unchanged, not replace it.
void tst_ProfileFile::UnreadableFileIsNotReplaced()
{
    const QString path = m_dir.filePath(QStringLiteral("unreadable.ini"));
    const QByteArray old = "[General]\r\nMessage=keep me\r\n";
    QVERIFY(WriteBytes(path, old));
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    // When the file still opens for reading, the permission had no effect, and the test fails with
    // kPermissionsIgnored.
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly)) {
        QFAIL(kPermissionsIgnored);
    }
    QVERIFY(!WriteProfileString(path, QStringLiteral("General"), QStringLiteral("Other"), "x"));
    // Read permission is restored before ReadBytes, which could not open the file otherwise.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(ReadBytes(path), old);
}

CORVANE_TEST_MAIN(tst_ProfileFile)
#include "tst_ProfileFile.moc"
