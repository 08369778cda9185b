// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Small pieces every window of the program shares; the controls themselves are built in kit/Layouts.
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

} // namespace corvane
