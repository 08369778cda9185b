// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmMain.h"

#include "actions/ActionCatalogue.h"
#include "actions/PerformAction.h"
#include "actions/frmBlack.h"
#include "clock/modTime.h"
#include "common/Escaping.h"
#include "common/Guard.h"
#include "common/Log.h"
#include "common/ProgramFolder.h"
#include "countdown/TimerSection.h"
#include "countdown/frmMsg.h"
#include "kit/Icons.h"
#include "kit/Layouts.h"
#include "kit/Look.h"
#include "kit/Twips.h"
#include "kit/Windows.h"
#include "kit/modCharset.h"
#include "platform/Platform.h"
#include "scheduler/ScheduleSection.h"
#include "settings/OptionsSection.h"
#include "settings/WindowPlacement.h"
#include "shell/AboutSection.h"
#include "shell/Help.h"
#include "shell/TrayTip.h"
#include "shell/modSystemtray.h"
#include "timesync/AtomicClockSection.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>

namespace corvane {

namespace {
frmMain* g_instance = nullptr;

// The first reading of the master volume arrives from the sound server a moment after the connection is made; a
// countdown started at once would show no volume and begin its fade only with the first tick that has one.
void AwaitFirstVolumeReading(TimerSection& timer)
{
    QElapsedTimer waited;
    waited.start();
    while (platform::mixer().GetVolumeValue() < 0 && waited.elapsed() < 250) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    timer.RefreshVolumeLabel();
}

// The "autotimer" start: the Start button pressed with the loaded settings, refused when shorter than three
// minutes, so that a start with the session can never end the session before the user could stop it.
void StartCountdownByItself(TimerSection& timer, const OptionsSection& options)
{
    AwaitFirstVolumeReading(timer);
    const QString notice = ActionNotice(timer.ActionIndex());
    timer.cmdActivate_Click();
    if (!timer.IsRunning()) {
        return;
    }
    if (timer.Countdown().seconds < 180) {
        timer.cmdActivate_Click();
        platform::messageBoxes().Show(
            frmMain::tr("Countdown time is smaller than three minutes. Therefore, for safety reasons, "
                        "countdown will not be executed."),
            QStringLiteral("Corvane"), platform::MessageIcon::Information);
        return;
    }
    if (options.NoNoticeOnStartup()) {
        return;
    }
    frmMsg* bar = frmMsg::Load();
    const QString condition = timer.WaitCondition().shown;
    bar->lblMsg->setText(
        condition.isEmpty()
            ? frmMain::tr("%1 %n seconds.", "%1: the action's notice", timer.Countdown().seconds).arg(notice)
            : frmMain::tr("%1 %2.", "%1: the action's notice, %2: what the countdown waits for")
                  .arg(notice, condition));
    bar->show();
    SetTopmost(bar, true);
}
} // namespace

frmMain* frmMain::Create()
{
    if (!g_instance) {
        g_instance = new frmMain();
    }
    return g_instance;
}

frmMain* frmMain::Instance()
{
    return g_instance;
}

frmMain::frmMain() : m_settings(corvane::Options::Load(SettingsPath()))
{
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Fixed single border, a minimize button and no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    SetMainWindow(this, [this] {
        m_quitting = true;
        close();
    });

    QWidget* page = ScrollingPage(this);
    QWidget* banner = BuildBanner();
    // The column first, so that the keyboard starts on it rather than on a section's control.
    QVBoxLayout* column = BuildSectionColumn();
    m_timer = new TimerSection(
        this,
        {[this](int kind) { PerformAction(CountdownAction(kind)); },
         [this](const QString& time, const QString& date) { m_atomicClock->ShowLocalClock(time, date); }, &m_settings});
    m_schedule = new ScheduleSection(this, {[this] { return m_options->SchedulingEnabled(); },
                                            [this] { return m_options->MaximalDelay(); },
                                            [this](const ActionRequest& request) { PerformAction(request); }});
    m_atomicClock = new AtomicClockSection(this);
    m_options = new OptionsSection(this, &m_settings);
    m_about = new AboutSection(this);
    const QList<QGroupBox*> sections = {m_timer, m_schedule, m_atomicClock, m_options, m_about};
    // The sections lie at the same place; the chosen one is in front.
    m_stack = new QStackedLayout();
    for (int i = 0; i < sections.size(); ++i) {
        m_stack->addWidget(sections[i]);
        connect(m_sections->button(i), &QPushButton::clicked, this,
                [this, section = sections[i]] { ShowSection(section); });
    }
    auto* body = new QHBoxLayout();
    body->setContentsMargins(Twips(60), Twips(90), Twips(75), Twips(75));
    body->addLayout(column);
    body->addLayout(m_stack, 1);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(banner);
    layout->addLayout(body, 1);

    // Designed state: Timer in front; the other sections disabled, the Atomic Clock also hidden.
    m_schedule->setEnabled(false);
    m_options->setEnabled(false);
    m_about->setEnabled(false);
    m_atomicClock->setEnabled(false);
    m_stack->setCurrentWidget(m_timer);
    // Fixed single border: the designed size, or what the sections need with this font and scale when that is more,
    // as far as the screen has room.
    FixSizeToLayout(this, 7020, 6030);

    tmrTime = Named(new QTimer(this), QStringLiteral("tmrTime"));
    tmrTime->setSingleShot(true);
    tmrTime->setTimerType(Qt::PreciseTimer);
    // Armed again before the steps run: a step may open a modal window and wait in it, and the next ticks must
    // come all the same, so that a task falling due meanwhile is performed at its second.
    connect(tmrTime, &QTimer::timeout, this, [this] {
        ScheduleNextTick();
        tmrTime_Timer();
    });

    ConnectShell();

    // Load: the fonts' character set, then the tick starts.
    ApplyFormCharset(this);
    ScheduleNextTick();
}

frmMain::~frmMain()
{
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

QWidget* frmMain::BuildBanner()
{
    auto* banner = Named(new QFrame(this), QStringLiteral("picBanner"));
    banner->setAutoFillBackground(true);
    banner->setStyleSheet(QStringLiteral("#picBanner { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                         "stop:0 rgb(18, 38, 84), stop:1 rgb(52, 97, 170)); }"));
    SetMinimumTwips(banner, 0, 870);
    QLabel* imgIcon = NewPicture(banner, QStringLiteral("imgIcon"), CorvaneIcon(), 720);
    const Shadowed title = NewTitle(banner, QStringLiteral("lblTitle"), QStringLiteral("Corvane"), 22);
    title.text->setStyleSheet(QStringLiteral("color: white;"));
    title.shadow->setStyleSheet(QStringLiteral("color: rgb(12, 26, 60);"));
    QLabel* lblVersion = NewLabel(banner, QStringLiteral("lblVersion"), QStringLiteral("v3.62"));
    lblVersion->setStyleSheet(QStringLiteral("color: rgb(255, 214, 92); font-weight: bold;"));
    auto* layout = new QHBoxLayout(banner);
    layout->setContentsMargins(Twips(150), Twips(75), Twips(120), Twips(60));
    layout->addWidget(imgIcon);
    layout->addSpacing(Twips(120));
    layout->addWidget(title.box);
    layout->addStretch();
    layout->addWidget(lblVersion, 0, Qt::AlignRight | Qt::AlignBottom);
    return banner;
}

QVBoxLayout* frmMain::BuildSectionColumn()
{
    auto* column = new QVBoxLayout();
    m_sections = new QButtonGroup(this);
    m_sections->setExclusive(true);
    const auto section = [this, column](const QString& name, const QString& caption, const QString& tooltip) {
        QPushButton* button = SectionButton(name, caption, tooltip);
        column->addWidget(button);
        return button;
    };
    section(QStringLiteral("optTimeSetup"), tr("&Timer"), tr("The shutdown timer"))->setChecked(true);
    section(QStringLiteral("optSchedule"), tr("Sc&hedule"), tr("Task scheduler"));
    section(QStringLiteral("optAtomicClock"), tr("A&tomic Clock"), tr("Atomic clock synchronization"));
    section(QStringLiteral("optOptions"), tr("&Options"), tr("Program configuration"));
    section(QStringLiteral("optAbout"), tr("&About"), tr("About Corvane"));

    // A sunken separator: a dark line over a light one.
    column->addSpacing(Twips(60));
    for (const auto& [name, colour] : {std::pair{QStringLiteral("lineDec_0"), QStringLiteral("palette(dark)")},
                                       std::pair{QStringLiteral("lineDec_1"), QStringLiteral("palette(light)")}}) {
        auto* line = Named(new QFrame(this), name);
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("background: %1;").arg(colour));
        column->addWidget(line);
    }
    column->addSpacing(Twips(60));

    column->addWidget(NewButton(this, QStringLiteral("cmdHelp"), tr("&Help"), tr("Help"), 1095, 405));
    QPushButton* cmdExit = NewButton(this, QStringLiteral("cmdExit"), tr("E&xit"), tr("Exit Corvane"), 1095, 405);
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);
    column->addWidget(cmdExit);
    column->addStretch();
    return column;
}

QPushButton* frmMain::SectionButton(const QString& name, const QString& caption, const QString& tooltip)
{
    QPushButton* button = NewButton(this, name, caption, tooltip, 1095, 405);
    button->setCheckable(true);
    m_sections->addButton(button, m_sections->buttons().size());
    return button;
}

void frmMain::ScheduleNextTick()
{
    // The tick lands just after each new second, so the clock and the due checks change at the second itself.
    const int millisecond = platform::clock().GetLocalTime().milliseconds;
    tmrTime->start(qBound(10, 1000 - millisecond + 10, 1010));
}

void frmMain::tmrTime_Timer()
{
    const std::vector<std::function<void()>> steps = {
        [this] { m_timer->DecreaseVolumeStep(); },
        [this] { m_timer->RefreshTime(); },
        [this] { m_timer->RefreshVolumeLabel(); },
        [this] { m_schedule->CheckScheduledTasks(); },
        [this] { WarnOfComingActions(); },
    };
    RunGuardedSteps(steps);
    // After the steps, so the tip tells the time left as the clock now shows it.
    Guarded([this] { m_tray->SetTip(TrayTip()); });
    Guarded([this] { m_tray->KeepReachable(); });
    // Listeners hear of a change, not of each second: the countdown started or stopped, a task added, performed
    // or switched off, scheduling turned on or off.
    Guarded([this] {
        QList<platform::PendingAction> pending = Pending();
        if (pending != m_announcedPending) {
            m_announcedPending = std::move(pending);
            platform::session().AnnouncePendingChanged();
        }
    });
}

QList<platform::PendingAction> frmMain::Pending() const
{
    QList<platform::PendingAction> pending;
    if (m_timer->IsRunning()) {
        // An inactivity wait's moment moves with every key pressed: what it waits for is what is pending.
        const Bilingual condition = m_timer->WaitCondition();
        pending.append({ActionNames().value(m_timer->ActionIndex()),
                        condition.isEmpty() ? m_timer->Countdown().moment.toLocalTime() : QDateTime(),
                        QStringLiteral("countdown"), condition.english});
    }
    if (const std::optional<NextTask> next = m_schedule->UpcomingTask()) {
        pending.append({next->task.action, next->moment,
                        TaskOriginText(next->position, next->task.comment)});
    }
    // What waits for a program or for inactivity has no moment yet; it comes after those that have one.
    std::stable_sort(pending.begin(), pending.end(), [](const platform::PendingAction& a, const platform::PendingAction& b) {
        return a.moment.isValid() && (!b.moment.isValid() || a.moment < b.moment);
    });
    return pending;
}

void frmMain::WarnOfComingActions()
{
    const QList<int> leads = m_options->WarnBefore() ? m_options->WarnMinutes() : QList<int>();
    QList<Upcoming> upcoming;
    QList<NextTask> runs;
    if (!leads.isEmpty()) {
        // A countdown waiting for a program has no moment to warn of until the program ends; one waiting for
        // inactivity is warned of as the idle time nears its minutes.
        if (m_timer->IsRunning() && m_timer->Countdown().moment.isValid()) {
            upcoming.append({ActionKind(m_timer->ActionIndex()), m_timer->Countdown().moment.toLocalTime(),
                             ActionOrigin::Countdown, 0, {}});
        }
        // A minute beyond the largest lead time: a task is known before its first warning is due.
        runs = m_schedule->TasksComingWithin(leads.constFirst() * 60LL + 60);
        for (const NextTask& run : runs) {
            upcoming.append({ActionKindFromName(run.task.action).value_or(ActionDisplayMessage), run.moment,
                             ActionOrigin::Task, run.position, run.task.comment});
        }
    }
    // Whole seconds, as the countdown and the due check count: a warning comes on its second, not a moment before.
    const QDateTime now = CurrentLocalMoment();
    for (const Warning& warning : m_warnings.Due(upcoming, now, leads)) {
        const Bilingual said = WarningSummary(warning);
        const Bilingual saidMore = WarningBody(warning);
        qCInfo(lcAction, "warning: %s; %s", qUtf8Printable(said.english), qUtf8Printable(saidMore.english));
        const QString summary = said.shown;
        const QString body = saidMore.shown;
        std::optional<NextTask> run;
        for (const NextTask& candidate : runs) {
            if (candidate.position == warning.action.taskRow && candidate.moment == warning.action.moment) {
                run = candidate;
            }
        }
        QPointer<frmMain> window(this);
        platform::notifier().Notify(
            {summary, body, true},
            [window, action = warning.action, run](platform::NotificationChoice choice) {
                if (!window) {
                    return;
                }
                if (choice == platform::NotificationChoice::Show) {
                    window->BringForward();
                } else if (run) {
                    window->SkipWarnedRun(*run);
                } else {
                    window->CancelWarnedCountdown(action);
                }
            },
            // No notification server: the tray's balloon where the icon is shown, else nothing.
            [summary, body] { platform::tray().ShowMessage(summary, body); });
    }
}

void frmMain::CancelWarnedCountdown(const Upcoming& action)
{
    // A countdown started anew since the warning is not the one the user cancelled.
    if (!m_timer->IsRunning() || m_timer->Countdown().moment.toLocalTime() != action.moment ||
        m_timer->ActionIndex() != action.kind) {
        return;
    }
    qCInfo(lcAction, "%s from the countdown: cancelled from its warning",
           qUtf8Printable(ActionNames().value(action.kind)));
    m_timer->cmdActivate_Click();
}

void frmMain::SkipWarnedRun(const NextTask& run)
{
    if (m_schedule->SkipRun(run)) {
        qCInfo(lcAction, "%s from %s at %s: skipped from its warning", qUtf8Printable(run.task.action),
               qUtf8Printable(TaskOriginText(run.position, run.task.comment)),
               qUtf8Printable(run.moment.toString(Qt::ISODate)));
    }
}

bool frmMain::CancelCountdown()
{
    if (!m_timer->IsRunning()) {
        return false;
    }
    qCInfo(lcAction, "%s from the countdown: cancelled from the session bus",
           qUtf8Printable(ActionNames().value(m_timer->ActionIndex())));
    m_timer->cmdActivate_Click();
    return true;
}

ActionRequest frmMain::CountdownAction(int kind) const
{
    ActionRequest request;
    request.kind = ActionKind(kind);
    request.file = m_settings.Text(Setting::FileName);
    request.parameters = m_settings.Text(Setting::FileParameters);
    // Line breaks are stored escaped, as in schedule.ini.
    request.message = DecodeValue(m_settings.Text(Setting::Message));
    request.origin = ActionOrigin::Countdown;
    return request;
}

void frmMain::PerformAction(const ActionRequest& request)
{
    ActionContext context;
    context.window = this;
    context.saveSchedule = [this] { m_schedule->SaveTaskList(); };
    context.countdownRunning = [this] { return m_timer->IsRunning(); };
    context.stopCountdown = [this] { m_timer->SetCountdownState(true); };
    context.forceShutdown = [this] { return m_options->ForceShutdown(); };
    context.confirmShutdown = [this] { return m_options->ShutdownConfirmation(); };
    context.launchProgramEnabled = [this] { return m_options->LaunchProgramEnabled(); };
    context.preShutdownProgram = [this] {
        return std::pair{m_settings.Text(Setting::StartProgramFile), m_settings.Text(Setting::StartProgramParams)};
    };
    context.waitAfterLaunch = [this] { return m_options->WaitAfterLaunch(); };
    corvane::PerformAction(context, request);
}

void frmMain::LoadSettings()
{
    try {
        m_options->LoadSettings();
        m_timer->LoadSettings();
    } catch (const std::exception&) {
        platform::messageBoxes().Show(tr("Error while loading settings!"), QStringLiteral("Corvane"),
                                      platform::MessageIcon::Critical);
    }
}

void frmMain::RestoreWindowPosition()
{
    RestoreStoredPlace(this, m_settings.Text(Setting::WindowX), m_settings.Text(Setting::WindowY));
}

void frmMain::SaveWindowPosition()
{
    // Where the place cannot be read, the one stored in an earlier session stays for the next that can use it.
    if (!WindowPlacesKnown()) {
        return;
    }
    m_settings.Set(Setting::WindowX, QString::number(x() * 15));
    m_settings.Set(Setting::WindowY, QString::number(y() * 15));
}

// ---- Sections ----

void frmMain::DisableSections()
{
    m_timer->setEnabled(false);
    m_options->setEnabled(false);
    m_schedule->setEnabled(false);
    m_atomicClock->setEnabled(false);
    m_atomicClock->hide();
}

void frmMain::ShowSection(QGroupBox* section)
{
    DisableSections();
    section->setEnabled(true);
    if (section == m_options) {
        RefreshTrayChoice();
        m_options->tsOptions_Click();
    }
    m_stack->setCurrentWidget(section);
    section->show(); // the one in front again after the Atomic Clock hid itself
}

// ---- Tray, help and closing ----

void frmMain::ConnectShell()
{
    m_tray = new SystemTray(this);
    m_tray->SetQuitCheck([this] { return UserAgreesToQuit(); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdHelp")), &QPushButton::clicked, this, &frmMain::cmdHelp_Click);
    RefreshTrayChoice();
}

void frmMain::Prepare(const QString& commandLine)
{
    Guarded([this] { RestoreWindowPosition(); });
    m_timer->ShowClock(CurrentTimeText(), CurrentDateText());
    Guarded([this] { m_timer->RefreshVolumeLabel(); });
    setWindowTitle(QStringLiteral("Corvane 3.62"));
    m_timer->FillAbsoluteTimeLists();
    m_options->FillLists();
    Guarded([this] { m_timer->RefreshRelativeTimeLabel(); });
    Guarded([this] { LoadSettings(); });

    if (!commandLine.trimmed().isEmpty()) {
        if (commandLine.contains(QLatin1String("minimized"), Qt::CaseInsensitive)) {
            if (TrayTakesMinimizeRequests()) {
                m_tray->SendToTray(TrayTip());
            } else {
                setWindowState(windowState() | Qt::WindowMinimized);
            }
        }
        if (commandLine.contains(QLatin1String("autotimer"), Qt::CaseInsensitive)) {
            Guarded([this] { StartCountdownByItself(*m_timer, *m_options); });
        }
    }

    Guarded([this] { m_schedule->LoadTaskList(); });
    Guarded([this] { m_atomicClock->LoadTimeServers(); });
    Guarded([this] { m_schedule->ScheduleButtonsCheck(); });
}

void frmMain::Started()
{
    m_starting = false;
    m_timer->Started();
    m_options->Started();
    m_tray->SetTrayChosen(m_options->MinimizeToTray());
    connect(findChild<QRadioButton*>(QStringLiteral("optMinimizeToTray")), &QRadioButton::toggled, this,
            [this](bool chosen) { m_tray->SetTrayChosen(chosen); });
}

bool frmMain::InTray() const
{
    return m_tray && m_tray->WindowInTray();
}

void frmMain::BringForward()
{
    m_tray->RestoreFromTray();
}

bool frmMain::TrayTakesMinimizeRequests() const
{
    // Elsewhere the window system reports the minimize, and the state change sends the window to the tray.
    return platform::session().Windows() == platform::WindowSystem::Wayland && m_options->MinimizeToTray() &&
           platform::tray().IsAvailable();
}

QString frmMain::TrayTip() const
{
    return corvane::TrayTip(m_timer->ActionIndex(), m_timer->SecondsToGo(), m_timer->WaitCondition().shown);
}

void frmMain::RefreshTrayChoice()
{
    m_options->SetTrayAvailable(platform::tray().IsAvailable());
}

void frmMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        Form_Resize();
    }
}

void frmMain::Form_Resize()
{
    if (!m_tray || !(windowState() & Qt::WindowMinimized) || !m_options->MinimizeToTray()) {
        return;
    }
    // A window hidden where no tray can show its icon could never be brought back: the program would run on with
    // no way to reach it. The taskbar keeps it instead.
    if (!platform::tray().IsAvailable()) {
        return;
    }
    m_tray->SendToTray(TrayTip());
}

void frmMain::cmdHelp_Click()
{
    OpenHelp();
}

void frmMain::cmdExit_Click()
{
    if (UserAgreesToQuit()) {
        CloseMainWindowForGood();
    }
}

bool frmMain::UserAgreesToQuit()
{
    // The desktop session ending takes the program with it, whatever was pending; nobody is there to answer.
    if (qApp->isSavingSession()) {
        return true;
    }
    constexpr qint64 kTaskHorizonSeconds = 24 * 3600;
    const QDateTime now = CurrentLocalMoment();
    QStringList lost;
    for (const platform::PendingAction& pending : Pending()) {
        if (pending.origin != QLatin1String("countdown") && now.secsTo(pending.moment) > kTaskHorizonSeconds) {
            continue;
        }
        if (!pending.waitsFor.isEmpty()) {
            lost << tr("%1 %2", "Shutdown when firefox ends").arg(ShownNameOf(pending.action), m_timer->WaitCondition().shown);
            continue;
        }
        const QString time = pending.moment.toString(QStringLiteral("HH:mm:ss"));
        const QString action = ShownNameOf(pending.action);
        lost << (pending.moment.date() == now.date()
                     ? tr("%1 at %2", "Shutdown at 17:00:00").arg(action, time)
                     : tr("%1 on %2 at %3", "Shutdown on 24.12.2026 at 17:00:00")
                           .arg(action, pending.moment.toString(QStringLiteral("d.M.yyyy")), time));
    }
    if (lost.isEmpty()) {
        return true;
    }
    const QString text = tr("%1 will not happen. Quit anyway?").arg(lost.join(tr(" and ")));
    return platform::messageBoxes().Show(text, QStringLiteral("Corvane"), platform::MessageIcon::Exclamation,
                                         platform::MessageButtons::YesNoDefaultNo) == platform::MessageAnswer::Yes;
}

void frmMain::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        cmdExit_Click();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        OpenHelp();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmMain::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // The frame comes with the first move after the window is shown, and makes the window larger than it was when
    // it was placed: its title bar or border could then stand off the screen. Later moves are the user's.
    if (!m_placedWithFrame && isVisible() && !isMinimized() && frameGeometry() != geometry()) {
        m_placedWithFrame = true;
        KeepOnScreen(this);
    }
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!m_quitting && m_options->CloseMinimize()) {
        if (TrayTakesMinimizeRequests()) {
            m_tray->SendToTray(TrayTip());
        } else {
            showMinimized();
        }
        event->ignore();
        return;
    }
    // The close button and Escape end the program as designed, but never take a pending action with them unasked.
    if (!m_quitting && !UserAgreesToQuit()) {
        event->ignore();
        return;
    }
    tmrTime->stop();
    Guarded([this] { m_timer->SaveAbsoluteTime(); });
    Guarded([this] {
        if (!m_tray->ExitingFromTray()) {
            SaveWindowPosition();
        }
    });
    Guarded([this] { m_tray->RemoveTrayIcon(); });
    if (frmBlack* black = frmBlack::Instance()) {
        black->close();
    }
    if (frmMsg* bar = frmMsg::Instance()) {
        bar->close();
    }
    event->accept();
    // Message windows left open must not keep a program without its main window alive.
    QCoreApplication::quit();
}

} // namespace corvane
