// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/modCorvane.h"

#include "common/ReadFile.h"

namespace corvane {

bool FileExists(const QString& path)
{
    return ProbeFile(path) == FileState::Readable;
}

QString ReplaceText(const QString& text, const QString& search, const QString& replacement)
{
    if (search.isEmpty()) {
        return text;
    }
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(search, from); at >= 0; at = text.indexOf(search, from)) {
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        from = at + search.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

} // namespace corvane
