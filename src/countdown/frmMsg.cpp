// SPDX-License-Identifier: GPL-3.0-or-later
#include "countdown/frmMsg.h"

#include "kit/Layouts.h"
#include "kit/Look.h"
#include "kit/Twips.h"
#include "kit/Windows.h"
#include "kit/modCharset.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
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
    setStyleSheet(QStringLiteral("#frmMsg { background: rgb(139, 194, 216); border: 1px solid rgb(35, 126, 209); }"));
    setAttribute(Qt::WA_StyledBackground);
    lblMsg = NewLabel(this, QStringLiteral("lblMsg"), QStringLiteral("aaa"));
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setFont(DisplayFont(9.75));
    lblMsg->setAttribute(Qt::WA_TransparentForMouseEvents); // a click on the text is a click on the bar
    SetMinimumTwips(lblMsg, 8535, 285);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(Twips(90), Twips(90), Twips(75), Twips(30));
    row->addWidget(lblMsg);
    FixSizeToLayout(this, 8700, 405);
    tmrHide = Named(new QTimer(this), QStringLiteral("tmrHide"));
    tmrHide->setSingleShot(true);
    tmrHide->setInterval(4000);
    connect(tmrHide, &QTimer::timeout, this, &QWidget::close);
    ApplyFormCharset(this);
    tmrHide->start();
}

void frmMsg::showEvent(QShowEvent* event)
{
    // Centred here, not when loaded: only now has the bar the size its notice asks for.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
    }
    QWidget::showEvent(event);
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
