// SPDX-License-Identifier: GPL-3.0-or-later
// The Timer section of the main window: starting, stopping and following the countdown.
#include "shell/frmMain.h"

#include "actions/ActionCatalogue.h"
#include "actions/frmBlack.h"
#include "clock/modTime.h"
#include "common/Globals.h"
#include "common/Guard.h"
#include "common/Numbers.h"
#include "common/modCorvane.h"
#include "countdown/Countdown.h"
#include "countdown/frmGetDate.h"
#include "countdown/frmMsg.h"
#include "platform/Platform.h"
#include "settings/modSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace corvane {

namespace {

int LeadingInt(const QString& text)
{
    return int(LeadingNumber(text));
}

void SelectIndex(QComboBox* list, double number)
{
    const int index = int(RoundHalfEven(number));
    if (index >= 0 && index < list->count()) {
        list->setCurrentIndex(index);
    }
}

} // namespace

void frmMain::RefreshTime()
{
    Guarded([this] { lblCurrentTime->setText(CurrentTimeText()); });
    Guarded([this] {
        const QString today = CurrentDateText();
        if (lblCurrentDate->text() == today) {
            return;
        }
        lblCurrentDate->setText(today);
        if (lblAbsoluteDate->text() != QLatin1String("Current") &&
            CompareTimes(QStringLiteral("n"), today, QStringLiteral("n"), lblAbsoluteDate->text(),
                         QStringLiteral("d")) < 0) {
            lblAbsoluteDate->setText(today);
        }
    });
    lblLocalDate->setText(lblCurrentDate->text());
    lblLocalTime->setText(lblCurrentTime->text());
    if (cmdActivate->text() != QLatin1String("&Stop")) {
        RefreshRelativeTimeLabel();
        return;
    }
    const CountdownCheck check = CheckCountdown(CountdownState(), TargetOnLaterDay);
    TargetOnLaterDay = check.targetOnLaterDay;
    if (check.due) {
        PerformAction(cmbActions->currentIndex(), NoDataMarker, false);
    }
}

CountdownRequest frmMain::CountdownState() const
{
    CountdownRequest state;
    state.absolute = chkAbsolute->isChecked();
    state.minutesFromNow = cmbFromNow->currentText();
    state.now = lblCurrentTime->text();
    state.today = lblCurrentDate->text();
    state.relativeTime = lblRelativeTime->text();
    state.actionTime = ComposeTimeText(cmbSecond->currentText(), cmbMinute->currentText(), cmbHour->currentText());
    state.absoluteDate = lblAbsoluteDate->text();
    return state;
}

void frmMain::RefreshRelativeTimeLabel()
{
    try {
        const double minutes = LeadingNumber(cmbFromNow->currentText());
        if (minutes == 0) {
            lblRelativeTime->setText(QStringLiteral("Wrong number"));
            return;
        }
        const double whole = RoundHalfEven(minutes);
        if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max()) {
            throw std::overflow_error("minutes beyond a 16-bit count");
        }
        lblRelativeTime->setText(AddMinutesToTime(lblCurrentTime->text(), qint16(whole)));
    } catch (const std::exception&) {
        lblRelativeTime->setText(QStringLiteral("Wrong number"));
    }
}

void frmMain::SetCountdownState(bool stopped)
{
    if (stopped) {
        cmdActivate->setText(QStringLiteral("&Start"));
        lblCountdown->setText(QStringLiteral("Deactivated"));
        lblCountdown->setStyleSheet(QStringLiteral("color: rgb(150, 150, 150);"));
        shpDesign_7->setStyleSheet(QStringLiteral("#shpDesign_7 { background: rgb(224, 224, 224); }"));
    } else {
        cmdActivate->setText(QStringLiteral("&Stop"));
        lblCountdown->setText(QStringLiteral("Activated"));
        lblCountdown->setStyleSheet(QStringLiteral("color: black;"));
        shpDesign_7->setStyleSheet(QStringLiteral("#shpDesign_7 { background: rgb(227, 248, 255); }"));
    }
    const QList<QWidget*> controls = {
        fraAction,         fraCountdownOptions, cmbActions,    chkAbsolute,       fraAbsolute, lblHours,
        lblMinutes,        lblSeconds,          cmbHour,       cmbMinute,         cmbSecond,   fraRelative,
        lblMinutesFromNow, cmbFromNow,          chkBlackAfter, chkDecreaseVolume, cmdPickDate, cmdConf,
        cmbMinVolume,      lblInfo_48,          cmdCurrentTime};
    for (QWidget* control : controls) {
        control->setEnabled(stopped);
    }
    if (stopped) {
        ConfButtonCheck(); // only an action with something to configure offers its button
    }
}

void frmMain::cmdPickDate_Click()
{
    lblAbsoluteDate->setText(PickDate(lblAbsoluteDate->text(), this));
}

void frmMain::cmdActivate_Click()
{
    if (cmdActivate->text() != QLatin1String("&Start")) {
        // Stopping undoes nothing else: the volume stays where the fade has brought it.
        SetCountdownState(true);
        return;
    }
    Guarded([this] {
        const double floor = LeadingNumber(cmbMinVolume->currentText());
        FadeRange = qint32(RoundHalfEven(floor == 0 ? CurrentVolume : CurrentVolume - 655.35 * floor));
    });
    FadeSeconds = 0;
    if (chkAbsolute->isChecked()) {
        // Stored before the checks, so a refused start keeps the time the user chose.
        WriteSetting(QStringLiteral("Time"), QStringLiteral("AbsoluteHour"), cmbHour->currentText());
        WriteSetting(QStringLiteral("Time"), QStringLiteral("AbsoluteMin"), cmbMinute->currentText());
        WriteSetting(QStringLiteral("Time"), QStringLiteral("AbsoluteSec"), cmbSecond->currentText());
    }
    // The window shows the running state only once every value of the countdown is set: the tick goes on while
    // a message of the start waits (a refusal, a settings file that cannot be written), and a countdown shown as
    // running is one the tick evaluates and may perform.
    const CountdownStart start = StartCountdown(CountdownState());
    if (!start.refusal.isEmpty()) {
        platform::messageBoxes().Show(start.refusal, QStringLiteral("Corvane"), platform::MessageIcon::Information);
        return;
    }
    FadeSeconds = start.seconds;
    CountdownSeconds = start.seconds;
    TargetOnLaterDay = start.targetOnLaterDay;
    lblAbsoluteDate->setText(start.absoluteDate);
    SetCountdownState(false);
    chkAbsolute->setEnabled(false);
    if (!chkAbsolute->isChecked()) {
        fraRelative->setEnabled(false);
        lblMinutesFromNow->setEnabled(false);
        cmbFromNow->setEnabled(false);
    }
    if (chkBlackAfter->isChecked()) {
        frmBlack* black = frmBlack::Load();
        CloseDataWindows();
        black->Open();
        if (frmMsg* bar = frmMsg::Instance(); bar && bar->isVisible()) {
            SetTopmost(bar, true); // the notice stays above the black screen
        }
    }
    chkBlackAfter->setEnabled(false);
    chkDecreaseVolume->setEnabled(false);
}

void frmMain::cmbFromNow_Change()
{
    WriteSetting(QStringLiteral("Time"), QStringLiteral("RelativeMinutes"), cmbFromNow->currentText());
    RefreshRelativeTimeLabel();
}

void frmMain::cmbFromNow_Click()
{
    RefreshRelativeTimeLabel();
    WriteSetting(QStringLiteral("Time"), QStringLiteral("RelativeMinutes"), cmbFromNow->currentText());
}

void frmMain::cmbFromNow_KeyDown()
{
    WriteSetting(QStringLiteral("Time"), QStringLiteral("RelativeMinutes"), cmbFromNow->currentText());
    RefreshRelativeTimeLabel();
}

void frmMain::chkAbsolute_Click()
{
    const bool absolute = chkAbsolute->isChecked();
    WriteSetting(QStringLiteral("Time"), QStringLiteral("UseAbsoluteTime"),
                 absolute ? QStringLiteral("1") : QStringLiteral("0"));
    fraAbsolute->setVisible(absolute);
    fraRelative->setVisible(!absolute);
}

void frmMain::cmdCurrentTime_Click()
{
    const QString now = lblCurrentTime->text();
    SelectIndex(cmbHour, LeadingInt(now.left(2)));
    SelectIndex(cmbMinute, LeadingInt(now.mid(3, 2)));
    SelectIndex(cmbSecond, LeadingInt(now.right(2)));
}

} // namespace corvane
