// SPDX-License-Identifier: GPL-3.0-or-later
#include "timesync/TimeServers.h"

#include "common/ProgramFolder.h"
#include "common/ReadFile.h"
#include "common/SaveFile.h"
#include "common/modCorvane.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace corvane {

using platform::MessageIcon;

namespace {

// Lines end with CR LF as the program writes them, but a file edited on Linux ends them with LF alone, and an
// old Mac editor with CR alone: all three end a line. The break after the last line adds no entry.
QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            continue;
        }
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n')) {
            ++i;
        }
        start = i + 1;
    }
    if (start < size) {
        lines << text.mid(start);
    }
    return lines;
}

std::optional<quint16> PortOf(QStringView text)
{
    if (text.isEmpty() || text.size() > 5) {
        return std::nullopt;
    }
    int port = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
        port = port * 10 + (c.unicode() - '0');
    }
    if (port < 1 || port > 65535) {
        return std::nullopt;
    }
    return quint16(port);
}

} // namespace

QString TimeServersPath()
{
    return AppFolder() + QStringLiteral("timeservers.txt");
}

QStringList LoadTimeServers()
{
    const QString path = TimeServersPath();
    if (!FileExists(path)) {
        platform::messageBoxes().Show(
            QCoreApplication::translate(
                "TimeServers", "File timeservers.txt do not exists! Please reinstall Corvane or re-create this file."),
            QStringLiteral("Corvane"), MessageIcon::Exclamation);
        return {};
    }
    QByteArray bytes;
    ReadWholeFile(path, bytes);
    return SplitLines(QString::fromUtf8(bytes));
}

QByteArray DefaultTimeServers()
{
    // An installed program's own copy, which the system's packager may have adapted, before the built-in one.
    // In a portable folder that copy is the user's file itself, which is never replaced anyway.
    const QString installed = platform::Installed().session
                                  ? platform::session().DataFolder() + QStringLiteral("timeservers.txt")
                                  : TimeServersPath();
    if (installed != TimeServersPath()) {
        QFile file(installed);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.read(64 * 1024);
            if (!bytes.trimmed().isEmpty()) {
                return bytes;
            }
        }
    }
    QFile shipped(QStringLiteral(":/corvane/timeservers.txt"));
    return shipped.open(QIODevice::ReadOnly) ? shipped.readAll() : QByteArray();
}

void WriteDefaultTimeServers()
{
    const QString path = TimeServersPath();
    const QFileInfo existing(path);
    // The user's own list, even one that cannot be read now, is never replaced.
    if (existing.exists() || existing.isSymLink()) {
        return;
    }
    WriteWholeFile(path, DefaultTimeServers());
}

std::optional<ServerAddress> ParseServerLine(const QString& line)
{
    if (line.startsWith(QLatin1Char('['))) {
        const qsizetype close = line.indexOf(QLatin1Char(']'));
        if (close < 2) {
            return std::nullopt;
        }
        const QString host = line.mid(1, close - 1);
        const QStringView rest = QStringView(line).mid(close + 1);
        if (rest.isEmpty()) {
            return ServerAddress{host, kDaytimePort};
        }
        if (!rest.startsWith(QLatin1Char(':'))) {
            return std::nullopt;
        }
        const std::optional<quint16> port = PortOf(rest.mid(1));
        return port ? std::optional(ServerAddress{host, *port}) : std::nullopt;
    }
    const qsizetype colons = line.count(QLatin1Char(':'));
    if (colons == 1) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const std::optional<quint16> port = PortOf(QStringView(line).mid(colon + 1));
        if (colon == 0 || !port) {
            return std::nullopt;
        }
        return ServerAddress{line.left(colon), *port};
    }
    if (line.isEmpty()) {
        return std::nullopt;
    }
    // No colon: a name or an IPv4 address. Two or more: an IPv6 address written without brackets.
    return ServerAddress{line, kDaytimePort};
}

} // namespace corvane
