// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PowerWords.h"

#include "platform/Platform.h"

namespace corvane {

const PowerWord* PowerWordIn(const QString& commandLine)
{
    // The search is for a substring, in table order: "xshutdownforcey" still matches, and
    // shutdownforce wins over any later word on the same line.
    for (const PowerWord& word : kPowerWords) {
        if (commandLine.contains(QLatin1String(word.word), Qt::CaseSensitive)) {
            return &word;
        }
    }
    return nullptr;
}

bool PerformPowerWord(const PowerWord& word)
{
    return platform::power().Perform(word.operation, word.forced);
}

} // namespace corvane
