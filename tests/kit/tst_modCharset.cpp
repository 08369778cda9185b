// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/modCharset.h"
#include "platform/linux/LinuxLocale.h"
#include "platform/recording/RecordingPlatform.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

using namespace corvane;
using corvane::platform::LinuxLocale;
using corvane::platform::RecordingPlatform;

class tst_modCharset : public QObject
{
    Q_OBJECT

private slots:
    void UserCharset_data();
    void UserCharset();
    void CodeSetToCodePage_data();
    void CodeSetToCodePage();
    void ApplyFormCharsetReachesEveryControl();
};

// Each row pairs the ANSI code page the platform reports with the charset number UserCharset must
// return for it.
void tst_modCharset::UserCharset_data()
{
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<int>("charset");
    QTest::newRow("Western 1252") << "1252" << 0;
    QTest::newRow("Central European 1250") << "1250" << 238;
    QTest::newRow("Cyrillic 1251") << "1251" << 204;
    // UTF-8, an empty code page and "0" all expect 0, the same value as Western 1252, so 0 covers
    // both "Western" and "no charset to give".
    QTest::newRow("UTF-8 has none") << "65001" << 0;
    QTest::newRow("no code page") << "" << 0;
    QTest::newRow("code page 0") << "0" << 0;
}

void tst_modCharset::UserCharset()
{
    QFETCH(QString, codePage);
    QFETCH(int, charset);
    RecordingPlatform fake;
    fake.Install();
    // Set on the installed recording platform, so UserCharset sees the row's code page rather than
    // the host's locale.
    fake.ansiCodePage = codePage;
    QCOMPARE(corvane::UserCharset(), charset);
}

void tst_modCharset::CodeSetToCodePage_data()
{
    QTest::addColumn<QString>("codeSet");
    QTest::addColumn<quint32>("codePage");
    QTest::newRow("UTF-8") << "UTF-8" << 65001u;
    QTest::newRow("ISO-8859-2") << "ISO-8859-2" << 1250u;
    QTest::newRow("KOI8-R") << "KOI8-R" << 1251u;
    QTest::newRow("ISO-8859-15") << "ISO-8859-15" << 1252u;
    // "ANSI_X3.4-1968" is the code set name glibc reports under the C locale; it maps to no code
    // page, so the result is 0.
    QTest::newRow("C locale") << "ANSI_X3.4-1968" << 0u;
}

void tst_modCharset::CodeSetToCodePage()
{
    QFETCH(QString, codeSet);
    QFETCH(quint32, codePage);
    QCOMPARE(LinuxLocale::CodePageOfCodeSet(codeSet), codePage);
}

void tst_modCharset::ApplyFormCharsetReachesEveryControl()
{
    RecordingPlatform fake;
    fake.Install();
    fake.ansiCodePage = QStringLiteral("1250");
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Příliš"), &window);
    // The check box sits one widget deeper than the label, so the test also shows that
    // ApplyFormCharset reaches grandchildren, not only direct children.
    auto* box = new QCheckBox(QStringLiteral("žluťoučký"), new QWidget(&window));
    ApplyFormCharset(&window);
    // 238 is the value UserCharset gives for code page 1250 in the rows above.
    QCOMPARE(label->property("charset").toInt(), 238);
    QCOMPARE(box->property("charset").toInt(), 238);
    QVERIFY(!window.property("charset").isValid()); // the window's own font is left alone
}

CORVANE_TEST_MAIN(tst_modCharset)
#include "tst_modCharset.moc"
