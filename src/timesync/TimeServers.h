// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// timeservers.txt in AppFolder(): one Daytime server per line, read once at start-up to fill the server list.
namespace corvane {

// The port a server line without one is asked on (RFC 867).
inline constexpr quint16 kDaytimePort = 13;

QString TimeServersPath();

// The entries of timeservers.txt in file order, each line unchanged; a blank line is an empty entry. A file that
// cannot be read is told once ("File timeservers.txt do not exists! ...") and gives no entries.
QStringList LoadTimeServers();

// The timeservers.txt that ships inside the program, with CR LF.
QByteArray DefaultTimeServers();

// Writes the default timeservers.txt into AppFolder() unless something of that name is already there. A failure
// is passed over: the next start says the file is missing.
void WriteDefaultTimeServers();

struct ServerAddress
{
    QString host;
    quint16 port = kDaytimePort;

    friend bool operator==(const ServerAddress&, const ServerAddress&) = default;
};

// "host", "host:port", "[v6 address]" or "[v6 address]:port"; a bare IPv6 address ("::1") is all host. nullopt
// for a line that names no server: empty, an empty host, an unclosed bracket, a port outside 1 to 65535.
std::optional<ServerAddress> ParseServerLine(const QString& line);

} // namespace corvane
