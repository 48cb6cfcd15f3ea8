"""Starts Debian's Orca as /usr/bin/orca --debug does, with two differences
that a test on a shared machine needs: the debug log is written line by line
(Orca's own opens it with an 8 KiB buffer, so its last lines, the ones a test
waits for, stay unwritten), and no other Orca of this user is looked for or
killed (/usr/bin/orca refuses to start beside one, or kills it with
--replace; this one lives on its own buses).

Usage: run_orca.py PREFS_DIR LOG_FILE"""

import sys

import pyatspi  # noqa: F401  (Orca expects the registry imported first, as /usr/bin/orca does)

sys.prefix = "/usr"

from orca import debug  # noqa: E402


def main():
    prefs_dir, log_file = sys.argv[1], sys.argv[2]
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log_file, "w", buffering=1, encoding="utf-8")

    from orca import orca

    manager = orca.getSettingsManager()
    manager.activate(prefs_dir, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
