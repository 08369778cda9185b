// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// Building blocks of the program's windows, placed in twips as the windows are designed.
namespace corvane {

QStringList Numbers(int first, int last, int step = 1);

// The program's dialogs: a title, a fixed size (the designed one in twips, or what the dialog's layout needs when
// that is more), a close box and neither minimize nor maximize button.
void SetUpDialog(QWidget* dialog, const QString& title, int width, int height);

template <typename T> T* Named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                  int height = 255);
QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip, int left,
                     int top, int width);
QComboBox* MakeList(QWidget* parent, const QString& name, const QStringList& items, int left, int top, int width,
                    const QString& tooltip = {});
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip, int left,
                        int top, int width, int height = 375);
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                     int height);
QFrame* MakeLine(QWidget* parent, const QString& name, int left, int top, int width);
// Titles are drawn twice: a coloured label over a lighter shadow label offset behind it.
void MakeTitle(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int pointSize);
// The same pair for a message: both labels get the same text; returns the front one, the shadow as shadow.
QLabel* MakeShadowedText(QWidget* parent, const QString& name, const QString& shadowName, int left, int top, int width,
                         int height, QLabel** shadow);
// Clock, date and volume displays: "Courier New" bold in a sunken box.
QLabel* MakeDisplay(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                    int height = 345);
QLabel* MakeNote(QWidget* parent, const QString& text, int left, int top, int width, int height = 255);
QLabel* MakeLink(QWidget* parent, const QString& name, const QString& text, const QString& address, int left, int top,
                 int width);

} // namespace corvane
