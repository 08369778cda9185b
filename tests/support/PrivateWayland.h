// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocalSocket>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace corvane::test {

// A Wayland compositor of the caller's own: Weston's headless backend with its desktop shell, on a socket in a
// runtime folder of its own, and the tests' module in it (support/weston/WestonControl.c), which gives it a
// keyboard and tells what it shows. It draws nothing and has no tray: no StatusNotifierItem host runs.
class PrivateWayland
{
public:
    // A toplevel or popup as the compositor holds it.
    struct Window
    {
        qint64 pid = 0;
        // "shown": drawn; "hidden": mapped but drawn nowhere (the desktop shell's minimize); "unmapped".
        QString state;
        // How many drawn surfaces lie above it (0: the topmost); -1 unless shown.
        int stack = -1;
        QRect geometry;
        QStringList flags; // activated, fullscreen, maximized, focused (has the keyboard)
        QString appId;
        QString title;

        bool Shown() const { return state == QLatin1String("shown"); }
        bool Has(const char* flag) const { return flags.contains(QLatin1String(flag)); }
    };

    PrivateWayland();
    ~PrivateWayland();
    PrivateWayland(const PrivateWayland&) = delete;
    PrivateWayland& operator=(const PrivateWayland&) = delete;

    // Weston with the module built at module; "" when it runs and answers, else why not.
    QString Start(const QString& module);

    // The environment of a Qt program on this compositor: Wayland only, no X display.
    QProcessEnvironment Environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;

    // Every window of the compositor's clients, in the order they were made; empty when it did not answer.
    QList<Window> Windows();
    // The window of that title, when there is one.
    std::optional<Window> Titled(const QString& title);
    // The first output, in the desktop's coordinates.
    QRect Output();
    // Presses the keys (evdev codes, linux/input-event-codes.h) in order and lets them go in reverse: a chord.
    bool Keys(const QList<int>& codes);

    // What Weston said on standard error, for a failure's message.
    QString Log() const;

private:
    // The lines of the answer before its "end"; none when no answer came.
    std::optional<QStringList> Ask(const QString& command);

    QTemporaryDir m_runtime;
    QProcess m_weston;
    QLocalSocket m_control;
    QString m_socket;
};

} // namespace corvane::test
