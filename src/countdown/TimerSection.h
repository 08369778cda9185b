// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "countdown/Countdown.h"
#include "platform/Activity.h"
#include "volume/modSoundVolume.h"

#include <QGroupBox>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

class Options;

// The Timer section (fraTime): the clock, the countdown's action and moment, its options, Start and Stop, and the
// volume shown and faded while it runs. Its controls are the working copy of the countdown's settings.
class TimerSection : public QGroupBox
{
    Q_OBJECT

public:
    // What the section asks of the rest of the window.
    struct Context
    {
        // The countdown is due: its action of that kind is performed.
        std::function<void(int kind)> performCountdown;
        // The clock as the tick has just shown it, for the Atomic Clock section's copy.
        std::function<void(const QString& time, const QString& date)> showLocalClock;
        // The options, loaded by the window and stored as the section's controls change.
        Options* settings = nullptr;
    };

    TimerSection(QWidget* parent, Context context);
    ~TimerSection() override;

    // Start-up, in the order the window is prepared. Until Started, setting the controls from the stored values stores
    // nothing and opens no window.
    void Started() { m_starting = false; }
    void ShowClock(const QString& time, const QString& date);
    // The absolute time's lists, set to the hour of the moment the relative countdown points at, minute and
    // second 0.
    void FillAbsoluteTimeLists();
    void LoadSettings();

    // The tick's steps of this section.
    void DecreaseVolumeStep();
    void RefreshTime();
    void RefreshVolumeLabel();
    void RefreshRelativeTimeLabel();

    // The rest of the program reads the countdown's state here.
    bool IsRunning() const { return m_countdown.running; }
    const corvane::Countdown& Countdown() const { return m_countdown; }
    const SoundVolume& Volume() const { return m_volume; }
    void SetCountdownState(bool stopped);
    // The Start button's press, also made by the "autotimer" start-up.
    void cmdActivate_Click();
    int ActionIndex() const;
    // The seconds until the running countdown's moment, as the clock shown stands; none while it is stopped or
    // waits for a program to end.
    std::optional<qint64> SecondsToGo() const;
    // What the running countdown waits for besides its moment: "when firefox ends", "after 15 min idle".
    Bilingual WaitCondition() const;
    // What the countdown will wait for when started.
    CountdownTrigger ChosenTrigger() const;
    // The absolute time, stored as the program ends while the absolute countdown is chosen.
    void SaveAbsoluteTime();

private:
    Options& Settings() const;
    CountdownRequest CountdownState() const;
    void StoreAbsoluteTime();
    void ConfButtonCheck();
    void Connect();

    void cmbActions_Click();
    void cmbActions_KeyDown();
    void cmdConf_Click();
    void cmbFromNow_Change();
    void cmbFromNow_Click();
    void cmbFromNow_KeyDown();
    void chkAbsolute_Click();
    void cmdCurrentTime_Click();
    void cmdPickDate_Click();
    void chkDecreaseVolume_Click();
    void cmbMinVolume_Click();
    void cmbTrigger_Click();
    void cmdPickProgram_Click();
    void cmbProgramDelay_Change();
    void cmbIdleMinutes_Change();

    // The action-time frame of the trigger chosen is the one shown.
    void ShowTriggerFrame();
    void ShowProgram();
    void RestoreProgram();
    // The idle time is offered only where the desktop tells it.
    void OfferIdleTrigger();
    // The start of a countdown that waits for a program or for inactivity; false with the refusal shown.
    bool StartTrigger(CountdownTrigger trigger);
    // The controls a running countdown holds still, and the black screen it may bring.
    void ShowCountdownStarted();
    void ProgramEnded();
    // This second's reading of the idle time, and whether it has reached the minutes.
    bool IdleReached(const QDateTime& now);

    bool eventFilter(QObject* watched, QEvent* event) override;

    Context m_context;
    bool m_starting = true;
    corvane::Countdown m_countdown;
    SoundVolume m_volume;
    std::optional<platform::RunningProgram> m_program; // the program chosen to wait for
    std::unique_ptr<platform::ProgramWatch> m_watch;
    struct Controls;
    std::unique_ptr<Controls> ui;
};

} // namespace corvane
