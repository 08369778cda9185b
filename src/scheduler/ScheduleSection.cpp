// SPDX-License-Identifier: GPL-3.0-or-later
// The Schedule section of the main window: the task list, its file, the due check and the commands.
#include "scheduler/ScheduleSection.h"
#include "kit/Windows.h"

#include "actions/ActionCatalogue.h"
#include "clock/modTime.h"
#include "common/Log.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "common/modCorvane.h"
#include "kit/Layouts.h"
#include "kit/Look.h"
#include "kit/Twips.h"
#include "platform/Platform.h"
#include "scheduler/DueCheck.h"
#include "scheduler/ScheduleFile.h"
#include "scheduler/TaskList.h"
#include "scheduler/frmAddTask.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

namespace corvane {

// The widgets the constructor creates. The section owns the struct through ui, while Qt's parent
// chain owns the widgets themselves.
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
// Finishes the editor's filling, runs it and deletes it. The QPointer turns null if the editor is
// destroyed while it runs, so the delete then does nothing instead of freeing it twice.
void ShowEditor(frmAddTask* editor)
{
    editor->FinishFilling();
    QPointer<frmAddTask> guard = editor;
    ExecCounted(editor);
    delete guard.data();
}
} // namespace

ScheduleSection::ScheduleSection(QWidget* parent, Context context)
    : QGroupBox(tr("Schedule"), parent), m_context(std::move(context)), ui(std::make_unique<Controls>())
{
    setObjectName(QStringLiteral("fraSchedule"));
    // Minimum sizes are given in twips and converted by SetMinimumTwips.
    SetMinimumTwips(this, 5685, 4995);
    Controls& c = *ui;
    const Shadowed title = NewTitle(this, QStringLiteral("lblScheduleTitle"), tr("Schedule"), 16);
    QLabel* subtitle = NewLabel(this, QStringLiteral("lblScheduleSubtitle"), tr("Schedule various tasks with ease"));
    c.cmdAddNew = NewButton(this, QStringLiteral("cmdAddNew"), tr("A&dd New"), tr("Schedule new task"), 1215);
    c.cmdEdit = NewButton(this, QStringLiteral("cmdEdit"), tr("&Edit"), tr("Edit selected task"), 1125);
    c.cmdRemove = NewButton(this, QStringLiteral("cmdRemove"), tr("Re&move"), tr("Remove selected task"), 1215);
    c.cmdRemoveAll = NewButton(this, QStringLiteral("cmdRemoveAll"), tr("Rem&ove All"), tr("Remove all tasks"), 1215);
    c.ScheduledTasks = Named(new QTreeView(this), QStringLiteral("ScheduledTasks"));
    c.ScheduledTasks->setRootIsDecorated(false);
    c.ScheduledTasks->setUniformRowHeights(true);
    c.ScheduledTasks->setAllColumnsShowFocus(true);
    SetMinimumTwips(c.ScheduledTasks, 5415, 3045);
    // Parented to the view, so the list and its rows are destroyed with it.
    c.tasks = new TaskList(c.ScheduledTasks);
    c.ScheduledTasks->setModel(c.tasks);
    // The list's own selection, so that the logic's "selected row" is the one the user sees.
    QItemSelectionModel* const ownSelection = c.ScheduledTasks->selectionModel();
    // setSelectionModel does not delete the view's previous selection model, so the one the view
    // created for the model is deleted here by hand.
    c.ScheduledTasks->setSelectionModel(c.tasks->SelectionModel());
    delete ownSelection;
    // Needs the model set first, because the column widths start from its header captions.
    FitColumns();
    QLabel* note = NewLabel(this, QStringLiteral("lblCheckedNote"), tr("Checked items are active."));
    note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* column = new QVBoxLayout(this);
    column->addWidget(title.box);
    column->addWidget(subtitle);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(c.cmdAddNew);
    buttons->addStretch();
    buttons->addWidget(c.cmdEdit);
    buttons->addWidget(c.cmdRemove);
    buttons->addWidget(c.cmdRemoveAll);
    column->addLayout(buttons);
    column->addWidget(c.ScheduledTasks, 1);
    column->addWidget(note);

    connect(c.cmdAddNew, &QPushButton::clicked, this, &ScheduleSection::cmdAddNew_Click);
    connect(c.cmdEdit, &QPushButton::clicked, this, &ScheduleSection::cmdEdit_Click);
    connect(c.cmdRemove, &QPushButton::clicked, this, &ScheduleSection::cmdRemove_Click);
    connect(c.cmdRemoveAll, &QPushButton::clicked, this, &ScheduleSection::cmdRemoveAll_Click);
    // A double-click opens the editor exactly as the Edit button does.
    connect(c.ScheduledTasks, &QTreeView::doubleClicked, this, &ScheduleSection::cmdEdit_Click);
    // Only the user's tick or untick is saved here; the program saves its own changes itself.
    connect(c.tasks, &TaskList::ActiveToggledByUser, this, &ScheduleSection::SaveTaskList);
    // Lets eventFilter turn the Delete key on the list into Remove.
    c.ScheduledTasks->installEventFilter(this);
}

// Column 0, the comment, stretches; columns 1 and 2 start at a width computed from candidate texts
// and the user can still drag them.
void ScheduleSection::FitColumns()
{
    // Each column as wide as the longest text it can hold, worked out from the texts' forms rather than measured
    // row by row: a list of thousands of tasks would cost a measuring pass at every start. The comment takes the rest.
    QTreeView* view = ui->ScheduledTasks;
    QHeaderView* header = view->header();
    const QFontMetrics text(view->font());
    const QFontMetrics caption(header->font());
    // The header's margin on both sides plus 120 twips of room, added to every computed width.
    const int margin = view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) * 2 + Twips(120);
    const auto widest = [&](int column, const QStringList& texts) {
        // Starts from the caption's width in the header font, so a column whose texts are all
        // short still shows its whole caption.
        int width =
            caption.horizontalAdvance(ui->tasks->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        for (const QString& shown : texts) {
            width = qMax(width, text.horizontalAdvance(shown));
        }
        return width + margin;
    };
    // With the last section no longer stretching, column 0 alone takes whatever width columns 1
    // and 2 leave.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Interactive);
    header->setSectionResizeMode(2, QHeaderView::Interactive);
    view->setColumnWidth(1, widest(1, ShownActionNames()));
    view->setColumnWidth(
        2, widest(2, {ShownWhen(QStringLiteral("00:00:00 Specified days")),
                      ShownWhen(QStringLiteral("00:00:00 Every day")), QStringLiteral("00:00:00 30.12.2026")}));
}

ScheduleSection::~ScheduleSection()
{
    // The view and the list are destroyed only after this body, by QObject's destructor, once ui
    // is already gone; disconnecting keeps their signals from reaching slots that use ui.
    ui->ScheduledTasks->disconnect(this);
    ui->tasks->disconnect(this);
}

bool ScheduleSection::eventFilter(QObject* watched, QEvent* event)
{
    // Delete on the list runs Remove; returning true keeps the view from handling the key as well.
    if (watched == ui->ScheduledTasks && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        cmdRemove_Click();
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

void ScheduleSection::ScheduleButtonsCheck()
{
    // Add New is never disabled here; the other three follow whether the list holds any task.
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
    Bilingual why;
    // On success nothing is told. A failure while an earlier message is still pending is dropped
    // without a log line or a second box.
    if (SaveSchedule(*ui->tasks, SchedulePath(), &why) || m_saveFailureTold) {
        return;
    }
    // Told once the tick or handler that saved has run its course: the task that was due runs first, and no tick
    // waits on the message. One message at a time, however many saves fail while it is open.
    qCWarning(lcSchedule, "the task list could not be saved to %s: %s", qUtf8Printable(SchedulePath()),
              qUtf8Printable(why.english));
    m_saveFailureTold = true;
    // why is captured by value, and with this as the context object the call is dropped if the
    // section is destroyed before the event loop runs it.
    QTimer::singleShot(0, this, [this, why] {
        platform::messageBoxes().Show(
            tr("Unable to save the task list to %1: %2. The tasks stay as they are shown until Corvane "
               "ends, but the next start will find them as they were last saved.")
                .arg(SchedulePath(), why.shown),
            QStringLiteral("Corvane"), platform::MessageIcon::Exclamation);
        // Cleared only once Show returns, so a failure after the box closes is told again.
        m_saveFailureTold = false;
    });
}

void ScheduleSection::LoadTaskList()
{
    const auto tell = [](const Bilingual& message) {
        qCWarning(lcSchedule, "%s", qUtf8Printable(message.english));
        platform::messageBoxes().Show(message.shown, QStringLiteral("Corvane"), platform::MessageIcon::Exclamation);
    };
    // LoadSchedule appends what it read. Any problem it reports is told and ends the load,
    // skipping the action check below.
    if (const Bilingual problem = LoadSchedule(*ui->tasks, SchedulePath()); !problem.isEmpty()) {
        tell(problem);
        return;
    }
    QStringList unknown;
    const QList<ScheduledTask> tasks = ui->tasks->All();
    for (const ScheduledTask& task : tasks) {
        // Collects at most five distinct unknown names: rows naming "A", "A" and "B" give "A",
        // "B".
        if (!ActionKindFromName(task.action) && !unknown.contains(task.action) && unknown.size() < 5) {
            unknown << task.action;
        }
    }
    if (!unknown.isEmpty()) {
        tell(Bilingual("ScheduleSection", "The task list names actions Corvane does not know: \"%1\". Those tasks stay "
                                          "in the list as they are written and are never performed; edit them to "
                                          "choose an action.")
                 .arg(unknown.join(QStringLiteral("\", \""))));
    }
}

void ScheduleSection::CheckScheduledTasks()
{
    // The functions from m_context are copied on every tick, so the due check reads the Options
    // section's current values each time.
    DueCheckContext context;
    context.schedulingEnabled = m_context.schedulingEnabled;
    context.maximalDelay = m_context.maximalDelay;
    context.perform = m_context.perform;
    // Qualified so that it calls the free function in DueCheck rather than this member of the same
    // name.
    corvane::CheckScheduledTasks(*ui->tasks, context);
}

std::optional<NextTask> ScheduleSection::UpcomingTask() const
{
    // With scheduling off nothing is reported as coming, whatever tasks are ticked.
    if (!m_context.schedulingEnabled()) {
        return std::nullopt;
    }
    const QDateTime now = CurrentLocalMoment();
    return NextDueTask(*ui->tasks, now);
}

QList<NextTask> ScheduleSection::TasksComingWithin(qint64 seconds) const
{
    // Empty while scheduling is off; otherwise the tasks TasksDueWithin finds between now and
    // seconds ahead.
    if (!m_context.schedulingEnabled()) {
        return {};
    }
    const QDateTime now = CurrentLocalMoment();
    return TasksDueWithin(*ui->tasks, now, seconds);
}

bool ScheduleSection::SkipRun(const NextTask& run)
{
    const QDateTime now = CurrentLocalMoment();
    // The list is saved only when SkipNextRun reports that it skipped the run; a false from it
    // leaves the file untouched.
    if (!SkipNextRun(*ui->tasks, run.position, run.task, run.moment, now)) {
        return false;
    }
    SaveTaskList();
    return true;
}

void ScheduleSection::cmdAddNew_Click()
{
    auto* editor = new frmAddTask(this);
    // On an empty list the editor keeps the action it starts with.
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
    // An empty list offers to add a task instead, and only a Yes opens the Add New editor.
    if (ui->tasks->Count() == 0) {
        const auto answer = platform::messageBoxes().Show(
            tr("The list is empty! Would you like to schedule a new task?"), QStringLiteral("Corvane"),
            platform::MessageIcon::Question, platform::MessageButtons::YesNo);
        if (answer == platform::MessageAnswer::Yes) {
            cmdAddNew_Click();
        }
        return;
    }
    const int selected = ui->tasks->Selected();
    const int position = selected > 0 ? selected : 1;
    // Selects the row being edited, so that with none selected, row 1 is both the one shown
    // selected and the one edited.
    ui->tasks->Select(position);
    const ScheduledTask task = ui->tasks->Row(position);
    auto* editor = new frmAddTask(this);
    editor->EditSelectedTask();
    editor->ShowTag(ScheduleTag::Parse(task.scheduleTag));
    const std::optional<ActionKind> action = ActionKindFromName(task.action);
    // Only these two kinds carry data; for any other action m_taskData keeps what it last held.
    if (action == ActionDisplayMessage) {
        m_taskData.message = task.actionData;
    } else if (action == ActionExecuteFile) {
        // The file and the parameters are both read out of actionData, split around its last star.
        m_taskData.file = TextAfterLastStar(task.actionData);
        m_taskData.parameters = TextBeforeLastStar(task.actionData);
    }
    editor->txtComment->setText(ShownComment(task.comment));
    // A name that names no action shows none: the user picks one, or the row keeps its name and stays inert.
    editor->cmbActions->setCurrentIndex(action ? *action : -1);
    editor->JustifyActions(false);
    ShowEditor(editor);
}

void ScheduleSection::cmdRemove_Click()
{
    if (ui->tasks->Count() == 0) {
        platform::messageBoxes().Show(tr("The list is empty!"), QStringLiteral("Corvane"),
                                      platform::MessageIcon::Information);
        return;
    }
    // Noted before the question so the selection can be put back near the removed row afterwards.
    const int position = ui->tasks->Selected();
    if (position > 0) {
        const auto answer =
            platform::messageBoxes().Show(tr("Are you sure want to remove selected item?"), QStringLiteral("Corvane"),
                                          platform::MessageIcon::Question, platform::MessageButtons::YesNo);
        // The tick runs while the question waits: a task above may have fired and left the list, so the row to
        // remove is the one selected now, not the position noted before.
        const int selected = ui->tasks->Selected();
        if (answer == platform::MessageAnswer::Yes && selected > 0) {
            ui->tasks->Remove(selected);
            SaveTaskList();
            // Uses the position noted before the question: the row now at that place, or the one
            // above when the last row was removed.
            SelectTaskAt(position);
        }
    }
    // Refreshed whether or not a row was removed, so that removing the last task disables Edit,
    // Remove and Remove All.
    ScheduleButtonsCheck();
}

// Selects the row at position, or the one above when position is past the end: with 3 rows left,
// SelectTaskAt(4) selects row 3. Does nothing on an empty list.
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
    const auto answer = platform::messageBoxes().Show(tr("Are you sure want to remove all items from the list?"),
                                                      QStringLiteral("Corvane"), platform::MessageIcon::Question,
                                                      platform::MessageButtons::YesNo);
    if (answer == platform::MessageAnswer::Yes) {
        ui->tasks->Clear();
        // Saving an empty list deletes the schedule file rather than writing one without tasks.
        SaveTaskList();
    }
    ScheduleButtonsCheck();
}

} // namespace corvane
