// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kit/ModalWindows.h"

#include <QString>

#include <functional>

class QDialog;
class QWidget;

// What the program's windows do to one another.
namespace corvane {

// Keeps the window above all others (or releases it) and activates it; a failure is passed over.
void SetTopmost(QWidget* window, bool topmost);

// Centre the window on its screen across or down, as its frame measures; the other edge stays. Before the window
// is first shown it has no frame yet, and its own size counts.
void CenterFormHorizontally(QWidget* window);
void CenterFormVertically(QWidget* window);

// Moves the window, frame and all, into the room its screen's panels leave, as far as it fits.
void KeepOnScreen(QWidget* window);

// Keeps the window out of the taskbar and the pager, where the window system lets a program ask (X11: the EWMH
// states, set before the window is mapped and asked of the window manager once it is); elsewhere nothing.
void KeepOutOfTaskbar(QWidget* window);

// Whether the program can read and choose where its windows stand. Not on Wayland: the compositor places every
// window, and what a client reads as its place is only its own decoration's offset (-3, -30 with Qt's).
bool WindowPlacesKnown();
// Moves the window to its stored edges, in twips, as RestoredPosition places them among the desktop's screens.
// Where places are not known, nothing: the window opens where the compositor puts it.
void RestoreStoredPlace(QWidget* window, const QString& leftText, const QString& topText);

// Shows one of the program's modal windows, counted from before it is shown until it closes: the count falls as the
// window closes, not when exec() returns, which waits for the handler that closed it.
int ExecCounted(QDialog* dialog);

// A window where data is being typed (the task editor, the date picker, the message entry, the file selection):
// CloseDataWindows closes it, for as long as it lives.
void RegisterDataWindow(QDialog* dialog);
// Closes the data windows that are open, discarding what was typed there, when the black screen or a message
// takes the screen.
void CloseDataWindows();

// Centred on the screen each time it is shown, once its layout has given it its size; for windows that must not
// open over a main window hidden in the tray.
void CentreOnScreenWhenShown(QWidget* window);

// The main window, once it exists: the owner of the program's modal windows, closed when the program quits.
// closeForGood ends the program through the window's unload, as a plain close with "Close minimizes" would not.
void SetMainWindow(QWidget* window, std::function<void()> closeForGood = {});
QWidget* MainWindow();

} // namespace corvane
