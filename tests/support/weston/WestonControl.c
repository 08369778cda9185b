// SPDX-License-Identifier: GPL-3.0-or-later
// A Weston module for the tests: a keyboard on a seat of its own (the headless backend has no input at all) and a
// socket where a test asks what the compositor shows and sends keys. Weston 10 only: the seat and key calls are
// exported by libweston but declared in a header it does not install.
//
// Loaded with --modules=/path/corvane_weston_control.so; the socket's path comes from CORVANE_WESTON_CONTROL. One
// command a line, each answer ends with the line "end":
//   windows        one line per xdg surface, fields split by tabs:
//                  window <pid> <state> <stack> <x> <y> <width> <height> <flags> <app_id> <title>
//                  state: shown (its view is on a layer the output draws), hidden (mapped, but on no drawn layer:
//                  what the desktop shell does with a minimized window), unmapped (no content yet)
//                  stack: how many drawn views lie above it, -1 unless shown
//                  flags: comma separated, of activated, fullscreen, maximized, focused (has this seat's
//                  keyboard); "-" for none. x, y, width and height are the window geometry on the desktop.
//   outputs        output <x> <y> <width> <height>, one line per output
//   key <code>...  presses the evdev key codes in order and releases them in reverse (a chord such as Super+Tab
//                  is "key 125 15")
#define _GNU_SOURCE // accept4
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>

#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

struct xkb_keymap;
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* ec, const char* seat_name);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void weston_seat_release(struct weston_seat* seat);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key, enum wl_keyboard_key_state state,
                enum weston_key_state_update update_state);
int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]);

struct control
{
    struct weston_compositor* compositor;
    struct weston_seat seat;
    struct wl_listener surface_created;
    struct wl_listener compositor_destroyed;
    struct wl_list surfaces; // struct tracked_surface::link
    struct wl_list clients;  // struct control_client::link
    struct wl_event_source* listening;
    int listen_fd;
    char path[sizeof(((struct sockaddr_un*)0)->sun_path)];
};

// Every surface a client made: the desktop shell keeps a minimized window on a layer of its own that the
// compositor's lists never reach, so the surfaces themselves are the only complete list.
struct tracked_surface
{
    struct weston_surface* surface;
    struct wl_listener destroyed;
    struct wl_list link;
};

struct control_client
{
    struct control* control;
    int fd;
    struct wl_event_source* readable;
    char line[4096];
    size_t length;
    struct wl_list link;
};

static void write_all(int fd, const char* text, size_t length)
{
    while (length > 0) {
        const ssize_t written = write(fd, text, length);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        text += written;
        length -= (size_t)written;
    }
}

static void reply(int fd, const char* format, ...) __attribute__((format(printf, 2, 3)));
static void reply(int fd, const char* format, ...)
{
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    int length = vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (length < 0) {
        return;
    }
    if ((size_t)length >= sizeof text) {
        length = sizeof text - 1;
    }
    write_all(fd, text, (size_t)length);
}

// Tabs and line breaks would split a field of the answer.
static void copy_field(char* out, size_t size, const char* text)
{
    size_t at = 0;
    for (; text && *text && at + 1 < size; ++text) {
        out[at++] = (*text == '\t' || *text == '\n' || *text == '\r') ? ' ' : *text;
    }
    out[at] = '\0';
}

// How many drawn views lie above the view (0: it is the topmost), or -1 when the output does not draw it. The
// compositor's layers, and the views in each, run from the top down.
static int stack_position(struct weston_compositor* compositor, struct weston_view* view)
{
    int above = 0;
    struct weston_layer* layer;
    wl_list_for_each(layer, &compositor->layer_list, link)
    {
        if (layer->position == WESTON_LAYER_POSITION_HIDDEN) {
            continue;
        }
        struct weston_view* drawn;
        wl_list_for_each(drawn, &layer->view_list.link, layer_link.link)
        {
            if (drawn == view) {
                return above;
            }
            ++above;
        }
    }
    return -1;
}

static void list_windows(struct control* control, int fd)
{
    struct weston_keyboard* keyboard = weston_seat_get_keyboard(&control->seat);
    struct tracked_surface* tracked;
    wl_list_for_each(tracked, &control->surfaces, link)
    {
        struct weston_surface* surface = tracked->surface;
        if (!weston_surface_is_desktop_surface(surface)) {
            continue;
        }
        struct weston_desktop_surface* desktop = weston_surface_get_desktop_surface(surface);
        const struct weston_geometry geometry = weston_desktop_surface_get_geometry(desktop);
        const char* state = weston_surface_is_mapped(surface) ? "hidden" : "unmapped";
        int stack = -1;
        float x = 0;
        float y = 0;
        struct weston_view* view;
        wl_list_for_each(view, &surface->views, surface_link)
        {
            x = view->geometry.x;
            y = view->geometry.y;
            stack = weston_surface_is_mapped(surface) ? stack_position(control->compositor, view) : -1;
            if (stack >= 0) {
                state = "shown";
                break;
            }
        }
        char flags[64] = "";
        if (weston_desktop_surface_get_activated(desktop)) {
            strcat(flags, ",activated");
        }
        if (weston_desktop_surface_get_fullscreen(desktop)) {
            strcat(flags, ",fullscreen");
        }
        if (weston_desktop_surface_get_maximized(desktop)) {
            strcat(flags, ",maximized");
        }
        if (keyboard && keyboard->focus && weston_surface_get_main_surface(keyboard->focus) == surface) {
            strcat(flags, ",focused");
        }
        char app_id[256];
        char title[512];
        copy_field(app_id, sizeof app_id, weston_desktop_surface_get_app_id(desktop));
        copy_field(title, sizeof title, weston_desktop_surface_get_title(desktop));
        reply(fd, "window\t%d\t%s\t%d\t%d\t%d\t%d\t%d\t%s\t%s\t%s\n", (int)weston_desktop_surface_get_pid(desktop),
              state, stack, (int)x + geometry.x, (int)y + geometry.y, geometry.width, geometry.height,
              flags[0] ? flags + 1 : "-", app_id, title);
    }
}

static void list_outputs(struct control* control, int fd)
{
    struct weston_output* output;
    wl_list_for_each(output, &control->compositor->output_list, link)
    {
        reply(fd, "output\t%d\t%d\t%d\t%d\n", output->x, output->y, output->width, output->height);
    }
}

static void press_keys(struct control* control, int fd, char* codes)
{
    uint32_t keys[8];
    int count = 0;
    for (char* word = strtok(codes, " "); word && count < 8; word = strtok(NULL, " ")) {
        char* end = NULL;
        const unsigned long code = strtoul(word, &end, 10);
        if (!end || *end || code == 0 || code > 0x2ff) {
            reply(fd, "error\tnot a key code: %s\n", word);
            return;
        }
        keys[count++] = (uint32_t)code;
    }
    struct timespec time;
    for (int i = 0; i < count; ++i) {
        weston_compositor_get_time(&time);
        notify_key(&control->seat, &time, keys[i], WL_KEYBOARD_KEY_STATE_PRESSED, STATE_UPDATE_AUTOMATIC);
    }
    for (int i = count - 1; i >= 0; --i) {
        weston_compositor_get_time(&time);
        notify_key(&control->seat, &time, keys[i], WL_KEYBOARD_KEY_STATE_RELEASED, STATE_UPDATE_AUTOMATIC);
    }
}

static void run_command(struct control* control, int fd, char* line)
{
    if (strcmp(line, "windows") == 0) {
        list_windows(control, fd);
    } else if (strcmp(line, "outputs") == 0) {
        list_outputs(control, fd);
    } else if (strncmp(line, "key ", 4) == 0) {
        press_keys(control, fd, line + 4);
    } else {
        reply(fd, "error\tunknown command: %s\n", line);
    }
    reply(fd, "end\n");
}

static void close_client(struct control_client* client)
{
    wl_event_source_remove(client->readable);
    close(client->fd);
    wl_list_remove(&client->link);
    free(client);
}

static int client_readable(int fd, uint32_t mask, void* data)
{
    struct control_client* client = data;
    (void)mask;
    const ssize_t got = read(fd, client->line + client->length, sizeof client->line - 1 - client->length);
    if (got <= 0) {
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            return 0;
        }
        close_client(client);
        return 0;
    }
    client->length += (size_t)got;
    char* newline;
    while ((newline = memchr(client->line, '\n', client->length))) {
        *newline = '\0';
        run_command(client->control, fd, client->line);
        const size_t used = (size_t)(newline - client->line) + 1;
        memmove(client->line, newline + 1, client->length - used);
        client->length -= used;
    }
    if (client->length == sizeof client->line - 1) {
        close_client(client); // a line longer than any command
    }
    return 0;
}

static int connection_waiting(int fd, uint32_t mask, void* data)
{
    struct control* control = data;
    (void)mask;
    const int accepted = accept4(fd, NULL, NULL, SOCK_CLOEXEC);
    if (accepted < 0) {
        return 0;
    }
    struct control_client* client = calloc(1, sizeof *client);
    if (!client) {
        close(accepted);
        return 0;
    }
    client->control = control;
    client->fd = accepted;
    client->readable = wl_event_loop_add_fd(wl_display_get_event_loop(control->compositor->wl_display), accepted,
                                            WL_EVENT_READABLE, client_readable, client);
    wl_list_insert(&control->clients, &client->link);
    return 0;
}

static void surface_destroyed(struct wl_listener* listener, void* data)
{
    struct tracked_surface* tracked = wl_container_of(listener, tracked, destroyed);
    (void)data;
    wl_list_remove(&tracked->destroyed.link);
    wl_list_remove(&tracked->link);
    free(tracked);
}

static void surface_created(struct wl_listener* listener, void* data)
{
    struct control* control = wl_container_of(listener, control, surface_created);
    struct tracked_surface* tracked = calloc(1, sizeof *tracked);
    if (!tracked) {
        return;
    }
    tracked->surface = data;
    tracked->destroyed.notify = surface_destroyed;
    wl_signal_add(&tracked->surface->destroy_signal, &tracked->destroyed);
    wl_list_insert(control->surfaces.prev, &tracked->link);
}

static void compositor_destroyed(struct wl_listener* listener, void* data)
{
    struct control* control = wl_container_of(listener, control, compositor_destroyed);
    (void)data;
    struct control_client* client;
    struct control_client* next_client;
    wl_list_for_each_safe(client, next_client, &control->clients, link)
    {
        close_client(client);
    }
    struct tracked_surface* tracked;
    struct tracked_surface* next_surface;
    wl_list_for_each_safe(tracked, next_surface, &control->surfaces, link)
    {
        surface_destroyed(&tracked->destroyed, NULL);
    }
    wl_event_source_remove(control->listening);
    close(control->listen_fd);
    unlink(control->path);
    wl_list_remove(&control->surface_created.link);
    wl_list_remove(&control->compositor_destroyed.link);
    weston_seat_release(&control->seat);
    free(control);
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[])
{
    (void)argc;
    (void)argv;
    const char* path = getenv("CORVANE_WESTON_CONTROL");
    struct sockaddr_un address = {.sun_family = AF_UNIX};
    if (!path || !*path || strlen(path) >= sizeof address.sun_path) {
        weston_log("corvane control: CORVANE_WESTON_CONTROL names no usable socket path\n");
        return -1;
    }
    struct control* control = calloc(1, sizeof *control);
    if (!control) {
        return -1;
    }
    control->compositor = compositor;
    wl_list_init(&control->surfaces);
    wl_list_init(&control->clients);
    strcpy(control->path, path);
    strcpy(address.sun_path, path);
    control->listen_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (control->listen_fd < 0 || bind(control->listen_fd, (struct sockaddr*)&address, sizeof address) != 0 ||
        listen(control->listen_fd, 4) != 0) {
        weston_log("corvane control: cannot listen on %s: %s\n", path, strerror(errno));
        if (control->listen_fd >= 0) {
            close(control->listen_fd);
        }
        free(control);
        return -1;
    }
    control->listening = wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), control->listen_fd,
                                              WL_EVENT_READABLE, connection_waiting, control);

    weston_seat_init(&control->seat, compositor, "corvane-test");
    if (weston_seat_init_keyboard(&control->seat, NULL) < 0) {
        weston_log("corvane control: no keyboard: is xkb-data installed?\n");
    }
    control->surface_created.notify = surface_created;
    wl_signal_add(&compositor->create_surface_signal, &control->surface_created);
    control->compositor_destroyed.notify = compositor_destroyed;
    wl_signal_add(&compositor->destroy_signal, &control->compositor_destroyed);
    weston_log("corvane control: listening on %s\n", path);
    return 0;
}
