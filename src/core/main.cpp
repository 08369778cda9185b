// SPDX-License-Identifier: GPL-3.0-or-later
// The only place that picks a platform backend.
#include "core/CommandLine.h"
#include "core/PowerWords.h"
#include "core/Queries.h"
#include "core/modMain.h"
#include "common/Translations.h"
#include "corvane/BuildSettings.h"
#include "kit/Icons.h"
#include "platform/linux/LinuxPlatform.h"
#include "shell/TitleSuffix.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void Say(const QString& line, FILE* stream = stderr)
{
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// Once the application object exists: translators belong to it.
void SpeakUsersLanguage()
{
    corvane::InstallTranslations(corvane::platform::session().DataFolder() + QStringLiteral("translations"),
                                 corvane::MessageLanguages());
}

} // namespace

int main(int argc, char* argv[])
{
    // The command line is judged before anything acts on it: an option we do not know (a mistyped --dry-run
    // above all) ends the program before a power word could be performed.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const corvane::CommandLineOptions options = corvane::ParseCommandLine(arguments);
    // The platform acts on nothing yet; it knows the data folder, where the translations are.
    corvane::platform::LinuxPlatform platform(options.words, options.dryRun);
    corvane::platform::Install(platform.backend());
    if (!options.unknown.isNull() || options.help) {
        QCoreApplication app(argc, argv);
        SpeakUsersLanguage();
        if (options.help) {
            Say(corvane::Usage(), stdout);
            return 0;
        }
        Say(QCoreApplication::translate("main", "corvane: unknown option '%1'").arg(options.unknown) +
            QStringLiteral("\n"));
        // "–dry-run" and "--dry-run" look alike in most fonts: name what sets them apart.
        if (const QChar dash = options.unknown.front(); dash != QLatin1Char('-')) {
            const QString code = QStringLiteral("%1").arg(dash.unicode(), 4, 16, QLatin1Char('0')).toUpper();
            Say(QCoreApplication::translate("main",
                                            "corvane: it begins with U+%1, not with the '-' that options begin with")
                    .arg(code) +
                QStringLiteral("\n"));
        }
        Say(QStringLiteral("\n") + corvane::Usage());
        return 2;
    }
    if (options.version) {
        std::fputs("Corvane 3.62\n", stdout);
        return 0;
    }

    // A script's question gets its answer and nothing else: no window, no power word, no lock taken.
    if (options.status || options.cancel || options.history) {
        QCoreApplication app(argc, argv);
        SpeakUsersLanguage();
        const corvane::QueryAnswer answer = options.status   ? corvane::StatusOfRunningInstance()
                                            : options.cancel ? corvane::CancelRunningCountdown()
                                                             : corvane::History();
        const QByteArray out = answer.out.toLocal8Bit();
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        if (!answer.err.isEmpty()) {
            Say(QStringLiteral("corvane: ") + answer.err);
        }
        return answer.exitCode;
    }

    // A power word needs no window: it is performed without building the graphical application at all, so it is
    // as quick from a desktop's launcher as from a terminal or a timer job without a display. Refused because
    // another instance runs, it says so on standard error, not in a window either.
    const bool graphical = HasDisplay() && !corvane::PowerWordIn(options.words.join(QLatin1Char(' ')));
    std::unique_ptr<QCoreApplication> app;
    if (graphical) {
        // On X11 each repaint through shared memory waits for the server's answer before the next can start, which
        // wakes the program three times a second instead of once while only the clock ticks. The window is small:
        // sending its pixels over the socket costs nothing a user could see. The setting is read when the display
        // connection is made, and is taken away again so that programs started from here do not inherit it.
        const bool quietRepaints = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
        if (quietRepaints) {
            qputenv("QT_XCB_NO_MITSHM", "1");
        }
        app = std::make_unique<QApplication>(argc, argv);
        if (quietRepaints) {
            qunsetenv("QT_XCB_NO_MITSHM");
        }
        SpeakUsersLanguage();
        // Wayland matches windows to their menu entry by this name, and so takes the entry's icon and title.
        QGuiApplication::setDesktopFileName(QString::fromLatin1(corvane::build::kAppId));
        // Every window's icon, the tray's too.
        QGuiApplication::setWindowIcon(corvane::CorvaneIcon());
        // A window started with --dry-run, from an autostart entry above all, must never pass for the real thing.
        if (options.dryRun) {
            new corvane::TitleSuffix(QCoreApplication::translate("main", " (dry run)"), app.get());
        }
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
        SpeakUsersLanguage();
    }
    QCoreApplication::setApplicationName(QStringLiteral("corvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.62"));

    const corvane::MainResult result = corvane::Main();
    if (!result.error.isEmpty()) {
        Say(QStringLiteral("corvane: %1\n").arg(result.error));
    }
    if (!result.windowOpen) {
        return result.exitCode;
    }
    return app->exec();
}
