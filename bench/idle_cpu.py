#!/usr/bin/env python3
"""CPU that sleuth takes while a player looks at the lobby without touching anything.

    python3 bench/idle_cpu.py [build-dir] [seconds]

Plays content/scripts/lib/enter_case.txt in the window (needs a display; ./sleuth.sh bench gives
it Xvfb), then waits `seconds` (default 20) in the lobby. Prints the process's CPU time over the
whole run and over the idle part alone, as a share of one core.
"""

import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    return (int(fields[11]) + int(fields[12])) / ticks  # utime + stime


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build")
    idle = float(sys.argv[2]) if len(sys.argv) > 2 else 20.0
    os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
    with tempfile.TemporaryDirectory() as work:
        script = os.path.join(work, "idle.txt")
        with open(script, "w") as f:
            f.write(f"include {os.path.join(ROOT, 'content/scripts/lib/enter_case.txt')}\n")
            f.write(f"wait {idle}\nquit\n")
        command = [os.path.join(build, "app", "sleuth"), "--script", script, "--quiet",
                   "--data-dir", os.path.join(work, "data")]
        start = time.perf_counter()
        proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(4.0)  # into the lobby: boot, loading, home, loading again
        cpu_at, wall_at = cpu_seconds(proc.pid), time.perf_counter()
        time.sleep(max(0.0, idle - 3.0))
        cpu_end, wall_end = cpu_seconds(proc.pid), time.perf_counter()
        if proc.wait() != 0:
            sys.exit("idle_cpu.py: the run failed")
        total = time.perf_counter() - start
    share = (cpu_end - cpu_at) / (wall_end - wall_at) * 100
    print(f"idle in the lobby: {share:.1f} % of one core over {wall_end - wall_at:.0f} s "
          f"(whole run {cpu_end:.2f} s CPU in {total:.1f} s)")


if __name__ == "__main__":
    main()
