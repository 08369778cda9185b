// SPDX-License-Identifier: GPL-3.0-or-later
// The only place that picks a platform backend.
#include "core/modMain.h"
#include "platform/linux/LinuxPlatform.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const char* const kUsage = "Usage: corvane [--dry-run] [minimized] [autotimer] [POWER WORD]\n"
                           "\n"
                           "Ends the computer's working day at a chosen moment.\n"
                           "\n"
                           "Power words, performed at once without opening a window (the first that matches wins):\n"
                           "  shutdownforce  shutdownnormal  rebootnormal  rebootforce  logoff\n"
                           "  hibernateforce  hibernatenormal  suspendnormal  suspendforce\n"
                           "Start-up words:\n"
                           "  minimized      start with the window minimized\n"
                           "  autotimer      start the countdown with the last settings\n"
                           "Options:\n"
                           "  --dry-run      print power operations instead of performing them\n"
                           "  --help         show this text\n"
                           "  --version      show the version\n";

bool HasDisplay(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Power words must work from a terminal or a timer job where no display exists.
    std::unique_ptr<QCoreApplication> app;
    if (HasDisplay(argc, argv)) {
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("corvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.62"));

    QStringList words = QCoreApplication::arguments().mid(1);
    if (words.contains(QStringLiteral("--help")) || words.contains(QStringLiteral("-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (words.contains(QStringLiteral("--version"))) {
        std::fputs("Corvane 3.62\n", stdout);
        return 0;
    }
    const bool dryRun = words.removeAll(QStringLiteral("--dry-run")) > 0;

    corvane::platform::LinuxPlatform platform(words, dryRun);
    corvane::platform::Install(platform.backend());

    const corvane::MainResult result = corvane::Main();
    if (!result.windowOpen) {
        return result.exitCode;
    }
    return app->exec();
}
