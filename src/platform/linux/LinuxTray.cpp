// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxTray.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace corvane::platform {

namespace {

// False in a run without widgets, such as a power word with no display, where no tray icon can be
// made.
bool HasWidgets()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

TrayActivation FromQt(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return TrayActivation::Press;
    case QSystemTrayIcon::DoubleClick:
        return TrayActivation::DoubleClick;
    case QSystemTrayIcon::Context:
        return TrayActivation::Context;
    default:
        return TrayActivation::Other;
    }
}

} // namespace

LinuxTray::LinuxTray() = default;

LinuxTray::~LinuxTray() = default;

QSystemTrayIcon* LinuxTray::Icon()
{
    // Built only once, and only with widgets; otherwise this returns null, and Show then does
    // nothing at all.
    if (!m_icon && HasWidgets()) {
        // The program's icon, which main() gives the application before any window exists.
        m_icon = std::make_unique<QSystemTrayIcon>(QGuiApplication::windowIcon());
        // The icon is the context, so the connection ends with it; m_handler is read at each
        // activation, so a handler set after Show still gets the presses.
        QObject::connect(m_icon.get(), &QSystemTrayIcon::activated, m_icon.get(),
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             if (m_handler) {
                                 m_handler(FromQt(reason));
                             }
                         });
        // A menu passed to SetMenu before the icon existed is attached here; the QPointer is null
        // if that menu was deleted.
        m_icon->setContextMenu(m_menu);
    }
    return m_icon.get();
}

bool LinuxTray::IsAvailable()
{
    return HasWidgets() && QSystemTrayIcon::isSystemTrayAvailable();
}

void LinuxTray::Show(const QString& toolTip)
{
    if (QSystemTrayIcon* icon = Icon()) {
        icon->setToolTip(toolTip);
        icon->show();
    }
}

void LinuxTray::Hide()
{
    // Hide and SetToolTip never create the icon; before a Show they do nothing.
    if (m_icon) {
        m_icon->hide();
    }
}

void LinuxTray::SetToolTip(const QString& toolTip)
{
    if (m_icon) {
        m_icon->setToolTip(toolTip);
    }
}

void LinuxTray::ShowMessage(const QString& title, const QString& text)
{
    // A message is shown only while the icon is visible, never from a hidden or not-yet-made icon.
    if (m_icon && m_icon->isVisible()) {
        m_icon->showMessage(title, text);
    }
}

void LinuxTray::SetMenu(QMenu* menu)
{
    // Kept even when no icon exists yet, so Icon can attach it when it is made later.
    m_menu = menu;
    if (m_icon) {
        m_icon->setContextMenu(menu);
    }
}

void LinuxTray::SetActivationHandler(std::function<void(TrayActivation)> handler)
{
    m_handler = std::move(handler);
}

} // namespace corvane::platform
