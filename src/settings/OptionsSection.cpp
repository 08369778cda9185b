// SPDX-License-Identifier: GPL-3.0-or-later
// The Options section of the main window: its four tabs, the stored options loaded into them, and the handlers that
// write each change.
#include "settings/OptionsSection.h"

#include "actions/Warnings.h"
#include "actions/frmSelectFile.h"
#include "common/Escaping.h"
#include "common/Guard.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "kit/Icons.h"
#include "kit/Layouts.h"
#include "kit/Look.h"
#include "kit/Twips.h"
#include "platform/Platform.h"
#include "settings/Options.h"
#include "settings/modRegistry.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTabBar>

namespace corvane {

// Pointers to the section's child widgets, filled in by the constructor; Qt parents own the
// widgets themselves, so the struct only points at them.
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
    QCheckBox* chkWarnBefore;
    QLineEdit* txtWarnMinutes;
    QCheckBox* chkEnableScheduling;
    QComboBox* cmbTimeDeflection;
};

namespace {
QString MinimizeToTrayTip()
{
    return OptionsSection::tr("Corvane will be minimized to system tray");
}
} // namespace

// Builds a tab bar over a stacked page of four option frames and calls Connect last, so setChecked
// and setEnabled during the build reach no handler. The wait and timeout lists stay empty until
// FillLists fills them.
OptionsSection::OptionsSection(QWidget* parent, Options* settings)
    : QGroupBox(tr("Options"), parent), ui(std::make_unique<Controls>()), m_settings(settings)
{
    setObjectName(QStringLiteral("fraOptions"));
    SetMinimumTwips(this, 5685, 4965);
    Controls& c = *ui;
    c.tsOptions = Named(new QTabBar(this), QStringLiteral("tsOptions"));
    c.tsOptions->setDrawBase(true);
    c.tsOptions->setExpanding(false);
    const QStringList captions = {tr("&Startup"), tr("&Minimizing"), tr("&Shutdown"), tr("&Scheduling")};
    const QStringList tips = {tr("System Startup Configuration"), tr("Minimizing Configuration"),
                              tr("Shutdown Configuration"), tr("Scheduling Configuration")};
    // Captions and tips are parallel lists: tab i gets tips[i], and its frame is the i-th in
    // tsOptions_Click's list.
    for (int i = 0; i < captions.size(); ++i) {
        c.tsOptions->addTab(captions[i]);
        c.tsOptions->setTabToolTip(i, tips[i]);
    }
    auto* page = Named(new QFrame(this), QStringLiteral("tsOptionsPage"));
    page->setFrameShape(QFrame::StyledPanel);
    // The four tabs' frames lie at the same place; the selected one is in front.
    m_pages = new QStackedLayout(page);

    // Puts the widget in a row after a fixed spacer of the given twips; stretch 1 gives the widget
    // the rest of the row's width.
    const auto indented = [](QBoxLayout* layout, QWidget* widget, int twips) {
        auto* row = new QHBoxLayout();
        row->addSpacing(Twips(twips));
        row->addWidget(widget, 1);
        layout->addLayout(row);
    };

    QBoxLayout* startup = nullptr;
    c.fraOptStartUp = BuildOptionTab(page, QStringLiteral("fraOptStartUp"), tr("Startup"),
                                     tr("Corvane Startup Configuration"), &startup);
    c.chkAutoStart = NewCheck(c.fraOptStartUp, QStringLiteral("chkAutoStart"), tr("&Run Corvane On System Startup"),
                              tr("Corvane will be launched after Windows start"));
    c.chkRunMinimized = NewCheck(c.fraOptStartUp, QStringLiteral("chkRunMinimized"), tr("R&un Corvane Minimized"),
                                 tr("Corvane will be launched minimized"));
    c.chkAutoTimer =
        NewCheck(c.fraOptStartUp, QStringLiteral("chkAutoTimer"), tr("Start Countdown &Automatically After Startup"),
                 tr("The timer countdown will be started automatically"));
    c.chkNoMsg = NewCheck(c.fraOptStartUp, QStringLiteral("chkNoMsg"), tr("Do Not Display &Notice Message On Startup"),
                          tr("The notice mssage about started countdown won't be displayed"));
    // The three dependent boxes start disabled; chkAutoStart_Click enables them when autostart is
    // on, even while loading.
    c.chkRunMinimized->setEnabled(false);
    c.chkAutoTimer->setEnabled(false);
    c.chkNoMsg->setEnabled(false);
    startup->addWidget(c.chkAutoStart);
    indented(startup, c.chkRunMinimized, 360);
    indented(startup, c.chkAutoTimer, 360);
    // chkNoMsg sits twice as far in as the other two dependent boxes.
    indented(startup, c.chkNoMsg, 720);
    startup->addSpacing(Twips(240));
    startup->addWidget(NewNote(c.fraOptStartUp, QStringLiteral("lblStartupNote"),
                               tr("Note: the countdown started automatically is the one set up in the "
                                  "Timer section; scheduled tasks run whether or not it is started.")));

    QBoxLayout* minimizing = nullptr;
    c.fraOptMinimizing = BuildOptionTab(page, QStringLiteral("fraOptMinimizing"), tr("Minimizing"),
                                        tr("Corvane Minimizing Configuration"), &minimizing);
    // The group makes the two options exclusive, so checking one unchecks the other and each
    // switch toggles both.
    auto* minimizeGroup = new QButtonGroup(this);
    c.optMinimizeNormally = NewOption(c.fraOptMinimizing, QStringLiteral("optMinimizeNormally"),
                                      tr("&Minimize Corvane To Taskbar"), tr("Corvane will be minimized normally"));
    c.optMinimizeToTray = NewOption(c.fraOptMinimizing, QStringLiteral("optMinimizeToTray"),
                                    tr("M&inimize Corvane To Systemtray"), MinimizeToTrayTip());
    minimizeGroup->addButton(c.optMinimizeNormally);
    minimizeGroup->addButton(c.optMinimizeToTray);
    // The tray option is the state before LoadSettings runs, matching the MinimizeToTray fallback
    // of 1.
    c.optMinimizeToTray->setChecked(true);
    c.chkCloseMinimize = NewCheck(c.fraOptMinimizing, QStringLiteral("chkCloseMinimize"),
                                  tr("&Close Button and Escape Minimize Corvane"),
                                  tr("Close [X] button and Escape will minimize Corvane instead of closing it"));
    minimizing->addWidget(c.optMinimizeNormally);
    indented(minimizing, NewNote(c.fraOptMinimizing, QStringLiteral("lblTaskbarNote"), tr("(Normal minimalization)")),
             330);
    minimizing->addWidget(c.optMinimizeToTray);
    indented(minimizing,
             NewNote(c.fraOptMinimizing, QStringLiteral("lblTrayNote"), tr("(Small icon upon system clock)")), 330);
    minimizing->addWidget(NewLine(c.fraOptMinimizing, QStringLiteral("lineMinimizing")));
    minimizing->addWidget(c.chkCloseMinimize);

    QBoxLayout* shutdown = nullptr;
    c.fraOptShutdown = BuildOptionTab(page, QStringLiteral("fraOptShutdown"), tr("Shutdown"),
                                      tr("Corvane Shutdown Configuration"), &shutdown);
    c.chkForceShutdown = NewCheck(c.fraOptShutdown, QStringLiteral("chkForceShutdown"), tr("Always &Force Shutdown"),
                                  tr("Windows will kill all unresponding tasks while performing shudown and reboot "));
    c.chkOptLaunchProgram = NewCheck(c.fraOptShutdown, QStringLiteral("chkOptLaunchProgram"),
                                     tr("&Launch Program Before Shutdown/Reboot/Log off"),
                                     tr("Selected program will be automatically launched before doing shutdown, "
                                        "reboot or log off and Corvane will wait selected period of time"));
    c.cmdSelectShutProgram = NewButton(c.fraOptShutdown, QStringLiteral("cmdSelectShutProgram"), tr("S&elect Program"),
                                       tr("Select the program to launch before shutdown"), 1500, 360);
    // Created empty; FillLists adds the seconds 0 to 60 and then 300.
    c.cmbWaitAfterLaunch = NewList(c.fraOptShutdown, QStringLiteral("cmbWaitAfterLaunch"), {}, 780);
    c.chkShutdownConfirmation = NewCheck(c.fraOptShutdown, QStringLiteral("chkShutdownConfirmation"),
                                         tr("Display Shutdown &Confirmation Window With Timeout"),
                                         tr("Shudown confirmation window with specified timeout will be displayed "
                                            "before performing shutdown"));
    c.cmbConfirmTimeout = NewList(c.fraOptShutdown, QStringLiteral("cmbConfirmTimeout"), {}, 780,
                                  tr("Timeout of the confirmation window"));
    shutdown->addWidget(c.chkForceShutdown);
    indented(
        shutdown,
        NewNote(c.fraOptShutdown, QStringLiteral("lblForceNote"), tr("(Unresponsive tasks will end automatically)")),
        330);
    shutdown->addWidget(NewLine(c.fraOptShutdown, QStringLiteral("lineShutdown1")));
    shutdown->addWidget(c.chkOptLaunchProgram);
    auto* launch = Row({c.cmdSelectShutProgram, NewLabel(c.fraOptShutdown, QStringLiteral("lblWait"), tr("Wait")),
                        c.cmbWaitAfterLaunch,
                        NewLabel(c.fraOptShutdown, QStringLiteral("lblSecondsAfterStart"), tr("seconds after start"))});
    // The spacing put in front indents the row under its check box.
    launch->insertSpacing(0, Twips(330));
    shutdown->addLayout(launch);
    shutdown->addWidget(NewLine(c.fraOptShutdown, QStringLiteral("lineShutdown2")));
    shutdown->addWidget(c.chkShutdownConfirmation);
    auto* timeout = Row({NewLabel(c.fraOptShutdown, QStringLiteral("lblConfirmTimeout"),
                                  tr("Confirmation Window Timeout (in seconds):")),
                         c.cmbConfirmTimeout});
    timeout->insertSpacing(0, Twips(330));
    shutdown->addLayout(timeout);
    indented(shutdown,
             NewNote(c.fraOptShutdown, QStringLiteral("lblTimeoutNote"), tr("(Select 0 to turn off the timeout)")),
             330);
    c.chkWarnBefore = NewCheck(c.fraOptShutdown, QStringLiteral("chkWarnBefore"), tr("Warn before the action"),
                               tr("A desktop notification comes before a shutdown, reboot, log off, "
                                  "hibernation or suspension of the countdown or a task"));
    // Checked, with the text "5, 1", before loading, matching the WarnBefore and WarnMinutes
    // fallbacks.
    c.chkWarnBefore->setChecked(true);
    c.txtWarnMinutes = Named(new QLineEdit(QStringLiteral("5, 1"), c.fraOptShutdown), QStringLiteral("txtWarnMinutes"));
    c.txtWarnMinutes->setToolTip(tr("Minutes before the action, separated by commas"));
    c.txtWarnMinutes->setFixedWidth(Twips(1100));
    shutdown->addWidget(NewLine(c.fraOptShutdown, QStringLiteral("lineShutdown3")));
    shutdown->addWidget(c.chkWarnBefore);
    auto* warnRow =
        Row({c.txtWarnMinutes, NewLabel(c.fraOptShutdown, QStringLiteral("lblWarnMinutes"), tr("minutes before"))});
    warnRow->insertSpacing(0, Twips(330));
    shutdown->addLayout(warnRow);

    QBoxLayout* scheduling = nullptr;
    c.fraOptScheduling = BuildOptionTab(page, QStringLiteral("fraOptScheduling"), tr("Scheduling"),
                                        tr("Corvane Scheduling Configuration"), &scheduling);
    c.chkEnableScheduling = NewCheck(c.fraOptScheduling, QStringLiteral("chkEnableScheduling"),
                                     tr("Ena&ble Scheduling"), tr("Enable or disable the scheduling completly"));
    // LoadSettings matches these entries against the stored delay by leading number; index 1, "3",
    // is its choice when none match.
    c.cmbTimeDeflection =
        NewList(c.fraOptScheduling, QStringLiteral("cmbTimeDeflection"), {"1", "3", "5", "10", "15"}, 780);
    // No entry is selected until LoadSettings picks one, so MaximalDelay reads 0 before then.
    c.cmbTimeDeflection->setCurrentIndex(-1);
    scheduling->addWidget(c.chkEnableScheduling);
    scheduling->addSpacing(Twips(150));
    scheduling->addLayout(
        Row({NewLabel(c.fraOptScheduling, QStringLiteral("lblMaximalDelay"), tr("Maximal delay:")), c.cmbTimeDeflection,
             NewLabel(c.fraOptScheduling, QStringLiteral("lblSeconds2"), tr("seconds"))}));
    scheduling->addSpacing(Twips(150));
    scheduling->addWidget(
        NewNote(c.fraOptScheduling, QStringLiteral("lblDelayNote"),
                tr("If you set scheduling to 17:00:00 and your computer freezes at that time for 5 seconds, "
                   "and you have maximal delay 5 seconds, action will still be performed. Three seconds are "
                   "recommended.")));

    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->addWidget(c.tsOptions);
    column->addWidget(page, 1);
    // The startup frame is shown first, but BuildOptionTab left every frame disabled; only
    // tsOptions_Click enables the selected one.
    m_pages->setCurrentWidget(c.fraOptStartUp);
    // Connected last, so the construction steps above fire no handler.
    Connect();
}

OptionsSection::~OptionsSection() = default;

// Makes one tab's frame: a grey band with the title, a bold subtitle and the icon, then an empty
// content layout handed back through content for the caller to fill. The frame joins m_pages
// disabled.
QFrame* OptionsSection::BuildOptionTab(QWidget* page, const QString& name, const QString& title,
                                       const QString& subtitle, QBoxLayout** content)
{
    auto* frame = Named(new QFrame(page), name);
    auto* band = Named(new QFrame(frame), name + QStringLiteral("Band"));
    band->setAutoFillBackground(true);
    // The selector names the band alone, so the labels inside keep their own background instead of
    // taking the grey.
    band->setStyleSheet(QStringLiteral("#%1 { background: rgb(224, 224, 224); }").arg(band->objectName()));
    const Shadowed heading = NewTitle(band, name + QStringLiteral("Title"), title, 14);
    QLabel* sub = NewLabel(band, name + QStringLiteral("Subtitle"), subtitle);
    QFont bold = sub->font();
    bold.setBold(true);
    sub->setFont(bold);
    QLabel* square = NewPicture(band, name + QStringLiteral("Icon"), CorvaneIcon(), 540);
    square->setStyleSheet(QStringLiteral("background: white; border: 1px solid rgb(160, 160, 160);"));
    square->setAlignment(Qt::AlignCenter);
    SetMinimumTwips(square, 690, 690);
    auto* bandLayout = new QGridLayout(band);
    bandLayout->addWidget(heading.box, 0, 0);
    bandLayout->addWidget(sub, 1, 0);
    // The icon spans both rows in column 1; column 0 stretches, so extra width goes to the text.
    bandLayout->addWidget(square, 0, 1, 2, 1);
    bandLayout->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(band);
    *content = new QVBoxLayout();
    (*content)->setContentsMargins(Twips(240), Twips(120), Twips(240), Twips(120));
    // The content goes under the band, and the stretch after it keeps the options at the top of a
    // taller page.
    layout->addLayout(*content);
    layout->addStretch();
    m_pages->addWidget(frame);
    // Stays disabled until tsOptions_Click enables it as the selected tab.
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
    // toggled also fires for the button being unchecked; only the one turning on writes, so each
    // switch stores one value.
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
    // An index change stores the new text; with the key filter below, a key that changes the entry
    // stores the old text first and then the new one.
    connect(c.cmbWaitAfterLaunch, &QComboBox::currentIndexChanged, this, &OptionsSection::cmbWaitAfterLaunch_Click);
    connect(c.chkShutdownConfirmation, &QCheckBox::toggled, this, &OptionsSection::chkShutdownConfirmation_Click);
    connect(c.cmbConfirmTimeout, &QComboBox::currentIndexChanged, this, &OptionsSection::cmbConfirmTimeout_Click);
    connect(c.chkWarnBefore, &QCheckBox::toggled, this, &OptionsSection::chkWarnBefore_Click);
    // Only on editingFinished, that is on Return or when focus leaves, so text still being typed
    // is never parsed.
    connect(c.txtWarnMinutes, &QLineEdit::editingFinished, this, &OptionsSection::txtWarnMinutes_Change);
    connect(c.chkEnableScheduling, &QCheckBox::toggled, this, &OptionsSection::chkEnableScheduling_Click);
    connect(c.cmbTimeDeflection, &QComboBox::currentIndexChanged, this, &OptionsSection::cmbTimeDeflection_Click);
    // Key-down handlers store the value shown before the key acts.
    for (QWidget* list :
         std::initializer_list<QWidget*>{c.cmbWaitAfterLaunch, c.cmbConfirmTimeout, c.cmbTimeDeflection}) {
        // Each of the three lists reports its key presses to eventFilter.
        list->installEventFilter(this);
    }
}

// On a key press over one of the three lists, the matching handler stores the shown text before
// the key acts. Every event goes on to the base filter, so no key is swallowed.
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

// Disables all four frames first, so at most one is ever enabled.
void OptionsSection::tsOptions_Click()
{
    DisableOptionFrames();
    const QList<QFrame*> frames = {ui->fraOptStartUp, ui->fraOptMinimizing, ui->fraOptShutdown, ui->fraOptScheduling};
    const int index = ui->tsOptions->currentIndex();
    // With no current tab (-1) or an index past the list, every frame stays disabled and the page
    // is unchanged.
    if (index < 0 || index >= frames.size()) {
        return;
    }
    // Frames follow tab order: 0 startup, 1 minimizing, 2 shutdown, 3 scheduling.
    frames[index]->setEnabled(true);
    m_pages->setCurrentWidget(frames[index]);
}

// Both lists hold 0 to 60, so index n is n seconds, and the wait list gets 300 as index 61;
// LoadSettings picks indexes on exactly this layout.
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

// Copies the held Options into the controls. setChecked reaches a handler only when it changes the
// state, and the handlers that test m_starting store nothing while it is set.
void OptionsSection::LoadSettings()
{
    Controls& c = *ui;
    const Options& o = *m_settings;
    c.chkAutoStart->setChecked(o.Flag(Setting::RunOnStartup));
    c.chkAutoTimer->setChecked(o.Flag(Setting::AutoTimer));
    c.chkRunMinimized->setChecked(o.Flag(Setting::RunMinimized));
    c.chkNoMsg->setChecked(o.Flag(Setting::NoNoticeOnStartup));
    // Only exactly 1 selects the tray; any other number selects the taskbar.
    if (o.Number(Setting::MinimizeToTray) == 1) {
        c.optMinimizeToTray->setChecked(true);
    } else {
        c.optMinimizeNormally->setChecked(true);
    }
    c.chkShutdownConfirmation->setChecked(o.Flag(Setting::ShutDownConfirmation));
    {
        const double timeout = o.Number(Setting::ShutdownConfirmationTimeout);
        // An entry whose text matches wins; otherwise the timeout is rounded half-to-even and
        // bounded by the table's range 0..60, so 75 selects index 60 and -3 index 0.
        const int exact = c.cmbConfirmTimeout->findText(NumberText(timeout));
        // A timeout that names no entry takes the nearest one the window can wait.
        const SettingInfo& range = About(Setting::ShutdownConfirmationTimeout);
        c.cmbConfirmTimeout->setCurrentIndex(exact >= 0 ? exact
                                                        : int(qBound(range.low, RoundHalfEven(timeout), range.high)));
    }
    c.chkCloseMinimize->setChecked(o.Flag(Setting::CloseMinimize));
    c.chkEnableScheduling->setChecked(o.Flag(Setting::EnableScheduling));
    {
        const double delay = o.Number(Setting::MaxDeflection);
        // Starts at index 1, "3"; each entry whose leading number equals the stored delay replaces
        // it, so 10 selects index 3 and an unlisted 4 keeps "3".
        c.cmbTimeDeflection->setCurrentIndex(1);
        for (int i = 0; i < c.cmbTimeDeflection->count(); ++i) {
            if (LeadingNumber(c.cmbTimeDeflection->itemText(i)) == delay) {
                c.cmbTimeDeflection->setCurrentIndex(i);
            }
        }
    }
    c.chkForceShutdown->setChecked(o.Flag(Setting::ForceShutdown));
    c.chkWarnBefore->setChecked(o.Flag(Setting::WarnBefore));
    // Lead times that read as none keep the default ones: a stored text the user never meant is no reason to
    // go without warnings while the box says they come.
    const QList<int> leads = LeadMinutes(o.Text(Setting::WarnMinutes));
    // Example: a stored "x" yields no lead times, so the box shows the list parsed from the
    // fallback "5, 1"; the stored text itself is not rewritten here.
    c.txtWarnMinutes->setText(LeadMinutesText(leads.isEmpty() ? LeadMinutes(QLatin1String(About(Setting::WarnMinutes).fallback))
                                                              : leads));
    // Set directly because chkWarnBefore_Click runs only when setChecked changes the state, and
    // the box was already checked when it was built.
    c.txtWarnMinutes->setEnabled(c.chkWarnBefore->isChecked());
    c.chkOptLaunchProgram->setChecked(o.Flag(Setting::StartProgram));
    {
        // Example: -5 gives 0, 120 gives 60, 300 selects index 61, 12.5 rounds half-to-even to 12,
        // and the empty fallback reads as 0.
        double wait = o.Number(Setting::StartProgramTime);
        if (wait < 0) {
            wait = 0;
        }
        // Up to a minute, or the five minutes the list offers last.
        if (wait > 60 && wait != About(Setting::StartProgramTime).high) {
            wait = 60;
        }
        c.cmbWaitAfterLaunch->setCurrentIndex(wait == 300 ? 61 : int(RoundHalfEven(wait)));
    }
}

// Only the option's enabled state and tip change; its check stays, so MinimizeToTray can still
// return true while the option is disabled.
void OptionsSection::SetTrayAvailable(bool available)
{
    ui->optMinimizeToTray->setEnabled(available);
    ui->optMinimizeToTray->setToolTip(
        available ? MinimizeToTrayTip()
                  : tr("This desktop offers no system tray: Corvane minimizes to the taskbar instead"));
}

// These getters read the controls rather than the held Options, so they give what the window
// shows.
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

bool OptionsSection::ShutdownConfirmation() const
{
    return ui->chkShutdownConfirmation->isChecked();
}

bool OptionsSection::LaunchProgramEnabled() const
{
    return ui->chkOptLaunchProgram->isChecked();
}

QString OptionsSection::WaitAfterLaunch() const
{
    return ui->cmbWaitAfterLaunch->currentText();
}

bool OptionsSection::WarnBefore() const
{
    return ui->chkWarnBefore->isChecked();
}

QList<int> OptionsSection::WarnMinutes() const
{
    // Parsed again from the box's current text on each call.
    return LeadMinutes(ui->txtWarnMinutes->text());
}

// The text box follows the check even while loading; only the stored flag waits for m_starting to
// clear.
void OptionsSection::chkWarnBefore_Click()
{
    ui->txtWarnMinutes->setEnabled(ui->chkWarnBefore->isChecked());
    if (m_starting) {
        return;
    }
    m_settings->SetFlag(Setting::WarnBefore, ui->chkWarnBefore->isChecked());
}

// When the box's text yields no lead time, the held value is tried, then the fallback; the box
// then shows the chosen list in normalised form. Example: typing "abc" over a held "5, 1" puts
// that list back.
void OptionsSection::txtWarnMinutes_Change()
{
    QList<int> leads = LeadMinutes(ui->txtWarnMinutes->text());
    if (leads.isEmpty()) {
        // Nothing readable: what was there before stays.
        leads = LeadMinutes(m_settings->Text(Setting::WarnMinutes));
        if (leads.isEmpty()) {
            leads = LeadMinutes(QLatin1String(About(Setting::WarnMinutes).fallback));
        }
    }
    ui->txtWarnMinutes->setText(LeadMinutesText(leads));
    // Skipped while loading, and when the normalised text equals the held text, so leaving the box
    // unchanged writes nothing.
    if (m_starting || m_settings->Text(Setting::WarnMinutes) == LeadMinutesText(leads)) {
        return;
    }
    m_settings->Set(Setting::WarnMinutes, LeadMinutesText(leads));
}

bool OptionsSection::SchedulingEnabled() const
{
    return ui->chkEnableScheduling->isChecked();
}

int OptionsSection::MaximalDelay() const
{
    return int(LeadingNumber(ui->cmbTimeDeflection->currentText()));
}

// Stores the flag, then the dependent boxes follow the check, then the autostart entry is made
// with their current checks or removed; the store and the entry step each run in their own Guarded
// call.
void OptionsSection::chkAutoStart_Click()
{
    const bool on = ui->chkAutoStart->isChecked();
    // While loading nothing is stored, and an unchecked box leaves the dependent boxes as they
    // were.
    if (m_starting) {
        // Loading only brings the dependent boxes to life; the stored entry stays as it is.
        if (on) {
            ui->chkRunMinimized->setEnabled(true);
            ui->chkAutoTimer->setEnabled(true);
            ui->chkNoMsg->setEnabled(true);
        }
        return;
    }
    Guarded([this] { m_settings->SetFlag(Setting::RunOnStartup, ui->chkAutoStart->isChecked()); });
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

// Ignored while loading and while the box is itself disabled because autostart is off; otherwise
// stores the flag and remakes the entry with both dependent checks.
void OptionsSection::chkRunMinimized_Click()
{
    // Its own enabled state, whatever the tab it lies on.
    if (m_starting || !ui->chkRunMinimized->isEnabledTo(ui->chkRunMinimized->parentWidget())) {
        return;
    }
    m_settings->SetFlag(Setting::RunMinimized, ui->chkRunMinimized->isChecked());
    EnableAutostart(ui->chkRunMinimized->isChecked(), ui->chkAutoTimer->isChecked());
}

// As in chkRunMinimized_Click, both current checks go to EnableAutostart, so a change to either
// box carries the other's state.
void OptionsSection::chkAutoTimer_Click()
{
    if (m_starting || !ui->chkAutoTimer->isEnabledTo(ui->chkAutoTimer->parentWidget())) {
        return;
    }
    m_settings->SetFlag(Setting::AutoTimer, ui->chkAutoTimer->isChecked());
    EnableAutostart(ui->chkRunMinimized->isChecked(), ui->chkAutoTimer->isChecked());
}

// This handler, the minimize options, chkShutdownConfirmation_Click, chkEnableScheduling_Click and
// cmbTimeDeflection_Click do not test m_starting, so a change LoadSettings makes is stored as
// well.
void OptionsSection::chkNoMsg_Click()
{
    m_settings->SetFlag(Setting::NoNoticeOnStartup, ui->chkNoMsg->isChecked());
}

// Called only when the option turns on, from the lambda in Connect; the key holds 0 for the
// taskbar and 1 for the tray.
void OptionsSection::optMinimizeNormally_Click()
{
    m_settings->SetFlag(Setting::MinimizeToTray, false);
}

void OptionsSection::optMinimizeToTray_Click()
{
    m_settings->SetFlag(Setting::MinimizeToTray, true);
}

void OptionsSection::chkCloseMinimize_Click()
{
    if (m_starting) {
        return;
    }
    m_settings->SetFlag(Setting::CloseMinimize, ui->chkCloseMinimize->isChecked());
}

// Only the stored flag changes here; no auto-end-tasks call follows the box.
void OptionsSection::chkForceShutdown_Click()
{
    if (m_starting) {
        return;
    }
    m_settings->SetFlag(Setting::ForceShutdown, ui->chkForceShutdown->isChecked());
}

void OptionsSection::chkOptLaunchProgram_Click()
{
    if (m_starting) {
        return;
    }
    m_settings->SetFlag(Setting::StartProgram, ui->chkOptLaunchProgram->isChecked());
}

void OptionsSection::cmbWaitAfterLaunch_Click()
{
    if (m_starting) {
        return;
    }
    // The shown text is stored: one of "0" to "60", or "300".
    m_settings->Set(Setting::StartProgramTime, ui->cmbWaitAfterLaunch->currentText());
}

void OptionsSection::chkShutdownConfirmation_Click()
{
    m_settings->SetFlag(Setting::ShutDownConfirmation, ui->chkShutdownConfirmation->isChecked());
}

void OptionsSection::cmbConfirmTimeout_Click()
{
    if (m_starting) {
        return;
    }
    m_settings->Set(Setting::ShutdownConfirmationTimeout, ui->cmbConfirmTimeout->currentText());
}

void OptionsSection::chkEnableScheduling_Click()
{
    m_settings->SetFlag(Setting::EnableScheduling, ui->chkEnableScheduling->isChecked());
}

void OptionsSection::cmbTimeDeflection_Click()
{
    // Runs on every index change and on every key press over the list, so a key that moves the
    // entry stores the old text and then the new.
    m_settings->Set(Setting::MaxDeflection, ui->cmbTimeDeflection->currentText());
}

// AskForFile starts from the held program and parameters; both are stored afterwards, whatever it
// returns, and each Set writes at once.
void OptionsSection::cmdSelectShutProgram_Click()
{
    QString program = m_settings->Text(Setting::StartProgramFile);
    QString parameters = m_settings->Text(Setting::StartProgramParams);
    AskForFile(program, parameters);
    m_settings->Set(Setting::StartProgramFile, program);
    m_settings->Set(Setting::StartProgramParams, parameters);
}

} // namespace corvane
