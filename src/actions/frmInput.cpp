// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/frmInput.h"

#include "common/ProgramFolder.h"
#include "common/modCorvane.h"
#include "kit/Layouts.h"
#include "kit/Look.h"
#include "kit/Twips.h"
#include "kit/Windows.h"
#include "kit/modCharset.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace corvane {

namespace {
// Like the other dialogs here, this holds the latest window and is cleared only by that window's
// destructor.
frmInput* g_input = nullptr;
// Only cmdOK_Click writes this during the dialog. Cancel and the close box leave whatever
// AskForMessage stored before opening it.
QString g_inputText; // InputText: handed to the window and given back by its OK
} // namespace

frmInput::frmInput(QWidget* owner) : QDialog(owner)
{
    g_input = this;
    RegisterDataWindow(this);
    setObjectName(QStringLiteral("frmInput"));
    SetUpDialog(this, tr("Corvane Input"), 5400, 3300);
    // On the screen rather than on the main window, which may be waiting hidden in the tray.
    CentreOnScreenWhenShown(this);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#frmInput { background: white; }"));
    auto* icon =
        NewPicture(this, QStringLiteral("imgMsgIcon"), style()->standardIcon(QStyle::SP_MessageBoxQuestion), 600);
    const Shadowed proclamation =
        NewShadowedText(this, QStringLiteral("lblProclamation"), QStringLiteral("lblProclamationShaddow"));
    SetMinimumTwips(proclamation.box, 4140, 480);
    proclamation.SetText(tr("Please enter your message"));
    lblProclamation = proclamation.text;
    lblProclamationShaddow = proclamation.shadow;
    // Starts with the same "Alert!" text that OK puts back when the box is left blank.
    txtInput = Named(new QPlainTextEdit(tr("Alert!"), this), QStringLiteral("txtInput"));
    QFont bold = txtInput->font();
    bold.setBold(true);
    txtInput->setFont(bold);
    txtInput->setTabChangesFocus(true);
    SetMinimumTwips(txtInput, 4920, 1620);
    cmdOK = NewButton(this, QStringLiteral("cmdOK"), tr("&OK"), tr("Confirm"), 1230);
    cmdOK->setDefault(true);
    cmdCancel = NewButton(this, QStringLiteral("cmdCancel"), tr("&Cancel"), tr("Cancel"), 1230);
    auto* column = new QVBoxLayout(this);
    column->addLayout(Heading(icon, proclamation.box));
    column->addWidget(txtInput, 1);
    column->addLayout(ButtonRow({cmdOK, cmdCancel}));
    connect(cmdOK, &QPushButton::clicked, this, &frmInput::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    ApplyFormCharset(this);
}

frmInput::~frmInput()
{
    if (g_input == this) {
        g_input = nullptr;
    }
}

frmInput* frmInput::Instance()
{
    return g_input;
}

// The focus and full selection come after the base show, so the first keystroke replaces the
// preset text.
void frmInput::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtInput->setFocus();
    txtInput->selectAll();
}

void frmInput::cmdOK_Click()
{
    // Text that is only whitespace counts as empty and becomes "Alert!", so OK never hands back a
    // blank message.
    if (txtInput->toPlainText().trimmed().isEmpty()) {
        txtInput->setPlainText(tr("Alert!"));
    }
    g_inputText = txtInput->toPlainText(); // as typed: spaces stay
    accept();
}

QString AskForMessage(const QString& heading, const QString& text, QWidget* owner)
{
    // Preset before the window opens, so a cancel or close returns the caller's text unchanged.
    g_inputText = text;
    {
        // A QPointer, so a window destroyed during ExecCounted leaves null, and the delete below
        // does nothing.
        QPointer<frmInput> window = new frmInput(owner);
        window->lblProclamation->setText(heading);
        window->lblProclamationShaddow->setText(heading);
        // Replaces the "Alert!" that the constructor put in.
        window->txtInput->setPlainText(text);
        ExecCounted(window);
        delete window.data();
    }
    // Read after the window is deleted; the value lives in the global, not in the window.
    return g_inputText;
}

} // namespace corvane
