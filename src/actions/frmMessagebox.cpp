// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/frmMessagebox.h"

#include "kit/Layouts.h"
#include "kit/Look.h"
#include "kit/Windows.h"
#include "kit/modCharset.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace corvane {

// Has no owner and sets WA_DeleteOnClose, so each message frees itself when closed and several can
// stand open independently.
frmMessagebox::frmMessagebox()
{
    setObjectName(QStringLiteral("frmMessagebox"));
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpDialog(this, tr("Corvane Message"), 5400, 2700);
    CentreOnScreenWhenShown(this);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#frmMessagebox { background: white; }"));
    auto* icon =
        NewPicture(this, QStringLiteral("imgMsgIcon"), style()->standardIcon(QStyle::SP_MessageBoxInformation), 600);
    const Shadowed title = NewTitle(this, QStringLiteral("lblInfo_23"), tr("Message!"), 14);
    const Shadowed message = NewShadowedText(this, QStringLiteral("lblMsg"), QStringLiteral("lblMsgShaddow"));
    SetMinimumTwips(message.box, 4920, 1080);
    lblMsg = message.text;
    lblMsgShaddow = message.shadow;
    cmdClose = NewButton(this, QStringLiteral("cmdClose"), tr("&Close"), tr("Close the message"), 1260);
    auto* column = new QVBoxLayout(this);
    column->addLayout(Heading(icon, title.box));
    column->addWidget(message.box, 1);
    column->addLayout(ButtonRow({cmdClose}));
    cmdClose->setDefault(true);
    // Closing, rather than accepting, is what triggers the delete on close.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    // The button would take the arrow keys and Tab for moving the focus: every key closes the message instead.
    cmdClose->installEventFilter(this);
    ApplyFormCharset(this);
}

// The label and its shadow get the same text, so the two stay aligned.
void frmMessagebox::SetMessage(const QString& message)
{
    lblMsg->setText(message);
    lblMsgShaddow->setText(message);
}

// Any key press that reaches the button closes the whole message and is consumed. All other events
// pass on to the normal handling.
bool frmMessagebox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmMessagebox::keyPressEvent(QKeyEvent*)
{
    // Any key closes the message, Escape and Shift included.
    close();
}

} // namespace corvane
