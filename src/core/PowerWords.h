// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Power.h"

#include <QString>

#include <array>

namespace corvane {

// A command-line word that performs a power operation without opening a window.
struct PowerWord
{
    const char* word;
    platform::PowerOperation operation;
    bool forced;
};

// In the order they are tested.
inline constexpr std::array<PowerWord, 9> kPowerWords = {{
    {"shutdownforce", platform::PowerOperation::PowerOff, true},
    {"shutdownnormal", platform::PowerOperation::PowerOff, false},
    {"rebootnormal", platform::PowerOperation::Reboot, false},
    {"rebootforce", platform::PowerOperation::Reboot, true},
    {"logoff", platform::PowerOperation::LogOff, true},
    {"hibernateforce", platform::PowerOperation::Hibernate, true},
    {"hibernatenormal", platform::PowerOperation::Hibernate, false},
    {"suspendnormal", platform::PowerOperation::Suspend, false},
    {"suspendforce", platform::PowerOperation::Suspend, true},
}};

// The first power word of the table that stands anywhere in the command line, letter case significant;
// nullptr when there is none.
const PowerWord* PowerWordIn(const QString& commandLine);

// Performs the word's operation; false when the system refused it or cannot do it.
bool PerformPowerWord(const PowerWord& word);

} // namespace corvane
