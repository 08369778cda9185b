// SPDX-License-Identifier: GPL-3.0-or-later
// The Options section of the main window: its four tabs, the stored options loaded into them, and the handlers that
// write each change.
#include "settings/OptionsSection.h"

#include "actions/frmSelectFile.h"
#include "common/Escaping.h"
#include "common/Globals.h"
#include "common/Guard.h"
#include "common/Numbers.h"
#include "platform/Platform.h"
#include "settings/modRegistry.h"
#include "settings/modSettings.h"
#include "shell/Icons.h"
#include "shell/Look.h"
#include "shell/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace corvane {

struct OptionsSection::Controls
{
    QTabBar* tsOptions;
    QFrame* fraOptStartUp;
    QFrame* fraOptMinimizing;
    QFrame* fraOptShutdown;
    QFrame* fraOptScheduling;
    QCheckBox* chkAutoStart;
    QCheckBox* chkRunMinimized;
    QCheckBox* chkAutoTimer;
    QCheckBox* chkNoMsg;
    QRadioButton* optMinimizeNormally;
    QRadioButton* optMinimizeToTray;
    QCheckBox* chkCloseMinimize;
    QCheckBox* chkForceShutdown;
    QCheckBox* chkOptLaunchProgram;
    QPushButton* cmdSelectShutProgram;
    QComboBox* cmbWaitAfterLaunch;
    QCheckBox* chkShutdownConfirmation;
    QComboBox* cmbConfirmTimeout;
    QCheckBox* chkEnableScheduling;
    QComboBox* cmbTimeDeflection;
};

namespace {
const QString kMinimizeToTrayTip = QStringLiteral("Corvane will be minimized to system tray");

QString Flag(const QCheckBox* box)
{
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

OptionsSection::OptionsSection(QWidget* parent)
    : QGroupBox(QStringLiteral("Options"), parent), ui(std::make_unique<Controls>())
{
    setObjectName(QStringLiteral("fraOptions"));
    setAutoFillBackground(true);
    Place(this, 1260, 990, 5685, 4965);
    Controls& c = *ui;
    c.tsOptions = Named(new QTabBar(this), QStringLiteral("tsOptions"));
    c.tsOptions->setDrawBase(true);
    c.tsOptions->setExpanding(false);
    const QStringList captions = {"&Startup", "&Minimizing", "&Shutdown", "&Scheduling"};
    const QStringList tips = {"System Startup Configuration", "Minimizing Configuration", "Shutdown Configuration",
                              "Scheduling Configuration"};
    for (int i = 0; i < captions.size(); ++i) {
        c.tsOptions->addTab(captions[i]);
        c.tsOptions->setTabToolTip(i, tips[i]);
    }
    Place(c.tsOptions, 120, 270, 5445, 420);
    auto* page = Named(new QFrame(this), QStringLiteral("tsOptionsPage"));
    page->setFrameShape(QFrame::StyledPanel);
    Place(page, 120, 690, 5445, 4155);
    page->lower();

    c.fraOptStartUp = BuildOptionTab(QStringLiteral("fraOptStartUp"), QStringLiteral("Startup"),
                                     QStringLiteral("Corvane Startup Configuration"));
    c.chkAutoStart =
        MakeCheck(c.fraOptStartUp, QStringLiteral("chkAutoStart"), QStringLiteral("&Run Corvane On System Startup"),
                  QStringLiteral("Corvane will be launched after Windows start"), 240, 1080, 4800);
    c.chkRunMinimized =
        MakeCheck(c.fraOptStartUp, QStringLiteral("chkRunMinimized"), QStringLiteral("R&un Corvane Minimized"),
                  QStringLiteral("Corvane will be launched minimized"), 600, 1440, 4500);
    c.chkAutoTimer = MakeCheck(c.fraOptStartUp, QStringLiteral("chkAutoTimer"),
                               QStringLiteral("Start Countdown &Automatically After Startup"),
                               QStringLiteral("The timer countdown will be started automatically"), 600, 1800, 4500);
    c.chkNoMsg = MakeCheck(
        c.fraOptStartUp, QStringLiteral("chkNoMsg"), QStringLiteral("Do Not Display &Notice Message On Startup"),
        QStringLiteral("The notice mssage about started countdown won't be displayed"), 960, 2160, 4200);
    c.chkRunMinimized->setEnabled(false);
    c.chkAutoTimer->setEnabled(false);
    c.chkNoMsg->setEnabled(false);
    MakeNote(c.fraOptStartUp,
             QStringLiteral("Note: the countdown started automatically is the one set up in the Timer section; "
                            "scheduled tasks run whether or not it is started."),
             240, 2760, 4800, 600);

    c.fraOptMinimizing = BuildOptionTab(QStringLiteral("fraOptMinimizing"), QStringLiteral("Minimizing"),
                                        QStringLiteral("Corvane Minimizing Configuration"));
    auto* minimizeGroup = new QButtonGroup(this);
    c.optMinimizeNormally = Named(new QRadioButton(QStringLiteral("&Minimize Corvane To Taskbar"), c.fraOptMinimizing),
                                  QStringLiteral("optMinimizeNormally"));
    c.optMinimizeNormally->setToolTip(QStringLiteral("Corvane will be minimized normally"));
    Place(c.optMinimizeNormally, 240, 1080, 4800, 285);
    MakeNote(c.fraOptMinimizing, QStringLiteral("(Normal minimalization)"), 570, 1365, 4400);
    c.optMinimizeToTray = Named(new QRadioButton(QStringLiteral("M&inimize Corvane To Systemtray"), c.fraOptMinimizing),
                                QStringLiteral("optMinimizeToTray"));
    c.optMinimizeToTray->setToolTip(kMinimizeToTrayTip);
    Place(c.optMinimizeToTray, 240, 1740, 4800, 285);
    MakeNote(c.fraOptMinimizing, QStringLiteral("(Small icon upon system clock)"), 570, 2025, 4400);
    minimizeGroup->addButton(c.optMinimizeNormally);
    minimizeGroup->addButton(c.optMinimizeToTray);
    c.optMinimizeToTray->setChecked(true);
    MakeLine(c.fraOptMinimizing, QStringLiteral("lineMinimizing"), 240, 2520, 4725);
    c.chkCloseMinimize = MakeCheck(
        c.fraOptMinimizing, QStringLiteral("chkCloseMinimize"),
        QStringLiteral("&Close Button and Escape Minimize Corvane"),
        QStringLiteral("Close [X] button and Escape will minimize Corvane instead of closing it"), 240, 2700, 4800);

    c.fraOptShutdown = BuildOptionTab(QStringLiteral("fraOptShutdown"), QStringLiteral("Shutdown"),
                                      QStringLiteral("Corvane Shutdown Configuration"));
    c.chkForceShutdown =
        MakeCheck(c.fraOptShutdown, QStringLiteral("chkForceShutdown"), QStringLiteral("Always &Force Shutdown"),
                  QStringLiteral("Windows will kill all unresponding tasks while performing shudown and reboot "), 240,
                  990, 4800);
    MakeNote(c.fraOptShutdown, QStringLiteral("(Unresponsive tasks will end automatically)"), 570, 1260, 4400);
    MakeLine(c.fraOptShutdown, QStringLiteral("lineShutdown1"), 240, 1590, 4725);
    c.chkOptLaunchProgram =
        MakeCheck(c.fraOptShutdown, QStringLiteral("chkOptLaunchProgram"),
                  QStringLiteral("&Launch Program Before Shutdown/Reboot/Log off"),
                  QStringLiteral("Selected program will be automatically launched before doing shutdown, "
                                 "reboot or log off and Corvane will wait selected period of time"),
                  240, 1680, 4800);
    c.cmdSelectShutProgram =
        MakeButton(c.fraOptShutdown, QStringLiteral("cmdSelectShutProgram"), QStringLiteral("S&elect Program"),
                   QStringLiteral("Select the program to launch before shutdown"), 570, 2010, 1500, 360);
    MakeLabel(c.fraOptShutdown, QStringLiteral("lblWait"), QStringLiteral("Wait"), 2190, 2055, 450);
    c.cmbWaitAfterLaunch = MakeList(c.fraOptShutdown, QStringLiteral("cmbWaitAfterLaunch"), {}, 2640, 2025, 780);
    MakeLabel(c.fraOptShutdown, QStringLiteral("lblSecondsAfterStart"), QStringLiteral("seconds after start"), 3510,
              2055, 1600);
    MakeLine(c.fraOptShutdown, QStringLiteral("lineShutdown2"), 240, 2520, 4725);
    c.chkShutdownConfirmation =
        MakeCheck(c.fraOptShutdown, QStringLiteral("chkShutdownConfirmation"),
                  QStringLiteral("Display Shutdown &Confirmation Window With Timeout"),
                  QStringLiteral("Shudown confirmation window with specified timeout will be displayed "
                                 "before performing shutdown"),
                  240, 2610, 4800);
    MakeLabel(c.fraOptShutdown, QStringLiteral("lblConfirmTimeout"),
              QStringLiteral("Confirmation Window Timeout (in seconds):"), 570, 3000, 3600);
    c.cmbConfirmTimeout = MakeList(c.fraOptShutdown, QStringLiteral("cmbConfirmTimeout"), {}, 4200, 2970, 780,
                                   QStringLiteral("Timeout of the confirmation window"));
    MakeNote(c.fraOptShutdown, QStringLiteral("(Select 0 to turn off the timeout)"), 570, 3330, 4400);

    c.fraOptScheduling = BuildOptionTab(QStringLiteral("fraOptScheduling"), QStringLiteral("Scheduling"),
                                        QStringLiteral("Corvane Scheduling Configuration"));
    c.chkEnableScheduling =
        MakeCheck(c.fraOptScheduling, QStringLiteral("chkEnableScheduling"), QStringLiteral("Ena&ble Scheduling"),
                  QStringLiteral("Enable or disable the scheduling completly"), 240, 1080, 4800);
    MakeLabel(c.fraOptScheduling, QStringLiteral("lblMaximalDelay"), QStringLiteral("Maximal delay:"), 240, 1530, 1305);
    c.cmbTimeDeflection =
        MakeList(c.fraOptScheduling, QStringLiteral("cmbTimeDeflection"), {"1", "3", "5", "10", "15"}, 1560, 1500, 780);
    c.cmbTimeDeflection->setCurrentIndex(-1);
    MakeLabel(c.fraOptScheduling, QStringLiteral("lblSeconds2"), QStringLiteral("seconds"), 2430, 1530, 1200);
    MakeNote(c.fraOptScheduling,
             QStringLiteral("If you set scheduling to 17:00:00 and your computer freezes at that time for 5 seconds, "
                            "and you have maximal delay 5 seconds, action will still be performed. Three seconds are "
                            "recommended."),
             240, 2040, 4800, 900);

    c.fraOptStartUp->raise();
    Connect();
}

OptionsSection::~OptionsSection() = default;

QFrame* OptionsSection::BuildOptionTab(const QString& name, const QString& title, const QString& subtitle)
{
    auto* frame = Named(new QFrame(this), name);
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

void OptionsSection::Connect()
{
    const Controls& c = *ui;
    connect(c.tsOptions, &QTabBar::currentChanged, this, &OptionsSection::tsOptions_Click);
    connect(c.cmdSelectShutProgram, &QPushButton::clicked, this, &OptionsSection::cmdSelectShutProgram_Click);
    connect(c.chkAutoStart, &QCheckBox::toggled, this, &OptionsSection::chkAutoStart_Click);
    connect(c.chkRunMinimized, &QCheckBox::toggled, this, &OptionsSection::chkRunMinimized_Click);
    connect(c.chkAutoTimer, &QCheckBox::toggled, this, &OptionsSection::chkAutoTimer_Click);
    connect(c.chkNoMsg, &QCheckBox::toggled, this, &OptionsSection::chkNoMsg_Click);
    connect(c.optMinimizeNormally, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optMinimizeNormally_Click();
        }
    });
    connect(c.optMinimizeToTray, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optMinimizeToTray_Click();
        }
    });
    connect(c.chkCloseMinimize, &QCheckBox::toggled, this, &OptionsSection::chkCloseMinimize_Click);
    connect(c.chkForceShutdown, &QCheckBox::toggled, this, &OptionsSection::chkForceShutdown_Click);
    connect(c.chkOptLaunchProgram, &QCheckBox::toggled, this, &OptionsSection::chkOptLaunchProgram_Click);
    connect(c.cmbWaitAfterLaunch, &QComboBox::currentIndexChanged, this, &OptionsSection::cmbWaitAfterLaunch_Click);
    connect(c.chkShutdownConfirmation, &QCheckBox::toggled, this, &OptionsSection::chkShutdownConfirmation_Click);
    connect(c.cmbConfirmTimeout, &QComboBox::currentIndexChanged, this, &OptionsSection::cmbConfirmTimeout_Click);
    connect(c.chkEnableScheduling, &QCheckBox::toggled, this, &OptionsSection::chkEnableScheduling_Click);
    connect(c.cmbTimeDeflection, &QComboBox::currentIndexChanged, this, &OptionsSection::cmbTimeDeflection_Click);
    // Key-down handlers store the value shown before the key acts.
    for (QWidget* list :
         std::initializer_list<QWidget*>{c.cmbWaitAfterLaunch, c.cmbConfirmTimeout, c.cmbTimeDeflection}) {
        list->installEventFilter(this);
    }
}

bool OptionsSection::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (watched == ui->cmbWaitAfterLaunch) {
            cmbWaitAfterLaunch_Click();
        } else if (watched == ui->cmbConfirmTimeout) {
            cmbConfirmTimeout_Click();
        } else if (watched == ui->cmbTimeDeflection) {
            cmbTimeDeflection_Click();
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void OptionsSection::DisableOptionFrames()
{
    ui->fraOptMinimizing->setEnabled(false);
    ui->fraOptScheduling->setEnabled(false);
    ui->fraOptShutdown->setEnabled(false);
    ui->fraOptStartUp->setEnabled(false);
}

void OptionsSection::tsOptions_Click()
{
    DisableOptionFrames();
    const QList<QFrame*> frames = {ui->fraOptStartUp, ui->fraOptMinimizing, ui->fraOptShutdown, ui->fraOptScheduling};
    const int index = ui->tsOptions->currentIndex();
    if (index < 0 || index >= frames.size()) {
        return;
    }
    frames[index]->setEnabled(true);
    frames[index]->raise();
}

void OptionsSection::FillLists()
{
    for (int i = 0; i <= 60; ++i) {
        ui->cmbConfirmTimeout->addItem(QString::number(i));
        ui->cmbWaitAfterLaunch->addItem(QString::number(i));
    }
    ui->cmbWaitAfterLaunch->addItem(QStringLiteral("300"));
    ui->cmbConfirmTimeout->setCurrentIndex(0);
    ui->cmbWaitAfterLaunch->setCurrentIndex(0);
}

void OptionsSection::LoadSettings()
{
    Controls& c = *ui;
    const auto number = [](const char* section, const char* key) {
        return SettingNumber(ReadSetting(QLatin1String(section), QLatin1String(key)));
    };
    const auto flag = [&number](const char* section, const char* key) { return number(section, key) == 1; };
    c.chkAutoStart->setChecked(flag("General", "RunOnStartup"));
    c.chkAutoTimer->setChecked(flag("General", "AutoTimer"));
    c.chkRunMinimized->setChecked(flag("General", "RunMinimized"));
    c.chkNoMsg->setChecked(flag("General", "NoNoticeOnStartup"));
    if (number("General", "MinimizeToTray") == 1) {
        c.optMinimizeToTray->setChecked(true);
    } else {
        c.optMinimizeNormally->setChecked(true);
    }
    c.chkShutdownConfirmation->setChecked(flag("General", "ShutDownConfirmation"));
    ConfirmShutdown = c.chkShutdownConfirmation->isChecked();
    {
        const double timeout = number("General", "ShutdownConfirmationTimeout");
        const int exact = c.cmbConfirmTimeout->findText(NumberText(timeout));
        // A timeout that names no entry takes the nearest one the window can wait.
        c.cmbConfirmTimeout->setCurrentIndex(exact >= 0 ? exact : int(qBound(0.0, RoundHalfEven(timeout), 60.0)));
    }
    c.chkCloseMinimize->setChecked(flag("General", "CloseMinimize"));
    c.chkEnableScheduling->setChecked(flag("General", "EnableScheduling"));
    {
        const double delay = number("General", "MaxDeflection");
        c.cmbTimeDeflection->setCurrentIndex(1);
        for (int i = 0; i < c.cmbTimeDeflection->count(); ++i) {
            if (LeadingNumber(c.cmbTimeDeflection->itemText(i)) == delay) {
                c.cmbTimeDeflection->setCurrentIndex(i);
            }
        }
    }
    if (flag("General", "ForceShutdown")) {
        c.chkForceShutdown->setChecked(true);
    } else {
        c.chkForceShutdown->setChecked(false);
        DisableAutoEndTasks();
    }
    c.chkOptLaunchProgram->setChecked(flag("General", "StartProgram"));
    {
        double wait = number("General", "StartProgramTime");
        if (wait < 0) {
            wait = 0;
        }
        if (wait > 60 && wait != 300) {
            wait = 60;
        }
        c.cmbWaitAfterLaunch->setCurrentIndex(wait == 300 ? 61 : int(RoundHalfEven(wait)));
    }
    PreShutdownProgram = ReadSetting(QStringLiteral("General"), QStringLiteral("StartProgramFile"));
    PreShutdownParameters = ReadSetting(QStringLiteral("General"), QStringLiteral("StartProgramParams"));
    ActionFile = ReadSetting(QStringLiteral("General"), QStringLiteral("FileName"));
    ActionFileParameters = ReadSetting(QStringLiteral("General"), QStringLiteral("FileParameters"));
    ActionMessage = DecodeValue(ReadSetting(QStringLiteral("General"), QStringLiteral("Message")));
}

void OptionsSection::SetTrayAvailable(bool available)
{
    ui->optMinimizeToTray->setEnabled(available);
    ui->optMinimizeToTray->setToolTip(
        available ? kMinimizeToTrayTip
                  : QStringLiteral("This desktop offers no system tray: Corvane minimizes to the taskbar instead"));
}

bool OptionsSection::NoNoticeOnStartup() const
{
    return ui->chkNoMsg->isChecked();
}

bool OptionsSection::MinimizeToTray() const
{
    return ui->optMinimizeToTray->isChecked();
}

bool OptionsSection::CloseMinimize() const
{
    return ui->chkCloseMinimize->isChecked();
}

bool OptionsSection::ForceShutdown() const
{
    return ui->chkForceShutdown->isChecked();
}

bool OptionsSection::LaunchProgramEnabled() const
{
    return ui->chkOptLaunchProgram->isChecked();
}

QString OptionsSection::WaitAfterLaunch() const
{
    return ui->cmbWaitAfterLaunch->currentText();
}

bool OptionsSection::SchedulingEnabled() const
{
    return ui->chkEnableScheduling->isChecked();
}

int OptionsSection::MaximalDelay() const
{
    return int(LeadingNumber(ui->cmbTimeDeflection->currentText()));
}

void OptionsSection::chkAutoStart_Click()
{
    const bool on = ui->chkAutoStart->isChecked();
    if (IsStarting) {
        // Loading only brings the dependent boxes to life; the stored entry stays as it is.
        if (on) {
            ui->chkRunMinimized->setEnabled(true);
            ui->chkAutoTimer->setEnabled(true);
            ui->chkNoMsg->setEnabled(true);
        }
        return;
    }
    Guarded(
        [this] { WriteSetting(QStringLiteral("General"), QStringLiteral("RunOnStartup"), Flag(ui->chkAutoStart)); });
    ui->chkRunMinimized->setEnabled(on);
    ui->chkAutoTimer->setEnabled(on);
    ui->chkNoMsg->setEnabled(on);
    Guarded([this, on] {
        if (on) {
            EnableAutostart(ui->chkRunMinimized->isChecked(), ui->chkAutoTimer->isChecked());
        } else {
            DisableAutostart();
        }
    });
}

void OptionsSection::chkRunMinimized_Click()
{
    // Its own enabled state, whatever the tab it lies on.
    if (IsStarting || !ui->chkRunMinimized->isEnabledTo(ui->chkRunMinimized->parentWidget())) {
        return;
    }
    WriteSetting(QStringLiteral("General"), QStringLiteral("RunMinimized"), Flag(ui->chkRunMinimized));
    EnableAutostart(ui->chkRunMinimized->isChecked(), ui->chkAutoTimer->isChecked());
}

void OptionsSection::chkAutoTimer_Click()
{
    if (IsStarting || !ui->chkAutoTimer->isEnabledTo(ui->chkAutoTimer->parentWidget())) {
        return;
    }
    WriteSetting(QStringLiteral("General"), QStringLiteral("AutoTimer"), Flag(ui->chkAutoTimer));
    EnableAutostart(ui->chkRunMinimized->isChecked(), ui->chkAutoTimer->isChecked());
}

void OptionsSection::chkNoMsg_Click()
{
    WriteSetting(QStringLiteral("General"), QStringLiteral("NoNoticeOnStartup"), Flag(ui->chkNoMsg));
}

void OptionsSection::optMinimizeNormally_Click()
{
    WriteSetting(QStringLiteral("General"), QStringLiteral("MinimizeToTray"), QStringLiteral("0"));
}

void OptionsSection::optMinimizeToTray_Click()
{
    WriteSetting(QStringLiteral("General"), QStringLiteral("MinimizeToTray"), QStringLiteral("1"));
}

void OptionsSection::chkCloseMinimize_Click()
{
    if (IsStarting) {
        return;
    }
    WriteSetting(QStringLiteral("General"), QStringLiteral("CloseMinimize"), Flag(ui->chkCloseMinimize));
}

void OptionsSection::chkForceShutdown_Click()
{
    if (IsStarting) {
        return;
    }
    WriteSetting(QStringLiteral("General"), QStringLiteral("ForceShutdown"), Flag(ui->chkForceShutdown));
    if (ui->chkForceShutdown->isChecked()) {
        EnableAutoEndTasks();
    } else {
        DisableAutoEndTasks();
    }
}

void OptionsSection::chkOptLaunchProgram_Click()
{
    if (IsStarting) {
        return;
    }
    WriteSetting(QStringLiteral("General"), QStringLiteral("StartProgram"), Flag(ui->chkOptLaunchProgram));
}

void OptionsSection::cmbWaitAfterLaunch_Click()
{
    if (IsStarting) {
        return;
    }
    WriteSetting(QStringLiteral("General"), QStringLiteral("StartProgramTime"), ui->cmbWaitAfterLaunch->currentText());
}

void OptionsSection::chkShutdownConfirmation_Click()
{
    WriteSetting(QStringLiteral("General"), QStringLiteral("ShutDownConfirmation"), Flag(ui->chkShutdownConfirmation));
    ConfirmShutdown = ui->chkShutdownConfirmation->isChecked();
}

void OptionsSection::cmbConfirmTimeout_Click()
{
    if (IsStarting) {
        return;
    }
    WriteSetting(QStringLiteral("General"), QStringLiteral("ShutdownConfirmationTimeout"),
                 ui->cmbConfirmTimeout->currentText());
}

void OptionsSection::chkEnableScheduling_Click()
{
    WriteSetting(QStringLiteral("General"), QStringLiteral("EnableScheduling"), Flag(ui->chkEnableScheduling));
}

void OptionsSection::cmbTimeDeflection_Click()
{
    WriteSetting(QStringLiteral("General"), QStringLiteral("MaxDeflection"), ui->cmbTimeDeflection->currentText());
}

void OptionsSection::cmdSelectShutProgram_Click()
{
    SelectingActionFile = false;
    AskForFile(PreShutdownProgram, PreShutdownParameters);
    WriteSetting(QStringLiteral("General"), QStringLiteral("StartProgramFile"), PreShutdownProgram);
    WriteSetting(QStringLiteral("General"), QStringLiteral("StartProgramParams"), PreShutdownParameters);
}

} // namespace corvane
