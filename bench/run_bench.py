#!/usr/bin/python3
# Run benchmark: the converter alone over a batch, one process per file at the size and quality
# a run would use, and (with --driver) the whole window's run over the same files, interleaved;
# reports the time per file of each and the run's own overhead per file.
#
#   bench/run_bench.py CORPUS [--ours PATH] [-p 40] [-q 85 | --smart] [-r 5] [--driver PATH]
#       [--converters K ...] [--vips] [--nice] [--rss]
#
# --converters runs the whole run once per round for each K given ("default": the key absent),
# and reports each against the last one given; --vips adds vipsthumbnail once per file, one after
# another; --nice adds the converter alone under nice -n 5 (the run's converter priority);
# --rss samples the run's total resident memory (the window and every converter) every 5 ms.
#
# The driver is a program that runs the window over the files and prints, as its last line,
# a JSON object with "run_s" (press of "Start Converting" to the final box) and "converted":
#   DRIVER --percent P (--quality Q | --smart) --output-folder DIR -- FILE...
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bench_common as bc  # noqa: E402

OVERHEAD_LIMIT = 0.10  # of the converter's own time per file


def ConverterJobs(files, percent, quality, smart, folder):
    jobs = []
    for path in files:
        width, height = bc.PixelSize(path)
        file_quality = bc.SmartQuality(width, height, os.path.getsize(path)) if smart else quality
        jobs.append(bc.Job(path, *bc.RunTarget(width, height, percent), file_quality,
                           os.path.join(folder, os.path.basename(path))))
    return jobs


def TreeRssKb(pid):
    """Resident memory of a process and all its descendants, in KB (0 once it is gone)."""
    total = 0
    pending = [pid]
    while pending:
        current = pending.pop()
        try:
            with open(f"/proc/{current}/status") as stream:
                for line in stream:
                    if line.startswith("VmRSS:"):
                        total += int(line.split()[1])
                        break
            for task in os.listdir(f"/proc/{current}/task"):
                with open(f"/proc/{current}/task/{task}/children") as stream:
                    pending += [int(child) for child in stream.read().split()]
        except (FileNotFoundError, ProcessLookupError, ValueError):
            pass
    return total


def RunDriver(driver, files, percent, quality, smart, folder, config_home, converters=None,
              sample_rss=False):
    argv = [driver, "--percent", str(percent)]
    argv += ["--smart"] if smart else ["--quality", str(quality)]
    if converters and converters != "default":
        argv += ["--converters", converters]
    argv += ["--output-folder", folder, "--"] + files
    # The window stores every option it is given; keep that out of the user's own settings.
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=config_home)
    peak_kb = 0
    with tempfile.TemporaryFile(mode="w+") as out, tempfile.TemporaryFile(mode="w+") as err:
        start = time.perf_counter()
        process = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                   env=environment)
        while sample_rss and process.poll() is None:
            peak_kb = max(peak_kb, TreeRssKb(process.pid))
            time.sleep(0.005)
        returncode = process.wait()
        process_s = time.perf_counter() - start
        out.seek(0)
        err.seek(0)
        lines = out.read().strip().splitlines()
        if returncode != 0 or not lines:
            raise RuntimeError(f"driver failed (exit {returncode}): {err.read().strip()}")
    report = json.loads(lines[-1])
    report["process_s"] = process_s
    report["peak_rss_kb"] = peak_kb
    return report


def SideBySide(args, files, ours):
    """Whole runs with several Converters settings, against the converter alone, vipsthumbnail
    and the converter alone under nice, all interleaved with a rotating order per round."""
    contenders = []  # (name, kind, setting)
    contenders += [(f"run, Converters={k}", "run", k) for k in args.converters]
    contenders.append(("converter alone", "alone", None))
    if args.nice:
        contenders.append(("converter alone, nice -n 5", "nice", None))
    vips = shutil.which("vipsthumbnail")
    if args.vips:
        if not vips:
            raise SystemExit("vipsthumbnail is not installed (scripts/setup.sh --bench)")
        contenders.append(("vipsthumbnail per file", "vips", None))
    times = {name: [] for name, _, _ in contenders}
    peaks = {name: 0 for name, _, _ in contenders}
    converted = {name: [] for name, _, _ in contenders}
    wrong = {}
    with tempfile.TemporaryDirectory(prefix="run-bench-", dir=args.tmp) as scratch:
        config_home = os.path.join(scratch, "config")
        os.makedirs(config_home)
        folders = {}
        jobs = {}
        for index, (name, kind, _) in enumerate(contenders):
            folders[name] = os.path.join(scratch, str(index))
            os.makedirs(folders[name])
            jobs[name] = ConverterJobs(files, args.percent, args.quality, args.smart,
                                       folders[name])

        def converter_argv(prefix):
            return lambda job: prefix + [
                ours, "-thumb", str(job.width), str(job.height), "-q", str(job.quality),
                "-o", job.output, "--", job.source]

        def vips_argv(job):
            return [vips, job.source, "-s", f"{job.width}x{job.height}!",
                    "-o", f"{job.output}[Q={job.quality},strip]"]

        one_rss = 0
        for round_index in range(args.rounds + 1):
            shift = round_index % len(contenders)
            for name, kind, setting in contenders[shift:] + contenders[:shift]:
                bc.ClearOutputs(jobs[name])
                if kind == "run":
                    report = RunDriver(args.driver, files, args.percent, args.quality,
                                       args.smart, folders[name], config_home, setting,
                                       args.rss)
                    elapsed = float(report["run_s"])
                    peaks[name] = max(peaks[name], report["peak_rss_kb"])
                    converted[name].append(report.get("converted"))
                else:
                    argv_of = {"alone": converter_argv([]),
                               "nice": converter_argv(["nice", "-n", "5"]),
                               "vips": vips_argv}[kind]
                    # The warm-up measures one converter's own peak RSS under GNU time.
                    result = bc.RunBatch(argv_of, jobs[name],
                                         measure_rss=round_index == 0 and kind == "alone")
                    elapsed = result.wall_s
                    if round_index == 0 and kind == "alone":
                        one_rss = result.peak_rss_kb
                if round_index > 0:
                    times[name].append(elapsed)
            print(f"round {round_index}{' (warm-up)' if round_index == 0 else ''} done",
                  file=sys.stderr, flush=True)
        for name, kind, _ in contenders:
            if kind != "vips":
                wrong[name] = len([job for job in jobs[name] if bc.CheckOutput(job)])

    reference = contenders[len(args.converters) - 1][0]
    count = len(files)
    print(f"{count} files at {args.percent} %, "
          f"{'Smart-Detect' if args.smart else f'quality {args.quality}'}, {args.rounds} timed "
          f"rounds after a warm-up, order rotated per round; {os.cpu_count()} logical "
          f"processors; load average before: {os.getloadavg()[0]:.2f}\n")
    print(f"| what | median s | ms per file | range % | against {reference} | against "
          f"vipsthumbnail | peak total RSS MB | wrong outputs |")
    print("| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: |")
    summary = {"files": count, "corpus_sha256": bc.CorpusDigest(files),
               "one_converter_peak_rss_kb": one_rss, "contenders": {}}
    for name, kind, _ in contenders:
        ratio = bc.Median([a / b for a, b in zip(times[name], times[reference])])
        vips_ratio = (bc.Median([a / b for a, b in zip(times[name], times[contenders[-1][0]])])
                      if args.vips else float("nan"))
        peak = f"{peaks[name] / 1024:.0f}" if kind == "run" and args.rss else ""
        print(f"| {name} | {bc.Median(times[name]):.2f} | "
              f"{1000 * bc.Median(times[name]) / count:.1f} | {100 * bc.Spread(times[name]):.0f} "
              f"| {ratio:.2f} | {vips_ratio:.2f} | {peak} | {wrong.get(name, '')} |")
        summary["contenders"][name] = {"times_s": times[name], "ratio": ratio,
                                       "vips_ratio": vips_ratio, "peak_rss_kb": peaks[name],
                                       "converted": converted[name]}
    if one_rss:
        print(f"\nOne converter's peak RSS (GNU time, warm-up): {one_rss / 1024:.0f} MB")
    print(json.dumps(bc.Rounded(summary), separators=(",", ":")))
    return 1 if any(wrong.values()) else 0


def main():
    parser = argparse.ArgumentParser(
        description="Times the converter alone over a batch at the run's size and quality, "
        "and the whole run over the same files when a driver is given.")
    parser.add_argument("corpus", help="folder of JPEG files (e.g. OUTDIR/run of make_corpus.sh)")
    parser.add_argument("--ours", help="our converter (default: newest build*/bin/thumbnailer)")
    parser.add_argument("-p", "--percent", type=int, default=40)
    parser.add_argument("-q", "--quality", type=int, default=85, help="fixed quality")
    parser.add_argument("--smart", action="store_true", help="Smart-Detect quality per file")
    parser.add_argument("-r", "--rounds", type=int, default=5, help="timed rounds (default 5)")
    parser.add_argument("--driver", help="program that runs the window over the files")
    parser.add_argument("--tmp", help="folder for the outputs (default: $TMPDIR)")
    parser.add_argument("--converters", action="append",
                        help="K for a whole run (repeat; 'default': key absent); the last one "
                             "given is the reference")
    parser.add_argument("--vips", action="store_true", help="add vipsthumbnail once per file")
    parser.add_argument("--nice", action="store_true", help="add the converter under nice -n 5")
    parser.add_argument("--rss", action="store_true", help="sample the run's total RSS")
    args = parser.parse_args()
    if not 1 <= args.percent <= 100:
        parser.error("the percentage must be 1 to 100")
    if args.rounds < 1:
        parser.error("at least one timed round is needed")

    files = bc.ListCorpus(args.corpus)
    if not files:
        parser.error(f"no JPEG files in {args.corpus}")
    ours = args.ours or bc.FindOurs()
    if not ours:
        parser.error("no thumbnailer found in build*/bin; name one with --ours")
    ours = os.path.abspath(ours)
    if args.converters:
        if not args.driver:
            parser.error("--converters needs --driver")
        return SideBySide(args, files, ours)

    def converter_argv(job):
        return [ours, "-thumb", str(job.width), str(job.height), "-q", str(job.quality),
                "-o", job.output, "--", job.source]

    alone_s, run_s, failures, driver_reports = [], [], [], []
    with tempfile.TemporaryDirectory(prefix="run-bench-", dir=args.tmp) as scratch:
        alone_folder = os.path.join(scratch, "alone")
        run_folder = os.path.join(scratch, "run")
        config_home = os.path.join(scratch, "config")
        os.makedirs(alone_folder)
        os.makedirs(run_folder)
        os.makedirs(config_home)
        jobs = ConverterJobs(files, args.percent, args.quality, args.smart, alone_folder)
        for round_index in range(args.rounds + 1):
            bc.ClearOutputs(jobs)
            result = bc.RunBatch(converter_argv, jobs)
            if round_index == 0:
                failures = result.failures
            else:
                alone_s.append(result.wall_s)
            if args.driver:
                for name in os.listdir(run_folder):
                    os.unlink(os.path.join(run_folder, name))
                report = RunDriver(args.driver, files, args.percent, args.quality, args.smart,
                                   run_folder, config_home)
                if round_index > 0:
                    run_s.append(float(report["run_s"]))
                    driver_reports.append(report)
            print(f"round {round_index}{' (warm-up)' if round_index == 0 else ''} done",
                  file=sys.stderr, flush=True)
        wrong = [job for job in jobs if bc.CheckOutput(job)]
        # The run writes the same names into its own folder; judge them by the same sizes.
        run_wrong = [job for job in jobs if args.driver and bc.CheckOutput(
            bc.Job(job.source, job.width, job.height, job.quality,
                   os.path.join(run_folder, os.path.basename(job.output))))]

    count = len(files)
    alone_ms = 1000.0 * bc.Median(alone_s) / count
    summary = {
        "corpus": os.path.abspath(args.corpus),
        "corpus_sha256": bc.CorpusDigest(files),
        "files": count,
        "percent": args.percent,
        "quality": "smart" if args.smart else args.quality,
        "rounds": args.rounds,
        "converter_ms_per_file": alone_ms,
        "converter_range": bc.Spread(alone_s),
        "converter_failures": [f"{os.path.basename(s)}: exit {e}: {t}" for s, e, t in failures],
        "converter_bad_outputs": len(wrong),
    }
    quality_text = "Smart-Detect" if args.smart else f"quality {args.quality}"
    print(f"{count} files at {args.percent} %, {quality_text}, {args.rounds} timed rounds "
          f"after a warm-up\n")
    print("| what | ms per file | range % |")
    print("| --- | ---: | ---: |")
    print(f"| converter alone | {alone_ms:.1f} | {100 * bc.Spread(alone_s):.0f} |")
    status = 0
    if run_s:
        run_ms = 1000.0 * bc.Median(run_s) / count
        # Paired per round, so a slow spell of the machine hits both sides alike.
        overheads = [(run - alone) / alone for run, alone in zip(run_s, alone_s)]
        overhead = bc.Median(overheads)
        summary.update({
            "run_ms_per_file": run_ms,
            "run_range": bc.Spread(run_s),
            "overhead_ms_per_file": run_ms - alone_ms,
            "overhead_ratio": overhead,
            "overhead_limit": OVERHEAD_LIMIT,
            "converted": [report.get("converted") for report in driver_reports],
            "run_bad_outputs": len(run_wrong),
        })
        print(f"| whole run | {run_ms:.1f} | {100 * bc.Spread(run_s):.0f} |")
        print(f"| run's own overhead | {run_ms - alone_ms:.1f} "
              f"({100 * overhead:.1f} % of the converter's) | |")
        if overhead >= OVERHEAD_LIMIT:
            print(f"OVER: the run's overhead is {100 * overhead:.1f} %, the limit "
                  f"{100 * OVERHEAD_LIMIT:.0f} %")
            status = 1
    for line in summary["converter_failures"]:
        print(f"BAD converter: {line}")
    if run_s and run_wrong:
        print(f"BAD run: {len(run_wrong)} outputs missing or not of the expected size")
    if failures or wrong or run_wrong:
        status = 1
    print(json.dumps(bc.Rounded(summary), separators=(",", ":")))
    return status


if __name__ == "__main__":
    sys.exit(main())
