// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modMain.h"

#include "actions/ActionCatalogue.h"
#include "clock/modTime.h"
#include "common/Globals.h"
#include "common/Guard.h"
#include "common/Numbers.h"
#include "common/modCorvane.h"
#include "core/PowerWords.h"
#include "countdown/frmMsg.h"
#include "platform/Platform.h"
#include "settings/modSettings.h"
#include "shell/Twips.h"
#include "shell/frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include <QApplication>

#include <cstdio>

namespace corvane {

using namespace platform;

QString FolderPath(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

namespace {

// The "autotimer" start: the Start button pressed with the loaded settings, refused when shorter than three
// minutes, so that a start with the session can never end the session before the user could stop it.
void StartCountdownByItself(frmMain* window)
{
    const QString notice = ActionNotice(window->cmbActions->currentIndex());
    window->cmdActivate_Click();
    if (window->cmdActivate->text() != QLatin1String("&Stop")) {
        return;
    }
    if (CountdownSeconds < 180) {
        window->cmdActivate_Click();
        messageBoxes().Show(
            QStringLiteral("Countdown time is smaller than three minutes. Therefore, for safety reasons, "
                           "countdown will not be executed."),
            QStringLiteral("Corvane"), MessageIcon::Information);
        return;
    }
    if (window->chkNoMsg->isChecked()) {
        return;
    }
    frmMsg* bar = frmMsg::Load();
    bar->lblMsg->setText(notice + QStringLiteral(" ") + QString::number(CountdownSeconds) +
                         QStringLiteral(" seconds."));
    bar->show();
    SetTopmost(bar, true);
}

} // namespace

MainResult Main()
{
    if (session().IsAnotherInstanceRunning()) {
        IsQuitting = true;
        messageBoxes().Show(QStringLiteral("Corvane is already running!"), QStringLiteral("Corvane"),
                            MessageIcon::Information);
        return {false, 0, {}};
    }

    const QString commandLine = session().CommandLine();
    if (!commandLine.trimmed().isEmpty()) {
        if (const PowerWord* word = PowerWordIn(commandLine)) {
            // The process ends just the same; a script that ran the word learns from the exit status whether the
            // system took the request.
            bool done = false;
            Guarded([word, &done] { done = PerformPowerWord(*word); });
            if (!done) {
                return {false, 1,
                        QStringLiteral("%1 failed: the system refused the request or does not support it")
                            .arg(QLatin1String(word->word))};
            }
            return {false, 0, {}};
        }
    }

    Guarded([] { AppFolder = FolderPath(session().ProgramFolder()); });
    SettingsPath = AppFolder + QStringLiteral("settings.ini");
    IsQuitting = false;
    IsStarting = true;

    if (!InitMainWindow()) {
        return {false, 1, {}};
    }
    return {true, 0, {}};
}

bool InitMainWindow()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fputs("corvane: no graphical display to show the main window on (DISPLAY and WAYLAND_DISPLAY are unset)\n",
                   stderr);
        return false;
    }
    Guarded([] {
        if (SettingsFileMissing()) {
            CreateDefaultSettings();
        }
    });
    const QString commandLine = session().CommandLine();
    QApplication::setOverrideCursor(Qt::WaitCursor);

    frmMain* window = frmMain::Create();
    TrayIconShown = false;
    OpenWindowCount = 0;
    Guarded([window] { window->RestoreWindowPosition(); });
    TargetOnLaterDay = false;
    window->lblCurrentTime->setText(CurrentTimeText());
    window->lblCurrentDate->setText(CurrentDateText());
    Guarded([window] { window->RefreshVolumeLabel(); });
    window->setWindowTitle(QStringLiteral("Corvane 3.62"));

    for (int hour = 0; hour <= 23; ++hour) {
        window->cmbHour->addItem(QString::number(hour));
    }
    window->cmbHour->setCurrentIndex(int(LeadingNumber(window->lblCurrentTime->text().left(2))));
    for (int i = 0; i <= 59; ++i) {
        window->cmbMinute->addItem(QString::number(i));
        window->cmbSecond->addItem(QString::number(i));
    }
    window->cmbSecond->setCurrentIndex(0);

    // The default absolute hour is the hour of the moment the relative countdown points at.
    Guarded([window] {
        double minute = LeadingNumber(window->lblCurrentTime->text().mid(3, 2));
        const double fromNow = LeadingNumber(window->cmbFromNow->currentText());
        while (minute + fromNow >= 60) {
            const int next = window->cmbHour->currentIndex() + 1;
            window->cmbHour->setCurrentIndex(next >= window->cmbHour->count() ? 0 : next);
            minute -= 60;
        }
    });

    for (int i = 0; i <= 60; ++i) {
        window->cmbConfirmTimeout->addItem(QString::number(i));
        window->cmbWaitAfterLaunch->addItem(QString::number(i));
    }
    window->cmbWaitAfterLaunch->addItem(QStringLiteral("300"));
    window->cmbConfirmTimeout->setCurrentIndex(0);
    window->cmbWaitAfterLaunch->setCurrentIndex(0);

    // The columns' captions, keys and alignment come with the task list itself.
    QTreeView* tasks = window->ScheduledTasks;
    const int widths[] = {2000, 1200, 1650};
    for (int column = 0; column < 3; ++column) {
        tasks->setColumnWidth(column, Twips(widths[column]));
    }

    window->cmbMinute->setCurrentIndex(0);
    Guarded([window] { window->RefreshRelativeTimeLabel(); });
    Guarded([window] { window->LoadSettings(); });

    if (!commandLine.trimmed().isEmpty()) {
        if (commandLine.contains(QLatin1String("minimized"), Qt::CaseInsensitive)) {
            window->setWindowState(window->windowState() | Qt::WindowMinimized);
        }
        if (commandLine.contains(QLatin1String("autotimer"), Qt::CaseInsensitive)) {
            Guarded([window] { StartCountdownByItself(window); });
        }
    }

    Guarded([window] { window->LoadTaskList(); });
    ConfirmCancelled = false;
    Guarded([window] { window->ScheduleButtonsCheck(); });
    IsExitingFromTray = false;
    QApplication::restoreOverrideCursor();
    window->show();
    IsStarting = false;
    return true;
}

} // namespace corvane
