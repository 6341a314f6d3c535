#!/usr/bin/python3
# Start-up cost of converter builds: each contender runs `--version` (loads, relocates, prints,
# exits; no picture work) N times, interleaved in rounds so a busy machine's drift touches all
# alike. Prints per contender the median wall time of one start and the children's CPU time per
# start (wait4), and the ratio of each median to the first contender's.
#
#   bench/startup_bench.py --ours static=build/bin/thumbnailer \
#       --ours shared=build-deb/unpacked/usr/libexec/marrowlake/thumbnailer -n 400
import argparse
import os
import resource
import statistics
import subprocess
import time


def Contender(text):
    name, _, path = text.partition("=")
    if not name or not path:
        raise argparse.ArgumentTypeError("expected NAME=PATH")
    return name, path


def OneStart(path):
    """Wall seconds and CPU seconds (user + sys) of one `path --version`."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run([path, "--version"], stdout=subprocess.DEVNULL, check=True)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return wall, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--ours", action="append", type=Contender, required=True)
    parser.add_argument("-n", "--runs", type=int, default=400)
    args = parser.parse_args()
    walls = {name: [] for name, _ in args.ours}
    cpus = {name: [] for name, _ in args.ours}
    for name, path in args.ours:  # warm the page cache
        OneStart(path)
    for round_index in range(args.runs):
        order = args.ours[round_index % len(args.ours):] + args.ours[:round_index % len(args.ours)]
        for name, path in order:
            wall, cpu = OneStart(path)
            walls[name].append(wall)
            cpus[name].append(cpu)
    reference = args.ours[0][0]
    print(f"| contender | median wall ms | CPU ms per start | wall / {reference} |")
    print("| --- | ---: | ---: | ---: |")
    for name, _ in args.ours:
        median = statistics.median(walls[name])
        cpu = sum(cpus[name]) / len(cpus[name])
        ratio = median / statistics.median(walls[reference])
        print(f"| {name} | {median * 1000:.2f} | {cpu * 1000:.2f} | {ratio:.2f} |")


if __name__ == "__main__":
    main()
