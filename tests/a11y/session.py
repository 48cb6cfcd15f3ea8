"""A private desktop session for a screen reader: Xvfb, a D-Bus session bus,
the AT-SPI bus and Orca, each started here in a process group of its own and
stopped by its id. Every wait is on a condition with a deadline."""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time


HERE = os.path.dirname(os.path.abspath(__file__))


class SessionError(RuntimeError):
    pass


def wait_for(condition, deadline_s, what):
    """Polls `condition` until it returns a true value or the deadline passes."""
    end = time.monotonic() + deadline_s
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise SessionError("timed out waiting for " + what)
        time.sleep(0.05)


class Session:
    def __init__(self, work_dir, prefs_dir):
        self.work = tempfile.mkdtemp(prefix="orca-session-", dir=work_dir)
        self.procs = []  # (name, Popen), started in order
        self.env = {
            "PATH": "/usr/bin:/bin",
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "HOME": self._dir("home"),
            "XDG_RUNTIME_DIR": self._dir("run", 0o700),
            "XDG_CONFIG_HOME": self._dir("config"),
            "XDG_DATA_HOME": self._dir("data"),
            "XDG_CACHE_HOME": self._dir("cache"),
            # Orca's and GTK's settings stay in memory: no dconf service.
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "0",
        }
        # Orca may write its settings back: it gets a copy of the project's.
        self.prefs = os.path.join(self.work, "orca-prefs")
        shutil.copytree(prefs_dir, self.prefs)
        self.orca_log = os.path.join(self.work, "orca.log")

    def _dir(self, name, mode=0o755):
        path = os.path.join(self.work, name)
        os.makedirs(path, mode=mode, exist_ok=True)
        os.chmod(path, mode)
        return path

    def _start(self, name, argv, **kwargs):
        kwargs.setdefault("stdout", open(os.path.join(self.work, name + ".out"), "wb"))
        kwargs.setdefault("stderr", subprocess.STDOUT)
        proc = subprocess.Popen(argv, env=self.env, start_new_session=True, **kwargs)
        self.procs.append((name, proc))
        return proc

    def start_display(self):
        read_fd, write_fd = os.pipe()
        self._start("xvfb", ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(write_fd,))
        os.close(write_fd)
        number = b""
        end = time.monotonic() + 30
        while not number.endswith(b"\n"):
            if time.monotonic() > end:
                raise SessionError("Xvfb gave no display number")
            chunk = os.read(read_fd, 16)
            if not chunk:
                raise SessionError("Xvfb ended before it gave a display number")
            number += chunk
        os.close(read_fd)
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def start_bus(self):
        proc = self._start("dbus", ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=open(os.path.join(self.work, "dbus.err"), "wb"))
        line = proc.stdout.readline().decode().strip()
        if not line:
            raise SessionError("dbus-daemon printed no address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = line

    def start_atspi(self):
        self._start("atspi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        # Asking for the address before the launcher owns its name would have
        # the session bus start a second launcher.
        wait_for(lambda: "boolean true" in self._call(["dbus-send", "--session", "--print-reply",
                                                      "--dest=org.freedesktop.DBus", "/",
                                                      "org.freedesktop.DBus.NameHasOwner",
                                                      "string:org.a11y.Bus"]), 30, "the AT-SPI bus")

    def _call(self, argv):
        return subprocess.run(argv, env=self.env, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, timeout=10).stdout.decode()

    def start_orca(self, ready_pattern):
        self._start("orca", ["/usr/bin/python3", os.path.join(HERE, "run_orca.py"), self.prefs,
                             self.orca_log])
        wait_for(lambda: re.search(ready_pattern, self.log_text()), 60, "Orca to be ready")

    def start_program(self, argv):
        return self._start("program", argv)

    def log_text(self):
        try:
            with open(self.orca_log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "30"] + list(keys), env=self.env, check=True,
                       timeout=20)

    def stop(self):
        """Stops every process group started here, newest first, by its id."""
        for name, proc in reversed(self.procs):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            try:
                proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait(timeout=10)
        # Whatever a started process left behind in its group or session.
        sessions = {proc.pid for _, proc in self.procs}
        for pid in _processes_in_sessions(sessions):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass


def _processes_in_sessions(sessions):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        # After the name: state, ppid, pgrp, session.
        if int(fields[3]) in sessions:
            found.append(int(entry))
    return found
