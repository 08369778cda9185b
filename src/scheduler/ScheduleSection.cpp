// SPDX-License-Identifier: GPL-3.0-or-later
// The Schedule section of the main window: the task list, its file, the due check and the commands.
#include "scheduler/ScheduleSection.h"
#include "shell/Windows.h"

#include "actions/ActionCatalogue.h"
#include "common/Globals.h"
#include "common/Numbers.h"
#include "common/modCorvane.h"
#include "platform/Platform.h"
#include "scheduler/DueCheck.h"
#include "scheduler/ScheduleFile.h"
#include "scheduler/TaskList.h"
#include "scheduler/frmAddTask.h"
#include "shell/Look.h"
#include "shell/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

namespace corvane {

struct ScheduleSection::Controls
{
    QPushButton* cmdAddNew;
    QPushButton* cmdEdit;
    QPushButton* cmdRemove;
    QPushButton* cmdRemoveAll;
    QTreeView* ScheduledTasks;
    TaskList* tasks; // owned by ScheduledTasks, whose model it is
};

namespace {
void ShowEditor(frmAddTask* editor)
{
    IsFillingTaskEditor = false;
    QPointer<frmAddTask> guard = editor;
    ExecCounted(editor);
    delete guard.data();
}
} // namespace

ScheduleSection::ScheduleSection(QWidget* parent, Context context)
    : QGroupBox(QStringLiteral("Schedule"), parent), m_context(std::move(context)), ui(std::make_unique<Controls>())
{
    setObjectName(QStringLiteral("fraSchedule"));
    setAutoFillBackground(true);
    Place(this, 1260, 960, 5685, 4995);
    Controls& c = *ui;
    MakeTitle(this, QStringLiteral("lblScheduleTitle"), QStringLiteral("Schedule"), 150, 240, 3000, 16);
    MakeLabel(this, QStringLiteral("lblScheduleSubtitle"), QStringLiteral("Schedule various tasks with ease"), 150, 780,
              5000);
    c.cmdAddNew = MakeButton(this, QStringLiteral("cmdAddNew"), QStringLiteral("A&dd New"),
                             QStringLiteral("Schedule new task"), 150, 1110, 1215);
    c.cmdEdit = MakeButton(this, QStringLiteral("cmdEdit"), QStringLiteral("&Edit"),
                           QStringLiteral("Edit selected task"), 1800, 1110, 1125);
    c.cmdRemove = MakeButton(this, QStringLiteral("cmdRemove"), QStringLiteral("Re&move"),
                             QStringLiteral("Remove selected task"), 3030, 1110, 1215);
    c.cmdRemoveAll = MakeButton(this, QStringLiteral("cmdRemoveAll"), QStringLiteral("Rem&ove All"),
                                QStringLiteral("Remove all tasks"), 4350, 1110, 1215);
    c.ScheduledTasks = Named(new QTreeView(this), QStringLiteral("ScheduledTasks"));
    c.ScheduledTasks->setRootIsDecorated(false);
    c.ScheduledTasks->setUniformRowHeights(true);
    c.ScheduledTasks->setAllColumnsShowFocus(true);
    Place(c.ScheduledTasks, 150, 1560, 5415, 3045);
    c.tasks = new TaskList(c.ScheduledTasks);
    c.ScheduledTasks->setModel(c.tasks);
    // The list's own selection, so that the logic's "selected row" is the one the user sees.
    QItemSelectionModel* const ownSelection = c.ScheduledTasks->selectionModel();
    c.ScheduledTasks->setSelectionModel(c.tasks->SelectionModel());
    delete ownSelection;
    // The columns' captions, keys and alignment come with the task list itself.
    const int widths[] = {2000, 1200, 1650};
    for (int column = 0; column < 3; ++column) {
        c.ScheduledTasks->setColumnWidth(column, Twips(widths[column]));
    }
    auto* note =
        MakeLabel(this, QStringLiteral("lblCheckedNote"), QStringLiteral("Checked items are active."), 180, 4650, 5385);
    note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    connect(c.cmdAddNew, &QPushButton::clicked, this, &ScheduleSection::cmdAddNew_Click);
    connect(c.cmdEdit, &QPushButton::clicked, this, &ScheduleSection::cmdEdit_Click);
    connect(c.cmdRemove, &QPushButton::clicked, this, &ScheduleSection::cmdRemove_Click);
    connect(c.cmdRemoveAll, &QPushButton::clicked, this, &ScheduleSection::cmdRemoveAll_Click);
    connect(c.ScheduledTasks, &QTreeView::doubleClicked, this, &ScheduleSection::cmdEdit_Click);
    // Only the user's tick or untick is saved here; the program saves its own changes itself.
    connect(c.tasks, &TaskList::ActiveToggledByUser, this, &ScheduleSection::SaveTaskList);
    c.ScheduledTasks->installEventFilter(this);
}

ScheduleSection::~ScheduleSection()
{
    ui->ScheduledTasks->disconnect(this);
    ui->tasks->disconnect(this);
}

bool ScheduleSection::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->ScheduledTasks && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        cmdRemove_Click();
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

void ScheduleSection::ScheduleButtonsCheck()
{
    const bool any = ui->tasks->Count() > 0;
    ui->cmdEdit->setEnabled(any);
    ui->cmdRemove->setEnabled(any);
    ui->cmdRemoveAll->setEnabled(any);
}

TaskList& ScheduleSection::Tasks()
{
    return *ui->tasks;
}

void ScheduleSection::SaveTaskList()
{
    SaveSchedule(*ui->tasks, SchedulePath());
}

void ScheduleSection::LoadTaskList()
{
    LoadSchedule(*ui->tasks, SchedulePath());
}

void ScheduleSection::CheckScheduledTasks()
{
    DueCheckContext context;
    context.schedulingEnabled = m_context.schedulingEnabled;
    context.maximalDelay = m_context.maximalDelay;
    context.perform = m_context.perform;
    corvane::CheckScheduledTasks(*ui->tasks, context);
}

void ScheduleSection::cmdAddNew_Click()
{
    IsFillingTaskEditor = true;
    auto* editor = new frmAddTask(this);
    editor->cmdOK->setText(QStringLiteral("&Add"));
    if (ui->tasks->Count() > 0) {
        const int selected = ui->tasks->Selected();
        // With rows but none selected, the first row lends its action.
        const ScheduledTask model = ui->tasks->Row(selected > 0 ? selected : 1);
        editor->cmbActions->setCurrentIndex(ActionIndexFromName(model.action));
    }
    ShowEditor(editor);
}

void ScheduleSection::cmdEdit_Click()
{
    if (ui->tasks->Count() == 0) {
        const auto answer = platform::messageBoxes().Show(
            QStringLiteral("The list is empty! Would you like to schedule a new task?"), QStringLiteral("Corvane"),
            platform::MessageIcon::Question, platform::MessageButtons::YesNo);
        if (answer == platform::MessageAnswer::Yes) {
            cmdAddNew_Click();
        }
        return;
    }
    const int selected = ui->tasks->Selected();
    const int position = selected > 0 ? selected : 1;
    ui->tasks->Select(position);
    const ScheduledTask task = ui->tasks->Row(position);
    IsFillingTaskEditor = true;
    auto* editor = new frmAddTask(this);
    editor->cmdOK->setText(QStringLiteral("&OK"));
    const auto setTime = [editor, &task] {
        editor->cmbHours->setCurrentIndex(task.scheduleTag.mid(2, 2).toInt());
        editor->cmbMinutes->setCurrentIndex(task.scheduleTag.mid(5, 2).toInt());
        editor->cmbSeconds->setCurrentIndex(task.scheduleTag.mid(8, 2).toInt());
    };
    const QString kind = task.scheduleTag.left(2);
    if (kind == QLatin1String("e-")) {
        editor->optEveryDay->setChecked(true);
        setTime();
    } else if (kind == QLatin1String("o-")) {
        editor->optOnce->setChecked(true);
        setTime();
        editor->lblDate->setText(task.scheduleTag.mid(10).trimmed());
    } else if (kind == QLatin1String("x-")) {
        editor->optSpecifiedDays->setChecked(true);
        setTime();
        const QList<QCheckBox*> boxes = editor->DayBoxes();
        for (int i = 0; i < boxes.size(); ++i) {
            boxes[i]->setChecked(task.scheduleTag.mid(10).contains(QLatin1Char(kDayLetters[i]), Qt::CaseSensitive));
        }
    } else {
        // A row that could never be due (a tag edited by hand) must not become a due Once task by an edit.
        editor->ClearRepetition();
    }
    if (task.action == QLatin1String("Display Message")) {
        TaskMessage = task.actionData;
    } else if (task.action == QLatin1String("Execute File")) {
        TaskFile = TextAfterLastStar(task.actionData);
        TaskParameters = TextBeforeLastStar(task.actionData);
    }
    editor->txtComment->setText(task.comment);
    editor->cmbActions->setCurrentIndex(ActionIndexFromName(task.action));
    editor->JustifyActions(false);
    ShowEditor(editor);
}

void ScheduleSection::cmdRemove_Click()
{
    if (ui->tasks->Count() == 0) {
        platform::messageBoxes().Show(QStringLiteral("The list is empty!"), QStringLiteral("Corvane"),
                                      platform::MessageIcon::Information);
        return;
    }
    const int position = ui->tasks->Selected();
    if (position > 0) {
        const auto answer = platform::messageBoxes().Show(QStringLiteral("Are you sure want to remove selected item?"),
                                                          QStringLiteral("Corvane"), platform::MessageIcon::Question,
                                                          platform::MessageButtons::YesNo);
        // The tick runs while the question waits: a task above may have fired and left the list, so the row to
        // remove is the one selected now, not the position noted before.
        const int selected = ui->tasks->Selected();
        if (answer == platform::MessageAnswer::Yes && selected > 0) {
            ui->tasks->Remove(selected);
            SaveTaskList();
            SelectTaskAt(position);
        }
    }
    ScheduleButtonsCheck();
}

void ScheduleSection::SelectTaskAt(int position)
{
    if (ui->tasks->Count() == 0) {
        return;
    }
    if (!ui->tasks->Select(position) && position > 1) {
        ui->tasks->Select(position - 1);
    }
}

void ScheduleSection::cmdRemoveAll_Click()
{
    const auto answer = platform::messageBoxes().Show(
        QStringLiteral("Are you sure want to remove all items from the list?"), QStringLiteral("Corvane"),
        platform::MessageIcon::Question, platform::MessageButtons::YesNo);
    if (answer == platform::MessageAnswer::Yes) {
        ui->tasks->Clear();
        SaveTaskList();
    }
    ScheduleButtonsCheck();
}

} // namespace corvane
