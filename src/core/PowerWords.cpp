// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PowerWords.h"

#include "actions/modTPShutDown.h"

namespace corvane {

const PowerWord* PowerWordIn(const QString& commandLine)
{
    for (const PowerWord& word : kPowerWords) {
        if (commandLine.contains(QLatin1String(word.word), Qt::CaseSensitive)) {
            return &word;
        }
    }
    return nullptr;
}

void PerformPowerWord(const PowerWord& word)
{
    switch (word.operation) {
    case PowerWord::Operation::ExitSystem:
        ExitSystem(word.first, word.second);
        break;
    case PowerWord::Operation::SetSuspendState:
        SetSuspendState(word.first != 0, word.second != 0, false);
        break;
    }
}

} // namespace corvane
