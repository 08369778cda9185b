// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace corvane {

// The text of a locale item; "" when the system gives nothing.
QString LocaleInfoText(quint32 locale, quint32 item);
// The font character set of the locale's ANSI code page; 0 when there is none.
int CharsetFromLocale(quint32 locale);
// The character set of the user's locale, 0 to 255; 0 when it cannot be found.
int UserCharset();

// Gives every control of the window the user's character set. Qt fonts carry no character set, so nothing
// renders differently; the value is kept on each control as the property "charset".
void ApplyFormCharset(QWidget* window);

} // namespace corvane
