// SPDX-License-Identifier: GPL-3.0-or-later
// The Timer section of the main window: starting, stopping and following the countdown.
#include "countdown/TimerSection.h"
#include "kit/Windows.h"

#include "actions/ActionCatalogue.h"
#include "actions/frmBlack.h"
#include "actions/frmInput.h"
#include "actions/frmSelectFile.h"
#include "clock/modTime.h"
#include "common/Escaping.h"
#include "common/Guard.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "common/modCorvane.h"
#include "countdown/Countdown.h"
#include "countdown/frmGetDate.h"
#include "countdown/frmMsg.h"
#include "countdown/frmPickProgram.h"
#include "common/Log.h"
#include "kit/Layouts.h"
#include "kit/Look.h"
#include "kit/Twips.h"
#include "platform/Platform.h"
#include "settings/Options.h"
#include "volume/modSoundVolume.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <limits>

namespace corvane {

// Holds raw pointers to every widget of the section, each set once in the constructor. The widgets
// are created with the section or one of its frames as parent, so the struct only points at them;
// destroying it deletes no widget.
struct TimerSection::Controls
{
    QLabel* lblCurrentTime;
    QLabel* lblCurrentDate;
    QLabel* lblSoundVolume;
    QGroupBox* fraAction;
    QComboBox* cmbActions;
    QToolButton* cmdConf;
    QGroupBox* fraTrigger;
    QComboBox* cmbTrigger;
    QGroupBox* fraProgram;
    QLineEdit* txtProgram;
    QPushButton* cmdPickProgram;
    QLabel* lblProgramDelay;
    QComboBox* cmbProgramDelay;
    QLabel* lblProgramNote;
    QGroupBox* fraIdle;
    QLabel* lblIdleMinutes;
    QComboBox* cmbIdleMinutes;
    QLabel* lblIdleNote;
    QGroupBox* fraRelative;
    QLabel* lblMinutesFromNow;
    QComboBox* cmbFromNow;
    QLabel* lblRelativeTime;
    QGroupBox* fraAbsolute;
    QLabel* lblHours;
    QLabel* lblMinutes;
    QLabel* lblSeconds;
    QComboBox* cmbHour;
    QComboBox* cmbMinute;
    QComboBox* cmbSecond;
    QLabel* lblAbsoluteDate;
    QPushButton* cmdCurrentTime;
    QPushButton* cmdPickDate;
    QGroupBox* fraCountdownOptions;
    QCheckBox* chkAbsolute;
    QCheckBox* chkBlackAfter;
    QCheckBox* chkDecreaseVolume;
    // The "Minimum:" caption beside the lowest-volume list. It is disabled and enabled together
    // with that list while a countdown runs.
    QLabel* lblInfo_48;
    QComboBox* cmbMinVolume;
    QGroupBox* fraCountdown;
    // The framed box around the "Activated"/"Deactivated" line and the time-left line.
    // SetCountdownState restyles its background by object name for each state.
    QFrame* shpDesign_7;
    QLabel* lblCountdown;
    QLabel* lblTimeLeft;
    QPushButton* cmdActivate;
};

namespace {

// The untranslated word kept in the date label's place in settings, in the countdown's rules and
// in the date picker. Only the label shows the translated form.
const QString kCurrent = QStringLiteral("Current");
// The longest wait after a program's end, in minutes. The start's refusal message names the same
// bounds of 0 to 1000.
constexpr qint32 kMaxProgramDelay = 1000;
// The longest idle wait: 1440 minutes is 24 × 60, one day.
constexpr qint32 kMaxIdleMinutes = 1440;

// The text the read-only program field shows while no program is chosen.
QString NoProgram()
{
    return TimerSection::tr("(none)", "no program chosen");
}

// A list whose text is typed: the text typed is the text used, never completed from the list.
void MakeTyped(QComboBox* list, const QString& text)
{
    // Without a completer or insertion, the typed text reaches currentText unchanged, and typing
    // never adds a new item to the list.
    list->setEditable(true);
    list->setCompleter(nullptr);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setEditText(text);
}

// The whole minutes typed, when they are a number within low and high.
std::optional<qint32> TypedMinutes(const QString& text, qint32 low, qint32 high)
{
    // Parsed as a double so that "2.5" can be told apart from "2" and refused rather than cut
    // down. " 10 " is trimmed and accepted. "abc", "2.5", or a number outside low..high gives
    // nullopt. For the idle wait, "0" falls below the low bound of 1.
    bool ok = false;
    const double minutes = text.trimmed().toDouble(&ok);
    if (!ok || minutes != std::trunc(minutes) || minutes < low || minutes > high) {
        return std::nullopt;
    }
    return qint32(minutes);
}

// The date label shows "Current" in the user's language; the countdown's rules and the date picker take the word
// as the program writes it.
QString ShownDate(const QString& date)
{
    // Together with DateOf it makes a round trip between the stored form and the shown form:
    // kCurrent becomes the translated word, and any other date text passes through unchanged.
    return date == kCurrent ? TimerSection::tr("Current") : date;
}
// Reads the label back into the stored form, so a translated "Current" becomes kCurrent again
// before it reaches StartCountdown or PickDate.
QString DateOf(const QLabel* label)
{
    return label->text() == TimerSection::tr("Current") ? kCurrent : label->text();
}

// Rounds the number half to even and selects that index only when the list has it. A value of 24
// for the hour list or -1 leaves the current choice as it is.
void SelectIndex(QComboBox* list, double number)
{
    const int index = int(RoundHalfEven(number));
    if (index >= 0 && index < list->count()) {
        list->setCurrentIndex(index);
    }
}

} // namespace

// Builds every widget and layout, then sets the stopped look. Signals are connected last, so text
// and checks set here reach no handler and write no setting.
TimerSection::TimerSection(QWidget* parent, Context context)
    : QGroupBox(tr("Timer"), parent), m_context(std::move(context)), ui(std::make_unique<Controls>())
{
    setObjectName(QStringLiteral("fraTime"));
    SetMinimumTwips(this, 5685, 4995);
    Controls& c = *ui;

    // The clock, the date and the volume, each under its caption.
    auto* clock = new QGridLayout();
    // Puts a caption in row 0 and a display label in row 1 of the given column, and returns the
    // display so the caller can keep it in Controls.
    const auto display = [this, clock](int column, const QString& caption, const QString& name, const QString& text,
                                       const QString& longest) {
        clock->addWidget(NewLabel(this, name + QStringLiteral("Caption"), caption), 0, column);
        QLabel* shown = NewDisplay(this, name, text, longest);
        clock->addWidget(shown, 1, column);
        return shown;
    };
    c.lblCurrentTime = display(0, tr("Current time:"), QStringLiteral("lblCurrentTime"), QStringLiteral("00:00:00"),
                               QStringLiteral("00:00:00"));
    c.lblCurrentDate =
        display(1, tr("Current date:"), QStringLiteral("lblCurrentDate"), QString(), QStringLiteral("30.12.2026"));
    c.lblSoundVolume = display(2, tr("Sound volume:"), QStringLiteral("lblSoundVolume"), QStringLiteral("100%"),
                               QStringLiteral("100%"));

    c.fraAction = NewFrame(this, QStringLiteral("fraAction"), tr("Action"));
    c.cmbActions =
        NewList(c.fraAction, QStringLiteral("cmbActions"), MainWindowActionItems(), 2415, tr("Action to perform"));
    // A tool button with a standard icon and no text; ConfButtonCheck enables it only for actions
    // that have something to configure.
    c.cmdConf = Named(new QToolButton(c.fraAction), QStringLiteral("cmdConf"));
    c.cmdConf->setToolTip(tr("Configure action"));
    c.cmdConf->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    auto* action = new QHBoxLayout(c.fraAction);
    action->addWidget(c.cmbActions, 1);
    action->addWidget(c.cmdConf);

    // Besides a time, the action may wait for a program to end or for the user to leave the machine alone.
    c.fraTrigger = NewFrame(this, QStringLiteral("fraTrigger"), tr("Trigger"));
    // The item order must match CountdownTrigger's values (Time 0, ProgramEnds 1, Inactivity 2).
    // ChosenTrigger casts the index straight to the enum, and OfferIdleTrigger greys the item by
    // the enum value.
    c.cmbTrigger = NewList(c.fraTrigger, QStringLiteral("cmbTrigger"),
                           {tr("At a time"), tr("When a program ends"),
                            tr("After inactivity")},
                           0, tr("What the action waits for"));
    auto* trigger = new QHBoxLayout(c.fraTrigger);
    trigger->addWidget(c.cmbTrigger, 1);

    c.fraCountdownOptions = NewFrame(this, QStringLiteral("fraCountdownOptions"), tr("Options"));
    c.chkAbsolute = NewCheck(c.fraCountdownOptions, QStringLiteral("chkAbsolute"), tr("&Use Absolute Time"),
                             tr("Use absolute time (eg. 12:00:00)"));
    c.chkBlackAfter = NewCheck(c.fraCountdownOptions, QStringLiteral("chkBlackAfter"), tr("&Display Black Screen"),
                               tr("The black screen will be displayed after start of the countdown"));
    c.chkDecreaseVolume =
        NewCheck(c.fraCountdownOptions, QStringLiteral("chkDecreaseVolume"), tr("Decrease Sound &Volume Slowly"),
                 tr("The system sound volume will be slowly reduced during countdown"));
    c.lblInfo_48 = NewLabel(c.fraCountdownOptions, QStringLiteral("lblInfo_48"), tr("Minimum:"));
    // Items run 0, 5, ... 95. LoadSettings relies on this step of 5 when it turns a stored
    // percentage into an index.
    c.cmbMinVolume = NewList(c.fraCountdownOptions, QStringLiteral("cmbMinVolume"), Numbers(0, 95, 5), 690,
                             tr("Volume won't be reduced below this limit"));
    auto* options = new QVBoxLayout(c.fraCountdownOptions);
    options->addWidget(c.chkAbsolute);
    options->addWidget(c.chkBlackAfter);
    options->addWidget(c.chkDecreaseVolume);
    auto* floor = Row({c.lblInfo_48, c.cmbMinVolume,
                       NewLabel(c.fraCountdownOptions, QStringLiteral("lblPercent"), QStringLiteral("%"))});
    floor->insertSpacing(0, Twips(330)); // under the fade it belongs to
    options->addLayout(floor);
    options->addStretch();

    // The relative and the absolute action time share one place; the check box shows one of them.
    c.fraRelative = NewFrame(this, QStringLiteral("fraRelative"), tr("Action Time"));
    c.lblMinutesFromNow = NewLabel(c.fraRelative, QStringLiteral("lblMinutesFromNow"), tr("Minutes from now:"));
    c.cmbFromNow = NewList(c.fraRelative, QStringLiteral("cmbFromNow"),
                           {"5", "10", "15", "20", "30", "45", "60", "100", "120", "180", "240", "320"}, 1300,
                           tr("How many minutes to wait before performing action"));
    // The text typed is the text used: completing "1" from the list to "10" would make a countdown ten times longer.
    MakeTyped(c.cmbFromNow, QStringLiteral("5"));
    // Shows the clock time the relative countdown would end at. RefreshRelativeTimeLabel keeps it
    // current while stopped, and cmdActivate_Click sets it from the computed moment on a start.
    c.lblRelativeTime =
        NewDisplay(c.fraRelative, QStringLiteral("lblRelativeTime"), QString(), QStringLiteral("00:00:00"));
    auto* relative = new QVBoxLayout(c.fraRelative);
    relative->addWidget(c.lblMinutesFromNow);
    relative->addLayout(Row({c.cmbFromNow}));
    relative->addSpacing(Twips(150));
    relative->addWidget(NewLabel(c.fraRelative, QStringLiteral("lblRelativeTimeCaption"), tr("Action time:")));
    relative->addLayout(Row({c.lblRelativeTime}));
    relative->addStretch();

    c.fraProgram = NewFrame(this, QStringLiteral("fraProgram"), tr("Action Time"));
    // Read-only: a program is set only through the picker, which also stores its process id and
    // start time for RestoreProgram.
    c.txtProgram = Named(new QLineEdit(NoProgram(), c.fraProgram), QStringLiteral("txtProgram"));
    c.txtProgram->setReadOnly(true);
    c.txtProgram->setAlignment(Qt::AlignCenter);
    c.cmdPickProgram = NewButton(c.fraProgram, QStringLiteral("cmdPickProgram"), tr("C&hoose..."),
                                 tr("Choose the program whose end starts the action"), 975);
    c.lblProgramDelay =
        NewLabel(c.fraProgram, QStringLiteral("lblProgramDelay"), tr("Then wait (minutes):"));
    c.cmbProgramDelay = NewList(c.fraProgram, QStringLiteral("cmbProgramDelay"),
                                {"0", "1", "2", "5", "10", "15", "30", "60"}, 1300,
                                tr("How many minutes to wait after the program has ended"));
    MakeTyped(c.cmbProgramDelay, QStringLiteral("0"));
    // Process ids are handed out again: a program is known again after a restart only while it still runs.
    c.lblProgramNote = NewNote(c.fraProgram, QStringLiteral("lblProgramNote"),
                               tr("Once it has ended, it is not remembered at the next start."));
    auto* program = new QVBoxLayout(c.fraProgram);
    program->addWidget(NewLabel(c.fraProgram, QStringLiteral("lblProgramCaption"), tr("Program:")));
    program->addWidget(c.txtProgram);
    program->addLayout(Row({c.cmdPickProgram}));
    program->addWidget(c.lblProgramDelay);
    program->addLayout(Row({c.cmbProgramDelay}));
    program->addWidget(c.lblProgramNote);
    program->addStretch();

    c.fraIdle = NewFrame(this, QStringLiteral("fraIdle"), tr("Action Time"));
    c.lblIdleMinutes = NewLabel(c.fraIdle, QStringLiteral("lblIdleMinutes"), tr("Minutes without input:"));
    c.cmbIdleMinutes = NewList(c.fraIdle, QStringLiteral("cmbIdleMinutes"),
                               {"5", "10", "15", "20", "30", "45", "60", "90", "120"}, 1300,
                               tr("How many minutes nobody may touch the keyboard or mouse"));
    MakeTyped(c.cmbIdleMinutes, QStringLiteral("15"));
    c.lblIdleNote = NewNote(c.fraIdle, QStringLiteral("lblIdleNote"),
                            tr("A key pressed or the mouse moved starts the wait again."));
    auto* idle = new QVBoxLayout(c.fraIdle);
    idle->addWidget(c.lblIdleMinutes);
    idle->addLayout(Row({c.cmbIdleMinutes}));
    idle->addWidget(c.lblIdleNote);
    idle->addStretch();

    c.fraAbsolute = NewFrame(this, QStringLiteral("fraAbsolute"), tr("Action Time"));
    c.lblHours = NewLabel(c.fraAbsolute, QStringLiteral("lblHours"), tr("Hours:"));
    c.lblMinutes = NewLabel(c.fraAbsolute, QStringLiteral("lblMinutes"), tr("Minutes:"));
    c.lblSeconds = NewLabel(c.fraAbsolute, QStringLiteral("lblSeconds"), tr("Seconds:"));
    c.cmbHour = NewList(c.fraAbsolute, QStringLiteral("cmbHour"), {}, 645);
    c.cmbMinute = NewList(c.fraAbsolute, QStringLiteral("cmbMinute"), {}, 645);
    c.cmbSecond = NewList(c.fraAbsolute, QStringLiteral("cmbSecond"), {}, 645);
    c.lblAbsoluteDate = NewLabel(c.fraAbsolute, QStringLiteral("lblAbsoluteDate"), ShownDate(kCurrent));
    c.lblAbsoluteDate->setAlignment(Qt::AlignCenter);
    c.lblAbsoluteDate->setFrameShape(QFrame::Panel);
    c.lblAbsoluteDate->setFrameShadow(QFrame::Sunken);
    // Wide enough for a full date text plus padding, so that picking a date does not resize the
    // frame.
    c.lblAbsoluteDate->setMinimumWidth(
        c.lblAbsoluteDate->fontMetrics().horizontalAdvance(QStringLiteral("30.12.2026")) + Twips(180));
    c.cmdCurrentTime =
        NewButton(c.fraAbsolute, QStringLiteral("cmdCurrentTime"), tr("&Current"), tr("Set the current time"), 975);
    c.cmdPickDate = NewButton(c.fraAbsolute, QStringLiteral("cmdPickDate"), tr("&Pick Date"),
                              tr("Pick the date of the action"), 975);
    auto* absolute = new QGridLayout(c.fraAbsolute);
    absolute->addWidget(c.lblHours, 0, 0);
    absolute->addWidget(c.lblMinutes, 0, 1);
    absolute->addWidget(c.lblSeconds, 0, 2);
    absolute->addWidget(c.cmbHour, 1, 0);
    absolute->addWidget(c.cmbMinute, 1, 1);
    absolute->addWidget(c.cmbSecond, 1, 2);
    absolute->setRowMinimumHeight(2, Twips(150));
    absolute->addLayout(
        LabelledRow(NewLabel(c.fraAbsolute, QStringLiteral("lblDateCaption"), tr("Date:")), c.lblAbsoluteDate), 3, 0, 1,
        3);
    absolute->addLayout(Row({c.cmdCurrentTime, c.cmdPickDate}), 4, 0, 1, 3);
    absolute->setRowStretch(5, 1);

    c.fraCountdown = NewFrame(this, QStringLiteral("fraCountdown"), tr("Countdown"));
    c.shpDesign_7 = Named(new QFrame(c.fraCountdown), QStringLiteral("shpDesign_7"));
    c.shpDesign_7->setFrameShape(QFrame::Box);
    c.shpDesign_7->setAutoFillBackground(true);
    SetMinimumTwips(c.shpDesign_7, 3150, 855);
    c.lblCountdown = NewLabel(c.shpDesign_7, QStringLiteral("lblCountdown"), tr("Deactivated"));
    c.lblCountdown->setAlignment(Qt::AlignCenter);
    c.lblCountdown->setFont(DesignFont(QStringLiteral("Trebuchet MS"), 14, true));
    // Seen without hovering over the tray: how long until the action.
    c.lblTimeLeft = NewLabel(c.shpDesign_7, QStringLiteral("lblTimeLeft"), QString());
    c.lblTimeLeft->setAlignment(Qt::AlignCenter);
    c.lblTimeLeft->setFont(DesignFont(QStringLiteral("Trebuchet MS"), 11, true));
    c.lblTimeLeft->hide();
    auto* box = new QVBoxLayout(c.shpDesign_7);
    box->setSpacing(0);
    box->setContentsMargins(Twips(30), Twips(15), Twips(30), Twips(15));
    box->addWidget(c.lblCountdown);
    box->addWidget(c.lblTimeLeft);
    c.cmdActivate = NewButton(c.fraCountdown, QStringLiteral("cmdActivate"), tr("&Start"),
                              tr("Start / Stop the countdown"), 1800, 855);
    // The start button's font is scaled by 1.5 and made bold, taken from its current font so the
    // platform's family is kept.
    QFont activateFont = c.cmdActivate->font();
    activateFont.setPointSizeF(activateFont.pointSizeF() * 1.5);
    activateFont.setBold(true);
    c.cmdActivate->setFont(activateFont);
    auto* countdown = new QHBoxLayout(c.fraCountdown);
    countdown->addWidget(c.shpDesign_7, 1);
    countdown->addWidget(c.cmdActivate);

    auto* grid = new QGridLayout(this);
    grid->addLayout(clock, 0, 0, 1, 2);
    grid->addWidget(c.fraAction, 1, 0);
    grid->addWidget(c.fraTrigger, 1, 1);
    grid->addWidget(c.fraCountdownOptions, 2, 0);
    // The four time frames share grid cell (2, 1). ShowTriggerFrame keeps at most one of them
    // visible, and the three hidden below start out of view.
    for (QGroupBox* frame : {c.fraRelative, c.fraAbsolute, c.fraProgram, c.fraIdle}) {
        grid->addWidget(frame, 2, 1);
    }
    grid->addWidget(c.fraCountdown, 3, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(2, 1);

    c.fraAbsolute->hide();
    c.fraProgram->hide();
    c.fraIdle->hide();
    // Sets the stopped look and enables the controls. m_countdown is still default-built, so
    // running ends false.
    SetCountdownState(true);
    ConfButtonCheck();
    Connect();
}

TimerSection::~TimerSection() = default;

Options& TimerSection::Settings() const
{
    return *m_context.settings;
}

// Every handler hangs off a widget signal, except the key-down path, which goes through
// eventFilter.
void TimerSection::Connect()
{
    const Controls& c = *ui;
    connect(c.cmdActivate, &QPushButton::clicked, this, &TimerSection::cmdActivate_Click);
    connect(c.cmdPickDate, &QPushButton::clicked, this, &TimerSection::cmdPickDate_Click);
    connect(c.cmdConf, &QToolButton::clicked, this, &TimerSection::cmdConf_Click);
    connect(c.cmbActions, &QComboBox::currentIndexChanged, this, &TimerSection::cmbActions_Click);
    connect(c.cmbFromNow, &QComboBox::editTextChanged, this, &TimerSection::cmbFromNow_Change);
    // Both signals refresh the relative time and store the minutes: editTextChanged for typing,
    // currentIndexChanged for picking from the list.
    connect(c.cmbFromNow, &QComboBox::currentIndexChanged, this, &TimerSection::cmbFromNow_Click);
    connect(c.chkAbsolute, &QCheckBox::toggled, this, &TimerSection::chkAbsolute_Click);
    connect(c.cmdCurrentTime, &QPushButton::clicked, this, &TimerSection::cmdCurrentTime_Click);
    connect(c.chkDecreaseVolume, &QCheckBox::toggled, this, &TimerSection::chkDecreaseVolume_Click);
    connect(c.cmbMinVolume, &QComboBox::currentIndexChanged, this, &TimerSection::cmbMinVolume_Click);
    connect(c.cmbTrigger, &QComboBox::currentIndexChanged, this, &TimerSection::cmbTrigger_Click);
    connect(c.cmdPickProgram, &QPushButton::clicked, this, &TimerSection::cmdPickProgram_Click);
    connect(c.cmbProgramDelay, &QComboBox::editTextChanged, this, &TimerSection::cmbProgramDelay_Change);
    connect(c.cmbIdleMinutes, &QComboBox::editTextChanged, this, &TimerSection::cmbIdleMinutes_Change);
    // Key-down handlers store the value shown before the key acts.
    for (QWidget* list :
         std::initializer_list<QWidget*>{c.cmbActions, c.cmbFromNow, c.cmbFromNow->lineEdit(), c.cmbMinVolume}) {
        // The combo box's line edit gets its own filter, because typed keys reach it, not the
        // combo box.
        list->installEventFilter(this);
    }
}

// Sees each key press before the watched widget does, so the handlers store the value shown before
// the key changes it. It returns the base result, so the key still reaches its widget.
bool TimerSection::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (watched == ui->cmbActions) {
            cmbActions_KeyDown();
        } else if (watched == ui->cmbFromNow || watched == ui->cmbFromNow->lineEdit()) {
            cmbFromNow_KeyDown();
        } else if (watched == ui->cmbMinVolume) {
            // cmbMinVolume_Click stores the list's current text; on a key press that is the
            // percentage before the key moves the choice.
            cmbMinVolume_Click();
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

// ---- Start-up ----

void TimerSection::ShowClock(const QString& time, const QString& date)
{
    // Sets both clock labels at once; RefreshTime overwrites them on later ticks.
    ui->lblCurrentTime->setText(time);
    ui->lblCurrentDate->setText(date);
}

// Call after the clock labels hold a time: the default hour is read from the first two characters
// of the current-time text.
void TimerSection::FillAbsoluteTimeLists()
{
    Controls& c = *ui;
    for (int hour = 0; hour <= 23; ++hour) {
        c.cmbHour->addItem(QString::number(hour));
    }
    // Takes the hour from characters 0-1 of the "HH:mm:ss" clock text; this index is also the
    // hour, because the list starts at 0.
    c.cmbHour->setCurrentIndex(int(LeadingNumber(c.lblCurrentTime->text().left(2))));
    for (int i = 0; i <= 59; ++i) {
        c.cmbMinute->addItem(QString::number(i));
        c.cmbSecond->addItem(QString::number(i));
    }
    c.cmbSecond->setCurrentIndex(0);
    // The default absolute hour is the hour of the moment the relative countdown points at.
    Guarded([&c] {
        // Steps the hour forward once for each full hour that minute plus the relative minutes
        // reach, wrapping after 23. For example, at 23:50 with 15 minutes: 50 + 15 = 65 ≥ 60 moves
        // the hour to 0 and the minute to -10, and the loop stops.
        double minute = LeadingNumber(c.lblCurrentTime->text().mid(3, 2));
        const double fromNow = LeadingNumber(c.cmbFromNow->currentText());
        while (minute + fromNow >= 60) {
            const int next = c.cmbHour->currentIndex() + 1;
            c.cmbHour->setCurrentIndex(next >= c.cmbHour->count() ? 0 : next);
            minute -= 60;
        }
    });
    // Minutes and seconds start at 0, so the default absolute time is the top of that hour.
    c.cmbMinute->setCurrentIndex(0);
}

// Applies the stored settings to the widgets. Each value is bounded or checked first, so a
// hand-edited settings file cannot put a list on an index it does not have.
void TimerSection::LoadSettings()
{
    Controls& c = *ui;
    const Options& o = Settings();
    c.chkAbsolute->setChecked(o.Flag(Setting::UseAbsoluteTime));
    // Only multiples of 5 up to 95 are ours; anything beyond the list stays at its top.
    const double floorIndex = std::trunc(o.Number(Setting::MinVolume) / 5);
    // For example, a stored 37 gives trunc(7.4) = 7, which is item "35". A stored 200 gives 40,
    // clamped to the last index 19 ("95"); a negative value clamps to 0.
    c.cmbMinVolume->setCurrentIndex(int(qBound(0.0, floorIndex, double(c.cmbMinVolume->count() - 1))));
    c.chkDecreaseVolume->setChecked(o.Flag(Setting::DecreaseVolume));
    // -1 stores no time: the lists keep the default. A time no list holds (an hour of 24, written by hand) leaves
    // its list without a choice, so that a start refuses it as it would a mistyped time, rather than put another
    // hour in its place and arm the action a day off.
    const auto restore = [&o](QComboBox* list, Setting setting) {
        // For example, a stored hour of 24 fails stored < count (24), so the index becomes -1 and
        // the list shows no choice.
        if (const double stored = o.Number(setting); stored != -1) {
            list->setCurrentIndex(stored >= 0 && stored < list->count() ? int(stored) : -1);
        }
    };
    restore(c.cmbHour, Setting::AbsoluteHour);
    restore(c.cmbMinute, Setting::AbsoluteMin);
    restore(c.cmbSecond, Setting::AbsoluteSec);
    // Only a positive stored count replaces the default "5"; zero or a negative value keeps it.
    if (const double minutes = o.Number(Setting::RelativeMinutes); minutes > 0) {
        c.cmbFromNow->setEditText(NumberText(minutes));
    }
    double action = o.Number(Setting::DefaultAction);
    // A stored action outside the range the setting declares falls back to the first action.
    if (action < About(Setting::DefaultAction).low || action > About(Setting::DefaultAction).high) {
        action = 0;
    }
    c.cmbActions->setCurrentIndex(int(RoundHalfEven(action)));

    // Truncated and clamped: a stored 0 becomes 1, 2000 becomes 1440, and 7.9 becomes 7.
    c.cmbIdleMinutes->setEditText(NumberText(qBound(1.0, std::trunc(o.Number(Setting::IdleMinutes)), double(kMaxIdleMinutes))));
    c.cmbProgramDelay->setEditText(
        NumberText(qBound(0.0, std::trunc(o.Number(Setting::ProgramDelay)), double(kMaxProgramDelay))));
    // Must run before the trigger is chosen, so that the program frame shows the restored program
    // at once.
    RestoreProgram();
    OfferIdleTrigger();
    const double trigger = o.Number(Setting::Trigger);
    // A stored trigger outside 0..2 falls back to the time trigger.
    const int index = trigger >= 0 && trigger <= 2 ? int(trigger) : 0;
    // A choice the desktop cannot serve now (no idle time told) stays chosen, greyed in the list: a start then says
    // why it cannot wait, where falling back to the time would arm an action nobody asked for.
    c.cmbTrigger->setCurrentIndex(index);
    ShowTriggerFrame();
}

// Finds the program chosen before a restart again, from its stored process id and start time. The
// start time lets Find tell the same process apart from a new one that was handed the same id.
void TimerSection::RestoreProgram()
{
    const Options& o = Settings();
    platform::RunningProgram stored;
    bool numeric = false;
    stored.pid = o.Text(Setting::ProgramPid).toLongLong(&numeric);
    stored.started = o.Text(Setting::ProgramStarted).toULongLong();
    // Only a parsed, positive id is looked up. Otherwise m_program keeps what it held, and the
    // field shows that.
    if (numeric && stored.pid > 0) {
        m_program = platform::activity().Find(stored);
    }
    ShowProgram();
}

void TimerSection::ShowProgram()
{
    // The name in the field and the full command line as its tooltip; both are cleared to the
    // placeholder when no program is held.
    ui->txtProgram->setText(m_program ? m_program->name : NoProgram());
    ui->txtProgram->setToolTip(m_program ? m_program->commandLine : QString());
    // Shows the start of a long name rather than its end.
    ui->txtProgram->setCursorPosition(0);
}

void TimerSection::OfferIdleTrigger()
{
    // Asks the desktop for an idle reading once. The inactivity item is greyed when there is none,
    // and the tooltip gives either the rule or the reason.
    const bool available = platform::activity().IdleMilliseconds().has_value();
    const QString why = available ? tr("The action follows once nobody has touched the keyboard or mouse for the "
                                       "minutes given")
                                  : tr("This desktop does not tell how long it has been idle (GNOME, KDE or an X11 "
                                       "desktop does)");
    SetItemEnabled(ui->cmbTrigger, int(CountdownTrigger::Inactivity), available, why);
}

// ---- The tick ----

void TimerSection::DecreaseVolumeStep()
{
    // DecreaseStep gets the running state, whether the fade is checked, and the lowest percentage.
    // The label changes only when it returns a caption.
    if (const std::optional<QString> caption = m_volume.DecreaseStep(IsRunning(), ui->chkDecreaseVolume->isChecked(),
                                                                     LeadingNumber(ui->cmbMinVolume->currentText()))) {
        ui->lblSoundVolume->setText(*caption);
    }
}

void TimerSection::RefreshVolumeLabel()
{
    ui->lblSoundVolume->setText(m_volume.RefreshLabel());
}

// Runs on each tick. It updates the clock labels, hands them to the local-clock display, and
// either refreshes the relative preview while stopped, or, while running, evaluates the countdown
// and performs its action once it is due.
void TimerSection::RefreshTime()
{
    Controls& c = *ui;
    Guarded([&c] { c.lblCurrentTime->setText(CurrentTimeText()); });
    Guarded([&c] {
        const QString today = CurrentDateText();
        // The date label changes once a day, and only then is the picked absolute date checked.
        if (c.lblCurrentDate->text() == today) {
            return;
        }
        c.lblCurrentDate->setText(today);
        // When CompareTimes gives a value below zero for today against the picked date, the picked
        // date is replaced by today. "Current" is skipped, since it always means today.
        if (DateOf(c.lblAbsoluteDate) != kCurrent && CompareTimes(QStringLiteral("n"), today, QStringLiteral("n"),
                                                                  c.lblAbsoluteDate->text(), QStringLiteral("d")) < 0) {
            c.lblAbsoluteDate->setText(today);
        }
    });
    if (m_context.showLocalClock) {
        m_context.showLocalClock(c.lblCurrentTime->text(), c.lblCurrentDate->text());
    }
    if (!IsRunning()) {
        RefreshRelativeTimeLabel();
        return;
    }
    const QDateTime now = platform::clock().CurrentUtc();
    // An inactivity wait is due by its idle reading, and every other trigger by its moment. A
    // program wait has no valid moment before the program ends, and CountdownDue decides what that
    // means.
    const bool due = m_countdown.trigger == CountdownTrigger::Inactivity ? IdleReached(now)
                                                                         : CountdownDue(m_countdown.moment, now);
    if (m_countdown.moment.isValid()) {
        // Recomputed on each tick, so the later-day mark clears once the clock passes midnight
        // into the moment's day.
        m_countdown.laterDay = now.toLocalTime().date() < m_countdown.moment.toLocalTime().date();
    }
    c.lblTimeLeft->setText(CountdownBoxText(m_countdown, now));
    // Called on every tick that finds the countdown due, until something stops the countdown; it
    // gets the chosen action's index.
    if (due && m_context.performCountdown) {
        m_context.performCountdown(c.cmbActions->currentIndex());
    }
}

// Reads the idle time, moves the moment along with it through IdleMoment, and reports due once the
// reading reaches the idle minutes in milliseconds. For example, 15 minutes needs 900000 ms.
bool TimerSection::IdleReached(const QDateTime& now)
{
    // A desktop that stops telling the idle time (restarted, or gone) leaves the wait where it was: the action
    // never follows a guess.
    m_countdown.idleMilliseconds = platform::activity().IdleMilliseconds();
    if (!m_countdown.idleMilliseconds) {
        return false;
    }
    m_countdown.moment =
        IdleMoment(m_countdown.moment, now, *m_countdown.idleMilliseconds, m_countdown.idleMinutes);
    // The product is formed in 64 bits, the same width as the reading it is compared with.
    return *m_countdown.idleMilliseconds >= quint64(m_countdown.idleMinutes) * 60000;
}

// Collects what StartCountdown needs. The current time is read from the platform clock in UTC, so
// the start and its checks use the same instant.
CountdownRequest TimerSection::CountdownState() const
{
    const Controls& c = *ui;
    CountdownRequest state;
    state.absolute = c.chkAbsolute->isChecked();
    state.minutesFromNow = c.cmbFromNow->currentText();
    state.now = platform::clock().CurrentUtc();
    // A time list without a choice gives an empty text here, which StartCountdown can refuse as a
    // mistyped time.
    state.actionTime =
        ComposeTimeText(c.cmbSecond->currentText(), c.cmbMinute->currentText(), c.cmbHour->currentText());
    state.absoluteDate = DateOf(c.lblAbsoluteDate);
    return state;
}

// Previews the relative countdown's end from the clock text. For example, at 10:58:00 with "5" it
// adds 5 minutes through AddMinutesToTime.
void TimerSection::RefreshRelativeTimeLabel()
{
    QLabel* const label = ui->lblRelativeTime;
    try {
        const double minutes = LeadingNumber(ui->cmbFromNow->currentText());
        // Zero minutes shows "Wrong number" rather than the current time.
        if (minutes == 0) {
            label->setText(tr("Wrong number"));
            return;
        }
        // Rounded half to even: 2.5 becomes 2 and 3.5 becomes 4.
        const double whole = RoundHalfEven(minutes);
        // AddMinutesToTime takes a 16-bit count. Anything outside -32768..32767 is turned into an
        // exception, so it ends in the same "Wrong number" as one thrown inside the helpers.
        if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max()) {
            throw std::overflow_error("minutes beyond a 16-bit count");
        }
        label->setText(AddMinutesToTime(ui->lblCurrentTime->text(), qint16(whole)));
    } catch (const std::exception&) {
        label->setText(tr("Wrong number"));
    }
}

// ---- Start and Stop ----

int TimerSection::ActionIndex() const
{
    // The index is the action number passed to performCountdown; -1 when the list has no choice.
    return ui->cmbActions->currentIndex();
}

std::optional<qint64> TimerSection::SecondsToGo() const
{
    // Empty while stopped, and while a program wait has no moment yet because the program has not
    // ended.
    if (!IsRunning() || !m_countdown.moment.isValid()) {
        return std::nullopt;
    }
    // The namespace prefix reaches the free function of the same name, not this member.
    return corvane::SecondsToGo(m_countdown.moment, platform::clock().CurrentUtc());
}

Bilingual TimerSection::WaitCondition() const
{
    return IsRunning() ? corvane::WaitCondition(m_countdown) : Bilingual();
}

CountdownTrigger TimerSection::ChosenTrigger() const
{
    // A list without a choice (-1) reads as the time trigger.
    return CountdownTrigger(qMax(0, ui->cmbTrigger->currentIndex()));
}

// Switches the box, the button text and the enabled state of every setting between stopped and
// running. When starting, m_countdown must already hold the new countdown, because the time-left
// line is computed from it here.
void TimerSection::SetCountdownState(bool stopped)
{
    Controls& c = *ui;
    m_countdown.running = !stopped;
    if (stopped) {
        c.cmdActivate->setText(tr("&Start"));
        c.lblCountdown->setText(tr("Deactivated"));
        c.lblCountdown->setStyleSheet(QStringLiteral("color: rgb(150, 150, 150);"));
        c.lblTimeLeft->hide();
        c.shpDesign_7->setStyleSheet(
            QStringLiteral("#shpDesign_7 { background: rgb(224, 224, 224); border: 1px solid black; }"));
    } else {
        c.cmdActivate->setText(tr("&Stop"));
        c.lblCountdown->setText(tr("Activated"));
        c.lblCountdown->setStyleSheet(QStringLiteral("color: black;"));
        // The first time-left text is shown at once rather than on the next tick.
        c.lblTimeLeft->setText(CountdownBoxText(m_countdown, platform::clock().CurrentUtc()));
        c.lblTimeLeft->show();
        c.shpDesign_7->setStyleSheet(
            QStringLiteral("#shpDesign_7 { background: rgb(227, 248, 255); border: 1px solid black; }"));
    }
    const QList<QWidget*> controls = {
        c.fraAction,         c.fraCountdownOptions, c.cmbActions,    c.chkAbsolute,       c.fraAbsolute, c.lblHours,
        c.lblMinutes,        c.lblSeconds,          c.cmbHour,       c.cmbMinute,         c.cmbSecond,   c.fraRelative,
        c.lblMinutesFromNow, c.cmbFromNow,          c.chkBlackAfter, c.chkDecreaseVolume, c.cmdPickDate, c.cmdConf,
        c.cmbMinVolume,      c.lblInfo_48,          c.cmdCurrentTime,  c.fraTrigger,        c.cmbTrigger,
        c.fraProgram,        c.cmdPickProgram,      c.cmbProgramDelay, c.lblProgramDelay,   c.fraIdle,
        c.cmbIdleMinutes,    c.lblIdleMinutes};
    // Settings can be changed only while stopped; while running they are all disabled.
    for (QWidget* control : controls) {
        control->setEnabled(stopped);
    }
    if (stopped) {
        // Enabling every control above would also enable the configure button and the absolute
        // check box. These two lines narrow them back to the chosen action and trigger.
        ConfButtonCheck(); // only an action with something to configure offers its button
        c.chkAbsolute->setEnabled(ChosenTrigger() == CountdownTrigger::Time);
    }
}

// Writes the three absolute-time lists to settings as their item texts.
void TimerSection::StoreAbsoluteTime()
{
    // A list left without a choice (its stored time was none of its items) keeps what is stored: an empty value
    // would read as 0 at the next start.
    const auto store = [this](const QComboBox* list, Setting setting) {
        if (list->currentIndex() >= 0) {
            Settings().Set(setting, list->currentText());
        }
    };
    store(ui->cmbHour, Setting::AbsoluteHour);
    store(ui->cmbMinute, Setting::AbsoluteMin);
    store(ui->cmbSecond, Setting::AbsoluteSec);
}

// Stores the absolute time only when it is the one in use, so a relative start leaves the stored
// absolute time alone.
void TimerSection::SaveAbsoluteTime()
{
    if (ui->chkAbsolute->isChecked()) {
        StoreAbsoluteTime();
    }
}

// Toggles the countdown. While running, a click stops it. Otherwise it starts either a program or
// idle wait through StartTrigger, or a time countdown through StartCountdown, and shows the
// running state only once the start is accepted.
void TimerSection::cmdActivate_Click()
{
    Controls& c = *ui;
    if (IsRunning()) {
        // Stopping undoes nothing else: the volume stays where the fade has brought it.
        SetCountdownState(true);
        return;
    }
    // StartFade gets the lowest percentage before the trigger is examined.
    Guarded([this, &c] { m_volume.StartFade(LeadingNumber(c.cmbMinVolume->currentText())); });
    if (ChosenTrigger() != CountdownTrigger::Time) {
        if (StartTrigger(ChosenTrigger())) {
            SetCountdownState(false);
            ShowCountdownStarted();
        }
        return;
    }
    // Stored before the checks, so a refused start keeps the time the user chose.
    SaveAbsoluteTime();
    // The window shows the running state only once every value of the countdown is set: the tick goes on while
    // a message of the start waits (a refusal, a settings file that cannot be written), and a countdown shown as
    // running is one the tick evaluates and may perform.
    const CountdownStart start = StartCountdown(CountdownState());
    // An empty refusal means the start succeeded; any text is shown in a box and leaves the
    // countdown stopped.
    if (!start.refusal.isEmpty()) {
        platform::messageBoxes().Show(start.refusal, QStringLiteral("Corvane"), platform::MessageIcon::Information);
        return;
    }
    // The fade spreads over the countdown's whole length in seconds.
    m_volume.SetFadeSeconds(start.seconds);
    // Reset first, so the trigger goes back to Time and fields from an earlier program or idle
    // wait do not carry over.
    m_countdown = {};
    m_countdown.moment = start.moment;
    m_countdown.seconds = start.seconds;
    m_countdown.laterDay = start.targetOnLaterDay;
    if (!c.chkAbsolute->isChecked()) {
        // The moment as the clock will show it, on a night the clock changes too.
        c.lblRelativeTime->setText(m_countdown.moment.toLocalTime().time().toString(QStringLiteral("HH:mm:ss")));
    }
    SetCountdownState(false);
    ShowCountdownStarted();
}

// Applies what a start turns on: the black screen and locked options. It is used after both time
// starts and trigger starts.
void TimerSection::ShowCountdownStarted()
{
    Controls& c = *ui;
    c.chkAbsolute->setEnabled(false);
    if (!c.chkAbsolute->isChecked()) {
        c.fraRelative->setEnabled(false);
        c.lblMinutesFromNow->setEnabled(false);
        c.cmbFromNow->setEnabled(false);
    }
    if (c.chkBlackAfter->isChecked()) {
        // The black screen is loaded before the data windows close, and opened after they have
        // closed.
        frmBlack* black = frmBlack::Load();
        CloseDataWindows();
        black->Open();
        // Only a message bar that exists and is visible is raised above the black screen.
        if (frmMsg* bar = frmMsg::Instance(); bar && bar->isVisible()) {
            SetTopmost(bar, true); // the notice stays above the black screen
        }
    }
    c.chkBlackAfter->setEnabled(false);
    c.chkDecreaseVolume->setEnabled(false);
}

// Checks the typed values for a program or idle wait and builds its countdown. It returns false
// after showing a message when the start cannot go on. On true, m_countdown holds the wait but is
// not yet running; the caller sets that.
bool TimerSection::StartTrigger(CountdownTrigger trigger)
{
    Controls& c = *ui;
    const auto refuse = [](const QString& text) {
        platform::messageBoxes().Show(text, QStringLiteral("Corvane"), platform::MessageIcon::Information);
        return false;
    };
    corvane::Countdown countdown;
    countdown.trigger = trigger;
    if (trigger == CountdownTrigger::ProgramEnds) {
        if (!m_program) {
            // A program wait needs a chosen program that RestoreProgram or the picker has set.
            return refuse(tr("Please choose the program to wait for."));
        }
        const std::optional<qint32> delay = TypedMinutes(c.cmbProgramDelay->currentText(), 0, kMaxProgramDelay);
        if (!delay) {
            return refuse(tr("The minutes to wait after the program must be a whole number from 0 to 1000."));
        }
        QString error;
        // The deferred call holds a guarded pointer, so a notice that arrives after the section is
        // destroyed does nothing.
        QPointer<TimerSection> self(this);
        // The callback may run on the notifier's side. The singleShot with zero delay moves
        // ProgramEnded onto this object's event loop.
        std::unique_ptr<platform::ProgramWatch> watch = platform::activity().WatchProgram(
            *m_program,
            [self] {
                // Told once the notifier is done telling: the action may stop the countdown and end the watch.
                QTimer::singleShot(0, self, [self] {
                    if (self) {
                        self->ProgramEnded();
                    }
                });
            },
            error);
        // A failed watch shows the program's name and the platform's reason.
        if (!watch) {
            return refuse(tr("Corvane cannot watch %1: %2").arg(m_program->name, error));
        }
        // A watch left from an earlier wait goes now, never from inside its own telling: an end it tells later
        // finds no wait for it and is passed over.
        m_watch = std::move(watch);
        countdown.program = m_program->name;
        // The delay becomes the countdown's length: 5 minutes gives 300 seconds, added to the
        // moment of the end.
        countdown.seconds = *delay * 60;
        qCInfo(lcAction, "%s from the countdown: waits for %s (process %lld) to end, then %d min",
               qUtf8Printable(ActionNames().value(ActionIndex())), qUtf8Printable(m_program->name), m_program->pid,
               *delay);
    } else {
        const std::optional<qint32> minutes = TypedMinutes(c.cmbIdleMinutes->currentText(), 1, kMaxIdleMinutes);
        if (!minutes) {
            return refuse(tr("The idle minutes must be a whole number from 1 to 1440."));
        }
        // The first reading must exist; a desktop without idle times refuses here even when the
        // list item was not greyed.
        countdown.idleMilliseconds = platform::activity().IdleMilliseconds();
        if (!countdown.idleMilliseconds) {
            return refuse(tr("This desktop does not tell how long it has been idle."));
        }
        countdown.idleMinutes = *minutes;
        countdown.seconds = *minutes * 60;
        // With no earlier moment, IdleMoment works the moment out from this reading alone.
        countdown.moment = IdleMoment({}, platform::clock().CurrentUtc(), *countdown.idleMilliseconds, *minutes);
        qCInfo(lcAction, "%s from the countdown: waits for %d min without input",
               qUtf8Printable(ActionNames().value(ActionIndex())), *minutes);
    }
    // No fade while the moment is unknown; after a program's end it spreads over the minutes waited.
    m_volume.SetFadeSeconds(0);
    // Replaces the whole countdown. Its running flag is false until the caller's
    // SetCountdownState(false).
    m_countdown = countdown;
    return true;
}

// Turns a program's end into a moment, and performs at once when the delay is zero.
void TimerSection::ProgramEnded()
{
    // Ignored when stopped, when another trigger runs, or when the end was already handled, so a
    // late or repeated notice from a watch never re-arms the moment.
    if (!IsRunning() || m_countdown.trigger != CountdownTrigger::ProgramEnds || m_countdown.programEnded) {
        return;
    }
    // Whole seconds keep the moment in step with the clock texts. For example, an end at
    // 22:10:00.7 with a 5-minute delay gives 22:15:00.
    const QDateTime now = WholeSeconds(platform::clock().CurrentUtc());
    m_countdown.programEnded = true;
    m_countdown.moment = now.addSecs(m_countdown.seconds);
    // For example, an end at 23:58:00 with a 5-minute delay lands at 00:03:00 on the next day and
    // sets the mark.
    m_countdown.laterDay = now.toLocalTime().date() < m_countdown.moment.toLocalTime().date();
    m_volume.SetFadeSeconds(m_countdown.seconds);
    qCInfo(lcAction, "%s from the countdown: %s has ended", qUtf8Printable(ActionNames().value(ActionIndex())),
           qUtf8Printable(m_countdown.program));
    // What was waited for is gone; the program is no longer one to offer.
    m_program.reset();
    ShowProgram();
    ui->lblTimeLeft->setText(CountdownBoxText(m_countdown, now));
    // With a delay of 0 the moment is now, so the action is performed without waiting for the next
    // tick.
    if (CountdownDue(m_countdown.moment, now) && m_context.performCountdown) {
        m_context.performCountdown(ui->cmbActions->currentIndex());
    }
}

// ---- The countdown's settings ----

void TimerSection::cmdPickDate_Click()
{
    // PickDate gets the stored form and the window as parent, and its answer is shown translated
    // again.
    ui->lblAbsoluteDate->setText(ShownDate(PickDate(DateOf(ui->lblAbsoluteDate), window())));
}

void TimerSection::cmbFromNow_Change()
{
    // Stores the text as typed, valid or not; the start itself checks it.
    Settings().Set(Setting::RelativeMinutes, ui->cmbFromNow->currentText());
    RefreshRelativeTimeLabel();
}

void TimerSection::cmbFromNow_Click()
{
    RefreshRelativeTimeLabel();
    Settings().Set(Setting::RelativeMinutes, ui->cmbFromNow->currentText());
}

void TimerSection::cmbFromNow_KeyDown()
{
    Settings().Set(Setting::RelativeMinutes, ui->cmbFromNow->currentText());
    RefreshRelativeTimeLabel();
}

// Stores the choice and swaps the relative frame for the absolute one.
void TimerSection::chkAbsolute_Click()
{
    Settings().SetFlag(Setting::UseAbsoluteTime, ui->chkAbsolute->isChecked());
    ShowTriggerFrame();
}

// Shows the frame for the chosen trigger. For the time trigger, the check box picks between
// relative and absolute.
void TimerSection::ShowTriggerFrame()
{
    Controls& c = *ui;
    const CountdownTrigger trigger = ChosenTrigger();
    const bool time = trigger == CountdownTrigger::Time;
    const bool absolute = c.chkAbsolute->isChecked();
    // Hidden first: two frames shown at once in the one place would widen the section for a moment.
    c.fraAbsolute->setVisible(time && absolute);
    c.fraRelative->setVisible(time && !absolute);
    c.fraProgram->setVisible(trigger == CountdownTrigger::ProgramEnds);
    c.fraIdle->setVisible(trigger == CountdownTrigger::Inactivity);
    // Absolute or relative is a choice of the time alone.
    c.chkAbsolute->setEnabled(time && !IsRunning());
}

void TimerSection::cmbTrigger_Click()
{
    // m_starting suppresses the write, so setting the list while loading does not store the value
    // back.
    if (!m_starting) {
        // A list without a choice stores 0, the same value ChosenTrigger reads.
        Settings().Set(Setting::Trigger, QString::number(qMax(0, ui->cmbTrigger->currentIndex())));
    }
    ShowTriggerFrame();
}

void TimerSection::cmdPickProgram_Click()
{
    // Nothing changes when the picker is cancelled. A chosen program's id, start time and name are
    // stored so RestoreProgram can find it after a restart.
    if (std::optional<platform::RunningProgram> chosen = PickProgram(window())) {
        m_program = std::move(chosen);
        Settings().Set(Setting::ProgramPid, QString::number(m_program->pid));
        Settings().Set(Setting::ProgramStarted, QString::number(m_program->started));
        Settings().Set(Setting::ProgramName, m_program->name);
        ShowProgram();
    }
}

void TimerSection::cmbProgramDelay_Change()
{
    // Only text that TypedMinutes accepts is stored, trimmed: " 5 " is stored as "5", while "2.5"
    // or "1001" leaves the stored value as it was.
    if (!m_starting && TypedMinutes(ui->cmbProgramDelay->currentText(), 0, kMaxProgramDelay)) {
        Settings().Set(Setting::ProgramDelay, ui->cmbProgramDelay->currentText().trimmed());
    }
}

void TimerSection::cmbIdleMinutes_Change()
{
    // The same rule with bounds 1..1440, so "0" is never stored.
    if (!m_starting && TypedMinutes(ui->cmbIdleMinutes->currentText(), 1, kMaxIdleMinutes)) {
        Settings().Set(Setting::IdleMinutes, ui->cmbIdleMinutes->currentText().trimmed());
    }
}

// Copies the clock into the absolute lists from the "HH:mm:ss" positions. For example, "07:05:09"
// selects indexes 7, 5 and 9, since each list starts at 0.
void TimerSection::cmdCurrentTime_Click()
{
    const QString now = ui->lblCurrentTime->text();
    SelectIndex(ui->cmbHour, LeadingNumber(now.left(2)));
    SelectIndex(ui->cmbMinute, LeadingNumber(now.mid(3, 2)));
    SelectIndex(ui->cmbSecond, LeadingNumber(now.right(2)));
}

void TimerSection::chkDecreaseVolume_Click()
{
    Settings().SetFlag(Setting::DecreaseVolume, ui->chkDecreaseVolume->isChecked());
}

void TimerSection::cmbMinVolume_Click()
{
    // Stores the item text, for example "35"; LoadSettings turns it back into an index by dividing
    // by 5.
    Settings().Set(Setting::MinVolume, ui->cmbMinVolume->currentText());
}

// ---- The action and its configuration ----

void TimerSection::ConfButtonCheck()
{
    const int index = ui->cmbActions->currentIndex();
    // Only running a file and showing a message have anything to configure.
    ui->cmdConf->setEnabled(index == ActionExecuteFile || index == ActionDisplayMessage);
}

// Choosing an action stores it and opens its configuration at once, except while m_starting is
// set, when neither happens.
void TimerSection::cmbActions_Click()
{
    if (!m_starting) {
        Settings().Set(Setting::DefaultAction, QString::number(ui->cmbActions->currentIndex()));
    }
    ConfButtonCheck();
    if (!m_starting) {
        cmdConf_Click();
    }
}

// A key press stores the index shown before the key acts, and does not open the configuration.
void TimerSection::cmbActions_KeyDown()
{
    if (!m_starting) {
        Settings().Set(Setting::DefaultAction, QString::number(ui->cmbActions->currentIndex()));
    }
    ConfButtonCheck();
}

// Opens the dialog for the chosen action with the stored values and writes the answers back.
void TimerSection::cmdConf_Click()
{
    const int index = ui->cmbActions->currentIndex();
    if (index == ActionExecuteFile) {
        QString file = Settings().Text(Setting::FileName);
        QString parameters = Settings().Text(Setting::FileParameters);
        // Both values are written back only when AskForFile returns true; otherwise the stored
        // file and parameters stay as they were.
        if (AskForFile(file, parameters)) {
            Settings().Set(Setting::FileParameters, parameters);
            Settings().Set(Setting::FileName, file);
        }
    } else if (index == ActionDisplayMessage) {
        // Stored messages are encoded, so they are decoded before editing. An empty one is offered
        // as "Alert!".
        QString message = DecodeValue(Settings().Text(Setting::Message));
        if (message.isEmpty()) {
            message = tr("Alert!");
        }
        message = AskForMessage(tr("Please enter your message"), message, window());
        // An emptied answer is stored as "Alert!", so a message action always has text to show.
        if (message.isEmpty()) {
            message = tr("Alert!");
        }
        // Line breaks survive in settings.ini as they do in schedule.ini.
        Settings().Set(Setting::Message, EncodeValue(message));
    }
}

} // namespace corvane
