// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/modSystemtray.h"

#include "actions/frmConfirm.h"
#include "kit/Look.h"
#include "kit/Windows.h"
#include "platform/Platform.h"
#include "shell/Help.h"

#include <QCursor>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace corvane {

using platform::TrayActivation;

SystemTray::SystemTray(QWidget* window) : QObject(window), m_window(window)
{
    // A menu of the main window that no menu bar ever shows.
    auto* mnuMasterMenu = Named(new QMenu(tr("&Menu"), window), QStringLiteral("mnuMasterMenu"));
    mnuCorvaneMenu = Named(new QMenu(tr("&Corvane Menu"), mnuMasterMenu), QStringLiteral("mnuCorvaneMenu"));
    mnuMasterMenu->addMenu(mnuCorvaneMenu);
    QAction* mnuRestore = Named(mnuCorvaneMenu->addAction(tr("&Restore")), QStringLiteral("mnuRestore"));
    QAction* mnuHelp = Named(mnuCorvaneMenu->addAction(tr("&Help")), QStringLiteral("mnuHelp"));
    Named(mnuCorvaneMenu->addSeparator(), QStringLiteral("mnuSeparator"));
    QAction* mnuExit = Named(mnuCorvaneMenu->addAction(tr("&Exit")), QStringLiteral("mnuExit"));
    connect(mnuRestore, &QAction::triggered, this, &SystemTray::mnuRestore_Click);
    connect(mnuHelp, &QAction::triggered, this, &SystemTray::mnuHelp_Click);
    connect(mnuExit, &QAction::triggered, this, &SystemTray::mnuExit_Click);

    platform::tray().SetMenu(mnuCorvaneMenu);
    platform::tray().SetActivationHandler([this](TrayActivation reason) { HandleTrayMessage(reason); });
}

SystemTray::~SystemTray()
{
    platform::tray().SetActivationHandler({});
    platform::tray().SetMenu(nullptr);
    if (m_iconShown) {
        RemoveTrayIcon();
    }
}

bool SystemTray::IconStaysForLife() const
{
    return m_trayChosen && platform::session().Windows() == platform::WindowSystem::Wayland;
}

void SystemTray::SetTrayChosen(bool chosen)
{
    m_trayChosen = chosen;
    UpdateLastingIcon();
}

void SystemTray::UpdateLastingIcon()
{
    if (IconStaysForLife() && platform::tray().IsAvailable()) {
        if (!m_iconShown) {
            AddTrayIcon(m_tip);
        }
    } else if (m_iconShown && !m_windowInTray) {
        RemoveTrayIcon();
    }
}

void SystemTray::SendToTray(const QString& tip)
{
    if (!m_iconShown) {
        AddTrayIcon(tip);
    }
    m_windowInTray = true;
    if (!m_window->isMinimized()) {
        m_window->hide();
        return;
    }
    // Once the minimize has run its course: showMinimized() shows the window after setting its state, which would
    // undo a hide made here.
    QTimer::singleShot(0, m_window, [this] {
        if (m_windowInTray && m_window->isMinimized()) {
            m_window->hide();
        }
    });
}

void SystemTray::AddTrayIcon(const QString& tip)
{
    platform::tray().Show(tip);
    m_tip = tip;
    m_iconShown = true;
}

void SystemTray::RemoveTrayIcon()
{
    platform::tray().Hide();
    m_iconShown = false;
    m_windowInTray = false;
}

void SystemTray::SetTip(const QString& tip)
{
    if (!m_iconShown || tip == m_tip) {
        return;
    }
    platform::tray().SetToolTip(tip);
    m_tip = tip;
}

void SystemTray::HandleTrayMessage(TrayActivation reason)
{
    if (!m_iconShown) {
        return;
    }
    switch (reason) {
    case TrayActivation::Press:
        if (!m_window->isVisible()) {
            RestoreFromTray();
        } else if (IconStaysForLife()) {
            // Shown and in front, the press sends it away; otherwise it may lie behind others or minimized by
            // the compositor, which no program can tell on Wayland: the press fetches it.
            if (m_window->isActiveWindow()) {
                SendToTray(m_tip);
            } else {
                RestoreFromTray();
            }
        }
        break;
    case TrayActivation::Context:
        ShowTrayMenu();
        break;
    default:
        // The second press of a double click among them: the first has already brought the window back.
        break;
    }
}

void SystemTray::ShowTrayMenu()
{
    // Qt's own tray opens the menu at the pointer before it reports the press, and a StatusNotifierItem host
    // draws its copy itself; only a tray that merely reports the press leaves it to us. A Qt popup takes the
    // pointer and closes on a click elsewhere, so no window has to come to the foreground first.
    if (!mnuCorvaneMenu->isVisible()) {
        mnuCorvaneMenu->popup(QCursor::pos());
    }
}

void SystemTray::RestoreFromTray()
{
    if (OpenModalWindows() != 0) {
        if (frmConfirm* confirm = frmConfirm::Instance(); confirm && confirm->isVisible()) {
            confirm->raise();
            confirm->activateWindow();
        }
        return;
    }
    if (m_window->isVisible() && platform::session().Windows() == platform::WindowSystem::Wayland) {
        // xdg-shell lets a program minimize its window but not bring it back: a window mapped anew comes back
        // unminimized, and the activation token the launcher or the tray passed on gives it the focus.
        m_window->hide();
    }
    m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
    m_windowInTray = false;
    if (!IconStaysForLife()) {
        RemoveTrayIcon();
    }
}

void SystemTray::KeepReachable()
{
    // Asking whether a tray is there may mean a round trip to the display or the session bus: not every second.
    constexpr int kTicksBetweenLooks = 10;
    // A modal window open meanwhile (the confirmation among them) is reachable by itself, and the main window
    // stays hidden behind it as it does when the icon is pressed: a minimized owner would take it from the screen.
    const bool hiddenBehindIcon = m_windowInTray && !m_window->isVisible() && OpenModalWindows() == 0;
    if (!hiddenBehindIcon && !IconStaysForLife()) {
        m_ticksInTray = 0;
        return;
    }
    if (++m_ticksInTray % kTicksBetweenLooks != 0) {
        return;
    }
    // A panel that comes back after a crash gets the lasting icon again.
    if (!m_windowInTray) {
        UpdateLastingIcon();
    }
    if (!hiddenBehindIcon || platform::tray().IsAvailable()) {
        return;
    }
    // The tray went away (its panel ended or crashed): the window must not stay hidden with no way back to it.
    RemoveTrayIcon();
    if (platform::session().Windows() == platform::WindowSystem::Wayland) {
        // Some compositors keep no list of minimized windows to bring one back from.
        m_window->show();
    } else {
        m_window->showMinimized();
    }
}

void SystemTray::mnuRestore_Click()
{
    RestoreFromTray();
}

void SystemTray::mnuHelp_Click()
{
    OpenHelp();
}

void SystemTray::mnuExit_Click()
{
    if (m_quitCheck && !m_quitCheck()) {
        return;
    }
    m_exitingFromTray = true;
    CloseMainWindowForGood();
}

} // namespace corvane
