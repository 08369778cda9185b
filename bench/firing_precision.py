#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# How long after its second a scheduled action reaches the system: a portable copy of the real program with
# --dry-run is given a Once task (Hibernate) eight seconds ahead, time enough to start on a busy machine, and the
# time its dry-run line arrives is compared with the task's second. Usage: bench/firing_precision.py [build] [runs]
import datetime
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10

with tempfile.TemporaryDirectory() as work:
    shutil.copy(os.path.join(build, "corvane"), work)
    open(os.path.join(work, "portable"), "w").close()
    os.mkdir(os.path.join(work, "runtime"), 0o700)
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=os.path.join(work, "runtime"),
                       HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"), DBUS_SYSTEM_BUS_ADDRESS="unix:path=/nonexistent",
                       DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent", PULSE_SERVER="unix:/nonexistent")

    def write(name, text):
        with open(os.path.join(work, name), "w", newline="") as out:
            out.write(text)

    write("settings.ini", "[General]\r\nForceShutdown=1\r\nEnableScheduling=1\r\n")
    write("timeservers.txt", "time.nist.gov\r\n")
    delays = []
    for _ in range(runs):
        moment = (datetime.datetime.now() + datetime.timedelta(seconds=8)).replace(microsecond=0)
        clock = moment.strftime("%H:%M:%S")
        day = "%d.%d.%d" % (moment.day, moment.month, moment.year)
        write("schedule.ini", "[General]\r\nListItemCount= 1\r\n[ListItems]\r\n 1=Bench\r\n[SubItems1]\r\n"
              " 1=Hibernate\r\n[SubItems1Tag]\r\n 1=\r\n[SubItems2]\r\n 1=%s %s\r\n[SubItems2Tag]\r\n 1=\r\n"
              "[Checked]\r\n 1=True\r\n[Tag]\r\n 1=o-%s%s\r\n" % (clock, day, clock, day))
        program = subprocess.Popen([os.path.join(work, "corvane"), "--dry-run"], cwd=work, env=environment,
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        try:
            # A task missed (the program started after its window) prints nothing: wait no longer than that.
            ready, _, _ = select.select([program.stdout], [], [], moment.timestamp() + 10 - time.time())
            line = program.stdout.readline() if ready else b""
            arrived = time.time()
        finally:
            program.kill()
            program.wait()
        if b"dry-run:" not in line:
            sys.exit("the task did not fire")
        delays.append((arrived - moment.timestamp()) * 1000)

print("action after its second, %d runs: median %.1f ms, worst %.1f ms (goal: within 20 ms)"
      % (runs, statistics.median(delays), max(delays)))
