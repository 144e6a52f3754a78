#!/usr/bin/env python3
"""The game's start to its painted title window against a bare Qt window with one label.

Runs the two programs in turn (bench/first_paint.cpp ends each at its first painted window)
and prints the medians of the time from the start of the process to the painted window and of
the memory resident then, and the game's ratios to the bare window. With --callgrind it also
counts the instructions each executes up to that point, a figure free of machine noise.

    bench/startup.py BUILD_DIR [--runs N] [--callgrind]

The platform is QT_QPA_PLATFORM if set, else xcb under DISPLAY, else offscreen.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(program, env):
    start = time.monotonic_ns()
    out = subprocess.run([program], env=env, capture_output=True, text=True, check=True).stdout
    m = re.search(r"painted (\d+) rss (\d+) peak (\d+)", out)
    if not m:
        sys.exit(f"{program} printed no first paint: {out!r}")
    return (int(m[1]) - start) / 1e6, int(m[2])


def instructions(program, env):
    with tempfile.TemporaryDirectory() as d:
        out = os.path.join(d, "cg")
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", program],
                       env=env, capture_output=True, check=True)
        with open(out) as f:
            return int(re.search(r"^summary: (\d+)", f.read(), re.M)[1])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the build folder (a Release build)")
    parser.add_argument("--runs", type=int, default=30)
    parser.add_argument("--callgrind", action="store_true")
    args = parser.parse_args()

    env = dict(os.environ)
    if "QT_QPA_PLATFORM" not in env:
        env["QT_QPA_PLATFORM"] = "xcb" if env.get("DISPLAY") else "offscreen"
    game = os.path.join(args.build, "bench", "morvelin_start")
    bare = os.path.join(args.build, "bench", "bare_window")

    times = {game: [], bare: []}
    memory = {game: [], bare: []}
    for program in (game, bare):  # warm the caches
        run_once(program, env)
    for _ in range(args.runs):
        for program in (game, bare):
            ms, rss = run_once(program, env)
            times[program].append(ms)
            memory[program].append(rss)
    med = {p: statistics.median(v) for p, v in times.items()}
    mem = {p: statistics.median(v) for p, v in memory.items()}
    print(f"platform {env['QT_QPA_PLATFORM']}, {args.runs} runs each")
    print(f"start to painted window: game {med[game]:.1f} ms, bare window {med[bare]:.1f} ms, "
          f"ratio {med[game] / med[bare]:.2f}")
    print(f"resident at the painted window: game {mem[game]:.0f} kB, "
          f"bare window {mem[bare]:.0f} kB, ratio {mem[game] / mem[bare]:.2f}")
    if args.callgrind:
        ir = {p: instructions(p, env) for p in (game, bare)}
        print(f"instructions to painted window: game {ir[game] / 1e6:.1f}M, "
              f"bare window {ir[bare] / 1e6:.1f}M, ratio {ir[game] / ir[bare]:.2f}")


if __name__ == "__main__":
    main()
