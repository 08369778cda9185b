// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Windows.h"

#include "platform/Platform.h"
#include "settings/WindowPlacement.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <memory>
#include <optional>

namespace corvane {

void SetTopmost(QWidget* window, bool topmost)
{
    if (!window) {
        return;
    }
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    // Changing a window flag hides the window; bring it back where it was.
    if (wasVisible) {
        window->show();
    }
    window->raise();
    window->activateWindow();
}

namespace {

QPointer<QWidget> g_mainWindow;
std::function<void()> g_closeForGood;
QList<QPointer<QDialog>> g_dataWindows;
int g_openModalWindows = 0;

QRect ScreenOf(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

} // namespace

void CenterFormHorizontally(QWidget* window)
{
    const QRect screen = ScreenOf(window);
    if (!screen.isEmpty()) {
        window->move(CenteredLeft(screen, window->frameGeometry().size()), window->y());
    }
}

void CenterFormVertically(QWidget* window)
{
    const QRect screen = ScreenOf(window);
    if (!screen.isEmpty()) {
        window->move(window->x(), CenteredTop(screen, window->frameGeometry().size()));
    }
}

void KeepOnScreen(QWidget* window)
{
    if (!WindowPlacesKnown()) {
        return;
    }
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QPoint kept = KeptWithin(screen->availableGeometry(), window->frameGeometry());
    if (kept != window->pos()) {
        window->move(kept);
    }
}

bool WindowPlacesKnown()
{
    return platform::session().Windows() != platform::WindowSystem::Wayland;
}

void RestoreStoredPlace(QWidget* window, const QString& leftText, const QString& topText)
{
    if (!WindowPlacesKnown()) {
        return;
    }
    QList<ScreenRoom> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) {
        screens << ScreenRoom{primary->geometry(), primary->availableGeometry()};
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            screens << ScreenRoom{screen->geometry(), screen->availableGeometry()};
        }
    }
    if (!screens.isEmpty()) {
        window->move(RestoredPosition(screens, window->frameGeometry().size(), leftText, topText));
    }
}

void CentreOnScreenWhenShown(QWidget* window)
{
    // Read by the keeper of fixed-size windows, which centres them after it has fitted them on Show.
    window->setProperty("corvaneCentreOnScreen", true);
}

void SetMainWindow(QWidget* window, std::function<void()> closeForGood)
{
    g_mainWindow = window;
    g_closeForGood = std::move(closeForGood);
}

void CloseMainWindowForGood()
{
    if (g_mainWindow && g_closeForGood) {
        g_closeForGood();
    }
}

int OpenModalWindows()
{
    return g_openModalWindows;
}

ModalWindowCount::ModalWindowCount()
{
    ++g_openModalWindows;
}

ModalWindowCount::~ModalWindowCount()
{
    --g_openModalWindows;
}

QWidget* MainWindow()
{
    return g_mainWindow;
}

int ExecCounted(QDialog* dialog)
{
    auto counted = std::make_shared<std::optional<ModalWindowCount>>(std::in_place);
    const auto lower = [counted] { counted->reset(); };
    QObject::connect(dialog, &QDialog::finished, dialog, lower);
    const int result = dialog->exec();
    lower(); // closed some other way, or gone
    return result;
}

void RegisterDataWindow(QDialog* dialog)
{
    g_dataWindows.removeAll(nullptr);
    g_dataWindows << dialog;
}

void CloseDataWindows()
{
    // In the order they were opened: one opened from another closes after it.
    const QList<QPointer<QDialog>> open = g_dataWindows;
    for (const QPointer<QDialog>& dialog : open) {
        if (dialog) {
            dialog->reject();
        }
    }
}

} // namespace corvane
