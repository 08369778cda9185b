// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Windows.h"

#include "platform/Platform.h"
#include "settings/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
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

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Gives each dialog that belongs to no window the main window as its transient parent, as it is shown: a Wayland
// compositor, which alone places windows there, then opens it over the main window (xdg_toplevel.set_parent), and
// an X11 window manager keeps it above it. With the main window hidden in the tray or minimized, the dialog belongs
// to none and opens on its own.
class DialogOwner final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Show comes after the window is created and before it is mapped.
        if (event->type() != QEvent::Show || !watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        QWindow* window = widget->windowHandle();
        const QWidget* main = g_mainWindow;
        if (widget->windowType() == Qt::Dialog && window && !window->transientParent() && main && main != widget &&
            main->isVisible() && !main->isMinimized() && main->windowHandle()) {
            window->setTransientParent(main->windowHandle());
        }
        return false;
    }
};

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

void KeepOutOfTaskbar(QWidget* window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    window->winId(); // created, if it was not
    // The window's own id: Qt makes a new X window behind the same widget when some flags change.
    const auto id = xcb_window_t(window->windowHandle()->winId());
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                               Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // Before the window is mapped the property is the program's, and Qt adds its own states (full screen, above)
    // to what it finds there. Without a window manager it stays as written.
    QList<xcb_atom_t> states;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        states = QList<xcb_atom_t>(atoms, atoms + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    for (const xcb_atom_t atom : skip) {
        if (!states.contains(atom)) {
            states << atom;
        }
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                        states.constData());
    // Once mapped, the state is the window manager's: it is asked, as a pager would ask it.
    if (window->isVisible()) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = state;
        message.data.data32[0] = 1; // add
        message.data.data32[1] = skip[0];
        message.data.data32[2] = skip[1];
        message.data.data32[3] = 1; // from an application
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }
    xcb_flush(connection);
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
    static QPointer<DialogOwner> owner;
    if (!owner && qApp) {
        owner = new DialogOwner(qApp);
        qApp->installEventFilter(owner);
    }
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
