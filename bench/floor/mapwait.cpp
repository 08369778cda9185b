// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display and prints the milliseconds from exec to the first window it maps, then ends
// it. Without a window manager every top-level window is a child of the root, so the root's MapNotify events tell.
// Usage: mapwait TIMEOUT_MS PROGRAM [ARGUMENTS...]
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: mapwait TIMEOUT_MS PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const int timeoutMs = std::atoi(argv[1]);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("mapwait: no X display\n", stderr);
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
    long elapsed = -1;
    while (elapsed < 0) {
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        if (waited.count() > timeoutMs || poll(&watch, 1, 50) < 0) {
            break;
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && elapsed < 0) {
                elapsed =
                    long(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                             .count());
            }
            free(event);
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (elapsed < 0) {
        std::fputs("mapwait: no window was mapped in time\n", stderr);
        return 1;
    }
    std::printf("%.2f\n", double(elapsed) / 1000.0);
    return 0;
}
