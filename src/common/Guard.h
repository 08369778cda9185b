// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Log.h"

#include <exception>
#include <utility>

namespace corvane {

// Runs one step that must not stop the steps after it: a failure is passed over on purpose, and said in the log.
template <typename Step> void Guarded(Step&& step)
{
    try {
        std::forward<Step>(step)();
    } catch (const std::exception& failure) {
        qCWarning(lcProgram, "a step failed and was passed over: %s", failure.what());
    }
}

// Runs the steps in order; a step that fails is passed over and the next one still runs.
template <typename Steps> void RunGuardedSteps(const Steps& steps)
{
    for (const auto& step : steps) {
        Guarded(step);
    }
}

} // namespace corvane
