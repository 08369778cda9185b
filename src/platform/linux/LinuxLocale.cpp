// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxLocale.h"

#include "platform/CharsetTable.h"

#include <QStringList>

#include <langinfo.h>

namespace corvane::platform {

// Names are compared after uppercasing and dropping '-' and '_', so "UTF-8" and "utf8" both become
// UTF8 and give 65001, and "ISO-8859-1" gives 1252. A name not in the table gives 0.
quint32 LinuxLocale::CodePageOfCodeSet(const QString& codeSet)
{
    const QString name = codeSet.toUpper().remove(QLatin1Char('-')).remove(QLatin1Char('_'));
    static const struct
    {
        const char* codeSet;
        quint32 codePage;
    } table[] = {
        {"ISO88591", 1252}, {"ISO885915", 1252}, {"CP1252", 1252},   {"ISO88592", 1250},  {"CP1250", 1250},
        {"ISO88595", 1251}, {"KOI8R", 1251},     {"KOI8U", 1251},    {"CP1251", 1251},    {"ISO88597", 1253},
        {"ISO88599", 1254}, {"ISO88598", 1255},  {"ISO88596", 1256}, {"ISO885913", 1257}, {"TIS620", 874},
        {"EUCJP", 932},     {"SHIFTJIS", 932},   {"SJIS", 932},      {"GB2312", 936},     {"GBK", 936},
        {"GB18030", 936},   {"EUCKR", 949},      {"BIG5", 950},      {"BIG5HKSCS", 950},  {"UTF8", 65001},
    };
    for (const auto& entry : table) {
        if (name == QLatin1String(entry.codeSet)) {
            return entry.codePage;
        }
    }
    return 0;
}

// The locale argument is ignored, and only the default ANSI code page item is answered. The code
// set comes from the process's current C locale, and one the table does not know gives an empty
// string, as every other item does.
QString LinuxLocale::GetLocaleInfo(quint32, quint32 item)
{
    if (item != LOCALE_IDEFAULTANSICODEPAGE) {
        return {};
    }
    const quint32 codePage = CodePageOfCodeSet(QString::fromLatin1(::nl_langinfo(CODESET)));
    return codePage == 0 ? QString() : QString::number(codePage);
}

// Delegates to the shared table, which fills charset and returns whether the code page is known
// there.
bool LinuxLocale::TranslateCharsetInfo(quint32 codePage, int& charset)
{
    return CharsetOfCodePage(codePage, charset);
}

} // namespace corvane::platform
