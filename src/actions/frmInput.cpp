// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/frmInput.h"

#include "common/Globals.h"
#include "common/modCorvane.h"
#include "shell/Look.h"
#include "shell/Twips.h"
#include "shell/Windows.h"
#include "shell/modCharset.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace corvane {

namespace {
frmInput* g_input = nullptr;
QString g_inputText; // InputText: handed to the window and given back by its OK
} // namespace

frmInput::frmInput(QWidget* owner) : QDialog(owner)
{
    g_input = this;
    setObjectName(QStringLiteral("frmInput"));
    SetUpDialog(this, QStringLiteral("Corvane Input"), 5400, 3300);
    // On the screen rather than on the main window, which may be waiting hidden in the tray.
    CenterFormHorizontally(this);
    CenterFormVertically(this);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#frmInput { background: white; }"));
    lblProclamation =
        MakeShadowedText(this, QStringLiteral("lblProclamation"), QStringLiteral("lblProclamationShaddow"), 1020, 180,
                         4140, 480, &lblProclamationShaddow);
    lblProclamation->setText(QStringLiteral("Please enter your message"));
    lblProclamationShaddow->setText(lblProclamation->text());
    auto* icon = MakeLabel(this, QStringLiteral("imgMsgIcon"), QString(), 240, 120, 600, 600);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(Twips(600)));
    txtInput = Named(new QPlainTextEdit(QStringLiteral("Alert!"), this), QStringLiteral("txtInput"));
    QFont bold = txtInput->font();
    bold.setBold(true);
    txtInput->setFont(bold);
    txtInput->setTabChangesFocus(true);
    Place(txtInput, 240, 840, 4920, 1620);
    cmdOK =
        MakeButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"), QStringLiteral("Confirm"), 2580, 2640, 1230);
    cmdOK->setDefault(true);
    cmdCancel = MakeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), QStringLiteral("Cancel"), 3930,
                           2640, 1230);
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

void frmInput::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtInput->setFocus();
    txtInput->selectAll();
}

void frmInput::cmdOK_Click()
{
    if (txtInput->toPlainText().trimmed().isEmpty()) {
        txtInput->setPlainText(QStringLiteral("Alert!"));
    }
    g_inputText = txtInput->toPlainText(); // as typed: spaces stay
    accept();
}

QString AskForMessage(const QString& heading, const QString& text, QWidget* owner)
{
    g_inputText = text;
    {
        QPointer<frmInput> window = new frmInput(owner);
        window->lblProclamation->setText(heading);
        window->lblProclamationShaddow->setText(heading);
        window->txtInput->setPlainText(text);
        ExecCounted(window);
        delete window.data();
    }
    return g_inputText;
}

} // namespace corvane
