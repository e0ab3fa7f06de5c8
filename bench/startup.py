#!/usr/bin/env python3
"""Cold start and peak memory of sleuth against a bare SDL2 + SDL_ttf program, in one run.

    python3 bench/startup.py [build-dir] [runs]

Both open a 1334 x 750 window and draw their first frame with the same font, then exit: sleuth
with `--frames 1` (its boot scene, the tables, the preference store and the database opened), the
floor with bench/bare/bare_text.cpp. Needs a display (./sleuth.sh bench gives it Xvfb). Prints
the median wall time and the peak resident memory of each and their ratio.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def measure(command, runs):
    walls, peaks = [], []
    for _ in range(runs):
        start = time.perf_counter()
        proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(proc.pid, 0)
        walls.append(time.perf_counter() - start)
        peaks.append(usage.ru_maxrss / 1024)
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"startup.py: {command[0]} failed")
    return statistics.median(walls) * 1000, max(peaks)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    env_driver = os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
    del env_driver
    with tempfile.TemporaryDirectory() as data:
        sleuth = [os.path.join(build, "app", "sleuth"), "--frames", "1", "--quiet",
                  "--data-dir", data, "--font", FONT]
        bare = [os.path.join(build, "bench", "bare_text"), FONT]
        measure(sleuth, 1)  # the first run creates the data folder and warms the page cache
        s_ms, s_mb = measure(sleuth, runs)
        b_ms, b_mb = measure(bare, runs)
    print(f"{'program':<34} {'cold start':>12} {'peak memory':>12}")
    print(f"{'sleuth --frames 1 (boot scene)':<34} {s_ms:>9.1f} ms {s_mb:>9.1f} MB")
    print(f"{'bare SDL2 + SDL_ttf, one text':<34} {b_ms:>9.1f} ms {b_mb:>9.1f} MB")
    print(f"{'ratio':<34} {s_ms / b_ms:>11.2f}x {s_mb / b_mb:>11.2f}x")


if __name__ == "__main__":
    main()
