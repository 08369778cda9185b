// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "actions/ActionCatalogue.h"
#include "scheduler/DueCheck.h"
#include "scheduler/ScheduledTask.h"

#include <QGroupBox>

#include <functional>
#include <memory>

namespace corvane {

class TaskList;

// The Schedule section (fraSchedule): the task list, its file, the due check and the commands on it.
class ScheduleSection : public QGroupBox
{
    Q_OBJECT

public:
    // What the due check reads from the Options section and asks of the window, afresh on every scan.
    struct Context
    {
        std::function<bool()> schedulingEnabled;
        std::function<int()> maximalDelay;
        // The task's action, once the list has been changed.
        std::function<void(const ActionRequest& request)> perform;
    };

    ScheduleSection(QWidget* parent, Context context);
    ~ScheduleSection() override;

    TaskList& Tasks();
    void LoadTaskList();
    void SaveTaskList();
    // Edit, Remove and Remove All only while the list has a task.
    void ScheduleButtonsCheck();
    // The tick's last step.
    void CheckScheduledTasks();
    // The ticked task that falls due next while scheduling is on; nullopt when none will.
    std::optional<NextTask> UpcomingTask() const;
    // The file and parameters, or the message, the task editor shows and keeps: an edited task's, or, for a new one,
    // what the editor last held.
    TaskData& EditedTaskData() { return m_taskData; }

private:
    void FitColumns();
    void SelectTaskAt(int position);
    void cmdAddNew_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();
    void cmdRemoveAll_Click();
    bool eventFilter(QObject* watched, QEvent* event) override;

    Context m_context;
    TaskData m_taskData;
    bool m_saveFailureTold = false; // a message that the list could not be saved is on its way or open
    struct Controls;
    std::unique_ptr<Controls> ui;
};

} // namespace corvane
