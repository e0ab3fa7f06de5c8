#!/usr/bin/env python3
"""Kill soak: the first case played tap by tap, the game killed (SIGKILL) at random moments after
each tap, resumed and finished.

For every tap of the play script (content/scripts/killsoak.txt unless told otherwise) a run on a
fresh data folder plays the script up to that tap, and the game is killed at a random moment in
the few seconds of game time after it (early moments, the tap's own frame among them, are drawn
more often). Then, on a copy of what the kill left:

  - the progress database passes SQLite's quick_check and nothing was moved aside as damaged;
  - its rows are exactly those before the tap or those after it: a tap's rows are all kept or
    none (the "before" and "after" states come from runs that were not killed);
  - progress (sub-goals done, items taken, items placed) never goes backwards;

and a new run of the whole script on the killed folder must find the case where it was left and
finish it (the front door opens), again without any progress lost. Chains then kill that finishing
run itself at any moment (start-up and the database's recovery included) several times over on
one folder before letting it through: progress never goes back and the case still finishes.

  python3 tools/killsoak.py --sleuth build/app/sleuth              # the short form the suite runs
  python3 tools/killsoak.py --sleuth build/app/sleuth --kills-per-tap 100 --jobs 4

Exits non-zero, naming the tap, the delay and the seed, when a kill breaks any of these.
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

TAP_VERBS = ("tap", "tap-if-shown")
PROGRESS_KINDS = ("_OverGuiZi", "_GetItemState_", "_PutItemState_")
FRONT_DOOR_OPEN = "L127_OverGuiZi20"
SETTLE_SECONDS = 2.5  # longer than any delayed completion of the case
# Kills alternate between two kinds of run after the tap: frames stretched to a tenth of real time,
# so that a kill lands at a chosen moment of game time (inside the half second a delayed
# completion takes), and frames as fast as they go, so that it lands inside a frame's own work
# (between the statements of a tap).
PACES = (0.1, 0)
TAP_MARK = "killsoak: tap"
SETTLED_MARK = "killsoak: settled"


def expand(script_path):
    """The script's lines with its includes played in place."""
    lines = []
    folder = os.path.dirname(os.path.abspath(script_path))
    with open(script_path, encoding="utf-8") as f:
        for raw in f:
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            verb, _, arg = line.partition(" ")
            if verb == "include":
                lines.extend(expand(os.path.join(folder, arg.strip())))
            elif verb not in ("screenshot", "quit"):
                lines.append(line)
    return lines


def prefix_through(lines, tap, pace):
    """The script up to one of its taps, marked just before it, then the time its effects take,
    played at `pace` (0: as fast as frames go) from the mark on."""
    return lines[:tap] + ["pace %s" % pace, "print " + TAP_MARK, lines[tap],
                          "wait %s" % SETTLE_SECONDS, "print " + SETTLED_MARK, "quit"]


class Game:
    def __init__(self, args, work):
        self.args = args
        self.work = work

    def command(self, script, data):
        # Online: an offline device gets the no-network panel, which only quits.
        return [self.args.sleuth, "--headless", "--quiet", "--online", "--seed", "7",
                "--content", self.args.content, "--script", script, "--data-dir", data]

    def write_script(self, name, lines):
        path = os.path.join(self.work, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        return path

    def play(self, script, data):
        """Plays a script to its end; the wall time from the tap mark to the settled mark."""
        proc = subprocess.Popen(self.command(script, data), stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, cwd=self.work, text=True)
        marks = {}
        for line in proc.stdout:
            marks[line.strip()] = time.monotonic()
        rc = proc.wait(timeout=120)
        span = None
        if TAP_MARK in marks and SETTLED_MARK in marks:
            span = marks[SETTLED_MARK] - marks[TAP_MARK]
        return rc, span

    def kill_after_start(self, script, data, delay):
        """Starts a run and kills it `delay` seconds later, wherever it is (start-up included)."""
        proc = subprocess.Popen(self.command(script, data), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, cwd=self.work)
        until = time.perf_counter() + delay
        while time.perf_counter() < until and proc.poll() is None:
            pass
        if proc.poll() is None:
            os.kill(proc.pid, signal.SIGKILL)
        proc.wait(timeout=120)

    def play_and_kill(self, script, data, delay):
        """Plays a script and kills it `delay` seconds after its tap mark; whether it was killed."""
        proc = subprocess.Popen(self.command(script, data), stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, cwd=self.work, text=True)
        for line in proc.stdout:
            if line.strip() == TAP_MARK:
                break
        # Spinning, not sleeping: a run at full speed plays a tap in well under a millisecond.
        until = time.perf_counter() + delay
        while time.perf_counter() < until:
            pass
        killed = proc.poll() is None
        if killed:
            os.kill(proc.pid, signal.SIGKILL)
        proc.stdout.close()
        proc.wait(timeout=120)
        return killed


def read_state(data):
    """The rows of the progress database in `data`, read from a copy so that nothing is changed."""
    database = os.path.join(data, "infoBD625.db")
    if not os.path.exists(database):
        return frozenset(), "ok"
    scratch = tempfile.mkdtemp(prefix="killsoak-read-")
    try:
        for suffix in ("", "-wal", "-shm"):
            if os.path.exists(database + suffix):
                shutil.copy(database + suffix, os.path.join(scratch, "p.db" + suffix))
        db = sqlite3.connect(os.path.join(scratch, "p.db"))
        try:
            check = db.execute("PRAGMA quick_check").fetchone()[0]
            rows = set()
            tables = {r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type='table'")}
            if "OPINFO" in tables:
                rows |= {("state",) + r for r in db.execute("SELECT name, value FROM OPINFO")}
            if "infos_inventory" in tables:
                rows |= {("item",) + tuple(str(c) for c in r)
                         for r in db.execute("SELECT name, level, times FROM infos_inventory")}
            return frozenset(rows), check
        finally:
            db.close()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def progress(rows):
    done = set()
    for row in rows:
        if row[0] != "state":
            continue
        name, value = row[1], row[2]
        payload = value.split("|")[1] if "|" in value else ""
        if payload == "1" and any(kind in name for kind in PROGRESS_KINDS):
            done.add(name)
    return done


def damaged_files(data):
    return sorted(f for f in os.listdir(data) if "damaged" in f) if os.path.isdir(data) else []


def log_says(data, *texts):
    path = os.path.join(data, "sleuth.log")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8", errors="replace") as f:
        log = f.read()
    return [t for t in texts if t in log]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    repo = os.path.dirname(here)
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--sleuth", required=True, help="the game executable")
    parser.add_argument("--content", default=os.path.join(repo, "content"))
    parser.add_argument("--script", default=os.path.join(repo, "content", "scripts", "killsoak.txt"))
    parser.add_argument("--kills-per-tap", type=int, default=2)
    parser.add_argument("--chains", type=int, default=8,
                        help="finishing runs killed again and again on one folder")
    parser.add_argument("--chain-length", type=int, default=6)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    args.sleuth = os.path.abspath(args.sleuth)
    args.content = os.path.abspath(args.content)

    lines = expand(args.script)
    taps = [i for i, line in enumerate(lines) if line.split(" ", 1)[0] in TAP_VERBS]
    work = tempfile.mkdtemp(prefix="killsoak-")
    game = Game(args, work)
    finish_script = game.write_script("finish.txt", lines + ["quit"])
    started = time.monotonic()
    failures = []

    # The state before and after each tap, and how long the game takes to play out each tap at
    # each pace.
    def calibrate(job):
        n, pace = job
        script = game.write_script("prefix%02d_%s.txt" % (n, pace),
                                   prefix_through(lines, taps[n], pace))
        data = os.path.join(work, "calibrate%02d_%s" % (n, pace))
        rc, span = game.play(script, data)
        return script, rc, span, read_state(data)[0]

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        keys = [(n, pace) for n in range(len(taps)) for pace in PACES]
        calibrated = dict(zip(keys, pool.map(calibrate, keys)))
    for (n, pace), (_, rc, span, _) in sorted(calibrated.items()):
        if rc != 0 or span is None:
            failures.append("tap %d (%s): the script does not play to it (exit %s)"
                            % (n + 1, lines[taps[n]], rc))
    if failures:
        print("\n".join(failures))
        return 1

    def kill_round(job):
        n, k, pace, delay = job
        script, _, _, after = calibrated[(n, pace)]
        before = calibrated[(n - 1, pace)][3] if n > 0 else frozenset()
        data = os.path.join(work, "kill%02d_%03d" % (n, k))
        what = "tap %d (%s), killed %.2f ms after it at pace %s (seed %d)" % (
            n + 1, lines[taps[n]], delay * 1000, pace, seed)
        problems = []
        game.play_and_kill(script, data, delay)
        rows, check = read_state(data)
        if check != "ok":
            problems.append("quick_check says " + check)
        if damaged_files(data):
            problems.append("files moved aside as damaged: " + ", ".join(damaged_files(data)))
        if rows not in (before, after):
            problems.append("the rows are neither those before the tap nor those after it:"
                            " missing %s, extra %s" % (sorted(after - rows), sorted(rows - after)))
        lost = progress(before) - progress(rows)
        if lost:
            problems.append("progress went backwards: " + ", ".join(sorted(lost)))
        rc, _ = game.play(finish_script, data)
        final, _ = read_state(data)
        if rc != 0:
            problems.append("the resumed case could not be finished (exit %d)" % rc)
        elif FRONT_DOOR_OPEN not in progress(final):
            problems.append("the resumed case ended with the front door shut")
        lost = progress(rows) - progress(final)
        if lost:
            problems.append("finishing lost progress: " + ", ".join(sorted(lost)))
        said = log_says(data, "is damaged", "restored the last good copy", "could not all be written")
        if said:
            problems.append("the log says: " + "; ".join(said))
        if not problems and not args.keep:
            shutil.rmtree(data, ignore_errors=True)
        return [what + ": " + p for p in problems]

    jobs = []
    for n in range(len(taps)):
        for k in range(args.kills_per_tap):
            pace = PACES[k % len(PACES)]
            span = calibrated[(n, pace)][2]
            # Squared: early moments, the tap's own frame among them, come up more often.
            jobs.append((n, k, pace, span * rng.random() ** 2))
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for problems in pool.map(kill_round, jobs):
            failures.extend(problems)

    # Chains: the finishing run itself killed again and again at any moment, start-up and the
    # database's recovery included, before one is let through.
    started_finish = time.monotonic()
    game.play(finish_script, os.path.join(work, "calibrate_finish"))
    finish_span = time.monotonic() - started_finish

    def chain(c):
        data = os.path.join(work, "chain%03d" % c)
        chain_rng = random.Random(seed * 1000 + c)
        problems = []
        seen = set()
        delays = [finish_span * chain_rng.random() for _ in range(args.chain_length)]
        for delay in delays:
            game.kill_after_start(finish_script, data, delay)
            rows, check = read_state(data)
            if check != "ok":
                problems.append("quick_check says " + check)
            lost = seen - progress(rows)
            if lost:
                problems.append("progress went backwards: " + ", ".join(sorted(lost)))
            seen |= progress(rows)
        rc, _ = game.play(finish_script, data)
        final, _ = read_state(data)
        if rc != 0 or FRONT_DOOR_OPEN not in progress(final):
            problems.append("the case could not be finished after the kills (exit %d)" % rc)
        if damaged_files(data):
            problems.append("files moved aside as damaged: " + ", ".join(damaged_files(data)))
        said = log_says(data, "is damaged", "restored the last good copy", "could not all be written")
        if said:
            problems.append("the log says: " + "; ".join(said))
        if not problems and not args.keep:
            shutil.rmtree(data, ignore_errors=True)
        what = "chain %d, kills at %s ms (seed %d)" % (
            c, ", ".join("%.1f" % (d * 1000) for d in delays), seed)
        return [what + ": " + p for p in problems]

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for problems in pool.map(chain, range(args.chains)):
            failures.extend(problems)

    elapsed = time.monotonic() - started
    print("killsoak: %d taps, %d kills after taps, %d chains of %d kills, %d problems, %.1f s"
          " (seed %d)" % (len(taps), len(jobs), args.chains, args.chain_length, len(failures),
                          elapsed, seed))
    for f in failures:
        print("  " + f)
    if args.keep or failures:
        print("work folder: " + work)
    else:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
