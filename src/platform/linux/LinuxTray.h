// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Tray.h"

#include <QPointer>

#include <memory>

class QSystemTrayIcon;

namespace corvane::platform {

// Qt's tray icon: a StatusNotifierItem on the session bus where a host watches for one, the XEmbed tray of X11
// otherwise.
class LinuxTray final : public Tray
{
public:
    LinuxTray();
    ~LinuxTray() override;

    bool IsAvailable() override;
    void Show(const QString& toolTip) override;
    void Hide() override;
    void SetToolTip(const QString& toolTip) override;
    void ShowMessage(const QString& title, const QString& text) override;
    void SetMenu(QMenu* menu) override;
    void SetActivationHandler(std::function<void(TrayActivation)> handler) override;

private:
    // Made at first use: a power word runs without a display, and no tray icon can exist there.
    QSystemTrayIcon* Icon();

    std::unique_ptr<QSystemTrayIcon> m_icon;
    QPointer<QMenu> m_menu;
    std::function<void(TrayActivation)> m_handler;
};

} // namespace corvane::platform
