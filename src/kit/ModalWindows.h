// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's modal windows as a count, and its way out.
namespace corvane {

// How many of the program's modal windows are open now.
int OpenModalWindows();

// Counts one modal window open for as long as it lives.
class ModalWindowCount
{
public:
    ModalWindowCount();
    ~ModalWindowCount();
    ModalWindowCount(const ModalWindowCount&) = delete;
    ModalWindowCount& operator=(const ModalWindowCount&) = delete;
};

// Ends the program through the main window's unload, as a plain close with "Close minimizes" would not.
void CloseMainWindowForGood();

} // namespace corvane
