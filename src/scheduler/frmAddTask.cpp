// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduler/frmAddTask.h"

#include "actions/ActionCatalogue.h"
#include "actions/frmInput.h"
#include "actions/frmSelectFile.h"
#include "clock/modTime.h"
#include "common/ProgramFolder.h"
#include "countdown/frmGetDate.h"
#include "kit/Layouts.h"
#include "kit/Look.h"
#include "kit/Twips.h"
#include "kit/Windows.h"
#include "kit/modCharset.h"
#include "platform/Platform.h"
#include "scheduler/ScheduleFile.h"
#include "scheduler/ScheduleSection.h"
#include "scheduler/ScheduledTask.h"
#include "scheduler/TaskList.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace corvane {

namespace {

// The dialog most recently constructed, returned by Instance(); the destructor clears it only
// while it still points at the dialog being destroyed.
frmAddTask* g_editor = nullptr;

// The comment field's placeholders, compared with what the field holds.
QString NewComment()
{
    // NewComment fills the field of a fresh dialog and EmptyComment replaces a field left empty on
    // focus-out; focus-in clears only EmptyComment, and OK treats either as no comment.
    return frmAddTask::tr("Enter your comment for this task here");
}
QString EmptyComment()
{
    return frmAddTask::tr("Please enter your comment for this task here");
}

// The editor's displays are bordered like the main window's, without their white ground.
QLabel* NewBorderedDisplay(QWidget* parent, const QString& name, const QString& longest)
{
    // The longest sample text is passed on to NewDisplay; auto-fill is turned off so the frame's
    // background shows through.
    auto* label = NewDisplay(parent, name, QString(), longest, 9.75);
    label->setAutoFillBackground(false);
    SetMinimumTwips(label, 1425, 315);
    return label;
}

} // namespace

frmAddTask::frmAddTask(ScheduleSection* section) : QDialog(section), m_section(section)
{
    // Each new dialog replaces the previous one as Instance().
    g_editor = this;
    RegisterDataWindow(this);
    setObjectName(QStringLiteral("frmAddTask"));
    SetUpDialog(this, tr("Scheduled Task"), 6705, 4230);
    // On the screen rather than on the main window, which may be waiting hidden in the tray.
    CentreOnScreenWhenShown(this);
    // The design's face at the size of the desktop's font, as its 8.25 points were its own desktop's size.
    setFont(DesignFont(QStringLiteral("Trebuchet MS"), QApplication::font().pointSizeF()));

    fraRepeat = NewFrame(this, QStringLiteral("fraRepeat"), tr("How often?"));
    SetMinimumTwips(fraRepeat, 3705, 2175);
    optOnce = NewOption(fraRepeat, QStringLiteral("optOnce"), tr("&Once"),
                        tr("The task will be performed only once and then removed"));
    optEveryDay = NewOption(fraRepeat, QStringLiteral("optEveryDay"), tr("&Every day"),
                            tr("The task will be performed every day"));
    optSpecifiedDays = NewOption(fraRepeat, QStringLiteral("optSpecifiedDays"), tr("&Specified days"),
                                 tr("The task will be performed only at specified days"));
    // Every day box gets the property tag "dch"; EnableDayBoxes finds the boxes by that tag alone.
    const auto day = [this](const QString& name, const QString& caption, const QString& tooltip) {
        auto* box = NewCheck(fraRepeat, name, caption, tooltip);
        box->setProperty("tag", QStringLiteral("dch"));
        return box;
    };
    chkMonday = day(QStringLiteral("chkMonday"), tr("&Monday"), tr("Perform at Monday"));
    chkTuesday = day(QStringLiteral("chkTuesday"), tr("&Tuesday"), tr("Perform at Tuesday"));
    chkWednesday = day(QStringLiteral("chkWednesday"), tr("&Wednesday"), tr("Perform at Wednesday"));
    chkThursday = day(QStringLiteral("chkThursday"), tr("Th&ursday"), tr("Perform at Thursday"));
    chkFriday = day(QStringLiteral("chkFriday"), tr("&Friday"), tr("Perform at Friday"));
    chkSaturday = day(QStringLiteral("chkSaturday"), tr("S&aturday"), tr("Perform at Saturday"));
    chkSunday = day(QStringLiteral("chkSunday"), tr("Su&nday"), tr("Perform at Sunday"));
    auto* repeat = new QVBoxLayout(fraRepeat);
    for (QWidget* option : {optOnce, optEveryDay, optSpecifiedDays}) {
        repeat->addWidget(option);
    }
    // The days in three columns, a little in from the options.
    auto* days = new QGridLayout();
    days->setContentsMargins(Twips(90), Twips(60), 0, 0);
    // DayBoxes lists Monday to Sunday, so i / 3 and i % 3 put Monday to Wednesday in row 0,
    // Thursday to Saturday in row 1 and Sunday alone in row 2.
    const QList<QCheckBox*> boxes = DayBoxes();
    for (int i = 0; i < boxes.size(); ++i) {
        days->addWidget(boxes[i], i / 3, i % 3);
    }
    repeat->addLayout(days);
    repeat->addStretch(1);

    fraDate = NewFrame(this, QStringLiteral("fraDate"), tr("Date"));
    SetMinimumTwips(fraDate, 3705, 1065);
    auto* dateCaption = NewLabel(fraDate, QStringLiteral("lblDateCaption"), tr("Date:"));
    lblDate = NewBorderedDisplay(fraDate, QStringLiteral("lblDate"), QStringLiteral("30.12.2026"));
    SetMinimumTwips(lblDate, 2325);
    lblDate->setToolTip(tr("Date when the task is performed"));
    cmdTodayDate = NewButton(fraDate, QStringLiteral("cmdTodayDate"), tr("Toda&y"), tr("Use today date"), 990, 345);
    cmdSelectDate =
        NewButton(fraDate, QStringLiteral("cmdSelectDate"), tr("&Select Date"), tr("Select custom date"), 1275, 345);
    // The buttons stand under the date they change.
    auto* date = new QGridLayout(fraDate);
    date->addWidget(dateCaption, 0, 0);
    // The date spans both button columns; the stretching column 3 keeps the grid to the left.
    date->addWidget(lblDate, 0, 1, 1, 2);
    date->addWidget(cmdTodayDate, 1, 1);
    date->addWidget(cmdSelectDate, 1, 2);
    date->setColumnStretch(3, 1);
    date->setRowStretch(2, 1);

    fraComment = NewFrame(this, QStringLiteral("fraComment"), tr("Co&mment"));
    SetMinimumTwips(fraComment, 3705, 705);
    txtComment = Named(new QLineEdit(NewComment(), fraComment), QStringLiteral("txtComment"));
    txtComment->setToolTip(tr("Your task comment. Used only to show in Scheduling manager"));
    SetMinimumTwips(txtComment, 3465, 315);
    txtComment->installEventFilter(this);
    auto* comment = new QVBoxLayout(fraComment);
    comment->addWidget(txtComment);
    comment->addStretch(1);

    auto* action = NewFrame(this, QStringLiteral("fraScheludeAction"), tr("Action"));
    SetMinimumTwips(action, 2805, 945);
    cmbActions = NewList(action, QStringLiteral("cmbActions"), ShownActionNames(), 1635, tr("The action to perform"));
    cmdConf = Named(new QToolButton(action), QStringLiteral("cmdConf"));
    cmdConf->setToolTip(tr("Configure action"));
    cmdConf->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    cmdConf->setEnabled(false);
    SetMinimumTwips(cmdConf, 555, 555);
    cmbActions->installEventFilter(this);
    auto* actionRow = new QHBoxLayout();
    actionRow->addWidget(cmbActions, 1);
    actionRow->addWidget(cmdConf);
    auto* actionColumn = new QVBoxLayout(action);
    actionColumn->addLayout(actionRow);
    actionColumn->addStretch(1);

    auto* time = NewFrame(this, QStringLiteral("fraTime"), tr("Time"));
    SetMinimumTwips(time, 2805, 1365);
    cmbHours = NewList(time, QStringLiteral("cmbHours"), Numbers(0, 23), 780);
    cmbMinutes = NewList(time, QStringLiteral("cmbMinutes"), Numbers(0, 59), 780);
    cmbSeconds = NewList(time, QStringLiteral("cmbSeconds"), Numbers(0, 59), 690);
    cmdCurrentTime =
        NewButton(time, QStringLiteral("cmdCurrentTime"), tr("&Current Time"), tr("Set to current time"), 1260, 345);
    auto* clock = new QGridLayout(time);
    clock->addWidget(NewLabel(time, QStringLiteral("lblHours"), tr("Hours:")), 0, 0);
    clock->addWidget(NewLabel(time, QStringLiteral("lblMinutes"), tr("Minutes:")), 0, 1);
    clock->addWidget(NewLabel(time, QStringLiteral("lblSeconds"), tr("Seconds:")), 0, 2);
    clock->addWidget(cmbHours, 1, 0);
    clock->addWidget(cmbMinutes, 1, 1);
    clock->addWidget(cmbSeconds, 1, 2);
    clock->addWidget(cmdCurrentTime, 2, 0, 1, 3, Qt::AlignRight);
    // The empty row 3 takes any extra height so the controls stay at the top of the frame.
    clock->setRowStretch(3, 1);

    auto* now = NewFrame(this, QStringLiteral("fraCurrentTimeAndDate"), tr("Current Time and Date"));
    SetMinimumTwips(now, 2805, 1095);
    lblCurrentTime = NewBorderedDisplay(now, QStringLiteral("lblCurrentTime"), QStringLiteral("00:00:00"));
    lblCurrentDate = NewBorderedDisplay(now, QStringLiteral("lblCurrentDate"), QStringLiteral("30.12.2026"));
    auto* today = new QGridLayout(now);
    today->addWidget(NewLabel(now, QStringLiteral("lblCurrentTimeCaption"), tr("Current time:")), 0, 0);
    today->addWidget(lblCurrentTime, 0, 1);
    today->addWidget(NewLabel(now, QStringLiteral("lblCurrentDateCaption"), tr("Current date:")), 1, 0);
    today->addWidget(lblCurrentDate, 1, 1);
    today->setRowStretch(2, 1);

    // The default button, so Enter confirms; EditSelectedTask changes its caption to OK for an
    // edit.
    cmdOK = NewButton(this, QStringLiteral("cmdOK"), tr("&Add"), tr("Confirm"), 1065);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdStorno = NewButton(this, QStringLiteral("cmdStorno"), tr("&Cancel"), tr("Cancel"), 1065);

    // Two columns as designed: when and how often on the left, what and at what time on the right.
    auto* left = new QVBoxLayout();
    left->addWidget(fraRepeat);
    left->addWidget(fraDate);
    left->addWidget(fraComment);
    auto* right = new QVBoxLayout();
    right->addWidget(action);
    right->addWidget(time);
    right->addWidget(now);
    right->addLayout(ButtonRow({cmdOK, cmdStorno}));
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left);
    columns->addLayout(right);

    // Tab order follows this list, not the layout: the comment field comes after the time lists
    // and the Current Time button comes last.
    SetTabOrder({optOnce,   optEveryDay, optSpecifiedDays, chkMonday,    chkTuesday,    chkWednesday, chkThursday,
                 chkFriday, chkSaturday, chkSunday,        cmdTodayDate, cmdSelectDate, cmbActions,   cmdConf,
                 cmbHours,  cmbMinutes,  cmbSeconds,       txtComment,   cmdOK,         cmdStorno,    cmdCurrentTime});

    tmrRefresh = Named(new QTimer(this), QStringLiteral("tmrRefresh"));
    // Ticks once a second while the dialog exists; the time label is rewritten every tick, the
    // date label only when the date text differs, such as after midnight.
    tmrRefresh->setInterval(1000);
    connect(tmrRefresh, &QTimer::timeout, this, [this] {
        lblCurrentTime->setText(CurrentTimeText());
        const QString today = CurrentDateText();
        if (lblCurrentDate->text() != today) {
            lblCurrentDate->setText(today);
        }
    });

    // Choosing an action or pressing the configure button opens that action's settings dialog,
    // unless m_filling is set.
    connect(cmbActions, &QComboBox::currentIndexChanged, this, [this] { JustifyActions(false); });
    connect(cmdConf, &QToolButton::clicked, this, [this] { JustifyActions(false); });
    // toggled also fires for the option being turned off, so each handler acts only when its own
    // option turns on.
    connect(optOnce, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optOnce_Click();
        }
    });
    connect(optEveryDay, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optRepeating_Click(false);
        }
    });
    connect(optSpecifiedDays, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optRepeating_Click(true);
        }
    });
    connect(cmdTodayDate, &QPushButton::clicked, this, [this] { lblDate->setText(CurrentDateText()); });
    connect(cmdSelectDate, &QPushButton::clicked, this, [this] { lblDate->setText(PickDate(lblDate->text(), this)); });
    connect(cmdCurrentTime, &QPushButton::clicked, this, [this] {
        const QString now = lblCurrentTime->text();
        // Reads "HH:MM:SS" by position and uses each number as the list index: "07:30:15" selects
        // index 7, 30 and 15.
        cmbHours->setCurrentIndex(now.left(2).toInt());
        cmbMinutes->setCurrentIndex(now.mid(3, 2).toInt());
        cmbSeconds->setCurrentIndex(now.mid(6, 2).toInt());
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmAddTask::cmdOK_Click);
    // Cancel only rejects; nothing is written to the task list.
    connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    ApplyFormCharset(this);
    // Defaults for a new task: the first action, 12:00:00 and today's date.
    cmbActions->setCurrentIndex(0);
    cmbHours->setCurrentIndex(12);
    cmbMinutes->setCurrentIndex(0);
    cmbSeconds->setCurrentIndex(0);
    lblDate->setText(CurrentDateText());
    lblCurrentDate->setText(CurrentDateText());
    lblCurrentTime->setText(CurrentTimeText());
    // Day boxes start disabled; only Specified days enables them.
    EnableDayBoxes(false);
    // A new task starts as Once, so OK never stores a task without a time.
    optOnce->setChecked(true);
    // Started last, after the labels already hold the current time and date.
    tmrRefresh->start();
}

frmAddTask::~frmAddTask()
{
    // A dialog created after this one has already replaced g_editor, which is then left pointing
    // at the newer one.
    if (g_editor == this) {
        g_editor = nullptr;
    }
}

frmAddTask* frmAddTask::Instance()
{
    return g_editor;
}

QList<QCheckBox*> frmAddTask::DayBoxes() const
{
    return {chkMonday, chkTuesday, chkWednesday, chkThursday, chkFriday, chkSaturday, chkSunday};
}

void frmAddTask::ClearRepetition()
{
    // While auto-exclusive is on, Qt does not let the checked radio button be unchecked, so it is
    // turned off for the change and back on after.
    for (QRadioButton* option : {optOnce, optEveryDay, optSpecifiedDays}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void frmAddTask::EnableDayBoxes(bool on)
{
    // Finds the day boxes among all child check boxes by their "dch" tag.
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        if (box->property("tag").toString() == QLatin1String("dch")) {
            box->setEnabled(on);
        }
    }
}

void frmAddTask::EnableDateControls(bool on)
{
    fraDate->setEnabled(on);
    cmdTodayDate->setEnabled(on);
    cmdSelectDate->setEnabled(on);
}

void frmAddTask::optOnce_Click()
{
    EnableDayBoxes(false);
    // Restores the date saved when a repeating option replaced it with "n/a"; until such a switch
    // RememberedDate is empty and the label keeps its text.
    if (!RememberedDate.isEmpty()) {
        lblDate->setText(RememberedDate);
    }
    EnableDateControls(true);
}

void frmAddTask::optRepeating_Click(bool specifiedDays)
{
    EnableDayBoxes(specifiedDays);
    // Guarded so that moving from Every day to Specified days, when the label already says "n/a",
    // does not overwrite the remembered date with "n/a".
    if (lblDate->text() != tr("n/a")) {
        RememberedDate = lblDate->text();
        lblDate->setText(tr("n/a"));
    }
    EnableDateControls(false);
}

void frmAddTask::ShowTag(const ScheduleTag& tag)
{
    if (!tag.Editable()) {
        // A tag edited by hand that the editor cannot read back: no repetition is chosen, so that OK keeps the row's
        // When and tag as they stand rather than turn it into a task that falls due.
        ClearRepetition();
        return;
    }
    const ScheduleTag::Repetition kind = tag.Kind();
    // Checking an option runs its toggled handler first, which may set lblDate to the remembered
    // date or "n/a"; the tag's own date is written afterwards, so for Once it wins.
    switch (kind) {
    case ScheduleTag::Repetition::Once:
        optOnce->setChecked(true);
        break;
    case ScheduleTag::Repetition::EveryDay:
        optEveryDay->setChecked(true);
        break;
    case ScheduleTag::Repetition::SpecifiedDays:
        optSpecifiedDays->setChecked(true);
        break;
    case ScheduleTag::Repetition::Unknown:
        break; // never editable
    }
    const ScheduleTag::ClockNumbers clock = tag.Clock();
    // The clock numbers are used directly as list indexes; one outside a list's range, such as an
    // hour of 25, leaves that list with no current item, which ChosenTag later reads as -1.
    cmbHours->setCurrentIndex(clock.hour);
    cmbMinutes->setCurrentIndex(clock.minute);
    cmbSeconds->setCurrentIndex(clock.second);
    if (kind == ScheduleTag::Repetition::Once) {
        lblDate->setText(tag.WrittenDate());
    } else if (kind == ScheduleTag::Repetition::SpecifiedDays) {
        const Weekdays days = tag.Days();
        const QList<QCheckBox*> boxes = DayBoxes();
        for (int i = 0; i < boxes.size(); ++i) {
            // Box i stands for Qt::Monday + i, so index 0 is Monday and index 6 is Sunday; each
            // box is set or cleared to match the tag.
            boxes[i]->setChecked(days.Has(Qt::DayOfWeek(Qt::Monday + i)));
        }
    }
}

ScheduleTag frmAddTask::ChosenTag(const QString& shownTime, Weekdays days) const
{
    // With no option checked this falls to SpecifiedDays; cmdOK_Click calls it only when an option
    // is checked.
    const ScheduleTag::Repetition kind = optOnce->isChecked()       ? ScheduleTag::Repetition::Once
                                         : optEveryDay->isChecked() ? ScheduleTag::Repetition::EveryDay
                                                                    : ScheduleTag::Repetition::SpecifiedDays;
    // A list left empty reads as -1, which makes no time.
    const QTime time(cmbHours->currentIndex(), cmbMinutes->currentIndex(), cmbSeconds->currentIndex());
    // A date is required only for Once; for repeating tasks the label shows "n/a" and the date is
    // not used.
    const QDate date = DateFromDateText(lblDate->text());
    if (!time.isValid() || (kind == ScheduleTag::Repetition::Once && !date.isValid())) {
        // Only a tag edited by hand leaves a list empty (an hour of 25) or a date in the label that the program
        // never writes; it is written back as the controls show it.
        return ScheduleTag::Spelled(kind, shownTime, lblDate->text(), days);
    }
    // Each well-formed tag is built from the QTime, plus the date for Once or the day set for
    // Specified days.
    switch (kind) {
    case ScheduleTag::Repetition::Once:
        return ScheduleTag::Once(time, date);
    case ScheduleTag::Repetition::EveryDay:
        return ScheduleTag::EveryDay(time);
    default:
        return ScheduleTag::SpecifiedDays(time, days);
    }
}

void frmAddTask::EditSelectedTask()
{
    // From now on OK writes into the selected row instead of adding one; the fields themselves are
    // not changed here.
    m_adding = false;
    cmdOK->setText(tr("&OK"));
}

void frmAddTask::JustifyActions(bool noDialog)
{
    // The index is compared with the catalogue's action numbers, so the list must hold the actions
    // in that order.
    const int action = cmbActions->currentIndex();
    if (action == ActionDisplayMessage) {
        cmdConf->setEnabled(true);
        // While filling, or when noDialog is asked, only the configure button's state is updated.
        if (noDialog || m_filling) {
            return;
        }
        QString& message = m_section->EditedTaskData().message;
        // An empty message is offered as "Alert!" in the prompt; the answer goes straight into the
        // section's edited task data.
        if (message.isEmpty()) {
            message = tr("Alert!");
        }
        message = AskForMessage(tr("Please enter your message"), message, this);
        return;
    }
    if (action == ActionExecuteFile) {
        cmdConf->setEnabled(true);
        if (noDialog || m_filling) {
            return;
        }
        TaskData& data = m_section->EditedTaskData();
        // The section's edited file and parameters are what cmdOK_Click later joins with a star.
        AskForFile(data.file, data.parameters);
        return;
    }
    // Other actions have nothing to configure.
    cmdConf->setEnabled(false);
}

bool frmAddTask::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtComment && event->type() == QEvent::FocusIn) {
        if (txtComment->text() == EmptyComment()) {
            txtComment->clear();
        }
        // Deferred by a zero timer so the selection is made after the line edit has handled the
        // focus-in itself.
        QTimer::singleShot(0, txtComment, &QLineEdit::selectAll);
    } else if (watched == txtComment && event->type() == QEvent::FocusOut) {
        if (txtComment->text().isEmpty()) {
            // This placeholder marks a field the user emptied; OK turns it into "None".
            txtComment->setText(EmptyComment());
        }
    } else if (watched == cmbActions && event->type() == QEvent::KeyPress) {
        // A key press only updates the configure button, without a dialog; it runs before the
        // combo box handles the key.
        JustifyActions(true);
    }
    // The base filter's answer is returned for every event, so these handlers never stop an event
    // themselves.
    return QDialog::eventFilter(watched, event);
}

void frmAddTask::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape closes the dialog as Cancel, without saving.
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAddTask::cmdOK_Click()
{
    // The limit applies only to adding; an edit can still save a list already at kMaxTasks.
    if (m_adding && m_section->Tasks().Count() >= kMaxTasks) {
        // The file could not give a longer list back: it would load as no tasks at all.
        platform::messageBoxes().Show(
            tr("Warning: The list already holds %1 tasks, the most Corvane can keep. Please remove a "
               "task before you add a new one.")
                .arg(kMaxTasks),
            QStringLiteral("Corvane"), platform::MessageIcon::Exclamation);
        return;
    }
    // The parts are passed seconds first; the resulting text later starts the When column.
    const QString time = ComposeTimeText(cmbSeconds->currentText(), cmbMinutes->currentText(), cmbHours->currentText());
    if (optOnce->isChecked()) {
        // A day difference from today to the chosen date and a second difference from now to the
        // chosen time; a negative day, or zero days with negative seconds, brings the
        // never-performed warning.
        const qint32 day = CompareTimes(QStringLiteral("n"), CurrentDateText(), QStringLiteral("n"), lblDate->text(),
                                        QStringLiteral("d"));
        const qint32 seconds =
            CompareTimes(CurrentTimeText(), QStringLiteral("n"), time, QStringLiteral("n"), QStringLiteral("s"));
        if (day < 0 || (day == 0 && seconds < 0)) {
            const auto answer = platform::messageBoxes().Show(
                tr("Warning: According the date and time you've specified, the task will never be "
                   "performed. Continue?"),
                QStringLiteral("Corvane"), platform::MessageIcon::Exclamation, platform::MessageButtons::YesNo);
            // Only Yes goes on; any other answer leaves the dialog open with nothing saved.
            if (answer != platform::MessageAnswer::Yes) {
                return;
            }
        }
    }
    // Stays empty unless Specified days is chosen, so Once and Every day tags carry no days.
    Weekdays days;
    if (optSpecifiedDays->isChecked()) {
        const QList<QCheckBox*> boxes = DayBoxes();
        for (int i = 0; i < boxes.size(); ++i) {
            if (boxes[i]->isChecked()) {
                days = days.With(Qt::DayOfWeek(Qt::Monday + i));
            }
        }
    }
    TaskRows& rows = m_section->Tasks();
    // An empty list turns an edit into an add, since there is no row to write into.
    const bool adding = m_adding || rows.Count() == 0;
    const int position = adding ? 0 : rows.Selected();
    // An edit starts from the selected row, so slots not set below, such as the Active flag and,
    // for Once, the last run, keep their values.
    ScheduledTask task = position > 0 ? rows.Row(position) : ScheduledTask{};
    // Neither placeholder is a comment: a task left without one is "None".
    if (txtComment->text() == NewComment() || txtComment->text() == EmptyComment()) {
        txtComment->setText(ShownComment(kNoComment));
    }
    task.comment = StoredComment(txtComment->text());
    // The list shows the names in the user's language; the file keeps the English one of the chosen index.
    if (cmbActions->currentIndex() >= 0) {
        // The shown list's index picks the English name at the same index; value() gives an empty
        // name for an index past the list instead of failing.
        task.action = ActionNames().value(cmbActions->currentIndex());
    }
    // The data goes with a repetition: a row without one (a hand-edited tag) keeps all but its comment and action.
    const bool repeats = optOnce->isChecked() || optEveryDay->isChecked() || optSpecifiedDays->isChecked();
    if (repeats && cmbActions->currentIndex() == ActionExecuteFile) {
        // Stored as "parameters*file", which TextBeforeLastStar and TextAfterLastStar split at the
        // last star: parameters "-q" and file "run.exe" give "-q*run.exe".
        task.actionData = m_section->EditedTaskData().parameters + QLatin1Char('*') + m_section->EditedTaskData().file;
    } else if (repeats && cmbActions->currentIndex() == ActionDisplayMessage) {
        task.actionData = m_section->EditedTaskData().message;
    }
    // Worked out before the row is stored; the warning is shown only after the row is written, and
    // the task is saved either way.
    const bool warnNoDay = optSpecifiedDays->isChecked() && days.IsEmpty();
    if (repeats) {
        // ChosenTag reads the same options, lists and date label; Compose gives the text kept as
        // the row's tag.
        const QString tag = ChosenTag(time, days).Compose();
        if (optOnce->isChecked()) {
            // A Once When is the time and the date text, as in "17:00:00 24.12.2009".
            task.when = time + QLatin1Char(' ') + lblDate->text();
        } else {
            task.when =
                time + (optEveryDay->isChecked() ? QStringLiteral(" Every day") : QStringLiteral(" Specified days"));
            // A new time or other days let a repeating task run again today; a Once task keeps what it had.
            if (adding || task.scheduleTag != tag) {
                task.lastRun = QStringLiteral("never");
            }
        }
        task.scheduleTag = tag;
    }
    if (adding) {
        // A new task always starts active; an edit keeps the row's check box as it was.
        task.active = true;
        rows.Add(task);
    } else if (position > 0) {
        // With no selected row an edit writes nothing, though the list is still saved and the
        // dialog still closes.
        rows.SetRow(position, task);
    }
    if (warnNoDay) {
        platform::messageBoxes().Show(tr("Warning: You did not selected any day, this task will never be performed!"),
                                      QStringLiteral("Corvane"), platform::MessageIcon::Information);
    }
    // Saving and updating the section's buttons happen on every accepted OK, after the row is
    // written.
    m_section->SaveTaskList();
    m_section->ScheduleButtonsCheck();
    accept();
}

} // namespace corvane
