#!/usr/bin/python3
"""Several outputs from one call against one call per output, and -max-kb against one encode.

    bench/multi_bench.py CORPUS [--ours PATH] [-r ROUNDS] [--boxes 1600,800,320] [--cap-kb 100]

Part 1: every file at three sizes (a gallery's: within boxes of 1600, 800 and 320 pixels), as
three calls (`-fit S S -q Q -o OUT -- IN` each) and as one call with three groups, the two
batches interleaved round by round. Columns: median batch wall time and children's CPU time,
the median over rounds of the one-call batch over the three-call batch in the same round (wall
and CPU), and per size the mean SSIM of either against the full-resolution Lanczos-3 reference
(bench_common), with the lowest difference of one file's SSIM (one call minus its own call)
and the outputs whose size differs from their own call's.

Part 2: every file `-fit S S -q Q -max-kb K` against the same without the cap: the batch time
ratio, the largest output, the qualities chosen, and for the first two files a search by hand
(single calls without the cap from Q downwards) that must find the same quality.

The last line is one JSON object with all of it.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bench_common as bc  # noqa: E402


class Job:
    def __init__(self, source, argv, outputs):
        self.source = source
        self.argv = argv
        self.outputs = outputs


def Clear(folder):
    for name in os.listdir(folder):
        os.unlink(os.path.join(folder, name))


def TimedRounds(batches, rounds, folder):
    """Wall and CPU times of each named batch over interleaved rounds (the order turns each
    round); the CPU times under the name with " cpu" added."""
    times = {name: [] for name in batches}
    times.update({name + " cpu": [] for name in batches})
    names = list(batches)
    for round_index in range(rounds + 1):  # the first is a warm-up
        order = names[round_index % len(names):] + names[:round_index % len(names)]
        for name in order:
            Clear(folder)
            result = bc.RunBatch(lambda job: job.argv, batches[name])
            if result.failures:
                sys.exit(f"{name} failed: {result.failures[:3]}")
            if round_index > 0:
                times[name].append(result.wall_s)
                times[name + " cpu"].append(result.cpu_s)
    return times


def PairedRatio(times, over, under):
    return bc.Median([a / b for a, b in zip(times[over], times[under])])


def MultiPart(ours, files, boxes, quality, rounds, folder):
    def out(kind, path, index):
        return os.path.join(folder, f"{kind}-{index}-{os.path.basename(path)}")

    separate = []
    together = []
    for path in files:
        groups = []
        for index, box in enumerate(boxes):
            group = ["-fit", str(box), str(box), "-q", str(quality)]
            separate.append(Job(path, [ours] + group + ["-o", out("one", path, index), "--", path],
                                [out("one", path, index)]))
            groups += group + ["-o", out("all", path, index)]
        together.append(Job(path, [ours] + groups + ["--", path],
                            [out("all", path, index) for index in range(len(boxes))]))
    times = TimedRounds({"three calls": separate, "one call": together}, rounds, folder)
    # The last round's outputs are still there (one call ran last or first; run both once more).
    Clear(folder)
    bc.RunBatch(lambda job: job.argv, separate)
    bc.RunBatch(lambda job: job.argv, together)
    per_size = []
    for index, box in enumerate(boxes):
        ssim_one, ssim_all, worst, wrong = [], [], None, 0
        for path in files:
            width, height = bc.PixelSize(out("one", path, index))
            if bc.PixelSize(out("all", path, index)) != (width, height):
                wrong += 1
                continue
            reference = bc.LanczosReference(path, width, height)
            one = bc.OutputSsim(out("one", path, index), reference)
            made = bc.OutputSsim(out("all", path, index), reference)
            if one is None or made is None:
                wrong += 1
                continue
            ssim_one.append(one)
            ssim_all.append(made)
            worst = made - one if worst is None else min(worst, made - one)
        per_size.append({"box": box,
                         "ssim_three_calls": sum(ssim_one) / len(ssim_one),
                         "ssim_one_call": sum(ssim_all) / len(ssim_all),
                         "lowest_difference": worst, "wrong_size": wrong})
    return {
        "median_s": {name: bc.Median(values) for name, values in times.items()},
        "spread": {name: bc.Spread(values) for name, values in times.items()},
        "one_over_three": PairedRatio(times, "one call", "three calls"),
        "one_over_three_cpu": PairedRatio(times, "one call cpu", "three calls cpu"),
        "sizes": per_size,
    }


def CapPart(ours, files, side, quality, cap_kb, rounds, folder, by_hand):
    def out(kind, path):
        return os.path.join(folder, f"{kind}-{os.path.basename(path)}")

    box = ["-fit", str(side), str(side), "-q", str(quality)]
    plain = [Job(p, [ours] + box + ["-o", out("plain", p), "--", p], []) for p in files]
    capped = [Job(p, [ours] + box + ["-max-kb", str(cap_kb), "-o", out("capped", p), "--", p], [])
              for p in files]
    times = TimedRounds({"one encode": plain, "capped": capped}, rounds, folder)
    Clear(folder)
    chosen = {}
    largest = 0
    line = re.compile(r": quality (\d+), (\d+) bytes$")
    for job in capped:
        done = subprocess.run(job.argv, capture_output=True, text=True, check=True)
        chosen[job.source] = int(line.search(done.stdout.strip()).group(1))
        largest = max(largest, os.path.getsize(out("capped", job.source)))
    checked = []
    for path in files[:by_hand]:
        found = None
        for q in range(quality, 0, -1):
            target = out(f"q{q}", path)
            subprocess.run([ours] + box[:3] + ["-q", str(q), "-o", target, "--", path], check=True)
            fits = os.path.getsize(target) <= cap_kb * 1024
            os.unlink(target)
            if fits:
                found = q
                break
        checked.append({"file": os.path.basename(path), "chosen": chosen[path], "by_hand": found})
    return {
        "median_s": {name: bc.Median(values) for name, values in times.items()},
        "capped_over_one_encode": PairedRatio(times, "capped", "one encode"),
        "capped_over_one_encode_cpu": PairedRatio(times, "capped cpu", "one encode cpu"),
        "largest_bytes": largest,
        "cap_bytes": cap_kb * 1024,
        "qualities": sorted(chosen.values()),
        "by_hand": checked,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("corpus")
    parser.add_argument("--ours", default=bc.FindOurs())
    parser.add_argument("-r", "--rounds", type=int, default=5)
    parser.add_argument("--boxes", default="1600,800,320")
    parser.add_argument("-q", "--quality", type=int, default=85)
    parser.add_argument("--cap-kb", type=int, default=100)
    parser.add_argument("--cap-side", type=int, default=1600)
    parser.add_argument("--by-hand", type=int, default=2, help="files checked by a linear search")
    args = parser.parse_args()
    files = bc.ListCorpus(args.corpus)
    if not files or not args.ours:
        sys.exit("no JPEG files in the corpus, or no converter")
    boxes = [int(side) for side in args.boxes.split(",")]
    folder = tempfile.mkdtemp(prefix="multi-bench-")
    try:
        multi = MultiPart(args.ours, files, boxes, args.quality, args.rounds, folder)
        cap = CapPart(args.ours, files, args.cap_side, args.quality, args.cap_kb, args.rounds,
                      folder, args.by_hand)
    finally:
        shutil.rmtree(folder)
    print(f"{len(files)} files, {args.rounds} rounds, Q{args.quality}")
    for name, value in multi["median_s"].items():
        print(f"  {name:16} {value:7.3f} s  range {multi['spread'][name] * 100:4.0f} %")
    print(f"  one call / three calls (paired): wall {multi['one_over_three']:.3f}, "
          f"CPU {multi['one_over_three_cpu']:.3f}")
    for size in multi["sizes"]:
        print(f"  -fit {size['box']}: SSIM three calls {size['ssim_three_calls']:.5f}, "
              f"one call {size['ssim_one_call']:.5f}, lowest per-file difference "
              f"{size['lowest_difference']:+.5f}, wrong size {size['wrong_size']}")
    print(f"-fit {args.cap_side} -max-kb {args.cap_kb}: capped / one encode (paired) wall "
          f"{cap['capped_over_one_encode']:.3f}, CPU {cap['capped_over_one_encode_cpu']:.3f}, largest {cap['largest_bytes']} of "
          f"{cap['cap_bytes']} bytes, qualities {cap['qualities']}")
    for each in cap["by_hand"]:
        print(f"  {each['file']}: chosen {each['chosen']}, by hand {each['by_hand']}")
    print(json.dumps(bc.Rounded({"corpus_sha256": bc.CorpusDigest(files), "multi": multi,
                                 "cap": cap, "converter": args.ours})))


if __name__ == "__main__":
    main()
