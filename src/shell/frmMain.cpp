// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmMain.h"

#include "actions/ActionCatalogue.h"
#include "actions/frmBlack.h"
#include "common/Globals.h"
#include "common/Guard.h"
#include "common/Numbers.h"
#include "countdown/frmMsg.h"
#include "platform/Platform.h"
#include "scheduler/TaskList.h"
#include "settings/modSettings.h"
#include "shell/Icons.h"
#include "shell/Look.h"
#include "shell/Twips.h"
#include "shell/modCharset.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace corvane {

namespace {
frmMain* g_instance = nullptr;
}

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

frmMain::frmMain()
{
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(CorvaneIcon());
    // Fixed single border, a minimize button and no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Twips(7020), Twips(6030));
    // The layout is measured for a small dialog font; the desktop's larger default would cut captions off.
    QFont dialogFont = font();
    dialogFont.setPointSizeF(8);
    setFont(dialogFont);

    BuildBanner();
    BuildSectionColumn();
    BuildTimerSection();
    BuildScheduleSection();
    BuildAtomicClockSection();
    BuildOptionsSection();
    BuildAboutSection();

    // Designed state: Timer in front; the other sections disabled, the Atomic Clock also hidden.
    fraSchedule->setEnabled(false);
    fraOptions->setEnabled(false);
    fraAbout->setEnabled(false);
    fraAtomicClock->setEnabled(false);
    fraAtomicClock->hide();
    fraTime->raise();
    fraAbsolute->hide();
    SetCountdownState(true);
    ConfButtonCheck();

    tmrTime = Named(new QTimer(this), QStringLiteral("tmrTime"));
    tmrTime->setSingleShot(true);
    tmrTime->setTimerType(Qt::PreciseTimer);

    Connect();

    // Load: the fonts' character set, then the tick starts.
    ApplyFormCharset(this);
    ScheduleNextTick();
}

frmMain::~frmMain()
{
    ScheduledTasks->disconnect(this);
    m_tasks->disconnect(this);
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

void frmMain::BuildBanner()
{
    auto* banner = Named(new QFrame(this), QStringLiteral("picBanner"));
    banner->setAutoFillBackground(true);
    banner->setStyleSheet(QStringLiteral("#picBanner { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                         "stop:0 rgb(18, 38, 84), stop:1 rgb(52, 97, 170)); }"));
    Place(banner, 0, 0, 7020, 870);
    imgIcon = MakeLabel(banner, QStringLiteral("imgIcon"), QString(), 150, 75, 720, 720);
    imgIcon->setPixmap(CorvanePixmap(Twips(720)));

    QFont logo(QStringLiteral("Trebuchet MS"));
    logo.setPointSize(22);
    logo.setBold(true);
    lblTitleShaddow =
        MakeLabel(banner, QStringLiteral("lblTitleShaddow"), QStringLiteral("Corvane"), 1035, 135, 3600, 600);
    lblTitleShaddow->setFont(logo);
    lblTitleShaddow->setStyleSheet(QStringLiteral("color: rgb(12, 26, 60);"));
    lblTitle = MakeLabel(banner, QStringLiteral("lblTitle"), QStringLiteral("Corvane"), 1005, 105, 3600, 600);
    lblTitle->setFont(logo);
    lblTitle->setStyleSheet(QStringLiteral("color: white;"));

    lblVersion = MakeLabel(banner, QStringLiteral("lblVersion"), QStringLiteral("v3.62"), 5700, 510, 1200, 300);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion->setStyleSheet(QStringLiteral("color: rgb(255, 214, 92); font-weight: bold;"));
}

void frmMain::BuildSectionColumn()
{
    m_sections = new QButtonGroup(this);
    m_sections->setExclusive(true);
    const auto section = [this](const QString& name, const QString& caption, const QString& tooltip, int left, int top,
                                int width) {
        auto* button = MakeButton(this, name, caption, tooltip, left, top, width, 405);
        button->setCheckable(true);
        m_sections->addButton(button);
        return button;
    };
    optTimeSetup = section(QStringLiteral("optTimeSetup"), QStringLiteral("&Timer"),
                           QStringLiteral("The shutdown timer"), 60, 960, 1125);
    optSchedule = section(QStringLiteral("optSchedule"), QStringLiteral("Sc&hedule"), QStringLiteral("Task scheduler"),
                          90, 1470, 1095);
    optAtomicClock = section(QStringLiteral("optAtomicClock"), QStringLiteral("A&tomic Clock"),
                             QStringLiteral("Atomic clock synchronization"), 90, 1980, 1095);
    optOptions = section(QStringLiteral("optOptions"), QStringLiteral("&Options"),
                         QStringLiteral("Program configuration"), 90, 2490, 1095);
    optAbout =
        section(QStringLiteral("optAbout"), QStringLiteral("&About"), QStringLiteral("About Corvane"), 90, 3000, 1095);
    optTimeSetup->setChecked(true);

    // A sunken separator: a dark line over a light one.
    lineDec_0 = Named(new QFrame(this), QStringLiteral("lineDec_0"));
    lineDec_0->setGeometry(Twips(150), Twips(3495), Twips(1140 - 150), 1);
    lineDec_0->setStyleSheet(QStringLiteral("background: palette(dark);"));
    lineDec_1 = Named(new QFrame(this), QStringLiteral("lineDec_1"));
    lineDec_1->setGeometry(Twips(135), Twips(3510), Twips(1140 - 135), 1);
    lineDec_1->setStyleSheet(QStringLiteral("background: palette(light);"));

    cmdHelp = MakeButton(this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"), QStringLiteral("Help"), 90, 3650,
                         1095, 405);
    cmdExit = MakeButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"), QStringLiteral("Exit Corvane"), 90,
                         4170, 1095, 405);
}

void frmMain::BuildTimerSection()
{
    fraTime = MakeFrame(this, QStringLiteral("fraTime"), QStringLiteral("Timer"), 1260, 960, 5685, 4995);

    MakeLabel(fraTime, QStringLiteral("lblCurrentTimeCaption"), QStringLiteral("Current time:"), 150, 270, 1700);
    lblCurrentTime = MakeDisplay(fraTime, QStringLiteral("lblCurrentTime"), QStringLiteral("00:00:00"), 150, 510, 1700);
    MakeLabel(fraTime, QStringLiteral("lblCurrentDateCaption"), QStringLiteral("Current date:"), 1980, 270, 1700);
    lblCurrentDate = MakeDisplay(fraTime, QStringLiteral("lblCurrentDate"), QString(), 1980, 510, 1700);
    MakeLabel(fraTime, QStringLiteral("lblSoundVolumeCaption"), QStringLiteral("Sound volume:"), 3810, 270, 1700);
    lblSoundVolume = MakeDisplay(fraTime, QStringLiteral("lblSoundVolume"), QStringLiteral("100%"), 3810, 510, 1725);

    fraAction = MakeFrame(fraTime, QStringLiteral("fraAction"), QStringLiteral("Action"), 120, 1020, 3120, 780);
    cmbActions = MakeList(fraAction, QStringLiteral("cmbActions"), MainWindowActionItems(), 150, 330, 2415,
                          QStringLiteral("Action to perform"));
    cmdConf = Named(new QToolButton(fraAction), QStringLiteral("cmdConf"));
    cmdConf->setToolTip(QStringLiteral("Configure action"));
    cmdConf->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Place(cmdConf, 2640, 300, 390, 390);

    fraRelative =
        MakeFrame(fraTime, QStringLiteral("fraRelative"), QStringLiteral("Action Time"), 3300, 1020, 2265, 2040);
    lblMinutesFromNow = MakeLabel(fraRelative, QStringLiteral("lblMinutesFromNow"), QStringLiteral("Minutes from now:"),
                                  120, 330, 2100);
    cmbFromNow = MakeList(fraRelative, QStringLiteral("cmbFromNow"),
                          {"5", "10", "15", "20", "30", "45", "60", "100", "120", "180", "240", "320"}, 120, 600, 1300,
                          QStringLiteral("How many minutes to wait before performing action"));
    cmbFromNow->setEditable(true);
    // The text typed is the text used: completing "1" from the list to "10" would make a countdown ten times longer.
    cmbFromNow->setCompleter(nullptr);
    cmbFromNow->setInsertPolicy(QComboBox::NoInsert);
    cmbFromNow->setEditText(QStringLiteral("5"));
    MakeLabel(fraRelative, QStringLiteral("lblRelativeTimeCaption"), QStringLiteral("Action time:"), 120, 1110, 2100);
    lblRelativeTime = MakeDisplay(fraRelative, QStringLiteral("lblRelativeTime"), QString(), 120, 1380, 1800);

    fraAbsolute =
        MakeFrame(fraTime, QStringLiteral("fraAbsolute"), QStringLiteral("Action Time"), 3300, 1020, 2265, 2040);
    lblHours = MakeLabel(fraAbsolute, QStringLiteral("lblHours"), QStringLiteral("Hours:"), 120, 300, 690);
    lblMinutes = MakeLabel(fraAbsolute, QStringLiteral("lblMinutes"), QStringLiteral("Minutes:"), 810, 300, 690);
    lblSeconds = MakeLabel(fraAbsolute, QStringLiteral("lblSeconds"), QStringLiteral("Seconds:"), 1500, 300, 690);
    cmbHour = MakeList(fraAbsolute, QStringLiteral("cmbHour"), {}, 120, 555, 645);
    cmbMinute = MakeList(fraAbsolute, QStringLiteral("cmbMinute"), {}, 810, 555, 645);
    cmbSecond = MakeList(fraAbsolute, QStringLiteral("cmbSecond"), {}, 1500, 555, 645);
    MakeLabel(fraAbsolute, QStringLiteral("lblDateCaption"), QStringLiteral("Date:"), 120, 1050, 570);
    lblAbsoluteDate =
        MakeLabel(fraAbsolute, QStringLiteral("lblAbsoluteDate"), QStringLiteral("Current"), 690, 1020, 1455, 315);
    lblAbsoluteDate->setAlignment(Qt::AlignCenter);
    lblAbsoluteDate->setFrameShape(QFrame::Panel);
    lblAbsoluteDate->setFrameShadow(QFrame::Sunken);
    cmdCurrentTime = MakeButton(fraAbsolute, QStringLiteral("cmdCurrentTime"), QStringLiteral("&Current"),
                                QStringLiteral("Set the current time"), 120, 1500, 975);
    cmdPickDate = MakeButton(fraAbsolute, QStringLiteral("cmdPickDate"), QStringLiteral("&Pick Date"),
                             QStringLiteral("Pick the date of the action"), 1170, 1500, 975);

    fraCountdownOptions =
        MakeFrame(fraTime, QStringLiteral("fraCountdownOptions"), QStringLiteral("Options"), 120, 1860, 3120, 1560);
    chkAbsolute = MakeCheck(fraCountdownOptions, QStringLiteral("chkAbsolute"), QStringLiteral("&Use Absolute Time"),
                            QStringLiteral("Use absolute time (eg. 12:00:00)"), 120, 270, 2940);
    chkBlackAfter =
        MakeCheck(fraCountdownOptions, QStringLiteral("chkBlackAfter"), QStringLiteral("&Display Black Screen"),
                  QStringLiteral("The black screen will be displayed after start of the countdown"), 120, 525, 2940);
    chkDecreaseVolume = MakeCheck(
        fraCountdownOptions, QStringLiteral("chkDecreaseVolume"), QStringLiteral("Decrease Sound &Volume Slowly"),
        QStringLiteral("The system sound volume will be slowly reduced during countdown"), 120, 780, 2940);
    lblInfo_48 =
        MakeLabel(fraCountdownOptions, QStringLiteral("lblInfo_48"), QStringLiteral("Minimum:"), 450, 1140, 800);
    cmbMinVolume = MakeList(fraCountdownOptions, QStringLiteral("cmbMinVolume"), Numbers(0, 95, 5), 1260, 1095, 690,
                            QStringLiteral("Volume won't be reduced below this limit"));
    MakeLabel(fraCountdownOptions, QStringLiteral("lblPercent"), QStringLiteral("%"), 2010, 1140, 300);

    fraCountdown =
        MakeFrame(fraTime, QStringLiteral("fraCountdown"), QStringLiteral("Countdown"), 120, 3480, 5445, 1395);
    shpDesign_7 = Named(new QFrame(fraCountdown), QStringLiteral("shpDesign_7"));
    shpDesign_7->setFrameShape(QFrame::Box);
    shpDesign_7->setAutoFillBackground(true);
    Place(shpDesign_7, 180, 330, 3150, 855);
    lblCountdown =
        MakeLabel(fraCountdown, QStringLiteral("lblCountdown"), QStringLiteral("Deactivated"), 180, 330, 3150, 855);
    lblCountdown->setAlignment(Qt::AlignCenter);
    QFont countdownFont(QStringLiteral("Trebuchet MS"));
    countdownFont.setPointSize(14);
    countdownFont.setBold(true);
    lblCountdown->setFont(countdownFont);
    cmdActivate = MakeButton(fraCountdown, QStringLiteral("cmdActivate"), QStringLiteral("&Start"),
                             QStringLiteral("Start / Stop the countdown"), 3480, 330, 1800, 855);
    QFont activateFont = cmdActivate->font();
    activateFont.setPointSize(12);
    activateFont.setBold(true);
    cmdActivate->setFont(activateFont);
}

void frmMain::BuildScheduleSection()
{
    fraSchedule = MakeFrame(this, QStringLiteral("fraSchedule"), QStringLiteral("Schedule"), 1260, 960, 5685, 4995);
    MakeTitle(fraSchedule, QStringLiteral("lblScheduleTitle"), QStringLiteral("Schedule"), 150, 240, 3000, 16);
    MakeLabel(fraSchedule, QStringLiteral("lblScheduleSubtitle"), QStringLiteral("Schedule various tasks with ease"),
              150, 780, 5000);
    cmdAddNew = MakeButton(fraSchedule, QStringLiteral("cmdAddNew"), QStringLiteral("A&dd New"),
                           QStringLiteral("Schedule new task"), 150, 1110, 1215);
    cmdEdit = MakeButton(fraSchedule, QStringLiteral("cmdEdit"), QStringLiteral("&Edit"),
                         QStringLiteral("Edit selected task"), 1800, 1110, 1125);
    cmdRemove = MakeButton(fraSchedule, QStringLiteral("cmdRemove"), QStringLiteral("Re&move"),
                           QStringLiteral("Remove selected task"), 3030, 1110, 1215);
    cmdRemoveAll = MakeButton(fraSchedule, QStringLiteral("cmdRemoveAll"), QStringLiteral("Rem&ove All"),
                              QStringLiteral("Remove all tasks"), 4350, 1110, 1215);
    ScheduledTasks = Named(new QTreeView(fraSchedule), QStringLiteral("ScheduledTasks"));
    ScheduledTasks->setRootIsDecorated(false);
    ScheduledTasks->setUniformRowHeights(true);
    ScheduledTasks->setAllColumnsShowFocus(true);
    Place(ScheduledTasks, 150, 1560, 5415, 3045);
    m_tasks = new TaskList(ScheduledTasks);
    ScheduledTasks->setModel(m_tasks);
    // The list's own selection, so that the logic's "selected row" is the one the user sees.
    QItemSelectionModel* const ownSelection = ScheduledTasks->selectionModel();
    ScheduledTasks->setSelectionModel(m_tasks->SelectionModel());
    delete ownSelection;
    auto* note = MakeLabel(fraSchedule, QStringLiteral("lblCheckedNote"), QStringLiteral("Checked items are active."),
                           180, 4650, 5385);
    note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void frmMain::BuildAtomicClockSection()
{
    fraAtomicClock = MakeFrame(this, QStringLiteral("fraAtomicClock"), QStringLiteral("Atomic Clock Synchronization"),
                               1260, 990, 5685, 4965);
    MakeTitle(fraAtomicClock, QStringLiteral("lblAtomicTitle"), QStringLiteral("Atomic Clock"), 150, 240, 4000, 16);
    MakeLabel(fraAtomicClock, QStringLiteral("lblAtomicSubtitle"),
              QStringLiteral("Synchronize your time with atomic clock online"), 150, 780, 5300);

    auto* server = MakeFrame(fraAtomicClock, QStringLiteral("fraServerSelect"), QStringLiteral("Server Select"), 120,
                             1110, 5445, 1320);
    auto* prompt = MakeLabel(server, QStringLiteral("lblServerPrompt"),
                             QStringLiteral("Please select server to get time from (default server should work):"), 150,
                             240, 5200, 420);
    prompt->setWordWrap(true);
    cmbServerSelect = MakeList(server, QStringLiteral("cmbServerSelect"), {}, 150, 660, 3480,
                               QStringLiteral("Select the server to get time from"));
    cmdGetServerTime =
        MakeButton(server, QStringLiteral("cmdGetServerTime"), QStringLiteral("&Synchronize"),
                   QStringLiteral("Synchronize your system clock with atomic clock online"), 3780, 630, 1530, 390);
    cmdGetServerTime->setDefault(true);
    lblPleaseWait =
        MakeLabel(server, QStringLiteral("lblPleaseWait"), QStringLiteral("Please wait..."), 150, 1020, 2400);
    lblPleaseWait->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;"));
    lblPleaseWait->hide();

    auto* local =
        MakeFrame(fraAtomicClock, QStringLiteral("fraLocalTime"), QStringLiteral("Local time"), 120, 2520, 2655, 1470);
    MakeLabel(local, QStringLiteral("lblLocalTimeCaption"), QStringLiteral("Local time:"), 150, 255, 2400);
    lblLocalTime = MakeDisplay(local, QStringLiteral("lblLocalTime"), QString(), 150, 480, 2355, 330);
    MakeLabel(local, QStringLiteral("lblLocalDateCaption"), QStringLiteral("Local date:"), 150, 840, 2400);
    lblLocalDate = MakeDisplay(local, QStringLiteral("lblLocalDate"), QString(), 150, 1065, 2355, 330);

    auto* sync = MakeFrame(fraAtomicClock, QStringLiteral("fraSynchronization"), QStringLiteral("Synchronization"),
                           2910, 2520, 2655, 1470);
    MakeLabel(sync, QStringLiteral("lblOldTimeCaption"), QStringLiteral("Old Local Time was:"), 150, 255, 2400);
    lblOldTime = MakeDisplay(sync, QStringLiteral("lblOldTime"), QStringLiteral("N/A"), 150, 480, 2355, 330);
    MakeLabel(sync, QStringLiteral("lblOldDateCaption"), QStringLiteral("Old Local Date was:"), 150, 840, 2400);
    lblOldDate = MakeDisplay(sync, QStringLiteral("lblOldDate"), QStringLiteral("N/A"), 150, 1065, 2355, 330);

    MakeNote(fraAtomicClock, QStringLiteral("Note: You must be online to use this feature!"), 150, 4080, 5400);
    MakeNote(fraAtomicClock, QStringLiteral("Note: If you are using firewall you must allow Corvane to connect."), 150,
             4320, 5400, 480);

    tmrTimeout = Named(new QTimer(this), QStringLiteral("tmrTimeout"));
    tmrTimeout->setInterval(6000);
}

QFrame* frmMain::BuildOptionTab(const QString& name, const QString& title, const QString& subtitle)
{
    auto* frame = Named(new QFrame(fraOptions), name);
    frame->setAutoFillBackground(true);
    Place(frame, 240, 750, 5205, 3975);
    auto* band = Named(new QFrame(frame), name + QStringLiteral("Band"));
    band->setAutoFillBackground(true);
    band->setStyleSheet(QStringLiteral("background: rgb(224, 224, 224);"));
    Place(band, 0, 0, 5205, 870);
    MakeTitle(band, name + QStringLiteral("Title"), title, 120, 45, 3800, 14);
    auto* sub = MakeLabel(band, name + QStringLiteral("Subtitle"), subtitle, 120, 555, 4000);
    QFont bold = sub->font();
    bold.setBold(true);
    sub->setFont(bold);
    auto* square = MakeLabel(band, name + QStringLiteral("Icon"), QString(), 4395, 90, 690, 690);
    square->setStyleSheet(QStringLiteral("background: white; border: 1px solid rgb(160, 160, 160);"));
    square->setAlignment(Qt::AlignCenter);
    square->setPixmap(CorvanePixmap(Twips(540)));
    frame->setEnabled(false);
    return frame;
}

void frmMain::BuildOptionsSection()
{
    fraOptions = MakeFrame(this, QStringLiteral("fraOptions"), QStringLiteral("Options"), 1260, 990, 5685, 4965);
    tsOptions = Named(new QTabBar(fraOptions), QStringLiteral("tsOptions"));
    tsOptions->setDrawBase(true);
    tsOptions->setExpanding(false);
    const QStringList captions = {"&Startup", "&Minimizing", "&Shutdown", "&Scheduling"};
    const QStringList tips = {"System Startup Configuration", "Minimizing Configuration", "Shutdown Configuration",
                              "Scheduling Configuration"};
    for (int i = 0; i < captions.size(); ++i) {
        tsOptions->addTab(captions[i]);
        tsOptions->setTabToolTip(i, tips[i]);
    }
    Place(tsOptions, 120, 270, 5445, 420);
    auto* page = Named(new QFrame(fraOptions), QStringLiteral("tsOptionsPage"));
    page->setFrameShape(QFrame::StyledPanel);
    Place(page, 120, 690, 5445, 4155);
    page->lower();

    fraOptStartUp = BuildOptionTab(QStringLiteral("fraOptStartUp"), QStringLiteral("Startup"),
                                   QStringLiteral("Corvane Startup Configuration"));
    chkAutoStart =
        MakeCheck(fraOptStartUp, QStringLiteral("chkAutoStart"), QStringLiteral("&Run Corvane On System Startup"),
                  QStringLiteral("Corvane will be launched after Windows start"), 240, 1080, 4800);
    chkRunMinimized =
        MakeCheck(fraOptStartUp, QStringLiteral("chkRunMinimized"), QStringLiteral("R&un Corvane Minimized"),
                  QStringLiteral("Corvane will be launched minimized"), 600, 1440, 4500);
    chkAutoTimer = MakeCheck(fraOptStartUp, QStringLiteral("chkAutoTimer"),
                             QStringLiteral("Start Countdown &Automatically After Startup"),
                             QStringLiteral("The timer countdown will be started automatically"), 600, 1800, 4500);
    chkNoMsg = MakeCheck(
        fraOptStartUp, QStringLiteral("chkNoMsg"), QStringLiteral("Do Not Display &Notice Message On Startup"),
        QStringLiteral("The notice mssage about started countdown won't be displayed"), 960, 2160, 4200);
    chkRunMinimized->setEnabled(false);
    chkAutoTimer->setEnabled(false);
    chkNoMsg->setEnabled(false);
    MakeNote(fraOptStartUp,
             QStringLiteral("Note: the countdown started automatically is the one set up in the Timer section; "
                            "scheduled tasks run whether or not it is started."),
             240, 2760, 4800, 600);

    fraOptMinimizing = BuildOptionTab(QStringLiteral("fraOptMinimizing"), QStringLiteral("Minimizing"),
                                      QStringLiteral("Corvane Minimizing Configuration"));
    m_minimizeGroup = new QButtonGroup(this);
    optMinimizeNormally = Named(new QRadioButton(QStringLiteral("&Minimize Corvane To Taskbar"), fraOptMinimizing),
                                QStringLiteral("optMinimizeNormally"));
    optMinimizeNormally->setToolTip(QStringLiteral("Corvane will be minimized normally"));
    Place(optMinimizeNormally, 240, 1080, 4800, 285);
    MakeNote(fraOptMinimizing, QStringLiteral("(Normal minimalization)"), 570, 1365, 4400);
    optMinimizeToTray = Named(new QRadioButton(QStringLiteral("M&inimize Corvane To Systemtray"), fraOptMinimizing),
                              QStringLiteral("optMinimizeToTray"));
    optMinimizeToTray->setToolTip(QStringLiteral("Corvane will be minimized to system tray"));
    Place(optMinimizeToTray, 240, 1740, 4800, 285);
    MakeNote(fraOptMinimizing, QStringLiteral("(Small icon upon system clock)"), 570, 2025, 4400);
    m_minimizeGroup->addButton(optMinimizeNormally);
    m_minimizeGroup->addButton(optMinimizeToTray);
    optMinimizeToTray->setChecked(true);
    MakeLine(fraOptMinimizing, QStringLiteral("lineMinimizing"), 240, 2520, 4725);
    chkCloseMinimize = MakeCheck(
        fraOptMinimizing, QStringLiteral("chkCloseMinimize"),
        QStringLiteral("&Close Button and Escape Minimize Corvane"),
        QStringLiteral("Close [X] button and Escape will minimize Corvane instead of closing it"), 240, 2700, 4800);

    fraOptShutdown = BuildOptionTab(QStringLiteral("fraOptShutdown"), QStringLiteral("Shutdown"),
                                    QStringLiteral("Corvane Shutdown Configuration"));
    chkForceShutdown =
        MakeCheck(fraOptShutdown, QStringLiteral("chkForceShutdown"), QStringLiteral("Always &Force Shutdown"),
                  QStringLiteral("Windows will kill all unresponding tasks while performing shudown and reboot "), 240,
                  990, 4800);
    MakeNote(fraOptShutdown, QStringLiteral("(Unresponsive tasks will end automatically)"), 570, 1260, 4400);
    MakeLine(fraOptShutdown, QStringLiteral("lineShutdown1"), 240, 1590, 4725);
    chkOptLaunchProgram =
        MakeCheck(fraOptShutdown, QStringLiteral("chkOptLaunchProgram"),
                  QStringLiteral("&Launch Program Before Shutdown/Reboot/Log off"),
                  QStringLiteral("Selected program will be automatically launched before doing shutdown, "
                                 "reboot or log off and Corvane will wait selected period of time"),
                  240, 1680, 4800);
    cmdSelectShutProgram =
        MakeButton(fraOptShutdown, QStringLiteral("cmdSelectShutProgram"), QStringLiteral("S&elect Program"),
                   QStringLiteral("Select the program to launch before shutdown"), 570, 2010, 1500, 360);
    MakeLabel(fraOptShutdown, QStringLiteral("lblWait"), QStringLiteral("Wait"), 2190, 2055, 450);
    cmbWaitAfterLaunch = MakeList(fraOptShutdown, QStringLiteral("cmbWaitAfterLaunch"), {}, 2640, 2025, 780);
    MakeLabel(fraOptShutdown, QStringLiteral("lblSecondsAfterStart"), QStringLiteral("seconds after start"), 3510, 2055,
              1600);
    MakeLine(fraOptShutdown, QStringLiteral("lineShutdown2"), 240, 2520, 4725);
    chkShutdownConfirmation =
        MakeCheck(fraOptShutdown, QStringLiteral("chkShutdownConfirmation"),
                  QStringLiteral("Display Shutdown &Confirmation Window With Timeout"),
                  QStringLiteral("Shudown confirmation window with specified timeout will be displayed "
                                 "before performing shutdown"),
                  240, 2610, 4800);
    MakeLabel(fraOptShutdown, QStringLiteral("lblConfirmTimeout"),
              QStringLiteral("Confirmation Window Timeout (in seconds):"), 570, 3000, 3600);
    cmbConfirmTimeout = MakeList(fraOptShutdown, QStringLiteral("cmbConfirmTimeout"), {}, 4200, 2970, 780,
                                 QStringLiteral("Timeout of the confirmation window"));
    MakeNote(fraOptShutdown, QStringLiteral("(Select 0 to turn off the timeout)"), 570, 3330, 4400);

    fraOptScheduling = BuildOptionTab(QStringLiteral("fraOptScheduling"), QStringLiteral("Scheduling"),
                                      QStringLiteral("Corvane Scheduling Configuration"));
    chkEnableScheduling =
        MakeCheck(fraOptScheduling, QStringLiteral("chkEnableScheduling"), QStringLiteral("Ena&ble Scheduling"),
                  QStringLiteral("Enable or disable the scheduling completly"), 240, 1080, 4800);
    MakeLabel(fraOptScheduling, QStringLiteral("lblMaximalDelay"), QStringLiteral("Maximal delay:"), 240, 1530, 1305);
    cmbTimeDeflection =
        MakeList(fraOptScheduling, QStringLiteral("cmbTimeDeflection"), {"1", "3", "5", "10", "15"}, 1560, 1500, 780);
    cmbTimeDeflection->setCurrentIndex(-1);
    MakeLabel(fraOptScheduling, QStringLiteral("lblSeconds2"), QStringLiteral("seconds"), 2430, 1530, 1200);
    MakeNote(fraOptScheduling,
             QStringLiteral("If you set scheduling to 17:00:00 and your computer freezes at that time for 5 seconds, "
                            "and you have maximal delay 5 seconds, action will still be performed. Three seconds are "
                            "recommended."),
             240, 2040, 4800, 900);

    fraOptStartUp->raise();
}

void frmMain::BuildAboutSection()
{
    fraAbout = MakeFrame(this, QStringLiteral("fraAbout"), QStringLiteral("About Corvane"), 1260, 960, 5685, 4995);
    auto* header = Named(new QFrame(fraAbout), QStringLiteral("picAboutHeader"));
    header->setAutoFillBackground(true);
    header->setStyleSheet(
        QStringLiteral("#picAboutHeader { background: white; border: 1px solid rgb(200, 200, 200); }"));
    Place(header, 120, 270, 5445, 960);
    auto* icon = MakeLabel(header, QStringLiteral("imgAboutIcon"), QString(), 120, 120, 720, 720);
    icon->setPixmap(CorvanePixmap(Twips(720)));
    MakeTitle(header, QStringLiteral("lblAboutName"), QStringLiteral("Corvane"), 1020, 150, 2800, 20);
    MakeTitle(header, QStringLiteral("lblAboutVersion"), QStringLiteral("v3.62"), 4200, 330, 1100, 12);

    MakeLabel(fraAbout, QStringLiteral("lblRights1"), QStringLiteral("Copyright \u00A9 2026 the Corvane developers."),
              150, 1350, 5400);
    MakeLabel(fraAbout, QStringLiteral("lblRights2"), QStringLiteral("Licensed under the GNU GPL, version 3 or later."),
              150, 1620, 5400);
    MakeLabel(fraAbout, QStringLiteral("lblContact"),
              QStringLiteral("Please contact us if you will have any questions."), 150, 1980, 5400);

    auto* web = MakeFrame(fraAbout, QStringLiteral("fraOnTheWeb"), QStringLiteral("Tervolin on the web"), 120, 2400,
                          5445, 2475);
    auto* online = Named(new QFrame(web), QStringLiteral("picOnline"));
    online->setStyleSheet(QStringLiteral("#picOnline { background: white; border: 1px solid rgb(200, 200, 200); }"));
    Place(online, 120, 300, 1200, 2040);
    auto* onlineIcon = MakeLabel(online, QStringLiteral("imgOnline"), QString(), 240, 240, 720, 720);
    onlineIcon->setPixmap(CorvanePixmap(Twips(720)));
    MakeLabel(online, QStringLiteral("lblOnline"), QStringLiteral(" Online  >>"), 90, 1200, 1050);

    const QString home = QStringLiteral("https://www.tervolin.com/");
    lblInfo_8 = MakeLink(web, QStringLiteral("lblInfo_8"), QStringLiteral("Corvane product page"),
                         home + QStringLiteral("corvane/"), 1440, 420, 1980);
    lblInfo_10 = MakeLink(web, QStringLiteral("lblInfo_10"), QStringLiteral("Free Technical support"),
                          home + QStringLiteral("support/"), 1440, 840, 1980);
    lblInfo_9 = MakeLink(web, QStringLiteral("lblInfo_9"), QStringLiteral("Email contact"),
                         QStringLiteral("mailto:corvane@tervolin.com"), 1440, 1260, 1980);
    lblInfo_1 = MakeLink(web, QStringLiteral("lblInfo_1"), QStringLiteral("Other Tervolin software"),
                         home + QStringLiteral("software/"), 1440, 1680, 1980);

    auto* homepage = Named(new QFrame(web), QStringLiteral("picHomepage"));
    homepage->setStyleSheet(QStringLiteral("#picHomepage { background: rgb(224, 224, 224); }"));
    Place(homepage, 3480, 300, 1845, 2040);
    MakeLabel(homepage, QStringLiteral("lblHomepageCaption"), QStringLiteral("Tervolin Homepage:"), 90, 480, 1740);
    QFont big(QStringLiteral("Trebuchet MS"));
    big.setPointSize(9);
    big.setBold(true);
    big.setUnderline(true);
    auto* shadow =
        MakeLabel(homepage, QStringLiteral("lblInfo_31Shaddow"), QStringLiteral("tervolin.com"), 120, 930, 1600, 330);
    shadow->setFont(big);
    shadow->setStyleSheet(QStringLiteral("color: rgb(180, 180, 180);"));
    lblInfo_31 = MakeLink(homepage, QStringLiteral("lblInfo_31"), QStringLiteral("tervolin.com"), home, 90, 900, 1600);
    lblInfo_31->setFont(big);
    Place(lblInfo_31, 90, 900, 1600, 330);
}

void frmMain::Connect()
{
    connect(optTimeSetup, &QPushButton::clicked, this, &frmMain::optTimeSetup_Click);
    connect(optSchedule, &QPushButton::clicked, this, &frmMain::optSchedule_Click);
    connect(optAtomicClock, &QPushButton::clicked, this, &frmMain::optAtomicClock_Click);
    connect(optOptions, &QPushButton::clicked, this, &frmMain::optOptions_Click);
    connect(optAbout, &QPushButton::clicked, this, &frmMain::optAbout_Click);
    connect(tsOptions, &QTabBar::currentChanged, this, &frmMain::tsOptions_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);
    connect(cmdActivate, &QPushButton::clicked, this, &frmMain::cmdActivate_Click);
    connect(cmdPickDate, &QPushButton::clicked, this, &frmMain::cmdPickDate_Click);
    connect(cmdConf, &QToolButton::clicked, this, &frmMain::cmdConf_Click);
    connect(cmdSelectShutProgram, &QPushButton::clicked, this, &frmMain::cmdSelectShutProgram_Click);
    connect(cmdAddNew, &QPushButton::clicked, this, &frmMain::cmdAddNew_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmMain::cmdEdit_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmMain::cmdRemove_Click);
    connect(cmdRemoveAll, &QPushButton::clicked, this, &frmMain::cmdRemoveAll_Click);
    connect(ScheduledTasks, &QTreeView::doubleClicked, this, &frmMain::cmdEdit_Click);
    // Only the user's tick or untick is saved here; the program saves its own changes itself.
    connect(m_tasks, &TaskList::ActiveToggledByUser, this, &frmMain::SaveTaskList);
    ScheduledTasks->installEventFilter(this);
    // Armed again before the steps run: a step may open a modal window and wait in it, and the next ticks must
    // come all the same, so that a task falling due meanwhile is performed at its second.
    connect(tmrTime, &QTimer::timeout, this, [this] {
        ScheduleNextTick();
        tmrTime_Timer();
    });

    connect(cmbActions, &QComboBox::currentIndexChanged, this, &frmMain::cmbActions_Click);
    connect(cmbFromNow, &QComboBox::editTextChanged, this, &frmMain::cmbFromNow_Change);
    connect(cmbFromNow, &QComboBox::currentIndexChanged, this, &frmMain::cmbFromNow_Click);
    connect(chkAbsolute, &QCheckBox::toggled, this, &frmMain::chkAbsolute_Click);
    connect(cmdCurrentTime, &QPushButton::clicked, this, &frmMain::cmdCurrentTime_Click);
    connect(chkDecreaseVolume, &QCheckBox::toggled, this, &frmMain::chkDecreaseVolume_Click);
    connect(cmbMinVolume, &QComboBox::currentIndexChanged, this, &frmMain::cmbMinVolume_Click);

    connect(chkAutoStart, &QCheckBox::toggled, this, &frmMain::chkAutoStart_Click);
    connect(chkRunMinimized, &QCheckBox::toggled, this, &frmMain::chkRunMinimized_Click);
    connect(chkAutoTimer, &QCheckBox::toggled, this, &frmMain::chkAutoTimer_Click);
    connect(chkNoMsg, &QCheckBox::toggled, this, &frmMain::chkNoMsg_Click);
    connect(optMinimizeNormally, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optMinimizeNormally_Click();
        }
    });
    connect(optMinimizeToTray, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optMinimizeToTray_Click();
        }
    });
    connect(chkCloseMinimize, &QCheckBox::toggled, this, &frmMain::chkCloseMinimize_Click);
    connect(chkForceShutdown, &QCheckBox::toggled, this, &frmMain::chkForceShutdown_Click);
    connect(chkOptLaunchProgram, &QCheckBox::toggled, this, &frmMain::chkOptLaunchProgram_Click);
    connect(cmbWaitAfterLaunch, &QComboBox::currentIndexChanged, this, &frmMain::cmbWaitAfterLaunch_Click);
    connect(chkShutdownConfirmation, &QCheckBox::toggled, this, &frmMain::chkShutdownConfirmation_Click);
    connect(cmbConfirmTimeout, &QComboBox::currentIndexChanged, this, &frmMain::cmbConfirmTimeout_Click);
    connect(chkEnableScheduling, &QCheckBox::toggled, this, &frmMain::chkEnableScheduling_Click);
    connect(cmbTimeDeflection, &QComboBox::currentIndexChanged, this, &frmMain::cmbTimeDeflection_Click);

    // Key-down handlers store the value shown before the key acts.
    for (QWidget* list : std::initializer_list<QWidget*>{cmbActions, cmbFromNow, cmbFromNow->lineEdit(), cmbMinVolume,
                                                         cmbWaitAfterLaunch, cmbConfirmTimeout, cmbTimeDeflection}) {
        list->installEventFilter(this);
    }
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ScheduledTasks && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        cmdRemove_Click();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        if (watched == cmbActions) {
            cmbActions_KeyDown();
        } else if (watched == cmbFromNow || watched == cmbFromNow->lineEdit()) {
            cmbFromNow_KeyDown();
        } else if (watched == cmbMinVolume) {
            cmbMinVolume_Click();
        } else if (watched == cmbWaitAfterLaunch) {
            cmbWaitAfterLaunch_Click();
        } else if (watched == cmbConfirmTimeout) {
            cmbConfirmTimeout_Click();
        } else if (watched == cmbTimeDeflection) {
            cmbTimeDeflection_Click();
        }
    }
    return QWidget::eventFilter(watched, event);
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
        [this] { RefreshTime(); },
        [this] { RefreshVolumeLabel(); },
        [this] { CheckScheduledTasks(); },
    };
    RunGuardedSteps(steps);
}

void frmMain::RefreshVolumeLabel()
{
    lblSoundVolume->setText(NumberText(RoundHalfEven(CurrentVolume / 655.35)) + QStringLiteral("%"));
}

// ---- Sections and option tabs ----

void frmMain::DisableSections()
{
    fraTime->setEnabled(false);
    fraOptions->setEnabled(false);
    fraSchedule->setEnabled(false);
    fraAtomicClock->setEnabled(false);
    fraAtomicClock->hide();
}

void frmMain::ShowSection(QGroupBox* frame)
{
    DisableSections();
    frame->setEnabled(true);
    if (frame == fraAtomicClock) {
        frame->show();
    }
    if (frame == fraOptions) {
        tsOptions_Click();
    }
    frame->raise();
}

void frmMain::optTimeSetup_Click()
{
    ShowSection(fraTime);
}

void frmMain::optSchedule_Click()
{
    ShowSection(fraSchedule);
}

void frmMain::optAtomicClock_Click()
{
    ShowSection(fraAtomicClock);
}

void frmMain::optOptions_Click()
{
    ShowSection(fraOptions);
}

void frmMain::optAbout_Click()
{
    ShowSection(fraAbout);
}

void frmMain::DisableOptionFrames()
{
    fraOptMinimizing->setEnabled(false);
    fraOptScheduling->setEnabled(false);
    fraOptShutdown->setEnabled(false);
    fraOptStartUp->setEnabled(false);
}

void frmMain::tsOptions_Click()
{
    DisableOptionFrames();
    const QList<QFrame*> frames = {fraOptStartUp, fraOptMinimizing, fraOptShutdown, fraOptScheduling};
    const int index = tsOptions->currentIndex();
    if (index < 0 || index >= frames.size()) {
        return;
    }
    frames[index]->setEnabled(true);
    frames[index]->raise();
}

// ---- Closing ----

void frmMain::cmdExit_Click()
{
    IsQuitting = true;
    close();
}

void frmMain::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        IsQuitting = true;
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!IsQuitting && chkCloseMinimize->isChecked()) {
        showMinimized();
        event->ignore();
        return;
    }
    tmrTime->stop();
    Guarded([this] {
        if (chkAbsolute->isChecked()) {
            WriteSetting(QStringLiteral("Time"), QStringLiteral("AbsoluteHour"), cmbHour->currentText());
            WriteSetting(QStringLiteral("Time"), QStringLiteral("AbsoluteMin"), cmbMinute->currentText());
            WriteSetting(QStringLiteral("Time"), QStringLiteral("AbsoluteSec"), cmbSecond->currentText());
        }
    });
    Guarded([this] {
        if (!IsExitingFromTray) {
            SaveWindowPosition();
        }
    });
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
