# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop of the suite's own: private folders and buses, and GNOME Shell or KWin on a virtual output.

Nothing here reaches the user's session: each desktop gets its own XDG_RUNTIME_DIR, HOME, session bus and system
bus (with a mock logind, which GNOME Shell will not start without), and is driven only through its test hooks:
GNOME Shell's Eval in unsafe mode, KWin's scripting and its fake input.
"""

import json
import os
import shutil
import signal
import subprocess
import tempfile
import time
import uuid

import dbus

import fake_input

WIDTH, HEIGHT = 1280, 800
APPINDICATOR = 'ubuntu-appindicators@ubuntu.com'
WATCHER = 'org.kde.StatusNotifierWatcher'


class DesktopError(Exception):
    """The desktop itself failed: no check can say anything about the program."""


def wait_for(predicate, timeout, interval=0.1):
    """predicate()'s first true value, or None after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value or None
        time.sleep(interval)


class PrivateSession:
    """Folders, buses and every process started for one desktop; close() ends them all."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix='corvane-desktop-')
        self.runtime_dir = self._folder('runtime')
        os.chmod(self.runtime_dir, 0o700)
        self.home = self._folder('home')
        self.config = self._folder('home/.config')
        self._processes = []
        self.session_bus = None
        self.system_bus = None

    def _folder(self, name):
        path = os.path.join(self.root, name)
        os.makedirs(path, exist_ok=True)
        return path

    def environment(self):
        """The base environment of every process of this desktop: nothing of the caller's session or display."""
        keep = ('PATH', 'LANG', 'LC_ALL', 'TZ', 'ASAN_OPTIONS', 'UBSAN_OPTIONS', 'LSAN_OPTIONS')
        environment = {name: os.environ[name] for name in keep if name in os.environ}
        environment.update({
            'HOME': self.home,
            'XDG_RUNTIME_DIR': self.runtime_dir,
            'XDG_CONFIG_HOME': self.config,
            'XDG_DATA_HOME': os.path.join(self.home, '.local/share'),
            'XDG_CACHE_HOME': os.path.join(self.home, '.cache'),
            'XDG_STATE_HOME': os.path.join(self.home, '.local/state'),
            'PULSE_SERVER': 'unix:/nonexistent/corvane-test-pulse',
            'NO_AT_BRIDGE': '1',
        })
        # English messages, which the checks read, in whatever language the machine runs; LANGUAGE is not kept.
        if 'LC_ALL' in environment:
            environment['LC_CTYPE'] = environment.pop('LC_ALL')
        environment['LC_MESSAGES'] = 'C'
        if self.session_bus:
            environment['DBUS_SESSION_BUS_ADDRESS'] = self.session_bus
        if self.system_bus:
            environment['DBUS_SYSTEM_BUS_ADDRESS'] = self.system_bus
        return environment

    def spawn(self, argv, log_name, environment=None):
        """A process in a process group of its own, so that close() also ends what it started (Xwayland)."""
        log = open(os.path.join(self.root, log_name), 'ab')
        process = subprocess.Popen(argv, env=environment or self.environment(), stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        log.close()
        self._processes.append(process)
        return process

    def log(self, name):
        try:
            with open(os.path.join(self.root, name), 'rb') as file:
                return file.read().decode(errors='replace')
        except OSError:
            return ''

    def start_buses(self):
        self.session_bus = self._start_bus('session')
        self.system_bus = self._start_bus('system')
        # python3-dbusmock is installed for Debian's interpreter, whatever python3 is first on PATH.
        self.spawn(['/usr/bin/python3', '-m', 'dbusmock', '--system', '--template', 'logind'], 'logind.log')
        if not wait_for(lambda: self._owned(self.system_bus, 'org.freedesktop.login1'), 15):
            raise DesktopError('the mock logind never came up: ' + self.log('logind.log')[-2000:])

    def _start_bus(self, name):
        path = os.path.join(self.root, name + '_bus')
        address = 'unix:path=' + path
        self.spawn(['dbus-daemon', '--session', '--nofork', '--nopidfile', '--address=' + address],
                   name + '_bus.log')
        if not wait_for(lambda: os.path.exists(path), 10):
            raise DesktopError('dbus-daemon made no %s bus' % name)
        return address

    @staticmethod
    def _owned(address, name):
        try:
            bus = dbus.bus.BusConnection(address)
            try:
                return bus.name_has_owner(name)
            finally:
                bus.close()
        except dbus.DBusException:
            return False

    def close(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        deadline = time.monotonic() + 5
        for process in reversed(self._processes):
            try:
                process.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                pass
            # The group may hold children that outlived their leader.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass
            try:
                process.wait(2)
            except subprocess.TimeoutExpired:
                pass
        shutil.rmtree(self.root, ignore_errors=True)


class Desktop:
    """What the checks ask of a desktop. Windows are dicts: title, x, y, w, h, minimized, fullscreen, focus, pid,
    listed bottom to top."""

    name = ''
    has_tray_host = False

    def __init__(self, session):
        self.session = session
        self.bus = None
        self.startup_seconds = None

    def program_environment(self, qpa):
        """The environment a program started from this desktop's launcher would get."""
        environment = self.session.environment()
        environment.update({'WAYLAND_DISPLAY': self.wayland_display, 'XDG_SESSION_TYPE': 'wayland'})
        if qpa == 'xcb':
            # As without Qt's Wayland plugin: through Xwayland.
            environment.update(self.x11_environment())
            environment['QT_QPA_PLATFORM'] = 'xcb'
        else:
            environment['QT_QPA_PLATFORM'] = 'wayland'
        return environment

    def connect_bus(self):
        self.bus = dbus.bus.BusConnection(self.session.session_bus)

    def output(self):
        return (0, 0, WIDTH, HEIGHT)

    def windows_of(self, pid):
        return [window for window in self.windows() if window['pid'] == pid]

    def watcher_items(self):
        """The items registered with the session bus's StatusNotifierWatcher; None when none watches."""
        if not self.bus.name_has_owner(WATCHER):
            return None
        watcher = self.bus.get_object(WATCHER, '/StatusNotifierWatcher')
        items = watcher.Get(WATCHER, 'RegisteredStatusNotifierItems', dbus_interface=dbus.PROPERTIES_IFACE)
        return [str(item) for item in items]

    def bus_name_pid(self, name):
        try:
            daemon = self.bus.get_object('org.freedesktop.DBus', '/org/freedesktop/DBus')
            return int(daemon.GetConnectionUnixProcessID(name, dbus_interface='org.freedesktop.DBus'))
        except dbus.DBusException:
            return None


class GnomeShell(Desktop):
    name = 'GNOME Shell'
    wayland_display = 'corvane-gnome'
    has_tray_host = True

    @staticmethod
    def missing():
        if not shutil.which('gnome-shell'):
            return 'gnome-shell is not installed'
        if not os.path.isdir('/usr/share/gnome-shell/extensions/' + APPINDICATOR):
            return 'the AppIndicator extension (gnome-shell-extension-appindicator) is not installed'
        return None

    def start(self):
        settings = os.path.join(self.session.config, 'glib-2.0/settings')
        os.makedirs(settings, exist_ok=True)
        with open(os.path.join(settings, 'keyfile'), 'w') as file:
            file.write("[org/gnome/shell]\nenabled-extensions=['%s']\n"
                       "welcome-dialog-last-shown-version='999'\n" % APPINDICATOR)
        environment = self.session.environment()
        environment['GSETTINGS_BACKEND'] = 'keyfile'
        started = time.monotonic()
        self.process = self.session.spawn(
            ['gnome-shell', '--headless', '--wayland', '--unsafe-mode', '--virtual-monitor',
             '%dx%d' % (WIDTH, HEIGHT), '--wayland-display=' + self.wayland_display], 'gnome-shell.log', environment)
        self.connect_bus()
        ready = wait_for(lambda: self._try_eval('!Main.layoutManager._startingUp') is True, 60, 0.2)
        if not ready:
            raise DesktopError('GNOME Shell did not start: ' + self.session.log('gnome-shell.log')[-3000:])
        self.startup_seconds = time.monotonic() - started
        # A session starts in the overview; the checks want the desktop, as after the first click.
        self.eval('Main.overview.hide(); return true;')
        if not wait_for(lambda: self.eval('return !Main.overview.visible && !Main.overview.animationInProgress;'), 10):
            raise DesktopError('the overview stayed open')
        # The first key of a new virtual keyboard reaches no Wayland client (it comes before the keymap does):
        # spend it here on a key that does nothing.
        self.key('Shift_L')
        state = self.eval('const e = Main.extensionManager.lookup("%s"); return e ? e.state : -1;' % APPINDICATOR)
        if state != 1 or not wait_for(lambda: self.bus.name_has_owner(WATCHER), 10):
            raise DesktopError('the AppIndicator extension is not running (state %s)' % state)

    def _try_eval(self, expression):
        """The expression's value while the shell may still be coming up: None until it answers."""
        try:
            shell = self.bus.get_object('org.gnome.Shell', '/org/gnome/Shell')
            ok, result = shell.Eval(expression, dbus_interface='org.gnome.Shell')
            return json.loads(result) if ok and result else None
        except (dbus.DBusException, ValueError):
            return None

    def eval(self, body):
        """Runs body as a function inside the shell and returns what it returned, through JSON."""
        shell = self.bus.get_object('org.gnome.Shell', '/org/gnome/Shell')
        ok, result = shell.Eval('JSON.stringify((() => { %s })())' % body, dbus_interface='org.gnome.Shell')
        if not ok:
            raise DesktopError('Eval failed: %s' % result)
        return json.loads(json.loads(result)) if result else None

    def x11_environment(self):
        # Xwayland starts with the shell; the shell knows its display and cookie.
        values = self.eval('const GLib = imports.gi.GLib; '
                           'return [GLib.getenv("DISPLAY"), GLib.getenv("XAUTHORITY")];')
        return {'DISPLAY': values[0], 'XAUTHORITY': values[1]}

    def windows(self):
        return self.eval('''
            // Not the shell's own: it keeps an X11 window of one pixel off the screen.
            const windows = global.get_window_actors().map(a => a.meta_window)
                .filter(w => w.get_pid() !== %d);
            return global.display.sort_windows_by_stacking(windows).map(w => {
                const r = w.get_frame_rect();
                return {title: w.get_title(), x: r.x, y: r.y, w: r.width, h: r.height, minimized: w.minimized,
                        fullscreen: w.is_fullscreen(), focus: w.has_focus(), pid: w.get_pid(),
                        wayland: w.get_client_type() === imports.gi.Meta.WindowClientType.WAYLAND};
            });''' % self.process.pid)

    def work_area(self):
        r = self.eval('const r = Main.layoutManager.getWorkAreaForMonitor(0); return [r.x, r.y, r.width, r.height];')
        return tuple(r)

    def key(self, name):
        """One key, by its Clutter name (Return, space, Escape), from a virtual keyboard of the shell's seat."""
        self.eval('''
            const Clutter = imports.gi.Clutter, GLib = imports.gi.GLib;
            if (!global.corvaneKeyboard)
                global.corvaneKeyboard = Clutter.get_default_backend().get_default_seat()
                    .create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
            for (const state of [Clutter.KeyState.PRESSED, Clutter.KeyState.RELEASED])
                global.corvaneKeyboard.notify_keyval(GLib.get_monotonic_time(), Clutter.KEY_%s, state);
            return true;''' % name)

    def click(self, x, y):
        self.eval('''
            const Clutter = imports.gi.Clutter, GLib = imports.gi.GLib;
            if (!global.corvanePointer)
                global.corvanePointer = Clutter.get_default_backend().get_default_seat()
                    .create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
            const p = global.corvanePointer;
            p.notify_absolute_motion(GLib.get_monotonic_time(), %f, %f);
            for (const state of [Clutter.ButtonState.PRESSED, Clutter.ButtonState.RELEASED])
                p.notify_button(GLib.get_monotonic_time(), Clutter.BUTTON_PRIMARY, state);
            return true;''' % (x, y))

    def minimize(self, title):
        return self.eval('''
            const w = global.get_window_actors().map(a => a.meta_window).find(w => w.get_title() === %s);
            if (!w) return false;
            w.minimize();
            return true;''' % json.dumps(title))

    def tray_icons(self):
        """The panel's buttons of the AppIndicator extension: their bus name and place on the screen."""
        return self.eval('''
            const icons = [];
            for (const [role, button] of Object.entries(Main.panel.statusArea)) {
                if (!role.startsWith('appindicator-') || !button.visible || !button.mapped) continue;
                const [x, y] = button.get_transformed_position();
                const [w, h] = button.get_transformed_size();
                const indicator = button._indicator;
                icons.push({role, busName: indicator ? indicator.busName : '', x, y, w, h});
            }
            return icons;''')

    def tray_menu(self, icon):
        """The entries of the icon's menu while it is open, with their places on the screen; [] when shut."""
        return self.eval('''
            const button = Main.panel.statusArea[%s];
            if (!button || !button.menu.isOpen) return [];
            return button.menu._getMenuItems().filter(item => item.label && item.mapped).map(item => {
                const [x, y] = item.get_transformed_position();
                const [w, h] = item.get_transformed_size();
                return {label: item.label.text, x, y, w, h};
            });''' % json.dumps(icon['role']))


class KWin(Desktop):
    name = 'KWin'
    wayland_display = 'corvane-kwin'
    # KWin alone watches for no StatusNotifierItem: Plasma's shell and its kded module do.
    has_tray_host = False

    @staticmethod
    def missing():
        if not os.path.exists('/usr/bin/kwin_wayland'):
            return 'kwin_wayland is not installed (Debian package kwin-wayland)'
        if not shutil.which('Xwayland'):
            return 'Xwayland is not installed'
        return None

    def start(self):
        # Debian gives kwin_wayland file capabilities, which a root sandbox without them in its bounding set
        # refuses to execute; a copy carries none and needs none for a virtual output.
        self.binary = os.path.join(self.session.root, 'kwin_wayland')
        shutil.copy('/usr/bin/kwin_wayland', self.binary)
        environment = self.session.environment()
        # Its fake input is offered only to clients that a desktop file names; the suite's Python is none.
        environment['KWIN_WAYLAND_NO_PERMISSION_CHECKS'] = '1'
        # The US layout the suite's key codes mean, whatever the machine's keyboard settings.
        environment['KWIN_XKB_DEFAULT_KEYMAP'] = '1'
        self.env_file = os.path.join(self.session.root, 'kwin-children.env')
        started = time.monotonic()
        # A program KWin starts gets Xwayland's display and cookie: this one writes them down for the suite, and
        # ends (KWin runs on without it).
        self.process = self.session.spawn(
            [self.binary, '--virtual', '--xwayland', '--no-lockscreen', '--width', str(WIDTH), '--height',
             str(HEIGHT), '--socket', self.wayland_display, '--no-kactivities',
             '/bin/sh -c "env > %s.part && mv %s.part %s"' % ((self.env_file,) * 3)],
            'kwin.log', environment)
        self.connect_bus()
        if not wait_for(lambda: os.path.exists(self.env_file) and self.session._owned(
                self.session.session_bus, 'org.kde.KWin'), 60, 0.1):
            raise DesktopError('KWin did not start: ' + self.session.log('kwin.log')[-3000:])
        self.startup_seconds = time.monotonic() - started
        self._scripts = 0
        self.input = fake_input.FakeInput(fake_input.socket_path(self.session.runtime_dir, self.wayland_display))

    def x11_environment(self):
        values = {}
        with open(self.env_file) as file:
            for line in file:
                name, _, value = line.rstrip('\n').partition('=')
                if name in ('DISPLAY', 'XAUTHORITY'):
                    values[name] = value
        return values

    def script(self, body):
        """Runs body as a function in a KWin script and returns what it returned; the answer comes back through
        KWin's log, marked with a token of its own."""
        self._scripts += 1
        token = uuid.uuid4().hex
        path = os.path.join(self.session.root, 'script%d.js' % self._scripts)
        with open(path, 'w') as file:
            file.write('print("%s " + JSON.stringify((function() { %s })()));\n' % (token, body))
        scripting = self.bus.get_object('org.kde.KWin', '/Scripting')
        plugin = 'corvane%d' % self._scripts
        # loadScript is overloaded: the signature picks the one that names the script.
        scripting.loadScript(path, plugin, signature='ss', dbus_interface='org.kde.kwin.Scripting')
        scripting.start(dbus_interface='org.kde.kwin.Scripting')
        def answer():
            # KWin may be half way through writing the line: only a whole one is read.
            for line in self.session.log('kwin.log').split('\n')[:-1]:
                if token in line:
                    try:
                        return (json.loads(line.split(token, 1)[1]),)
                    except ValueError:
                        return None
            return None
        try:
            found = wait_for(answer, 10, 0.05)
        finally:
            scripting.unloadScript(plugin, dbus_interface='org.kde.kwin.Scripting')
        if not found:
            said = [line for line in self.session.log('kwin.log').splitlines() if 'kwin_scripting' in line]
            raise DesktopError('the KWin script gave no answer: %s' % (said[-1:] or 'nothing in the log'))
        return found[0]

    def windows(self):
        return self.script('''
            const active = workspace.activeClient;
            return workspace.clientList().filter(c => c.normalWindow || c.dialog)
                .sort((a, b) => a.stackingOrder - b.stackingOrder).map(c => ({
                    title: c.caption, x: c.frameGeometry.x, y: c.frameGeometry.y, w: c.frameGeometry.width,
                    h: c.frameGeometry.height, minimized: c.minimized, fullscreen: c.fullScreen, focus: c === active,
                    pid: c.pid, wayland: !c.windowId}));''')

    def work_area(self):
        r = self.script('const r = workspace.clientArea(KWin.PlacementArea, 0, workspace.currentDesktop); '
                        'return [r.x, r.y, r.width, r.height];')
        return tuple(r)

    # Linux input codes of the keys the checks press.
    _KEYS = {'Return': 28, 'space': 57, 'Escape': 1}

    def key(self, name):
        self.input.key(self._KEYS[name])

    def click(self, x, y):
        self.input.click(x, y)

    def minimize(self, title):
        return self.script('''
            const c = workspace.clientList().find(c => c.caption === %s);
            if (!c) return false;
            c.minimized = true;
            return true;''' % json.dumps(title))


DESKTOPS = {'gnome': GnomeShell, 'kwin': KWin}
