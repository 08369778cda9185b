// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"

#include "TestFiles.h"
#include "actions/Pointer.h"
#include "common/ProgramFolder.h"
#include "core/modMain.h"
#include "settings/Options.h"
#include "settings/modSettings.h"
#include "timesync/TimeServers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace corvane::test {

MainWindowFixture::MainWindowFixture() : folder(std::make_unique<QTemporaryDir>())
{
    // The cursor display count is reset before the test and again in the destructor, so no test
    // sees a count left by another.
    ResetCursorDisplayCount();
    // The fake clock starts at a fixed time, and the program folder is set before Install() so the
    // platform starts with both.
    fake.now = QDateTime(QDate(2026, 12, 13), QTime(14, 20, 0));
    fake.programFolder = folder->path();
    fake.Install();
}

MainWindowFixture::~MainWindowFixture()
{
    // The program's own windows; popups and other windows owned by a widget go with their owners.
    QList<QPointer<QWidget>> windows;
    // Only parentless top-level widgets are collected. QPointer turns to null when deleting one
    // window also deletes another, and deleting null does nothing.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->parent()) {
            windows << top;
        }
    }
    for (const QPointer<QWidget>& top : windows) {
        delete top.data();
    }
    ResetCursorDisplayCount();
}

MainWindow* MainWindowFixture::Start(const QByteArray& settings, const QString& commandLine)
{
    // The folder path is given with a trailing '/'.
    UseProgramFolder(folder->path() + QLatin1Char('/'));
    if (!settings.isEmpty()) {
        // A program folder as the first start leaves it, with the settings the test gives.
        WriteBytes(SettingsPath(), settings);
        WriteDefaultTimeServers();
    }
    fake.commandLine = commandLine;
    InitMainWindow();
    window = frmMain::Instance();
    // With tmrTime stopped, the tick runs only when the test calls Tick() or RunTimer().
    window->findChild<QTimer*>(QStringLiteral("tmrTime"))->stop();
    view = std::make_unique<MainWindow>(window);
    return view.get();
}

bool MainWindowFixture::Tick(qint64 seconds)
{
    fake.AdvanceSeconds(seconds);
    try {
        window->tmrTime_Timer();
    } catch (const platform::ProcessEnded&) {
        return false;
    }
    return true;
}

void MainWindowFixture::RunTimer()
{
    // The clock is set running before the timer starts, and an interval of 0 fires the tick at
    // every pass of the event loop.
    fake.RunClock();
    window->findChild<QTimer*>(QStringLiteral("tmrTime"))->start(0);
}

QByteArray MainWindowFixture::Settings() const
{
    return ReadBytes(SettingsPath());
}

void OnNextModal(std::function<void(QWidget*)> action)
{
    // The timer has no parent and deletes itself with deleteLater() on either way out. It is
    // stopped before the action runs, so the action runs only once even if it opens another modal
    // window.
    auto* poll = new QTimer();
    poll->setInterval(10);
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    QObject::connect(poll, &QTimer::timeout, [poll, action, since] {
        if (since->elapsed() > 10000) { // the window never came: leave the next test alone
            poll->stop();
            poll->deleteLater();
            return;
        }
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            action(modal);
        }
    });
    poll->start();
}

QByteArray SettingsWith(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QString& line : DefaultSettingsLines()) {
        bytes += line.toUtf8() + "\r\n";
    }
    for (const QByteArray& line : lines) {
        // The key keeps its '=', so "Force=" cannot match "ForceShutdown=". Searching for a line
        // break before it matches only a whole key at the start of a line.
        const QByteArray key = line.left(line.indexOf('=') + 1);
        const qsizetype at = bytes.indexOf("\r\n" + key);
        if (at < 0) {
            // A key the default file leaves out goes into the section the program reads it from.
            QByteArray section = "General";
            // Without a match in the settings table, the line goes into General; it is put
            // straight after its section header.
            for (int i = 0; i < kSettingCount; ++i) {
                if (key == QByteArray(About(Setting(i)).key) + '=') {
                    section = About(Setting(i)).section;
                }
            }
            const QByteArray header = "[" + section + "]\r\n";
            bytes.replace(header, header + line + "\r\n");
            continue;
        }
        // start skips the line break, and the old line is replaced up to the next "\r\n":
        // "ForceShutdown=1" becomes "ForceShutdown=0".
        const qsizetype start = at + 2;
        bytes.replace(start, bytes.indexOf("\r\n", start) - start, line);
    }
    return bytes;
}

} // namespace corvane::test
