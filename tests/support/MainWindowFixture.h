// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MainWindowView.h"
#include "platform/recording/RecordingPlatform.h"
#include "shell/frmMain.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace corvane::test {

// The program started on the recording platform and a fake clock, with its files in a temporary folder.
// The tick does not run by itself: tests advance the clock and call Tick().
class MainWindowFixture
{
public:
    MainWindowFixture();
    ~MainWindowFixture();

    // settings.ini as given (none: the defaults are created), then InitMainWindow with the command line.
    MainWindow* Start(const QByteArray& settings = {}, const QString& commandLine = {});
    // Moves the clock and runs one tick; false when the tick ended the process.
    bool Tick(qint64 seconds = 1);
    // Lets the clock run with real time from where it stands and the real tmrTime tick on it.
    void RunTimer();
    QByteArray Settings() const;

    platform::RecordingPlatform fake;
    frmMain* window = nullptr;
    std::unique_ptr<MainWindow> view;
    std::unique_ptr<QTemporaryDir> folder;
};

// Runs action on the next modal window the program opens, once it is shown.
void OnNextModal(std::function<void(QWidget*)> action);

// The default settings.ini with some keys changed: {"ForceShutdown=0", ...}.
QByteArray SettingsWith(const QList<QByteArray>& lines);

} // namespace corvane::test
