// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Escaping.h"

namespace corvane {

QString BackslashEscape(const QString& text)
{
    QString escaped;
    // The extra eight characters leave room for a few escapes before the buffer must grow.
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        // Only backslash, line feed, carriage return and tab are escaped, so "a\b" becomes "a\\b"
        // and other characters pass unchanged.
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString BackslashUnescape(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash at the very end has nothing to escape and is kept as it stands.
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            plain += c;
            continue;
        }
        // The escape letter is consumed here; an unknown one stands for itself, so "\q" gives "q".
        switch (const QChar next = text.at(++i); next.unicode()) {
        case 'n':
            plain += QLatin1Char('\n');
            break;
        case 'r':
            plain += QLatin1Char('\r');
            break;
        case 't':
            plain += QLatin1Char('\t');
            break;
        case 's':
            plain += QLatin1Char(' ');
            break;
        default:
            plain += next;
        }
    }
    return plain;
}

namespace {
// Begins a value that held line breaks; no-break spaces around it keep it apart from anything typed.
const QString kLinesMarker = QStringLiteral("\u00A0lines\u00A0");
} // namespace

bool NeedsEncoding(QStringView value)
{
    for (const QChar c : value) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            return true;
        }
    }
    // Nearly every value is a plain line: known by its first character without comparing the marker.
    return !value.isEmpty() && value.front() == kLinesMarker.front() && value.startsWith(kLinesMarker);
}

QString EncodeValue(const QString& value)
{
    return NeedsEncoding(value) ? kLinesMarker + BackslashEscape(value) : value;
}

QString DecodeValue(QString stored)
{
    // Any text without the marker is returned exactly as stored, which keeps plain values
    // unchanged through the round trip.
    if (stored.isEmpty() || stored.front() != kLinesMarker.front() || !stored.startsWith(kLinesMarker)) {
        return stored;
    }
    return BackslashUnescape(QStringView(stored).mid(kLinesMarker.size()));
}

} // namespace corvane
