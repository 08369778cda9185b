// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <utility>

namespace corvane {

// Runs one step that must not stop the steps after it: a failure is passed over on purpose.
template <typename Step> void Guarded(Step&& step)
{
    try {
        std::forward<Step>(step)();
    } catch (const std::exception&) {
    }
}

} // namespace corvane
