// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace corvane {

// A text that both the log and the user read: the log keeps the English source, so that a report reads the same
// in every language, while the user sees it translated. lupdate finds Bilingual("Context", "text") as it finds
// translate() (translations/CMakeLists.txt names it so).
class Bilingual
{
public:
    Bilingual() = default;
    // n: the count of a text with %n, whose translation has a form for each plural.
    Bilingual(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1)
        : english(QString::fromUtf8(source)), shown(QCoreApplication::translate(context, source, disambiguation, n))
    {
        if (n >= 0) {
            english.replace(QLatin1String("%n"), QString::number(n));
        }
    }

    // A text of the system's (an error it reports), the same in both.
    static Bilingual Plain(const QString& text)
    {
        Bilingual plain;
        plain.english = text;
        plain.shown = text;
        return plain;
    }

    bool isEmpty() const { return english.isEmpty(); }
    // Where a text is wanted, it is the one the user reads.
    operator QString() const { return shown; }

    Bilingual& arg(const QString& value)
    {
        english = english.arg(value);
        shown = shown.arg(value);
        return *this;
    }
    Bilingual& arg(qint64 value)
    {
        english = english.arg(value);
        shown = shown.arg(value);
        return *this;
    }
    // The same for each: a value that is itself a text in both forms.
    Bilingual& arg(const Bilingual& value)
    {
        english = english.arg(value.english);
        shown = shown.arg(value.shown);
        return *this;
    }

    QString english;
    QString shown;
};

} // namespace corvane
