#!/usr/bin/python3
# Converter against converter: two builds (old and new) or two settings of one build (-threads 1
# and 2), each batch run with J processes side by side, interleaved rounds; prints a Markdown
# table and, as its last line, one JSON object.
#
#   bench/ab_bench.py CORPUS --ours old=build-old/thumbnailer --ours new=build/bin/thumbnailer
#   bench/ab_bench.py CORPUS --ours "t1=build/bin/thumbnailer -threads 1" \
#       --ours "t2=build/bin/thumbnailer -threads 2" -j 2
#   ... --instructions    # also instructions per batch under callgrind, stable under load
#
# The first --ours is the reference of the ratio columns (paired per round). Wall time is the
# batch's, start-ups included; user and sys are the children's CPU seconds (wait4).
import argparse
import concurrent.futures
import json
import os
import re
import resource
import shlex
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bench_common as bc  # noqa: E402


def Contender(text):
    name, _, command = text.partition("=")
    if not name or not command:
        raise argparse.ArgumentTypeError("expected NAME=PATH [ARGS...]")
    return name, shlex.split(command)


def Argv(command, job):
    # A contender whose arguments end with -fit gets the same size as a box: the pixel modes
    # against the percent mode at the same output size.
    size = "-thumb"
    if command and command[-1] == "-fit":
        command, size = command[:-1], "-fit"
    return command + [size, str(job.width), str(job.height), "-q", str(job.quality),
                      "-o", job.output, "--", job.source]


def RunOne(argv):
    done = subprocess.run(argv, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE)
    return done.returncode, done.stderr.decode(errors="replace").strip()


def RunBatch(command, jobs, parallel):
    """The whole batch, `parallel` processes at a time; (wall, user, sys, failures)."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    with concurrent.futures.ThreadPoolExecutor(max_workers=parallel) as pool:
        results = list(pool.map(lambda job: RunOne(Argv(command, job)), jobs))
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    failures = [f"{os.path.basename(job.source)}: exit {status}: {line}"
                for job, (status, line) in zip(jobs, results) if status != 0]
    return wall, after.ru_utime - before.ru_utime, after.ru_stime - before.ru_stime, failures


def Instructions(command, jobs):
    """Instructions of every thread of every process of the batch, counted by callgrind."""
    total = 0
    for job in jobs:
        done = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] +
                              Argv(command, job), stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        found = re.search(r"Collected : (\d+)", done.stderr)
        if not found:
            raise RuntimeError(f"no instruction count for {job.source}: {done.stderr[-300:]}")
        total += int(found.group(1))
    return total


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("corpus")
    parser.add_argument("--ours", action="append", type=Contender, required=True,
                        help="NAME=PATH [ARGS...]; the first is the reference")
    parser.add_argument("-p", "--percent", default="40,10")
    parser.add_argument("-q", "--quality", type=int, default=85)
    parser.add_argument("-r", "--rounds", type=int, default=5)
    parser.add_argument("-j", "--parallel", type=int, default=1,
                        help="converters running side by side")
    parser.add_argument("--instructions", action="store_true")
    args = parser.parse_args()

    files = bc.ListCorpus(args.corpus)
    sizes = {path: bc.PixelSize(path) for path in files}
    names = [name for name, _ in args.ours]
    scratch = tempfile.mkdtemp(prefix="ab-bench-")
    results = {}
    for percent in [int(p) for p in args.percent.split(",")]:
        jobs = {}
        for name, _ in args.ours:
            folder = os.path.join(scratch, f"{name}-{percent}")
            os.makedirs(folder, exist_ok=True)
            jobs[name] = [bc.Job(path, *bc.ExactTarget(*sizes[path], percent), args.quality,
                                 os.path.join(folder, os.path.basename(path))) for path in files]
        samples = {name: [] for name in names}
        failures = {name: set() for name in names}
        for round_index in range(args.rounds + 1):
            shift = round_index % len(args.ours)
            for name, command in args.ours[shift:] + args.ours[:shift]:
                bc.ClearOutputs(jobs[name])
                wall, user, system, failed = RunBatch(command, jobs[name], args.parallel)
                failures[name].update(failed)
                if round_index > 0:  # the first round warms the page cache
                    samples[name].append((wall, user, system))
            print(f"{percent} %: round {round_index} done", file=sys.stderr)
        reference = samples[names[0]]
        rows = {}
        for name, command in args.ours:
            mine = samples[name]
            output_bytes = [os.path.getsize(job.output) for job in jobs[name]
                            if os.path.isfile(job.output)]
            rows[name] = {
                "median_wall_s": bc.Median([s[0] for s in mine]),
                "range": bc.Spread([s[0] for s in mine]),
                "median_user_s": bc.Median([s[1] for s in mine]),
                "median_sys_s": bc.Median([s[2] for s in mine]),
                "wall_ratio": bc.Median([m[0] / r[0] for m, r in zip(mine, reference)]),
                "user_ratio": bc.Median([m[1] / r[1] for m, r in zip(mine, reference)]),
                "mean_kb": sum(output_bytes) / len(output_bytes) / 1024 if output_bytes else None,
                "bad_outputs": sum(1 for job in jobs[name] if bc.CheckOutput(job)),
                "failed_runs": sorted(failures[name]),
                "samples": mine,
            }
            if args.instructions:
                rows[name]["instructions"] = Instructions(command, jobs[name])
                print(f"{percent} %: counted {name}", file=sys.stderr)
        results[percent] = rows

    header = ("| contender | size | median wall s | range % | wall ratio | user s | user ratio "
              "| sys s | mean KB | bad | failed |")
    if args.instructions:
        header += " instructions (G) | ratio |"
    print(header)
    print("| --- | --- |" + " ---: |" * (header.count("|") - 3))
    for percent, rows in results.items():
        for name in names:
            row = rows[name]
            line = (f"| {name} | {percent} % | {row['median_wall_s']:.3f} | "
                    f"{100 * row['range']:.0f} | {row['wall_ratio']:.3f} | "
                    f"{row['median_user_s']:.3f} | {row['user_ratio']:.3f} | "
                    f"{row['median_sys_s']:.3f} | "
                    f"{'n/a' if row['mean_kb'] is None else format(row['mean_kb'], '.2f')} | "
                    f"{row['bad_outputs']} | {len(row['failed_runs'])} |")
            if args.instructions:
                first = rows[names[0]]["instructions"]
                line += f" {row['instructions'] / 1e9:.3f} | {row['instructions'] / first:.4f} |"
            print(line)
    print(json.dumps({"corpus": args.corpus, "files": len(files),
                      "corpus_sha256": bc.CorpusDigest(files), "parallel": args.parallel,
                      "rounds": args.rounds, "quality": args.quality,
                      "contenders": {name: " ".join(cmd) for name, cmd in args.ours},
                      "results": results}))
    bad = any(row["failed_runs"] or row["bad_outputs"] for rows in results.values()
              for row in rows.values())
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
