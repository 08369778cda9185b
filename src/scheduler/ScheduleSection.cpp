// SPDX-License-Identifier: GPL-3.0-or-later
// The Schedule section of the main window: the task list, its file, the due check and the commands.
#include "shell/frmMain.h"

#include "actions/ActionCatalogue.h"
#include "common/Globals.h"
#include "common/Numbers.h"
#include "common/modCorvane.h"
#include "platform/Platform.h"
#include "scheduler/DueCheck.h"
#include "scheduler/ScheduleFile.h"
#include "scheduler/TaskList.h"
#include "scheduler/frmAddTask.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace corvane {

namespace {
void ShowEditor(frmAddTask* editor)
{
    IsFillingTaskEditor = false;
    QPointer<frmAddTask> guard = editor;
    ExecCounted(editor);
    delete guard.data();
}
} // namespace

void frmMain::ScheduleButtonsCheck()
{
    const bool any = m_tasks->Count() > 0;
    cmdEdit->setEnabled(any);
    cmdRemove->setEnabled(any);
    cmdRemoveAll->setEnabled(any);
}

TaskRows& frmMain::Tasks()
{
    return *m_tasks;
}

void frmMain::SaveTaskList()
{
    SaveSchedule(*m_tasks, SchedulePath());
}

void frmMain::LoadTaskList()
{
    LoadSchedule(*m_tasks, SchedulePath());
}

void frmMain::CheckScheduledTasks()
{
    DueCheckContext context;
    context.schedulingEnabled = [this] { return chkEnableScheduling->isChecked(); };
    context.maximalDelay = [this] { return int(LeadingNumber(cmbTimeDeflection->currentText())); };
    context.perform = [this](int kind, const QString& data) { PerformAction(kind, data, true); };
    corvane::CheckScheduledTasks(*m_tasks, context);
}

void frmMain::cmdAddNew_Click()
{
    IsFillingTaskEditor = true;
    auto* editor = new frmAddTask(this);
    editor->cmdOK->setText(QStringLiteral("&Add"));
    if (m_tasks->Count() > 0) {
        const int selected = m_tasks->Selected();
        // With rows but none selected, the first row lends its action.
        const ScheduledTask model = m_tasks->Row(selected > 0 ? selected : 1);
        editor->cmbActions->setCurrentIndex(ActionIndexFromName(model.action));
    }
    ShowEditor(editor);
}

void frmMain::cmdEdit_Click()
{
    if (m_tasks->Count() == 0) {
        const auto answer = platform::messageBoxes().Show(
            QStringLiteral("The list is empty! Would you like to schedule a new task?"), QStringLiteral("Corvane"),
            platform::MessageIcon::Question, platform::MessageButtons::YesNo);
        if (answer == platform::MessageAnswer::Yes) {
            cmdAddNew_Click();
        }
        return;
    }
    const int selected = m_tasks->Selected();
    const int position = selected > 0 ? selected : 1;
    m_tasks->Select(position);
    const ScheduledTask task = m_tasks->Row(position);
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

void frmMain::cmdRemove_Click()
{
    if (m_tasks->Count() == 0) {
        platform::messageBoxes().Show(QStringLiteral("The list is empty!"), QStringLiteral("Corvane"),
                                      platform::MessageIcon::Information);
        return;
    }
    const int position = m_tasks->Selected();
    if (position > 0) {
        const auto answer = platform::messageBoxes().Show(QStringLiteral("Are you sure want to remove selected item?"),
                                                          QStringLiteral("Corvane"), platform::MessageIcon::Question,
                                                          platform::MessageButtons::YesNo);
        // The tick runs while the question waits: a task above may have fired and left the list, so the row to
        // remove is the one selected now, not the position noted before.
        const int selected = m_tasks->Selected();
        if (answer == platform::MessageAnswer::Yes && selected > 0) {
            m_tasks->Remove(selected);
            SaveTaskList();
            SelectTaskAt(position);
        }
    }
    ScheduleButtonsCheck();
}

void frmMain::SelectTaskAt(int position)
{
    if (m_tasks->Count() == 0) {
        return;
    }
    if (!m_tasks->Select(position) && position > 1) {
        m_tasks->Select(position - 1);
    }
}

void frmMain::cmdRemoveAll_Click()
{
    const auto answer = platform::messageBoxes().Show(
        QStringLiteral("Are you sure want to remove all items from the list?"), QStringLiteral("Corvane"),
        platform::MessageIcon::Question, platform::MessageButtons::YesNo);
    if (answer == platform::MessageAnswer::Yes) {
        m_tasks->Clear();
        SaveTaskList();
    }
    ScheduleButtonsCheck();
}

} // namespace corvane
