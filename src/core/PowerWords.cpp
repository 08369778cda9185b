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

bool PerformPowerWord(const PowerWord& word)
{
    switch (word.operation) {
    case PowerWord::Operation::ExitSystem:
        return ExitSystem(word.first, word.second);
    case PowerWord::Operation::SetSuspendState:
        return SetSuspendState(word.first != 0, word.second != 0, false) != 0;
    }
    return false;
}

} // namespace corvane
