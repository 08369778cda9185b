// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace corvane {

// True when the file can be opened for reading; a folder, a missing or unreadable file and an empty path are not.
bool FileExists(const QString& path);

// Every occurrence of search replaced, left to right, never re-scanning inserted text. search is never empty.
QString ReplaceText(const QString& text, const QString& search, const QString& replacement);

// Keeps the window above all others (or releases it) and activates it; a failure is passed over.
void SetTopmost(QWidget* window, bool topmost);

// Shows one of the program's modal windows, counted in OpenWindowCount from before it is shown until it closes:
// the count falls as the window closes, not when exec() returns, which waits for the handler that closed it.
int ExecCounted(QDialog* dialog);

// Closes the task editor, the date picker, the message entry and the file selection windows if they are open,
// discarding what was typed there.
void CloseDataWindows();

} // namespace corvane
