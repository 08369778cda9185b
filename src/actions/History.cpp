// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/History.h"

#include "clock/modTime.h"
#include "common/Log.h"
#include "common/ReadFile.h"
#include "common/SaveFile.h"
#include "platform/Platform.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace corvane {

namespace {

// Each append keeps at most this many lines and drops the oldest from the front.
constexpr qsizetype kKeptLines = 1000;

// A tab or a line break in a task's comment or a file name would split the line.
QString OneField(QString text)
{
    // Each record must stay one line of four tab-separated fields, so these characters become
    // spaces.
    for (QChar& c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            c = QLatin1Char(' ');
        }
    }
    return text;
}

} // namespace

QString HistoryPath()
{
    // Used only when absolute; an empty or relative value falls back to the home directory.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state)) {
        state = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return state + QStringLiteral("/corvane/history.log");
}

QString ReadHistory()
{
    QByteArray bytes;
    // The read's result is not checked; whatever bytes were read are decoded.
    ReadWholeFile(HistoryPath(), bytes);
    return DecodeFileText(bytes);
}

bool AppendHistory(const QString& action, const QString& origin, const QString& result)
{
    const QDateTime now = CurrentLocalMoment();
    // A dry run's lines must never pass for actions the machine took.
    const bool dryRun = platform::session().ProgramOptions().contains(QStringLiteral("--dry-run"));
    const QString line = QStringList{now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), OneField(action),
                                     OneField(origin), OneField(dryRun ? result + QStringLiteral(" (dry run)") : result)}
                             .join(QLatin1Char('\t'));

    const QString path = HistoryPath();
    // SkipEmptyParts drops the blank piece after the final line break, so it is not counted as a
    // line.
    QStringList lines = ReadHistory().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines << line;
    // With 1000 lines kept and one new one, 1001 lines remain, and the single oldest is removed.
    if (lines.size() > kKeptLines) {
        lines.remove(0, lines.size() - kKeptLines);
    }
    // A failure to create the folder is not checked here; it surfaces as a failed write.
    QDir().mkpath(QFileInfo(path).path());
    if (!WriteWholeFile(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8())) {
        qCWarning(lcAction, "Could not write the history %s", qUtf8Printable(path));
        return false;
    }
    return true;
}

} // namespace corvane
