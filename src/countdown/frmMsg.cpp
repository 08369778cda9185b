// SPDX-License-Identifier: GPL-3.0-or-later
#include "countdown/frmMsg.h"

#include "shell/Look.h"
#include "shell/Twips.h"
#include "shell/Windows.h"
#include "shell/modCharset.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

namespace corvane {

namespace {
frmMsg* g_bar = nullptr;
}

frmMsg* frmMsg::Load()
{
    if (!g_bar) {
        g_bar = new frmMsg();
    }
    return g_bar;
}

frmMsg* frmMsg::Instance()
{
    return g_bar;
}

frmMsg::frmMsg() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("frmMsg"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(Twips(8700), Twips(405));
    setStyleSheet(QStringLiteral("#frmMsg { background: rgb(139, 194, 216); border: 1px solid rgb(35, 126, 209); }"));
    setAttribute(Qt::WA_StyledBackground);
    lblMsg = MakeLabel(this, QStringLiteral("lblMsg"), QStringLiteral("aaa"), 90, 90, 8535, 285);
    lblMsg->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(9.75);
    font.setBold(true);
    lblMsg->setFont(font);
    lblMsg->setAttribute(Qt::WA_TransparentForMouseEvents); // a click on the text is a click on the bar
    CenterFormHorizontally(this);
    CenterFormVertically(this);
    tmrHide = Named(new QTimer(this), QStringLiteral("tmrHide"));
    tmrHide->setSingleShot(true);
    tmrHide->setInterval(4000);
    connect(tmrHide, &QTimer::timeout, this, &QWidget::close);
    ApplyFormCharset(this);
    tmrHide->start();
}

frmMsg::~frmMsg()
{
    if (g_bar == this) {
        g_bar = nullptr;
    }
}

void frmMsg::mousePressEvent(QMouseEvent*)
{
    close();
}

void frmMsg::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Deleted later; the next notice is a fresh bar with fresh seconds.
    if (g_bar == this) {
        g_bar = nullptr;
    }
}

} // namespace corvane
