// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TitleSuffix.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace corvane {

namespace {

// Windows a user sees and switches between; menus, list pop-ups and tool tips have no title to show.
bool IsTitled(const QWidget* widget)
{
    if (!widget->isWindow()) {
        return false;
    }
    switch (widget->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

} // namespace

TitleSuffix::TitleSuffix(QString suffix, QObject* parent) : QObject(parent), m_suffix(std::move(suffix))
{
    QCoreApplication::instance()->installEventFilter(this);
    // Windows made before this, were there any.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (IsTitled(window)) {
            Mark(window);
        }
    }
}

TitleSuffix::~TitleSuffix()
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

bool TitleSuffix::eventFilter(QObject* watched, QEvent* event)
{
    // The title change arrives while the new title is being set, before anyone could see it: the window is then
    // never shown, nor waits (as the main window does after the pre-shutdown program), under the plain title.
    if ((event->type() == QEvent::WindowTitleChange || event->type() == QEvent::Show) && watched->isWidgetType()) {
        if (auto* widget = static_cast<QWidget*>(watched); IsTitled(widget)) {
            Mark(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

void TitleSuffix::Mark(QWidget* window) const
{
    const QString title = window->windowTitle();
    if (!title.endsWith(m_suffix)) {
        // A window without a title of its own (the notice bar) would show the program's name.
        window->setWindowTitle((title.isEmpty() ? QStringLiteral("Corvane") : title) + m_suffix);
    }
}

} // namespace corvane
