// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Locale.h"

namespace corvane::platform {

// The code set of the user's locale stands in for the ANSI code page; UTF-8 has none and gives character set 0.
class LinuxLocale final : public Locale
{
public:
    QString GetLocaleInfo(quint32 locale, quint32 item) override;
    bool TranslateCharsetInfo(quint32 codePage, int& charset) override;

    // The Windows code page that matches a code set name, 0 when none does.
    static quint32 CodePageOfCodeSet(const QString& codeSet);
};

} // namespace corvane::platform
