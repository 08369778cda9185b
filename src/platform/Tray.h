// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QMenu;

namespace corvane::platform {

// What the user did to the icon.
enum class TrayActivation
{
    Press,       // the left button went down on the icon
    DoubleClick, // the second press of a double click; its first press came as Press
    Context,     // the right button: the tray's menu is opening
    Other,       // the middle button and whatever else a tray may report
};

// The program's icon in the desktop's notification area.
class Tray
{
public:
    virtual ~Tray() = default;

    // Whether the desktop offers a notification area now. Many do not (GNOME without an extension, several
    // Wayland desktops), and one may come or go while the program runs: ask before hiding a window behind the icon.
    virtual bool IsAvailable() = 0;
    // Adds the icon with its tip; while it is there, only the tip changes.
    virtual void Show(const QString& toolTip) = 0;
    // Removes the icon; harmless when there is none.
    virtual void Hide() = 0;
    virtual void SetToolTip(const QString& toolTip) = 0;
    // A balloon over the icon while it is shown; nothing otherwise.
    virtual void ShowMessage(const QString& title, const QString& text) = 0;
    // The menu of a right press. The tray opens it itself, or its host draws it from a copy (a StatusNotifierItem
    // host over D-Bus), so a Context activation may come with the menu already open, or not come at all.
    virtual void SetMenu(QMenu* menu) = 0;
    // One handler at a time; an empty one stops the reports.
    virtual void SetActivationHandler(std::function<void(TrayActivation)> handler) = 0;
};

} // namespace corvane::platform
