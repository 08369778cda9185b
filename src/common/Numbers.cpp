// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Numbers.h"

#include <QString>

#include <cmath>

namespace corvane {

namespace {

bool IsBlank(QChar c)
{
    // Only space and tab count as blanks; a line break does not.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Length of the number at the start of text (after blanks already skipped), 0 when there is none.
qsizetype NumberLength(QStringView text)
{
    // A sign is optional but counts for nothing alone: "-" gives 0, "-5" gives 2.
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        ++i;
    }
    qsizetype digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (j < text.size() && IsDigit(text[j])) {
            ++j;
            ++fraction;
        }
        // A point counts only with a digit on one side or the other: "5." and ".5" both give 2,
        // while "." alone gives 0.
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0) {
        return 0;
    }
    // An exponent is taken only when it has digits: "1e" gives 1, "1e+5" gives 4.
    if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
            ++j;
        }
        const qsizetype exponentStart = j;
        while (j < text.size() && IsDigit(text[j])) {
            ++j;
        }
        if (j > exponentStart) {
            i = j;
        }
    }
    return i;
}

} // namespace

double LeadingNumber(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && IsBlank(text[start])) {
        ++start;
    }
    const QStringView rest = text.mid(start);
    const qsizetype length = NumberLength(rest);
    if (length == 0) {
        return 0;
    }
    const double value = rest.left(length).toString().toDouble();
    // A number too large for a double, such as "1e999", reads as 0.
    return std::isfinite(value) ? value : 0;
}

double RoundHalfEven(double value)
{
    // The default floating-point rounding mode rounds halves to even.
    return std::nearbyint(value);
}

QString NumberText(double value)
{
    if (value == 0) {
        // Zero written as "0" keeps a negative zero from showing as "-0".
        return QStringLiteral("0"); // never "-0"
    }
    // Fifteen significant digits, with exponent form for large values such as 1e20.
    return QString::number(value, 'g', 15);
}

bool StrictNumber(QStringView text, double& value)
{
    // Any surrounding whitespace, line breaks included, is trimmed; the number must then fill the
    // rest, so " 3 " passes and "12x" fails.
    const QStringView trimmed = text.trimmed();
    const qsizetype length = NumberLength(trimmed);
    if (length == 0 || length != trimmed.size()) {
        // On this path the caller's value is left as it was.
        return false;
    }
    value = trimmed.toString().toDouble();
    return std::isfinite(value);
}

} // namespace corvane
