// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduler/frmAddTask.h"

#include "actions/ActionCatalogue.h"
#include "actions/frmInput.h"
#include "actions/frmSelectFile.h"
#include "clock/modTime.h"
#include "common/Globals.h"
#include "countdown/frmGetDate.h"
#include "platform/Platform.h"
#include "scheduler/ScheduleFile.h"
#include "scheduler/ScheduleSection.h"
#include "scheduler/ScheduledTask.h"
#include "scheduler/TaskList.h"
#include "shell/Look.h"
#include "shell/Twips.h"
#include "shell/Windows.h"
#include "shell/modCharset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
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

frmAddTask* g_editor = nullptr;

const QString kNewComment = QStringLiteral("Enter your comment for this task here");
const QString kEmptyComment = QStringLiteral("Please enter your comment for this task here");

QLabel* MakeBorderedDisplay(QWidget* parent, const QString& name, int left, int top, int width)
{
    auto* label = MakeLabel(parent, name, QString(), left, top, width, 315);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(9.75);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip, int left,
                         int top)
{
    auto* option = Named(new QRadioButton(caption, parent), name);
    option->setToolTip(tooltip);
    Place(option, left, top, 3300, 285);
    return option;
}

} // namespace

frmAddTask::frmAddTask(ScheduleSection* section) : QDialog(section), m_section(section)
{
    g_editor = this;
    setObjectName(QStringLiteral("frmAddTask"));
    SetUpDialog(this, QStringLiteral("Scheduled Task"), 6705, 4230);
    // On the screen rather than on the main window, which may be waiting hidden in the tray.
    CenterFormHorizontally(this);
    CenterFormVertically(this);
    QFont font(QStringLiteral("Trebuchet MS"));
    // Where that face is missing, the fallback is wider: a size smaller keeps every caption whole.
    font.setPointSizeF(QFontInfo(font).family() == QLatin1String("Trebuchet MS") ? 8.25 : 8);
    setFont(font);

    fraRepeat = MakeFrame(this, QStringLiteral("fraRepeat"), QStringLiteral("How often?"), 60, 90, 3705, 2175);
    optOnce = MakeOption(fraRepeat, QStringLiteral("optOnce"), QStringLiteral("&Once"),
                         QStringLiteral("The task will be performed only once and then removed"), 150, 240);
    optEveryDay = MakeOption(fraRepeat, QStringLiteral("optEveryDay"), QStringLiteral("&Every day"),
                             QStringLiteral("The task will be performed every day"), 150, 540);
    optSpecifiedDays = MakeOption(fraRepeat, QStringLiteral("optSpecifiedDays"), QStringLiteral("&Specified days"),
                                  QStringLiteral("The task will be performed only at specified days"), 150, 840);
    const auto day = [this](const QString& name, const QString& caption, const QString& weekday, int left, int top) {
        // The right-hand column reaches to the frame's edge, where the longest names stand.
        const int width = left >= 2370 ? 1290 : 1080;
        auto* box = MakeCheck(fraRepeat, name, caption, QStringLiteral("Perform at ") + weekday, left, top, width);
        box->setProperty("tag", QStringLiteral("dch"));
        return box;
    };
    chkMonday = day(QStringLiteral("chkMonday"), QStringLiteral("&Monday"), QStringLiteral("Monday"), 240, 1200);
    chkTuesday = day(QStringLiteral("chkTuesday"), QStringLiteral("&Tuesday"), QStringLiteral("Tuesday"), 1350, 1200);
    chkWednesday =
        day(QStringLiteral("chkWednesday"), QStringLiteral("&Wednesday"), QStringLiteral("Wednesday"), 2370, 1200);
    chkThursday =
        day(QStringLiteral("chkThursday"), QStringLiteral("Th&ursday"), QStringLiteral("Thursday"), 240, 1530);
    chkFriday = day(QStringLiteral("chkFriday"), QStringLiteral("&Friday"), QStringLiteral("Friday"), 1350, 1500);
    chkSaturday =
        day(QStringLiteral("chkSaturday"), QStringLiteral("S&aturday"), QStringLiteral("Saturday"), 2370, 1500);
    chkSunday = day(QStringLiteral("chkSunday"), QStringLiteral("Su&nday"), QStringLiteral("Sunday"), 240, 1800);

    fraDate = MakeFrame(this, QStringLiteral("fraDate"), QStringLiteral("Date"), 60, 2340, 3705, 1065);
    MakeLabel(fraDate, QStringLiteral("lblDateCaption"), QStringLiteral("Date:"), 270, 270, 480);
    lblDate = MakeBorderedDisplay(fraDate, QStringLiteral("lblDate"), 780, 240, 2325);
    lblDate->setToolTip(QStringLiteral("Date when the task is performed"));
    cmdTodayDate = MakeButton(fraDate, QStringLiteral("cmdTodayDate"), QStringLiteral("Toda&y"),
                              QStringLiteral("Use today date"), 780, 630, 990, 345);
    cmdSelectDate = MakeButton(fraDate, QStringLiteral("cmdSelectDate"), QStringLiteral("&Select Date"),
                               QStringLiteral("Select custom date"), 1830, 630, 1275, 345);

    fraComment = MakeFrame(this, QStringLiteral("fraComment"), QStringLiteral("Co&mment"), 60, 3450, 3705, 705);
    txtComment = Named(new QLineEdit(kNewComment, fraComment), QStringLiteral("txtComment"));
    txtComment->setToolTip(QStringLiteral("Your task comment. Used only to show in Scheduling manager"));
    Place(txtComment, 120, 270, 3465, 315);
    txtComment->installEventFilter(this);

    auto* action = MakeFrame(this, QStringLiteral("fraScheludeAction"), QStringLiteral("Action"), 3840, 90, 2805, 945);
    cmbActions = MakeList(action, QStringLiteral("cmbActions"), ActionNames(), 120, 300, 1965,
                          QStringLiteral("The action to perform"));
    cmdConf = Named(new QToolButton(action), QStringLiteral("cmdConf"));
    cmdConf->setToolTip(QStringLiteral("Configure action"));
    cmdConf->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    cmdConf->setEnabled(false);
    Place(cmdConf, 2130, 270, 555, 555);
    cmbActions->installEventFilter(this);

    auto* time = MakeFrame(this, QStringLiteral("fraTime"), QStringLiteral("Time"), 3840, 1110, 2805, 1365);
    MakeLabel(time, QStringLiteral("lblHours"), QStringLiteral("Hours:"), 210, 240, 840);
    MakeLabel(time, QStringLiteral("lblMinutes"), QStringLiteral("Minutes:"), 1080, 240, 840);
    MakeLabel(time, QStringLiteral("lblSeconds"), QStringLiteral("Seconds:"), 1950, 240, 780);
    cmbHours = MakeList(time, QStringLiteral("cmbHours"), Numbers(0, 23), 180, 480, 780);
    cmbMinutes = MakeList(time, QStringLiteral("cmbMinutes"), Numbers(0, 59), 1050, 480, 780);
    cmbSeconds = MakeList(time, QStringLiteral("cmbSeconds"), Numbers(0, 59), 1950, 480, 690);
    cmdCurrentTime = MakeButton(time, QStringLiteral("cmdCurrentTime"), QStringLiteral("&Current Time"),
                                QStringLiteral("Set to current time"), 1380, 900, 1260, 345);

    auto* now = MakeFrame(this, QStringLiteral("fraCurrentTimeAndDate"), QStringLiteral("Current Time and Date"), 3840,
                          2550, 2805, 1095);
    MakeLabel(now, QStringLiteral("lblCurrentTimeCaption"), QStringLiteral("Current time:"), 120, 330, 1230);
    MakeLabel(now, QStringLiteral("lblCurrentDateCaption"), QStringLiteral("Current date:"), 120, 720, 1230);
    lblCurrentTime = MakeBorderedDisplay(now, QStringLiteral("lblCurrentTime"), 1365, 300, 1335);
    lblCurrentDate = MakeBorderedDisplay(now, QStringLiteral("lblCurrentDate"), 1365, 690, 1335);

    cmdOK =
        MakeButton(this, QStringLiteral("cmdOK"), QStringLiteral("&Add"), QStringLiteral("Confirm"), 4440, 3780, 1065);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdStorno = MakeButton(this, QStringLiteral("cmdStorno"), QStringLiteral("&Cancel"), QStringLiteral("Cancel"), 5580,
                           3780, 1065);

    // Focus order as the window is designed.
    QWidget* order[] = {optOnce,     optEveryDay, optSpecifiedDays, chkMonday,  chkTuesday,   chkWednesday,
                        chkThursday, chkFriday,   chkSaturday,      chkSunday,  cmdTodayDate, cmdSelectDate,
                        cmbActions,  cmdConf,     cmbHours,         cmbMinutes, cmbSeconds,   txtComment,
                        cmdOK,       cmdStorno,   cmdCurrentTime};
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }

    tmrRefresh = Named(new QTimer(this), QStringLiteral("tmrRefresh"));
    tmrRefresh->setInterval(1000);
    connect(tmrRefresh, &QTimer::timeout, this, [this] {
        lblCurrentTime->setText(CurrentTimeText());
        const QString today = CurrentDateText();
        if (lblCurrentDate->text() != today) {
            lblCurrentDate->setText(today);
        }
    });

    connect(cmbActions, &QComboBox::currentIndexChanged, this, [this] { JustifyActions(false); });
    connect(cmdConf, &QToolButton::clicked, this, [this] { JustifyActions(false); });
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
        cmbHours->setCurrentIndex(now.left(2).toInt());
        cmbMinutes->setCurrentIndex(now.mid(3, 2).toInt());
        cmbSeconds->setCurrentIndex(now.mid(6, 2).toInt());
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmAddTask::cmdOK_Click);
    connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    ApplyFormCharset(this);
    cmbActions->setCurrentIndex(0);
    cmbHours->setCurrentIndex(12);
    cmbMinutes->setCurrentIndex(0);
    cmbSeconds->setCurrentIndex(0);
    lblDate->setText(CurrentDateText());
    lblCurrentDate->setText(CurrentDateText());
    lblCurrentTime->setText(CurrentTimeText());
    EnableDayBoxes(false);
    // A new task starts as Once, so OK never stores a task without a time.
    optOnce->setChecked(true);
    tmrRefresh->start();
}

frmAddTask::~frmAddTask()
{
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
    for (QRadioButton* option : {optOnce, optEveryDay, optSpecifiedDays}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void frmAddTask::EnableDayBoxes(bool on)
{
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
    if (!RememberedDate.isEmpty()) {
        lblDate->setText(RememberedDate);
    }
    EnableDateControls(true);
}

void frmAddTask::optRepeating_Click(bool specifiedDays)
{
    EnableDayBoxes(specifiedDays);
    if (lblDate->text() != QLatin1String("n/a")) {
        RememberedDate = lblDate->text();
        lblDate->setText(QStringLiteral("n/a"));
    }
    EnableDateControls(false);
}

void frmAddTask::JustifyActions(bool noDialog)
{
    const int action = cmbActions->currentIndex();
    if (action == ActionDisplayMessage) {
        cmdConf->setEnabled(true);
        if (noDialog || IsFillingTaskEditor) {
            return;
        }
        if (TaskMessage.isEmpty()) {
            TaskMessage = QStringLiteral("Alert!");
        }
        TaskMessage = AskForMessage(QStringLiteral("Please enter your message"), TaskMessage, this);
        return;
    }
    if (action == ActionExecuteFile) {
        cmdConf->setEnabled(true);
        if (noDialog || IsFillingTaskEditor) {
            return;
        }
        SelectingActionFile = false;
        AskForFile(TaskFile, TaskParameters);
        return;
    }
    cmdConf->setEnabled(false);
}

bool frmAddTask::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtComment && event->type() == QEvent::FocusIn) {
        if (txtComment->text() == kEmptyComment) {
            txtComment->clear();
        }
        QTimer::singleShot(0, txtComment, &QLineEdit::selectAll);
    } else if (watched == txtComment && event->type() == QEvent::FocusOut) {
        if (txtComment->text().isEmpty()) {
            txtComment->setText(kEmptyComment);
        }
    } else if (watched == cmbActions && event->type() == QEvent::KeyPress) {
        JustifyActions(true);
    }
    return QDialog::eventFilter(watched, event);
}

void frmAddTask::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAddTask::cmdOK_Click()
{
    if (cmdOK->text() == QLatin1String("&Add") && m_section->Tasks().Count() >= kMaxTasks) {
        // The file could not give a longer list back: it would load as no tasks at all.
        platform::messageBoxes().Show(
            QStringLiteral("Warning: The list already holds %1 tasks, the most Corvane can keep. Please remove a "
                           "task before you add a new one.")
                .arg(kMaxTasks),
            QStringLiteral("Corvane"), platform::MessageIcon::Exclamation);
        return;
    }
    const QString time = ComposeTimeText(cmbSeconds->currentText(), cmbMinutes->currentText(), cmbHours->currentText());
    if (optOnce->isChecked()) {
        const qint32 day = CompareTimes(QStringLiteral("n"), CurrentDateText(), QStringLiteral("n"), lblDate->text(),
                                        QStringLiteral("d"));
        const qint32 seconds =
            CompareTimes(CurrentTimeText(), QStringLiteral("n"), time, QStringLiteral("n"), QStringLiteral("s"));
        if (day < 0 || (day == 0 && seconds < 0)) {
            const auto answer = platform::messageBoxes().Show(
                QStringLiteral("Warning: According the date and time you've specified, the task will never be "
                               "performed. Continue?"),
                QStringLiteral("Corvane"), platform::MessageIcon::Exclamation, platform::MessageButtons::YesNo);
            if (answer != platform::MessageAnswer::Yes) {
                return;
            }
        }
    }
    QString days;
    if (optSpecifiedDays->isChecked()) {
        const QList<QCheckBox*> boxes = DayBoxes();
        for (int i = 0; i < boxes.size(); ++i) {
            if (boxes[i]->isChecked()) {
                days += QLatin1Char(kDayLetters[i]);
            }
        }
    }
    TaskRows& rows = m_section->Tasks();
    const bool adding = cmdOK->text() == QLatin1String("&Add") || rows.Count() == 0;
    const int position = adding ? 0 : rows.Selected();
    ScheduledTask task = position > 0 ? rows.Row(position) : ScheduledTask{};
    // Neither placeholder is a comment: a task left without one is "None".
    if (txtComment->text() == kNewComment || txtComment->text() == kEmptyComment) {
        txtComment->setText(QStringLiteral("None"));
    }
    task.comment = txtComment->text();
    task.action = cmbActions->currentText();
    // The data goes with a repetition: a row without one (a hand-edited tag) keeps all but its comment and action.
    const bool repeats = optOnce->isChecked() || optEveryDay->isChecked() || optSpecifiedDays->isChecked();
    if (repeats && cmbActions->currentIndex() == ActionExecuteFile) {
        task.actionData = TaskParameters + QLatin1Char('*') + TaskFile;
    } else if (repeats && cmbActions->currentIndex() == ActionDisplayMessage) {
        task.actionData = TaskMessage;
    }
    bool warnNoDay = false;
    if (optOnce->isChecked()) {
        task.when = time + QLatin1Char(' ') + lblDate->text();
        task.scheduleTag = QStringLiteral("o-") + time + lblDate->text();
    } else if (optEveryDay->isChecked()) {
        const QString tag = QStringLiteral("e-") + time;
        task.when = time + QStringLiteral(" Every day");
        if (adding || task.scheduleTag != tag) {
            task.lastRun = QStringLiteral("never");
        }
        task.scheduleTag = tag;
    } else if (optSpecifiedDays->isChecked()) {
        const QString tag = QStringLiteral("x-") + time + days;
        task.when = time + QStringLiteral(" Specified days");
        if (adding || task.scheduleTag != tag) {
            task.lastRun = QStringLiteral("never");
        }
        task.scheduleTag = tag;
        warnNoDay = days.isEmpty();
    }
    if (adding) {
        task.active = true;
        rows.Add(task);
    } else if (position > 0) {
        rows.SetRow(position, task);
    }
    if (warnNoDay) {
        platform::messageBoxes().Show(
            QStringLiteral("Warning: You did not selected any day, this task will never be performed!"),
            QStringLiteral("Corvane"), platform::MessageIcon::Information);
    }
    m_section->SaveTaskList();
    m_section->ScheduleButtonsCheck();
    accept();
}

} // namespace corvane
