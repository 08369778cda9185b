// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane {

// A text as one line: backslash, line breaks and tabs written as \\, \n, \r and \t (the escapes of Desktop
// Entry values, which BackslashUnescape also reads, with \s for a blank).
QString BackslashEscape(const QString& text);
QString BackslashUnescape(QStringView text);

// A value for a line of an INI file. Texts with line breaks (and the rare text that begins like an encoded
// one) are marked and escaped; every other text is stored exactly as it stands.
QString EncodeValue(const QString& value);
// False for the texts EncodeValue stores as they stand.
bool NeedsEncoding(QStringView value);
QString DecodeValue(QString stored);

} // namespace corvane
