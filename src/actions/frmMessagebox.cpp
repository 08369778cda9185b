// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/frmMessagebox.h"

#include "shell/Look.h"
#include "shell/Twips.h"
#include "shell/Windows.h"
#include "shell/modCharset.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace corvane {

frmMessagebox::frmMessagebox()
{
    setObjectName(QStringLiteral("frmMessagebox"));
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpDialog(this, QStringLiteral("Corvane Message"), 5400, 2700);
    CenterFormHorizontally(this);
    CenterFormVertically(this);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#frmMessagebox { background: white; }"));
    MakeTitle(this, QStringLiteral("lblInfo_23"), QStringLiteral("Message!"), 1020, 150, 4000, 14);
    auto* icon = MakeLabel(this, QStringLiteral("imgMsgIcon"), QString(), 240, 180, 600, 600);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(Twips(600)));
    lblMsg = MakeShadowedText(this, QStringLiteral("lblMsg"), QStringLiteral("lblMsgShaddow"), 240, 900, 4920, 1080,
                              &lblMsgShaddow);
    cmdClose = MakeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"),
                          QStringLiteral("Close the message"), 3900, 2100, 1260);
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    // The button would take the arrow keys and Tab for moving the focus: every key closes the message instead.
    cmdClose->installEventFilter(this);
    ApplyFormCharset(this);
}

void frmMessagebox::SetMessage(const QString& message)
{
    lblMsg->setText(message);
    lblMsgShaddow->setText(message);
}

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
