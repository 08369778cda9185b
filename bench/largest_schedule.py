#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the largest schedule.ini the program keeps, 32767 tasks, all ticked and each once on a day long past, so
# none falls due while a benchmark runs. Usage: bench/largest_schedule.py OUTPUT
import sys

count = 32767


def time(i):
    return "%02d:%02d:00" % (i % 24, i % 60)


sections = [
    ("ListItems", lambda i: "Task %d" % i),
    ("SubItems1", lambda i: "Shutdown"),
    ("SubItems1Tag", lambda i: ""),
    ("SubItems2", lambda i: time(i) + " 24.12.2001"),
    ("SubItems2Tag", lambda i: ""),
    ("Checked", lambda i: "True"),
    ("Tag", lambda i: "o-" + time(i) + "24.12.2001"),
]
lines = ["[General]", "ListItemCount= %d" % count]
for name, value in sections:
    lines.append("[%s]" % name)
    lines += [" %d=%s" % (i, value(i)) for i in range(1, count + 1)]
open(sys.argv[1], "w", newline="").write("\r\n".join(lines) + "\r\n")
