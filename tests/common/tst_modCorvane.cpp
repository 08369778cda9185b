// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Guard.h"
#include "common/modCorvane.h"

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <stdexcept>
#include <vector>

using namespace corvane;
using corvane::test::kPermissionsIgnored;

class tst_modCorvane : public QObject
{
    Q_OBJECT

private slots:
    void FileExists_data();
    void FileExists();
    void FileExistsLeavesNoFileOpen();
    void GuardedStepsAllRunInOrder();
};

void tst_modCorvane::FileExists_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("expected");
    QTest::newRow("readable file") << "file" << true;
    // An empty file still counts as existing; only the folder, the empty path and the unreadable
    // file are expected to give false.
    QTest::newRow("empty file") << "empty" << true;
    QTest::newRow("missing file") << "missing" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("empty path") << "emptypath" << false;
    QTest::newRow("file without read permission") << "unreadable" << false;
}

void tst_modCorvane::FileExists()
{
    QFETCH(QString, kind);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    QString path = dir.filePath(kind);
    if (kind == QLatin1String("file") || kind == QLatin1String("empty") || kind == QLatin1String("unreadable")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only the "empty" case stays at zero bytes; the file is closed when it leaves scope at
        // the end of this block.
        if (kind != QLatin1String("empty")) {
            file.write("x");
        }
    }
    if (kind == QLatin1String("unreadable")) {
        // Only the owner's write bit remains, so reading should fail; if the open still succeeds,
        // as it can for root, the row fails with kPermissionsIgnored rather than testing nothing.
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly)) {
            QFAIL(kPermissionsIgnored);
        }
    }
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    }
    if (kind == QLatin1String("emptypath")) {
        // Nothing named "emptypath" is created in the folder; FileExists gets an empty string.
        path.clear();
    }
    QCOMPARE(corvane::FileExists(path), expected);
}

void tst_modCorvane::FileExistsLeavesNoFileOpen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Counts this process's open descriptors before and after 50 calls; a call that leaked one
    // descriptor would raise the count by 50.
    const int before = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
    for (int i = 0; i < 50; ++i) {
        QVERIFY(corvane::FileExists(path));
    }
    const int after = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
    QCOMPARE(after, before);
}

void tst_modCorvane::GuardedStepsAllRunInOrder()
{
    QStringList ran;
    const std::vector<std::function<void()>> steps = {
        [&] { ran << "volume"; },
        [&] {
            ran << "time";
            // Steps two and four throw different exception types; RunGuardedSteps must stop each
            // one from escaping, or the comparison is never reached, and must still run the steps
            // after a throw.
            throw std::runtime_error("clock failed");
        },
        [&] { ran << "label"; },
        [&] {
            ran << "schedule";
            throw std::out_of_range("no such row");
        },
    };
    RunGuardedSteps(steps);
    QCOMPARE(ran, (QStringList{"volume", "time", "label", "schedule"}));
}

CORVANE_TEST_MAIN(tst_modCorvane)
#include "tst_modCorvane.moc"
