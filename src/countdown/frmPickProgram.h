// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Activity.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QTreeWidget;

namespace corvane {

// The programs whose name or command line holds the filter, in any case, in the order given.
QList<platform::RunningProgram> ProgramsMatching(const QList<platform::RunningProgram>& programs,
                                                 const QString& filter);

// The list of the user's running programs, newest first, narrowed by a filter as it is typed; a double click, Enter
// or OK chooses the program selected.
class frmPickProgram : public QDialog
{
    Q_OBJECT

public:
    frmPickProgram(QWidget* owner, QList<platform::RunningProgram> programs);
    static frmPickProgram* Instance();
    ~frmPickProgram() override;

    QLineEdit* txtFilter;
    QTreeWidget* lstPrograms;

    std::optional<platform::RunningProgram> Chosen() const { return m_chosen; }

private:
    void Fill();
    void Choose();

    QList<platform::RunningProgram> m_programs;
    std::optional<platform::RunningProgram> m_chosen;
};

// The program the user chose from those running now; nothing when cancelled.
std::optional<platform::RunningProgram> PickProgram(QWidget* owner);

} // namespace corvane
