#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program with --dry-run on a real desktop of the suite's own: GNOME Shell or KWin on a virtual output,
with the program as a Wayland client or through Xwayland. Each check starts the program afresh and says PASS or
FAIL with what it saw; a desktop that is not installed is skipped (status 77).

    desktop_suite.py --desktop gnome|kwin --binary build/corvane [--qpa wayland,xcb] [--check NAME]...
"""

import argparse
import datetime
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktops import DESKTOPS, DesktopError, PrivateSession, wait_for  # noqa: E402

SKIPPED = 77
MAIN_TITLE = re.compile(r'^Corvane \d+\.\d+ \(dry run\)$')
# The black screen is titled as the program is, without its version.
BLACK_TITLE = re.compile(r'^Corvane( \(dry run\))?$')
# How far a centred window's centre may lie from where it belongs: a program that centres its own window on X11
# does so before it knows the title bar the desktop adds, and may count the top bar in or out.
CENTRE_TOLERANCE = 24


def task_file(*tasks):
    """schedule.ini with one ticked Once task per (action, moment, data) given."""
    sections = {name: [] for name in ('ListItems', 'SubItems1', 'SubItems1Tag', 'SubItems2', 'SubItems2Tag',
                                      'Checked', 'Tag')}
    for row, (action, moment, data) in enumerate(tasks, 1):
        time_text = moment.strftime('%H:%M:%S')
        date_text = '%d.%d.%d' % (moment.day, moment.month, moment.year)
        values = {'ListItems': 'Task %d' % row, 'SubItems1': action, 'SubItems1Tag': 'never' if data else '',
                  'SubItems2': time_text + ' ' + date_text, 'SubItems2Tag': data, 'Checked': 'True',
                  'Tag': 'o-' + time_text + date_text}
        for name, value in values.items():
            sections[name].append('%d=%s' % (row, value))
    text = '[General]\r\nListItemCount= %d\r\n' % len(tasks)
    for name, lines in sections.items():
        text += '[%s]\r\n' % name + ''.join(line + '\r\n' for line in lines)
    return text


def soon(seconds):
    return datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=seconds)


class Failed(Exception):
    pass


class Program:
    """One start of the program under test, its output kept in files beside the desktop's logs."""

    count = 0

    def __init__(self, run, words):
        Program.count += 1
        self.name = 'corvane%d' % Program.count
        folder = run.session.root
        self.out_path = os.path.join(folder, self.name + '.out')
        self.err_path = os.path.join(folder, self.name + '.err')
        with open(self.out_path, 'wb') as out, open(self.err_path, 'wb') as err:
            self.process = subprocess.Popen([run.binary, '--dry-run'] + words, env=run.environment,
                                            stdin=subprocess.DEVNULL, stdout=out, stderr=err)
        self.pid = self.process.pid

    def running(self):
        return self.process.poll() is None

    def output(self):
        with open(self.out_path, errors='replace') as file:
            return file.read()

    def errors(self):
        with open(self.err_path, errors='replace') as file:
            return file.read()[-1500:]

    def end(self):
        if self.running():
            self.process.kill()
        self.process.wait(10)


class Run:
    """The checks of one desktop with the program on one Qt platform."""

    def __init__(self, desktop, session, binary, qpa):
        self.desktop = desktop
        self.session = session
        self.qpa = qpa
        self.binary = binary
        self.environment = desktop.program_environment(qpa)
        # Under the sanitizers: what Qt's Wayland plugin leaks is not the program's.
        suppressions = 'suppressions=' + os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lsan.supp')
        self.environment['LSAN_OPTIONS'] = ':'.join(filter(None, [os.environ.get('LSAN_OPTIONS'), suppressions]))
        self.config = os.path.join(session.config, 'corvane')
        self.programs = []

    def start(self, words=(), settings='', schedule='', time_settings=''):
        """The program on a fresh configuration: the settings given over the defaults ([Time]'s apart), the task
        list given."""
        for program in self.programs:
            program.end()
        self.programs = []
        shutil.rmtree(self.config, ignore_errors=True)
        os.makedirs(self.config)
        general = {'MaxDeflection': '15'}  # a task may be late by this much and still run: machines are busy
        general.update(dict(line.split('=', 1) for line in settings.split() if line))
        with open(os.path.join(self.config, 'settings.ini'), 'w', newline='') as file:
            file.write('[General]\r\n' + ''.join('%s=%s\r\n' % item for item in general.items()))
            if time_settings:
                file.write('[Time]\r\n' + ''.join(line + '\r\n' for line in time_settings.split()))
        # Without the server list the start stops to say so, and that message would be one window too many.
        with open(os.path.join(self.config, 'timeservers.txt'), 'w', newline='') as file:
            file.write('time.nist.gov\r\n')
        if schedule:
            with open(os.path.join(self.config, 'schedule.ini'), 'w', newline='') as file:
                file.write(schedule)
        return self.another(words)

    def another(self, words=()):
        program = Program(self, list(words))
        self.programs.append(program)
        return program

    def end(self):
        for program in self.programs:
            program.end()
        self.programs = []

    # What the desktop shows of a program.

    def window(self, program, title):
        """The program's window whose title matches (a pattern or the start of the title), or None."""
        for window in self.desktop.windows_of(program.pid):
            # A window is listed a moment before it has a size, and is shown only then.
            if window['w'] <= 0 or window['h'] <= 0:
                continue
            if title.match(window['title']) if hasattr(title, 'match') else window['title'].startswith(title):
                return window
        return None

    def wait_window(self, program, title, timeout=20, what='the window'):
        window = wait_for(lambda: self.window(program, title) or (None if program.running() else 'ended'), timeout,
                          0.2)
        if window == 'ended':
            raise Failed('the program ended before %s showed (status %s): %s' % (what, program.process.returncode,
                                                                                  program.errors()))
        if not window:
            titles = [w['title'] for w in self.desktop.windows()]
            raise Failed('%s never showed; windows: %s; %s' % (what, titles, program.errors()))
        return window

    def main_window(self, program, timeout=20):
        return self.wait_window(program, MAIN_TITLE, timeout, 'the main window')

    def settled(self, program, title, what):
        """The window once the desktop has placed it: shown, and where it was a moment before."""
        self.wait_window(program, title, 20, what)
        window = wait_for(lambda: stable(lambda: self.window(program, title)), 5, 0.1)
        if not window:
            raise Failed('%s never came to rest' % what)
        return window

    def focused(self, program, title, timeout=5):
        return wait_for(lambda: (self.window(program, title) or {}).get('focus'), timeout, 0.2)


def stable(read, pause=0.3):
    """What read() gives twice running, a pause apart (a menu that has ended its opening slide); else None."""
    first = read()
    time.sleep(pause)
    return first if first and read() == first else None


def inside(window, area):
    x, y, w, h = area
    return (window['x'] >= x and window['y'] >= y and window['x'] + window['w'] <= x + w
            and window['y'] + window['h'] <= y + h)


def describe(window):
    return '%s %dx%d+%d+%d' % ('wayland' if window.get('wayland') else 'x11', window['w'], window['h'], window['x'],
                               window['y'])


# The checks. Each returns what it saw when it passed, and raises Failed with what went wrong.

def check_window(run):
    """A start without words shows the main window on the output, not minimized, with the keyboard."""
    program = run.start()
    run.main_window(program)
    window = run.settled(program, MAIN_TITLE, 'the main window')
    if window['minimized']:
        raise Failed('the main window came up minimized')
    if not inside(window, run.desktop.output()):
        raise Failed('the main window lies off the output: ' + describe(window))
    if not run.focused(program, MAIN_TITLE):
        raise Failed('the main window never got the keyboard')
    return describe(window) + ', focused'


def check_black_screen(run):
    """A Black Screen task covers the whole output above everything, has the keyboard, and a key lifts it."""
    program = run.start(schedule=task_file(('Black Screen', soon(3), '')))
    run.main_window(program)
    black = run.wait_window(program, BLACK_TITLE, 20, 'the black screen')
    covered = wait_for(lambda: (lambda w: w and (w['x'], w['y'], w['w'], w['h']) == run.desktop.output() and w)(
        run.window(program, BLACK_TITLE)), 5, 0.2)
    if not covered:
        raise Failed('the black screen does not cover the output: %s, fullscreen=%s' % (describe(black),
                                                                                         black['fullscreen']))
    if run.desktop.windows()[-1]['title'] != covered['title']:
        raise Failed('a window lies above the black screen: %s' % run.desktop.windows()[-1]['title'])
    if not run.focused(program, BLACK_TITLE):
        raise Failed('the black screen covers the output but has not got the keyboard, so no key can lift it')
    run.desktop.key('space')
    if not wait_for(lambda: run.window(program, BLACK_TITLE) is None, 5):
        raise Failed('a key did not lift the black screen')
    if not program.running() or not run.window(program, MAIN_TITLE):
        raise Failed('lifting the black screen took the program or its window away')
    return 'fullscreen over %dx%d, on top, focused; a key lifted it' % (covered['w'], covered['h'])


def check_confirmation(run):
    """A Shutdown task asks first; the keyboard is on its first button, "DO IT NOW", and Space there performs the
    action (Return does nothing: the dialog has no default button, so that a stray Enter shuts nothing down)."""
    program = run.start(settings='ForceShutdown=0 ShutDownConfirmation=1 ShutdownConfirmationTimeout=60',
                        schedule=task_file(('Shutdown', soon(3), '')))
    run.main_window(program)
    dialog = run.settled(program, 'Shutting down', 'the confirmation')
    if not run.focused(program, 'Shutting down'):
        raise Failed('the confirmation showed without the keyboard: %s' % describe(dialog))
    run.desktop.key('space')
    try:
        program.process.wait(10)
    except subprocess.TimeoutExpired:
        raise Failed('Space on the confirmation did not perform the action')
    lines = program.output().splitlines()
    if program.process.returncode != 0 or not lines or not lines[0].startswith('dry-run: power off -> '):
        raise Failed('ended with status %s, printed %r: %s' % (program.process.returncode, lines, program.errors()))
    return 'shown focused at %s; Space printed "%s"' % (describe(dialog), lines[0])


def check_idle(run):
    """The inactivity trigger reads the idle time where the desktop tells it: GNOME through Mutter. Where no source
    answers (KWin without Plasma's session services) the start is refused with its reason, never armed blind."""
    program = run.start(words=['autotimer'], settings='DefaultAction=5 NoNoticeOnStartup=1',
                        time_settings='Trigger=2 IdleMinutes=3')
    run.main_window(program)
    # The refusal is a message box titled as the black screen is: "Corvane", never the main window's title.
    outcome = wait_for(lambda: 'armed' if 'waits for 3 min without input' in program.errors() else
                       'refused' if run.window(program, BLACK_TITLE) else None, 15, 0.2)
    if run.desktop.name.startswith('GNOME') and outcome != 'armed':
        raise Failed('the wait for inactivity did not start on GNOME (%s): %s' % (outcome, program.errors()))
    if outcome == 'armed':
        return 'armed: this desktop tells the idle time'
    if outcome != 'refused':
        raise Failed('neither armed nor refused: %s' % program.errors())
    return 'no idle source; refused with a message: %s' % describe(run.window(program, BLACK_TITLE))


def wait_item(run, program):
    """The program's StatusNotifierItem once the watcher lists it."""
    def ours():
        for item in run.desktop.watcher_items() or []:
            # "bus name/path"; GNOME's extension writes "bus name@/path".
            if run.desktop.bus_name_pid(re.split('[/@]', item, 1)[0]) == program.pid:
                return item
        return None

    item = wait_for(ours, 15, 0.2)
    if not item:
        raise Failed('no StatusNotifierItem of the program registered with the watcher (items: %s); windows: %s; %s'
                     % (run.desktop.watcher_items(), run.desktop.windows_of(program.pid), program.errors()))
    return item


def check_tray(run):
    """Minimized to the tray: with a StatusNotifierItem host the program's item is registered and its icon in the
    panel brings the window back; without one the window waits minimized in the task bar, never lost."""
    program = run.start(['minimized'], settings='MinimizeToTray=1')
    if run.desktop.has_tray_host:
        item = wait_item(run, program)
        shown = [w for w in run.desktop.windows_of(program.pid) if not w['minimized']]
        if shown:
            raise Failed('the window showed on the way to the tray: %s' % shown[0]['title'])
        icon = wait_for(lambda: next((icon for icon in run.desktop.tray_icons()
                                      if run.desktop.bus_name_pid(icon['busName']) == program.pid), None), 10, 0.2)
        if not icon:
            raise Failed('item %s registered, but no icon for it in the panel: %s' % (item, run.desktop.tray_icons()))
        # A press opens the icon's menu (the extension activates the item on a double press only): the user
        # restores the window from there.
        run.desktop.click(icon['x'] + icon['w'] / 2, icon['y'] + icon['h'] / 2)
        menu = wait_for(lambda: stable(lambda: run.desktop.tray_menu(icon)), 5, 0.1)
        restore = next((entry for entry in menu or [] if 'Restore' in entry['label']), None)
        if not restore:
            raise Failed('pressing the icon opened no menu with Restore: %s' % menu)
        run.desktop.click(restore['x'] + restore['w'] / 2, restore['y'] + restore['h'] / 2)
        window = run.main_window(program, 10)
        if window['minimized'] or not run.focused(program, MAIN_TITLE):
            raise Failed('Restore in the icon\'s menu brought the window back minimized or without the keyboard')
        return 'item %s; its panel icon\'s menu (%s) restored the window, focused' % (
            item, ', '.join(entry['label'] for entry in menu))
    items = run.desktop.watcher_items()
    if items is not None:
        raise Failed('a StatusNotifierWatcher runs where the suite expected none: %s' % items)
    window = wait_for(lambda: run.window(program, MAIN_TITLE), 15, 0.2)
    if not window:
        raise Failed('no tray here, and no window either: the program is lost to the user (%s)' % program.errors())
    if not window['minimized']:
        raise Failed('no tray here; the "minimized" start showed the window instead of minimizing it')
    return 'no StatusNotifierItem host on this desktop: the window waits minimized in the task bar'


def centred_on(window, area):
    """How far the window's centre lies from the area's, as (dx, dy)."""
    return (round(window['x'] + window['w'] / 2 - (area[0] + area[2] / 2)),
            round(window['y'] + window['h'] / 2 - (area[1] + area[3] / 2)))


def inside(window, area):
    """Whether the window lies wholly within the area."""
    return (window['x'] >= area[0] and window['y'] >= area[1] and window['x'] + window['w'] <= area[0] + area[2] and
            window['y'] + window['h'] <= area[1] + area[3])


def check_placement(run):
    """The program's dialogs come up centred: on the output or its work area, or over the main window (where a
    Wayland compositor puts a dialog that names its parent). Checked on a Display Message task's message, then,
    once a key has closed it, on a Shutdown task's confirmation: one at a time, as a desktop may push a window
    aside from another's place."""
    program = run.start(settings='ShutDownConfirmation=1 ShutdownConfirmationTimeout=60',
                        schedule=task_file(('Display Message', soon(3), 'Time to go'), ('Shutdown', soon(6), '')))
    main = run.main_window(program)
    message = run.settled(program, 'Corvane Message', 'the message')
    if not run.focused(program, 'Corvane Message'):
        raise Failed('the message showed without the keyboard')
    run.desktop.key('space')
    if not wait_for(lambda: run.window(program, 'Corvane Message') is None, 5):
        raise Failed('a key did not close the message')
    confirmation = run.settled(program, 'Shutting down', 'the confirmation')
    main = run.window(program, MAIN_TITLE) or main
    area = run.desktop.work_area()
    seen = [('message', message, main), ('confirmation', confirmation, main)]
    found, off = [], []
    for name, window, parent in seen:
        places = [('the output', run.desktop.output()), ('the work area', area),
                  ('the main window', (parent['x'], parent['y'], parent['w'], parent['h']))]
        offsets = [(place, centred_on(window, rect)) for place, rect in places]
        centred = [place for place, (dx, dy) in offsets if max(abs(dx), abs(dy)) <= CENTRE_TOLERANCE]
        if centred:
            found.append('%s on %s' % (name, centred[0]))
        elif run.desktop.name == 'GNOME Shell' and run.qpa == 'wayland' and inside(window, area):
            # Mutter 43 centres a Wayland window over its parent only when GTK's own protocol marks it a modal
            # dialog, which Qt does not speak: the compositor places it, and a client has no way to ask. It must
            # still lie wholly within the work area.
            found.append('%s placed by the compositor within the work area' % name)
        else:
            off.append('%s at %s is off centre: %s' % (name, describe(window), ', '.join(
                '%+d,%+d px from %s' % (dx, dy, place) for place, (dx, dy) in offsets)))
    if off:
        raise Failed('; '.join(off) + ' (main window %s, work area %dx%d+%d+%d)' % (
            (describe(main),) + (area[2], area[3], area[0], area[1])))
    return '; '.join(found) + ' (within %d px)' % CENTRE_TOLERANCE


def check_second_start(run):
    """A second start without words brings the running window forward (un-minimized, with the keyboard) and ends
    with status 0, showing nothing of its own: from the task bar, and where there is a tray, out of the tray."""
    first = run.start()
    title = run.main_window(first)['title']
    if not run.desktop.minimize(title):
        raise Failed('could not minimize the main window')
    # Told of it, the program may take the window on into the tray (X11 with a tray host): gone counts too.
    if not wait_for(lambda: (run.window(first, MAIN_TITLE) or {'minimized': True})['minimized'], 5):
        raise Failed('the main window did not minimize')
    brought_forward(run, first, 'minimized')
    if not run.desktop.has_tray_host:
        return 'status 0; the minimized window came back, focused'
    first = run.start(['minimized'], settings='MinimizeToTray=1')
    wait_item(run, first)
    brought_forward(run, first, 'in the tray')
    return 'status 0; the window came back focused, minimized and from the tray'


def brought_forward(run, first, where):
    second = run.another()
    try:
        second.process.wait(15)
    except subprocess.TimeoutExpired:
        shown = [w['title'] for w in run.desktop.windows_of(second.pid)]
        raise Failed('with the window %s, the second start did not end; it shows %s' % (where, shown or 'nothing'))
    if second.process.returncode != 0:
        raise Failed('with the window %s, the second start ended with status %s: %s' % (
            where, second.process.returncode, second.errors()))
    if not first.running():
        raise Failed('with the window %s, the second start ended the first program' % where)
    if not wait_for(lambda: (lambda w: w and not w['minimized'])(run.window(first, MAIN_TITLE)), 5):
        raise Failed('the window %s stayed there at a second start' % where)
    if not run.focused(first, MAIN_TITLE):
        raise Failed('the window %s came back at a second start, without the keyboard' % where)


CHECKS = [('window', check_window), ('black_screen', check_black_screen), ('confirmation', check_confirmation),
          ('tray', check_tray), ('placement', check_placement), ('second_start', check_second_start),
          ('idle', check_idle)]


def qt_plugin_missing(qpa):
    """Why the program cannot run on the Qt platform, or None."""
    plugin = {'wayland': 'libqwayland-generic.so', 'xcb': 'libqxcb.so'}[qpa]
    if not glob.glob('/usr/lib/*/qt6/plugins/platforms/' + plugin):
        return "Qt's %s plugin is not installed (Debian package %s)" % (
            qpa, 'qt6-wayland' if qpa == 'wayland' else 'qt6-qpa-plugins')
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--desktop', choices=sorted(DESKTOPS), required=True)
    parser.add_argument('--binary', required=True, help='the built corvane')
    parser.add_argument('--qpa', default='wayland,xcb', help='Qt platforms to run the program on, in turn')
    parser.add_argument('--check', action='append', choices=[name for name, _ in CHECKS],
                        help='only these checks (all by default)')
    arguments = parser.parse_args()
    # CTest's timeout ends the suite with SIGTERM: leave through the finally that ends the desktop.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    desktop_class = DESKTOPS[arguments.desktop]
    missing = desktop_class.missing()
    if missing:
        print('SKIP %s: %s' % (desktop_class.name, missing))
        return SKIPPED
    qpas = arguments.qpa.split(',')
    for qpa in qpas:
        if qt_plugin_missing(qpa):
            print('FAIL %s' % qt_plugin_missing(qpa))
            return 1
    began = time.monotonic()
    session = PrivateSession()
    results = []
    try:
        # A copy with no "portable" beside it keeps its files in the desktop's own config folder.
        binary = os.path.join(session.root, 'corvane')
        shutil.copy(arguments.binary, binary)
        session.start_buses()
        desktop = desktop_class(session)
        desktop.start()
        print('%s up in %.1f s' % (desktop.name, desktop.startup_seconds), flush=True)
        for qpa in qpas:
            run = Run(desktop, session, binary, qpa)
            for name, check in CHECKS:
                if arguments.check and name not in arguments.check:
                    continue
                started = time.monotonic()
                try:
                    status, detail = 'PASS', check(run)
                except Failed as failure:
                    status, detail = 'FAIL', str(failure)
                except DesktopError as failure:
                    # Whatever comes next would fail the same way.
                    results.append((desktop.name, qpa, name, 'FAIL', time.monotonic() - started, str(failure)))
                    raise
                except Exception:  # a fault of the suite is reported with the rest, not instead of it
                    status, detail = 'FAIL', traceback.format_exc(limit=-2)
                finally:
                    run.end()
                results.append((desktop.name, qpa, name, status, time.monotonic() - started, detail))
                print('%s %-13s %s/%s (%.1f s): %s' % (status, name, desktop.name, qpa, results[-1][4], detail),
                      flush=True)
    except DesktopError as failure:
        print('FAIL the desktop itself: %s' % failure)
        for line in session.log('kwin.log' if arguments.desktop == 'kwin' else 'gnome-shell.log').splitlines()[-15:]:
            print('    ' + line)
        return 1
    finally:
        session.close()
    print('\n| desktop | Qt platform | check | result | seconds |\n|---|---|---|---|---|')
    for desktop_name, qpa, name, status, seconds, _ in results:
        print('| %s | %s | %s | %s | %.1f |' % (desktop_name, qpa, name, status, seconds))
    print('total %.1f s' % (time.monotonic() - began))
    return 0 if all(result[3] == 'PASS' for result in results) else 1


if __name__ == '__main__':
    sys.exit(main())
