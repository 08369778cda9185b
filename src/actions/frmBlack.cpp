// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/frmBlack.h"

#include "actions/Pointer.h"
#include "common/modCorvane.h"
#include "kit/Windows.h"
#include "kit/modCharset.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace corvane {

namespace {
frmBlack* g_black = nullptr;
}

frmBlack* frmBlack::Load()
{
    if (!g_black) {
        g_black = new frmBlack();
    }
    return g_black;
}

frmBlack* frmBlack::Instance()
{
    return g_black;
}

// On top from the start: a flag changed on a shown window makes Qt replace its X window, and the states asked for
// the first one with it.
frmBlack::frmBlack() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmBlack"));
    // What a task switcher or a window list shows, where one still lists it.
    setWindowTitle(QStringLiteral("Corvane"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setFocusPolicy(Qt::StrongFocus);
    ApplyFormCharset(this);
    xHideCursor();
}

frmBlack::~frmBlack()
{
    if (g_black == this) {
        g_black = nullptr;
    }
}

void frmBlack::Open()
{
    // Without a window manager a full-screen request alone leaves the window small: give it the screen first.
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen) {
        setGeometry(screen->geometry());
    }
    // A black screen is no task to switch to: the key that lifts it is the way back.
    KeepOutOfTaskbar(this);
    showFullScreen();
    SetTopmost(this, true);
    KeepOutOfTaskbar(this);
    xHideCursor();
}

void frmBlack::xHideCursor()
{
    ShowCursor(false);
}

void frmBlack::xShowCursor()
{
    ShowCursor(true);
}

void frmBlack::keyPressEvent(QKeyEvent*)
{
    xShowCursor();
    close();
}

void frmBlack::mousePressEvent(QMouseEvent*)
{
    xShowCursor();
    close();
}

void frmBlack::closeEvent(QCloseEvent* event)
{
    // Unload: the pointer comes back as often as the window hid it.
    xShowCursor();
    event->accept();
    // Deleted later; the next black screen is a new one.
    if (g_black == this) {
        g_black = nullptr;
    }
}

} // namespace corvane
