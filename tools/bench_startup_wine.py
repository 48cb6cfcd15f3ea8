#!/usr/bin/env python3
"""Start-up on Windows under Wine: the bare Qt window against the program, both
built for Windows the same way (MinGW-w64, the same Qt), interleaved, each on
the windows platform on the display TARVOLIN_WINE_DISPLAY. A Windows process
and this script share no clock: the time is from the start of the process to
its exit right after its first painted frame, Wine's own process start
included alike in both. One wineserver serves every round.

usage: bench_startup_wine.py WINDOWS_BUILD_DIR [ROUNDS]
"""
import os
import statistics
import subprocess
import sys
import time


def main():
    build = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    runner = ["sh", os.path.join(build, "wine-run.sh")]
    programs = {
        "bare": runner + [os.path.join(build, "tools", "tarvolin_bare_window.exe")],
        "tarvolin": runner + [os.path.join(build, "tools", "tarvolin_startup_probe.exe")],
        # Wine's own start and end of a process, which both include.
        "wine": runner + ["cmd", "/c", "exit"],
    }
    env = dict(os.environ, QT_QPA_PLATFORM="windows")
    # The prefix made and its wineserver started before the first round.
    subprocess.run(runner + ["cmd", "/c", "exit"], env=env, check=True)
    prefix = os.path.join(build, "wine", "prefix-comma")
    server = subprocess.Popen(["/usr/lib/wine/wineserver", "-f", "-p"],
                              env=dict(env, WINEPREFIX=prefix))
    times = {"bare": [], "tarvolin": [], "wine": []}
    try:
        for r in range(rounds + 1):
            order = ["bare", "tarvolin", "wine"] if r % 2 == 0 else ["wine", "tarvolin", "bare"]
            for name in order:
                start = time.monotonic()
                subprocess.run(programs[name], env=env, check=True, capture_output=True)
                if r:  # the first round warms the caches and is not counted
                    times[name].append((time.monotonic() - start) * 1000.0)
    finally:
        subprocess.run(["/usr/lib/wine/wineserver", "-k"], env=dict(env, WINEPREFIX=prefix))
        server.wait()
    print("Windows under Wine (windows platform), %d interleaved rounds, "
          "process start to exit after the first painted frame (ms):" % rounds)
    for name in ("wine", "bare", "tarvolin"):
        v = times[name]
        print("  %-9s min %7.1f  median %7.1f  max %7.1f" % (
            name, min(v), statistics.median(v), max(v)))
    median = {k: statistics.median(v) for k, v in times.items()}
    print("  ratio     %.2fx (medians)" % (median["tarvolin"] / median["bare"]))
    print("  ratio     %.2fx (medians less Wine's process start, \"wine\": cmd /c exit)" % (
        (median["tarvolin"] - median["wine"]) / (median["bare"] - median["wine"])))


if __name__ == "__main__":
    main()
