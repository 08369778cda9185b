// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CharsetTable.h"

#include <array>
#include <utility>

namespace corvane::platform {

bool CharsetOfCodePage(quint32 codePage, int& charset)
{
    static constexpr std::array<std::pair<quint32, int>, 14> table = {{
        {874, 222},  // Thai
        {932, 128},  // Japanese
        {936, 134},  // Simplified Chinese
        {949, 129},  // Korean
        {950, 136},  // Traditional Chinese
        {1250, 238}, // Central European
        {1251, 204}, // Cyrillic
        {1252, 0},   // Western
        {1253, 161}, // Greek
        {1254, 162}, // Turkish
        {1255, 177}, // Hebrew
        {1256, 178}, // Arabic
        {1257, 186}, // Baltic
        {1258, 163}, // Vietnamese
    }};
    for (const auto& [page, set] : table) {
        if (page == codePage) {
            charset = set;
            return true;
        }
    }
    return false;
}

} // namespace corvane::platform
