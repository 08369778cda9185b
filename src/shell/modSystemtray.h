// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Tray.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace corvane {

// The main window's icon in the notification area while the window waits there, and the icon's menu
// (mnuCorvaneMenu: Restore, Help, Exit). The icon is added each time the window goes to the tray and removed each
// time it comes back. On Wayland, where the compositor never tells a program that its window was minimized, the
// icon instead stays for as long as the tray is chosen: a press on it sends the window there or fetches it back,
// whatever the compositor did with the window meanwhile.
class SystemTray : public QObject
{
    Q_OBJECT

public:
    explicit SystemTray(QWidget* window);
    ~SystemTray() override;

    bool IconShown() const { return m_iconShown; }
    // The window waits hidden behind the icon.
    bool WindowInTray() const { return m_windowInTray; }
    // Exit was chosen from the icon's menu: the window's place, in the tray, is not stored.
    bool ExitingFromTray() const { return m_exitingFromTray; }
    // The window behind the icon: the icon added, or kept, and the window hidden. A minimize still running its
    // course hides it once it is done.
    void SendToTray(const QString& tip);
    void AddTrayIcon(const QString& tip);
    void RemoveTrayIcon();
    // Changes the tip of the icon shown; the tray hears of it only when the text changes.
    void SetTip(const QString& tip);
    // The main window back from the tray, or, while one of the program's modal windows is open, that window to
    // the front: the main window stays hidden until it closes.
    void RestoreFromTray();
    // Whether the user chose the tray. Where the icon stays for the program's life, it comes or goes with this.
    void SetTrayChosen(bool chosen);
    void ShowTrayMenu();
    // Called each tick. While the window waits in the tray, looks now and then whether the tray is still there:
    // one that went away (its panel ended or crashed) would leave the program running with no way back to it, so
    // the window goes to the taskbar, minimized.
    void KeepReachable();

private:
    void HandleTrayMessage(platform::TrayActivation reason);
    // The icon stays shown for as long as the tray is chosen and the desktop has one.
    bool IconStaysForLife() const;
    void UpdateLastingIcon();
    void mnuRestore_Click();
    void mnuHelp_Click();
    void mnuExit_Click();

    QWidget* m_window;
    QMenu* mnuCorvaneMenu;
    QString m_tip;
    int m_ticksInTray = 0;
    bool m_iconShown = false;
    bool m_windowInTray = false;
    bool m_trayChosen = false;
    bool m_exitingFromTray = false;
};

} // namespace corvane
