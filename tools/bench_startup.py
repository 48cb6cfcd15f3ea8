#!/usr/bin/env python3
"""Start-up benchmark: the bare Qt window against the program, interleaved.

Each round starts the bare window and the program (as main() starts it) once,
in alternating order, and takes the time from exec to the first painted frame
of the main window on the monotonic clock both processes share, and the peak
memory to that frame. Then the program once more with every page, document
and window opened, and one run that times document openings and page
switches through the real widgets. Prints min/median/max and the ratios.

usage: bench_startup.py BUILD_DIR [ROUNDS]   (platform from QT_QPA_PLATFORM)
"""
import os
import statistics
import subprocess
import sys
import time


def run(argv):
    start = time.clock_gettime(time.CLOCK_MONOTONIC)
    out = subprocess.run(argv, check=True, capture_output=True, text=True).stdout
    first = dict(kv.split("=") for kv in out.splitlines()[0].split())
    return (float(first["painted"]) - start) * 1000.0, first, out


def summary(values):
    return "min %7.1f  median %7.1f  max %7.1f" % (
        min(values), statistics.median(values), max(values))


def main():
    build = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    bare = [os.path.join(build, "tools", "tarvolin_bare_window")]
    probe = [os.path.join(build, "tools", "tarvolin_startup_probe")]
    platform = os.environ.get("QT_QPA_PLATFORM", "xcb")
    times = {"bare": [], "tarvolin": []}
    rss = {"bare": [], "tarvolin": [], "opened": []}
    for r in range(rounds):
        order = [("bare", bare), ("tarvolin", probe)]
        if r % 2:
            order.reverse()
        for name, argv in order:
            ms, fields, _ = run(argv)
            times[name].append(ms)
            rss[name].append(int(fields["rss_kib"]) / 1024.0)
        _, fields, _ = run(probe + ["opened"])
        rss["opened"].append(int(fields["opened_rss_kib"]) / 1024.0)

    print("platform %s, %d interleaved rounds, exec to first painted frame (ms):" % (platform, rounds))
    for name in ("bare", "tarvolin"):
        print("  %-9s %s" % (name, summary(times[name])))
    print("  ratio     %.2fx (medians)" % (
        statistics.median(times["tarvolin"]) / statistics.median(times["bare"])))
    print("peak memory (MiB):")
    for name, label in (("bare", "bare"), ("tarvolin", "tarvolin to first paint"),
                        ("opened", "tarvolin, all opened")):
        print("  %-24s %s" % (label, summary(rss[name])))
    base = statistics.median(rss["bare"])
    print("  ratio to first paint %.2fx, all opened %.2fx (medians)" % (
        statistics.median(rss["tarvolin"]) / base, statistics.median(rss["opened"]) / base))

    print("interaction through the real widgets (ms, to the painted frame):")
    _, _, out = run(probe + ["interact"])
    for line in out.splitlines()[1:]:
        print("  " + line)


if __name__ == "__main__":
    main()
