// SPDX-License-Identifier: GPL-3.0-or-later
#include "countdown/frmPickProgram.h"

#include "kit/Layouts.h"
#include "kit/Look.h"
#include "kit/Windows.h"
#include "platform/Platform.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace corvane {

namespace {
// The picker open now, set by the constructor and cleared by the destructor only while it still
// points at the one being destroyed.
frmPickProgram* g_picker = nullptr;
// The item data role that holds the program's index in the full list.
constexpr int kProgramRole = Qt::UserRole;
} // namespace

QList<platform::RunningProgram> ProgramsMatching(const QList<platform::RunningProgram>& programs,
                                                 const QString& filter)
{
    // The filter is trimmed, and an empty filter matches every program, since every text contains
    // the empty text: " fire " matches a program named "Firefox".
    const QString wanted = filter.trimmed();
    QList<platform::RunningProgram> matching;
    for (const platform::RunningProgram& program : programs) {
        if (program.name.contains(wanted, Qt::CaseInsensitive) ||
            program.commandLine.contains(wanted, Qt::CaseInsensitive)) {
            matching.append(program);
        }
    }
    return matching;
}

frmPickProgram::frmPickProgram(QWidget* owner, QList<platform::RunningProgram> programs)
    : QDialog(owner), m_programs(std::move(programs))
{
    g_picker = this;
    RegisterDataWindow(this);
    setObjectName(QStringLiteral("frmPickProgram"));
    SetUpDialog(this, tr("Choose a Program"), 7200, 4800);
    txtFilter = Named(new QLineEdit(this), QStringLiteral("txtFilter"));
    txtFilter->setPlaceholderText(tr("Filter by name or command line"));
    txtFilter->setClearButtonEnabled(true);
    lstPrograms = Named(new QTreeWidget(this), QStringLiteral("lstPrograms"));
    lstPrograms->setHeaderLabels({tr("Program"), tr("Process"), tr("Command line")});
    lstPrograms->setRootIsDecorated(false);
    lstPrograms->setUniformRowHeights(true);
    lstPrograms->setAllColumnsShowFocus(true);
    lstPrograms->header()->setStretchLastSection(true);
    lstPrograms->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lstPrograms->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(
        NewLabel(this, QStringLiteral("lblInfo"), tr("The action follows when this program ends:")));
    column->addWidget(txtFilter);
    column->addWidget(lstPrograms, 1);
    column->addWidget(buttons);
    // Each change to the filter rebuilds the list from all the programs.
    connect(txtFilter, &QLineEdit::textChanged, this, &frmPickProgram::Fill);
    connect(lstPrograms, &QTreeWidget::itemActivated, this, &frmPickProgram::Choose);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmPickProgram::Choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OK is enabled only while a row is current; when nothing matches, Fill leaves no current row
    // and OK is disabled.
    connect(lstPrograms, &QTreeWidget::currentItemChanged, this, [this, buttons] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(lstPrograms->currentItem() != nullptr);
    });
    // The first fill, with an empty filter, shows every program.
    Fill();
    txtFilter->setFocus();
}

frmPickProgram::~frmPickProgram()
{
    if (g_picker == this) {
        g_picker = nullptr;
    }
}

frmPickProgram* frmPickProgram::Instance()
{
    return g_picker;
}

void frmPickProgram::Fill()
{
    lstPrograms->clear();
    for (const platform::RunningProgram& program : ProgramsMatching(m_programs, txtFilter->text())) {
        auto* item = new QTreeWidgetItem(lstPrograms, {program.name, QString::number(program.pid),
                                                       program.commandLine});
        item->setToolTip(2, program.commandLine);
        // The index is into the whole list, not the filtered rows, so the choice does not depend
        // on the filter; it is the first program equal to this one.
        item->setData(0, kProgramRole, QVariant::fromValue(qsizetype(m_programs.indexOf(program))));
    }
    // With no rows, topLevelItem(0) is null and no row becomes current.
    lstPrograms->setCurrentItem(lstPrograms->topLevelItem(0));
}

void frmPickProgram::Choose()
{
    const QTreeWidgetItem* item = lstPrograms->currentItem();
    // Without a current row, the dialog stays open.
    if (!item) {
        return;
    }
    // An index outside the list gives a default-constructed program.
    m_chosen = m_programs.value(item->data(0, kProgramRole).value<qsizetype>());
    accept();
}

std::optional<platform::RunningProgram> PickProgram(QWidget* owner)
{
    // The running programs are read once, when the dialog opens; programs started later are not
    // offered.
    QPointer<frmPickProgram> picker = new frmPickProgram(owner, platform::activity().UserPrograms());
    ExecCounted(picker);
    // A picker that is gone counts as nothing chosen.
    std::optional<platform::RunningProgram> chosen = picker ? picker->Chosen() : std::nullopt;
    delete picker.data();
    return chosen;
}

} // namespace corvane
