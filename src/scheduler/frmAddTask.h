// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheduler/ScheduleTag.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

namespace corvane {

class ScheduleSection;

// The task editor: a new task ("&Add") or the selected one ("&OK").
class frmAddTask : public QDialog
{
    Q_OBJECT

public:
    // Adds to or changes the section's list.
    explicit frmAddTask(ScheduleSection* section);
    ~frmAddTask() override;
    static frmAddTask* Instance();

    // clang-format off
    QGroupBox* fraRepeat; QRadioButton* optOnce; QRadioButton* optEveryDay; QRadioButton* optSpecifiedDays;
    QCheckBox* chkMonday; QCheckBox* chkTuesday; QCheckBox* chkWednesday; QCheckBox* chkThursday;
    QCheckBox* chkFriday; QCheckBox* chkSaturday; QCheckBox* chkSunday;
    QGroupBox* fraDate; QLabel* lblDate; QPushButton* cmdTodayDate; QPushButton* cmdSelectDate;
    QGroupBox* fraComment; QLineEdit* txtComment;
    QComboBox* cmbActions; QToolButton* cmdConf;
    QComboBox* cmbHours; QComboBox* cmbMinutes; QComboBox* cmbSeconds; QPushButton* cmdCurrentTime;
    QLabel* lblCurrentTime; QLabel* lblCurrentDate;
    QPushButton* cmdOK; QPushButton* cmdStorno;
    QTimer* tmrRefresh;
    // clang-format on

    // The date shown before Every day or Specified days put "n/a" there.
    QString RememberedDate;

    // The editor edits the selected task, its OK button saying so; as made it adds a new one.
    void EditSelectedTask();
    // Add New or Edit has filled the editor: from now on choosing Execute File or Display Message asks for its data.
    void FinishFilling() { m_filling = false; }
    void JustifyActions(bool noDialog);
    // The repetition, time and date or days of a task being edited.
    void ShowTag(const ScheduleTag& tag);
    // No repetition option chosen: OK then changes only the comment and the action.
    void ClearRepetition();
    void EnableDayBoxes(bool on);
    void EnableDateControls(bool on);
    void cmdOK_Click();
    QList<QCheckBox*> DayBoxes() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void optOnce_Click();
    void optRepeating_Click(bool specifiedDays);
    // The tag the chosen repetition, the time lists (shownTime as their texts make it) and the date label or the days
    // make.
    ScheduleTag ChosenTag(const QString& shownTime, Weekdays days) const;

    ScheduleSection* m_section;
    bool m_adding = true;
    bool m_filling = true;
};

} // namespace corvane
