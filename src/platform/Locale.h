// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane::platform {

inline constexpr quint32 LOCALE_USER_DEFAULT = 0x0400;
inline constexpr quint32 LOCALE_IDEFAULTANSICODEPAGE = 0x1004;

// The user's locale, as far as the fonts' character set needs it.
class Locale
{
public:
    virtual ~Locale() = default;

    // The text of a locale item, "" when the system gives nothing.
    virtual QString GetLocaleInfo(quint32 locale, quint32 item) = 0;
    // The font character set of a code page; false when the code page has none.
    virtual bool TranslateCharsetInfo(quint32 codePage, int& charset) = 0;
};

} // namespace corvane::platform
