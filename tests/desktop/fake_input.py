# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys and pointer clicks sent into KWin through its org_kde_kwin_fake_input global.

Spoken straight over the Wayland wire, so the suite needs no compiled client: every request it sends carries
only numbers and strings, and the only events it reads are the registry's globals and a sync's callback.
"""

import os
import socket
import struct

_DISPLAY = 1  # wl_display is always object 1
_INTERFACE = 'org_kde_kwin_fake_input'
# The requests' opcodes, in the order the protocol declares them.
_AUTHENTICATE, _BUTTON, _POINTER_MOTION_ABSOLUTE, _KEYBOARD_KEY = 0, 2, 9, 10

BTN_LEFT = 0x110


def _string(text):
    data = text.encode() + b'\0'
    return struct.pack('<I', len(data)) + data + b'\0' * (-len(data) % 4)


def _fixed(value):
    return int(round(value * 256))


class FakeInput:
    def __init__(self, socket_path):
        self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._socket.settimeout(10)
        self._socket.connect(socket_path)
        self._next_id = 2
        self._pending = b''
        registry = self._new_id()
        self._send(_DISPLAY, 1, struct.pack('<I', registry))  # get_registry
        offered = self._round_trip(registry)
        if _INTERFACE not in offered:
            raise RuntimeError('KWin offers no %s (started without KWIN_WAYLAND_NO_PERMISSION_CHECKS?)' % _INTERFACE)
        name, version = offered[_INTERFACE]
        if version < 4:
            raise RuntimeError('%s version %d has no keyboard_key' % (_INTERFACE, version))
        self._device = self._new_id()
        self._send(registry, 0, struct.pack('<I', name) + _string(_INTERFACE) + struct.pack('<II', 4, self._device))
        # KWin drops every event of a device that has not said who it is.
        self._send(self._device, _AUTHENTICATE, _string('corvane desktop tests') + _string('drive the program'))
        self._round_trip()

    def close(self):
        self._socket.close()

    def key(self, evdev_code):
        """Press and release one key, given by its Linux input code (KEY_ENTER is 28)."""
        for state in (1, 0):
            self._send(self._device, _KEYBOARD_KEY, struct.pack('<II', evdev_code, state))
        self._round_trip()

    def click(self, x, y, button=BTN_LEFT):
        self._send(self._device, _POINTER_MOTION_ABSOLUTE, struct.pack('<ii', _fixed(x), _fixed(y)))
        for state in (1, 0):
            self._send(self._device, _BUTTON, struct.pack('<II', button, state))
        self._round_trip()

    def _new_id(self):
        self._next_id += 1
        return self._next_id - 1

    def _send(self, target, opcode, payload=b''):
        self._socket.sendall(struct.pack('<II', target, (8 + len(payload)) << 16 | opcode) + payload)

    def _read_event(self):
        while True:
            if len(self._pending) >= 8:
                target, word = struct.unpack('<II', self._pending[:8])
                size = word >> 16
                if len(self._pending) >= size:
                    body, self._pending = self._pending[8:size], self._pending[size:]
                    return target, word & 0xFFFF, body
            chunk = self._socket.recv(65536)
            if not chunk:
                raise ConnectionError('KWin closed the fake input connection')
            self._pending += chunk

    def _round_trip(self, registry=None):
        """Waits until KWin has handled every request sent so far; returns the globals a registry announced."""
        callback = self._new_id()
        self._send(_DISPLAY, 0, struct.pack('<I', callback))  # sync
        offered = {}
        while True:
            target, opcode, body = self._read_event()
            if target == callback and opcode == 0:
                return offered
            if target == _DISPLAY and opcode == 0:
                raise RuntimeError('Wayland protocol error: %r' % body)
            if target == registry and opcode == 0:
                name, length = struct.unpack('<II', body[:8])
                interface = body[8:8 + length - 1].decode()
                (version,) = struct.unpack('<I', body[8 + length + (-length % 4):][:4])
                offered[interface] = (name, version)


def socket_path(runtime_dir, display):
    return display if os.path.isabs(display) else os.path.join(runtime_dir, display)
