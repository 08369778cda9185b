// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/frmInput.h"
#include "actions/frmSelectFile.h"
#include "common/modCorvane.h"
#include "countdown/frmGetDate.h"
#include "scheduler/frmAddTask.h"

namespace corvane {

// Rejects each of the four data dialogs that has an instance open, so each closes as if cancelled;
// a dialog with no instance is skipped.
void CloseDataWindows()
{
    if (frmAddTask* editor = frmAddTask::Instance()) {
        editor->reject();
    }
    if (frmGetDate* picker = frmGetDate::Instance()) {
        picker->reject();
    }
    if (frmInput* input = frmInput::Instance()) {
        input->reject();
    }
    if (frmSelectFile* select = frmSelectFile::Instance()) {
        select->reject();
    }
}

} // namespace corvane
