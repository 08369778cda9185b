// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace corvane::test {

// An X server of the caller's own (Xvfb, no window manager) on a display number nobody else uses, for running
// the real program with real windows and driving it with xdotool. The user's display is never touched: the
// caller's own DISPLAY is left as it is, and only the processes started through Environment() see this one.
class PrivateDisplay
{
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // Whether the Xvfb and xdotool programs are installed.
    static bool Installed();

    // Starts the server and waits until it takes connections; false when it did not.
    bool Start();
    void Stop();
    QString Display() const { return m_display; }

    // base with DISPLAY pointing here, for Qt's xcb platform, and no Wayland display to prefer.
    QProcessEnvironment Environment(QProcessEnvironment base) const;

    // xdotool against this display; false when it failed or took longer than timeoutMs. Its standard output
    // goes to output.
    bool Xdotool(const QStringList& arguments, QString* output = nullptr, int timeoutMs = 30000) const;

private:
    QProcess m_server;
    QString m_display;
};

} // namespace corvane::test
