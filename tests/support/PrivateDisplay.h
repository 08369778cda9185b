// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace corvane::test {

// An X server of the caller's own (Xvfb on the first free display number) with an XEmbed tray host (trayer) on
// it, and the X tools that look at its windows and click them. No window manager runs: a window is mapped or not.
class PrivateDisplay
{
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // Each returns "" when it worked, else why not.
    QString StartServer();
    QString StartTrayHost();

    // ":N"
    QString Name() const { return m_name; }
    // The environment of a program on this display: an X11 Qt program, no Wayland, no session bus (so no
    // StatusNotifierItem host either, and Qt docks its icon through XEmbed).
    QProcessEnvironment Environment() const;
    // The same, starting from base rather than this process's own environment.
    QProcessEnvironment Environment(QProcessEnvironment base) const;

    // An X tool (xwininfo, xdotool) run against this display; false when it failed. Its standard output goes to
    // output.
    bool Tool(const QString& program, const QStringList& arguments, QString* output = nullptr) const;
    // The first top-level window whose title is exactly title, as "0x..."; "" when there is none.
    QString TopLevel(const QString& title) const;
    // The mapped top-level windows of a program's class (its popup menus among them), as "0x...".
    QStringList ViewableTopLevels(const QString& windowClass) const;
    // Whether the window is mapped and so shown; false for a window that does not exist.
    bool Viewable(const QString& window) const;
    // The tray host's panel, and the windows of the program's class docked in it.
    QString TrayPanel() const;
    QStringList DockedIcons(const QString& windowClass) const;

private:
    QString Windows(const QStringList& arguments) const;

    QProcess m_server;
    QProcess m_trayHost;
    QString m_name;
};

} // namespace corvane::test
