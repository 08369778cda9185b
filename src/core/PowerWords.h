// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace corvane {

// A command-line word that performs a power operation without opening a window.
struct PowerWord
{
    const char* word;
    enum class Operation
    {
        ExitSystem,
        SetSuspendState,
    } operation;
    // ExitSystem(first, second), or SetSuspendState(first, second, 0).
    int first;
    int second;
};

// In the order they are tested.
inline constexpr std::array<PowerWord, 9> kPowerWords = {{
    {"shutdownforce", PowerWord::Operation::ExitSystem, 1, 1},
    {"shutdownnormal", PowerWord::Operation::ExitSystem, 1, 2},
    {"rebootnormal", PowerWord::Operation::ExitSystem, 2, 2},
    {"rebootforce", PowerWord::Operation::ExitSystem, 2, 1},
    {"logoff", PowerWord::Operation::ExitSystem, 4, 1},
    {"hibernateforce", PowerWord::Operation::SetSuspendState, 1, 1},
    {"hibernatenormal", PowerWord::Operation::SetSuspendState, 1, 0},
    {"suspendnormal", PowerWord::Operation::SetSuspendState, 0, 0},
    {"suspendforce", PowerWord::Operation::SetSuspendState, 0, 1},
}};

// The first power word of the table that stands anywhere in the command line, letter case significant;
// nullptr when there is none.
const PowerWord* PowerWordIn(const QString& commandLine);

// Performs the word's operation; false when the system refused it or cannot do it.
bool PerformPowerWord(const PowerWord& word);

} // namespace corvane
