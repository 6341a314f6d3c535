#!/usr/bin/python3
# Re-runs that convert only what changed: what a second pass costs against the first.
#
#   bench/skip_bench.py converter CORPUS [--ours build/bin/thumbnailer] [-r 5]
#   bench/skip_bench.py run CORPUS --driver build/bin/run_bench_driver [--photos 1000]
#                        [--side 2048] [--ours build/bin/thumbnailer] [-r 1]
#
# converter: the README's xargs line with -replace-own -skip-current, twice over CORPUS (a folder
# of JPEGs, bash /work/shared/bench/make-corpus.sh DIR): the wall time of each pass, and proof
# that the second wrote nothing (every thumbnail the same file with the same time, one "up to
# date" line per photo).
#
# run: a tree of --photos photos in sub-folders, made from CORPUS's photos reduced to --side
# pixels (our converter, then jpegtran -copy none to drop its mark, so each is a plain photo),
# converted by the whole window (the driver) with "Keep sub-folders"; then ten photos are added
# and one is edited, and the same run goes again with "Only new or changed photos". It checks
# that exactly eleven thumbnails were written, none under a "(n)" name, and that the closing box
# counted the rest as up to date, and prints the second run's time over the first's.
#
# The last line is one JSON object with every figure.
import argparse
import json
import os
import re
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def Jpegs(folder):
    return sorted(os.path.join(folder, name) for name in os.listdir(folder)
                  if name.lower().endswith((".jpg", ".jpeg")))


def Outputs(folder):
    """Every file below folder, by path, with its inode and modification time."""
    found = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            info = os.stat(path)
            found[path] = (info.st_ino, info.st_mtime_ns)
    return found


def Changed(before, after):
    return sorted(path for path, state in after.items() if before.get(path) != state)


def ChildrenCpu():
    used = resource.getrusage(resource.RUSAGE_CHILDREN)
    return used.ru_utime + used.ru_stime


def ConverterPass(ours, photos, program=None):
    """The README's line over photos (links in a folder of their own, so each thumbnail lands
    beside its link): wall and CPU seconds, and the lines on standard output."""
    jobs = "".join(f"{photo}\0" for photo in photos)
    cpu = ChildrenCpu()
    start = time.perf_counter()
    done = subprocess.run(
        ["xargs", "-0", "-P", str(os.cpu_count()), "-I", "{}", program or ours, "-replace-own",
         "-skip-current", "-threads", "1", "-fit", "320", "240", "-q", "85", "-o",
         "{}.thumb.jpg", "--", "{}"],
        input=jobs.encode(), capture_output=True, check=False)
    wall = time.perf_counter() - start
    if done.returncode != 0:
        raise RuntimeError(f"a converter failed: {done.stderr.decode(errors='replace')}")
    return wall, ChildrenCpu() - cpu, done.stdout.decode(errors="replace").splitlines()


def ConverterBench(args):
    photos = Jpegs(args.corpus)
    if not photos:
        sys.exit(f"skip_bench: no JPEG in {args.corpus}")
    first_s, second_s, ratios, cpu_ratios, floor_s = [], [], [], [], []
    for _ in range(args.rounds):
        with tempfile.TemporaryDirectory() as out:
            links = []
            for photo in photos:
                links.append(os.path.join(out, os.path.basename(photo)))
                os.symlink(photo, links[-1])
            first, first_cpu, first_lines = ConverterPass(args.ours, links)
            written = {path: state for path, state in Outputs(out).items()
                       if path.endswith(".thumb.jpg")}
            second, second_cpu, lines = ConverterPass(args.ours, links)
            # The floor: the same processes started and doing nothing.
            floor_s.append(ConverterPass(args.ours, links, "/bin/true")[0])
            if len(written) != len(photos) or first_lines:
                raise RuntimeError("the first pass did not write every thumbnail")
            after = {path: state for path, state in Outputs(out).items()
                     if path.endswith(".thumb.jpg")}
            if Changed(written, after) or len(lines) != len(photos) or not all(
                    line.endswith(" is up to date; nothing written") for line in lines):
                raise RuntimeError("the second pass wrote something or said nothing")
            first_s.append(first)
            second_s.append(second)
            ratios.append(second / first)
            cpu_ratios.append(second_cpu / first_cpu)
    report = {"bench": "converter", "photos": len(photos), "rounds": args.rounds,
              "first_s": first_s, "second_s": second_s,
              "first_median_s": statistics.median(first_s),
              "second_median_s": statistics.median(second_s),
              "ratio_median": statistics.median(ratios), "ratio_max": max(ratios),
              "cpu_ratio_median": statistics.median(cpu_ratios),
              "true_pass_median_s": statistics.median(floor_s),
              "load_average": os.getloadavg()[0]}
    print(f"{len(photos)} photos, {args.rounds} rounds: first pass "
          f"{report['first_median_s']:.3f} s, second {report['second_median_s']:.3f} s, "
          f"second/first {report['ratio_median']:.1%} (worst {report['ratio_max']:.1%}); "
          f"CPU second/first {report['cpu_ratio_median']:.1%}; the same pass of /bin/true "
          f"{report['true_pass_median_s']:.3f} s; load {report['load_average']:.1f}")
    print(json.dumps(report))


def Reduced(args, work):
    """CORPUS's photos reduced to --side pixels, without our mark."""
    made = []
    for index, photo in enumerate(Jpegs(args.corpus)):
        marked = os.path.join(work, f"marked{index}.jpg")
        plain = os.path.join(work, f"photo{index}.jpg")
        subprocess.run([args.ours, "-fit", str(args.side), str(args.side), "-q", "92", "-o",
                        marked, "--", photo], check=True)
        subprocess.run(["jpegtran", "-copy", "none", "-outfile", plain, marked], check=True)
        os.remove(marked)
        made.append(plain)
    if not made:
        sys.exit(f"skip_bench: no JPEG in {args.corpus}")
    return made


def PhotoPath(tree, index):
    # Twenty folders of two levels, so sub-folders are kept at more than one depth.
    return os.path.join(tree, f"roll{index % 20:02d}", f"day{index % 3}", f"IMG_{index:05d}.jpg")


def Place(source, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    shutil.copyfile(source, path)


def Drive(args, photos, out, skip):
    argv = [args.driver, "--percent", "40", "--quality", "85", "--keep-subfolders",
            "--output-folder", out]
    if skip:
        argv.append("--skip-up-to-date")
    done = subprocess.run(argv + ["--"] + photos, capture_output=True, check=False,
                          env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    if done.returncode != 0:
        raise RuntimeError(f"driver failed (exit {done.returncode}): {done.stderr.decode()}")
    return json.loads(done.stdout.decode().strip().splitlines()[-1])


def RunBench(args):
    pairs = []
    with tempfile.TemporaryDirectory() as work:
        reduced = Reduced(args, work)
        for _ in range(args.rounds):
            tree = os.path.join(work, "tree")
            out = os.path.join(work, "out")
            shutil.rmtree(tree, ignore_errors=True)
            shutil.rmtree(out, ignore_errors=True)
            os.makedirs(out)
            photos = [PhotoPath(tree, i) for i in range(args.photos)]
            for i, path in enumerate(photos):
                Place(reduced[i % len(reduced)], path)
            first = Drive(args, photos, out, skip=False)
            written = Outputs(out)
            if len(written) != len(photos):
                raise RuntimeError(f"the first run wrote {len(written)} of {len(photos)}")
            added = [PhotoPath(tree, args.photos + i) for i in range(10)]
            for i, path in enumerate(added):
                Place(reduced[(i + 1) % len(reduced)], path)
            # Edited: another picture in its place, with a new time.
            edited = photos[len(photos) // 2]
            Place(reduced[(len(photos) // 2 + 1) % len(reduced)], edited)
            second = Drive(args, photos + added, out, skip=True)
            changed = Changed(written, Outputs(out))
            numbered = [path for path in Outputs(out) if re.search(r" \(\d+\)\.jpg$", path)]
            ok = (len(changed) == 11 and not numbered and
                  second["up_to_date"] == len(photos) - 1)
            pairs.append({"first": first, "second": second, "written_again": len(changed),
                          "numbered_names": len(numbered), "ok": ok,
                          "ratio": second["run_s"] / first["run_s"]})
            print(f"{len(photos)} photos: first run {first['run_s']:.2f} s; with ten added and "
                  f"one edited, the second {second['run_s']:.2f} s "
                  f"({pairs[-1]['ratio']:.1%}); written again {len(changed)}, "
                  f"up to date {second['up_to_date']}, \"(n)\" names {len(numbered)}"
                  f"{'' if ok else '  WRONG'}")
    print(json.dumps({"bench": "run", "photos": args.photos, "side": args.side, "pairs": pairs}))
    return 0 if all(pair["ok"] for pair in pairs) else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("what", choices=["converter", "run"])
    parser.add_argument("corpus")
    parser.add_argument("--ours", default="build/bin/thumbnailer")
    parser.add_argument("--driver", default="build/bin/run_bench_driver")
    parser.add_argument("--photos", type=int, default=1000)
    parser.add_argument("--side", type=int, default=2048)
    parser.add_argument("-r", "--rounds", type=int, default=None)
    args = parser.parse_args()
    args.ours = os.path.abspath(args.ours)
    args.driver = os.path.abspath(args.driver)
    if args.what == "converter":
        args.rounds = args.rounds or 5
        ConverterBench(args)
        return 0
    args.rounds = args.rounds or 1
    return RunBench(args)


if __name__ == "__main__":
    sys.exit(main())
