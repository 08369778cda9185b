// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/modCharset.h"

#include "common/Numbers.h"
#include "platform/Platform.h"

namespace corvane {

using namespace platform;

// The text comes from the installed locale backend, so this stops the program when no backend has
// been installed.
QString LocaleInfoText(quint32 locale, quint32 item)
{
    return platform::locale().GetLocaleInfo(locale, item);
}

int CharsetFromLocale(quint32 locale)
{
    // The code page is the number that leads the locale text: "1252" gives 1252.
    const double codePage = LeadingNumber(LocaleInfoText(locale, LOCALE_IDEFAULTANSICODEPAGE));
    int charset = 0;
    // Only a positive value that fits quint32 is cast and looked up. A failed lookup resets
    // charset to 0, whatever the call left in it.
    if (codePage > 0 && codePage <= 0xFFFFFFFF &&
        !platform::locale().TranslateCharsetInfo(quint32(codePage), charset)) {
        charset = 0;
    }
    return charset;
}

int UserCharset()
{
    const int charset = CharsetFromLocale(LOCALE_USER_DEFAULT);
    // Any value outside a byte's range falls back to 0.
    return charset >= 0 && charset <= 255 ? charset : 0;
}

} // namespace corvane
