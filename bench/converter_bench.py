#!/usr/bin/python3
# Converter benchmark: our thumbnailer beside vipsthumbnail and ImageMagick, one process per
# file, interleaved rounds; prints a Markdown table and, as its last line, one JSON object.
#
#   bench/converter_bench.py CORPUS [--ours PATH] [-p 40,10] [-q 85] [-r 5]
#
# Debian's python3 is named on purpose: numpy and PIL come from python3-numpy and python3-pil.
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bench_common as bc  # noqa: E402


class Contender:
    def __init__(self, name, argv_of):
        self.name = name
        self.argv_of = argv_of


def MakeContenders(ours, vips, imagemagick):
    contenders = []
    if ours:
        contenders.append(Contender("ours", lambda job: [
            ours, "-thumb", str(job.width), str(job.height), "-q", str(job.quality),
            "-o", job.output, "--", job.source]))
    contenders.append(Contender("vips", lambda job: [
        vips, job.source, "-s", f"{job.width}x{job.height}!",
        "-o", f"{job.output}[Q={job.quality},strip]"]))
    if imagemagick:
        # The documented size hint lets libjpeg shrink on load to about twice the target, the
        # same margin vips leaves itself; without it ImageMagick decodes at full size.
        contenders.append(Contender("im", lambda job: [
            imagemagick, "-define", f"jpeg:size={2 * job.width}x{2 * job.height}", job.source,
            "-thumbnail", f"{job.width}x{job.height}!", "-quality", str(job.quality), "-strip",
            job.output]))
    return contenders


def MeasurePercent(files, sizes, percent, quality, rounds, contenders, scratch, want_quality,
                   log):
    """Runs one percentage: a warm-up round (also the peak-memory round), then the timed rounds,
    then checks and scores every contender's outputs of the last round."""
    jobs = {}
    for contender in contenders:
        folder = os.path.join(scratch, f"{contender.name}-{percent}")
        os.makedirs(folder, exist_ok=True)
        jobs[contender.name] = [
            bc.Job(path, *bc.ExactTarget(*sizes[path], percent), quality,
                   os.path.join(folder, os.path.basename(path)))
            for path in files]

    times = {contender.name: [] for contender in contenders}
    cpu = {contender.name: [] for contender in contenders}
    peak_kb = {}
    failures = {contender.name: {} for contender in contenders}  # source: (status, line)
    for round_index in range(rounds + 1):
        # Rotating the order keeps any one tool from always following the same neighbour.
        shift = round_index % len(contenders)
        for contender in contenders[shift:] + contenders[:shift]:
            batch = jobs[contender.name]
            bc.ClearOutputs(batch)
            result = bc.RunBatch(contender.argv_of, batch, measure_rss=round_index == 0)
            for source, status, line in result.failures:
                failures[contender.name].setdefault(source, (status, line))
            if round_index == 0:
                peak_kb[contender.name] = result.peak_rss_kb
            else:
                times[contender.name].append(result.wall_s)
                cpu[contender.name].append(result.cpu_s)
        log(f"{percent} %: round {round_index}{' (warm-up)' if round_index == 0 else ''} done")

    references = {}
    rows = {}
    for contender in contenders:
        batch = jobs[contender.name]
        bad = []
        for job in batch:
            problem = bc.CheckOutput(job)
            if problem:
                bad.append((job.source, problem))
        output_bytes = [os.path.getsize(job.output) for job in batch if os.path.isfile(job.output)]
        scores = []
        if want_quality:
            for job in batch:
                if bc.CheckOutput(job):
                    continue
                key = (job.source, job.width, job.height)
                if key not in references:
                    references[key] = bc.LanczosReference(job.source, job.width, job.height)
                score = bc.OutputSsim(job.output, references[key])
                if score is not None:
                    scores.append(score)
            log(f"{percent} %: scored {contender.name}")
        baseline = times["vips"]
        rows[contender.name] = {
            "median_s": bc.Median(times[contender.name]),
            "range": bc.Spread(times[contender.name]),
            "ratio_to_vips": bc.Median(
                [mine / theirs for mine, theirs in zip(times[contender.name], baseline)]),
            "cpu_per_wall": bc.Median(
                [c / t for c, t in zip(cpu[contender.name], times[contender.name])]),
            "peak_rss_mb": peak_kb[contender.name] / 1024.0,
            "mean_kb": sum(output_bytes) / len(output_bytes) / 1024.0 if output_bytes else None,
            "ssim": sum(scores) / len(scores) if scores else None,
            "ssim_min": min(scores) if scores else None,
            "ssim_files": len(scores),
            "wrong_size": sum(1 for _, (kind, _) in bad if kind == "size"),
            "bad_outputs": [f"{os.path.basename(source)}: {text}" for source, (_, text) in bad],
            "failed_runs": [f"{os.path.basename(source)}: exit {status}: {line}"
                            for source, (status, line) in failures[contender.name].items()],
            "times_s": times[contender.name],
        }
    return rows


def Number(value, digits):
    return "n/a" if value is None else f"{value:.{digits}f}"


def MarkdownTable(results, names):
    lines = ["| contender | size | median s | range % | t/vips | cpu/wall | peak RSS MB "
             "| mean KB | SSIM | wrong size | failed |",
             "| --- | --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |"]
    for percent, rows in results.items():
        for name in names:
            row = rows[name]
            lines.append(
                f"| {name} | {percent} % | {row['median_s']:.3f} | {100 * row['range']:.0f} "
                f"| {row['ratio_to_vips']:.2f} | {row['cpu_per_wall']:.2f} "
                f"| {row['peak_rss_mb']:.1f} | {Number(row['mean_kb'], 1)} "
                f"| {Number(row['ssim'], 4)} | {row['wrong_size']} | {len(row['failed_runs'])} |")
    return "\n".join(lines)


def Versions(ours, vips, imagemagick):
    def first_line(argv):
        try:
            done = subprocess.run(argv, capture_output=True, text=True, timeout=10)
            return (done.stdout or done.stderr).strip().splitlines()[0]
        except (OSError, IndexError, subprocess.TimeoutExpired):
            return "unknown"

    versions = {"vips": first_line([vips, "--vips-version"])}
    if imagemagick:
        versions["im"] = first_line([imagemagick, "-version"])
    if ours:
        versions["ours"] = first_line([ours, "--version"])
    return versions


def ParsePercents(text):
    percents = []
    for part in text.split(","):
        value = int(part)
        if not 1 <= value <= 100:
            raise argparse.ArgumentTypeError(f"percent out of 1..100: {value}")
        percents.append(value)
    return percents


def main():
    parser = argparse.ArgumentParser(
        description="Times our converter beside vipsthumbnail and ImageMagick, one process per "
        "file, in interleaved rounds, and scores the outputs by SSIM against a Lanczos-3 "
        "reference.")
    parser.add_argument("corpus", help="folder of JPEG files (e.g. OUTDIR/all of make_corpus.sh)")
    parser.add_argument("--ours", help="our converter (default: newest build*/bin/thumbnailer)")
    parser.add_argument("-p", "--percent", type=ParsePercents, default=[40, 10],
                        help="thumbnail size(s) in percent, comma separated (default 40,10)")
    parser.add_argument("-q", "--quality", type=int, default=85)
    parser.add_argument("-r", "--rounds", type=int, default=5, help="timed rounds (default 5)")
    parser.add_argument("--no-quality", action="store_true", help="skip the SSIM scoring")
    parser.add_argument("--no-im", action="store_true", help="leave ImageMagick out")
    parser.add_argument("--tmp", help="folder for the outputs (default: $TMPDIR)")
    parser.add_argument("--quiet", action="store_true", help="no progress lines on stderr")
    args = parser.parse_args()
    if args.rounds < 1:
        parser.error("at least one timed round is needed")

    def log(text):
        if not args.quiet:
            print(text, file=sys.stderr, flush=True)

    files = bc.ListCorpus(args.corpus)
    if not files:
        parser.error(f"no JPEG files in {args.corpus}")
    ours = args.ours or bc.FindOurs()
    if ours:
        ours = os.path.abspath(ours)
    else:
        log("no thumbnailer found in build*/bin: measuring the peers only")
    vips = shutil.which("vipsthumbnail")
    if not vips:
        parser.error("vipsthumbnail is missing (scripts/setup.sh --bench installs it)")
    imagemagick = None if args.no_im else bc.FindImageMagick()
    if not os.access(bc.GNU_TIME, os.X_OK):
        parser.error(f"{bc.GNU_TIME} (GNU time) is missing")

    contenders = MakeContenders(ours, vips, imagemagick)
    sizes = {path: bc.PixelSize(path) for path in files}
    with tempfile.TemporaryDirectory(prefix="converter-bench-", dir=args.tmp) as scratch:
        results = {}
        for percent in args.percent:
            results[percent] = MeasurePercent(files, sizes, percent, args.quality, args.rounds,
                                              contenders, scratch, not args.no_quality, log)

    names = [contender.name for contender in contenders]
    megapixels = sum(w * h for w, h in sizes.values()) / 1e6
    print(f"{len(files)} files, {megapixels:.0f} MP, quality {args.quality}, "
          f"{args.rounds} timed rounds after a warm-up; t/vips paired per round\n")
    print(MarkdownTable(results, names))
    for percent, rows in results.items():
        for name in names:
            for line in rows[name]["failed_runs"] + rows[name]["bad_outputs"]:
                print(f"BAD {name} {percent} %: {line}")
    summary = {
        "corpus": os.path.abspath(args.corpus),
        "corpus_sha256": bc.CorpusDigest(files),
        "files": len(files),
        "megapixels": round(megapixels, 1),
        "quality": args.quality,
        "rounds": args.rounds,
        "versions": Versions(ours, vips, imagemagick),
        "results": {str(percent): rows for percent, rows in results.items()},
    }
    print(json.dumps(bc.Rounded(summary), separators=(",", ":")))
    broken = any(row["failed_runs"] or row["bad_outputs"]
                 for rows in results.values() for row in rows.values())
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
