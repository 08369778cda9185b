// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace corvane {

// Ends the program in an orderly way: the main window's unload handling runs, then the process ends.
void QuitProgram();

} // namespace corvane
