# Shared pieces of the benchmarks: corpus listing, the size and quality arithmetic of a run,
# timed batches of one process per file, and the quality metric (Lanczos-3 reference + SSIM).
import fractions
import glob
import hashlib
import os
import resource
import shutil
import statistics
import subprocess
import tempfile
import time

import numpy as np
from PIL import Image

GNU_TIME = "/usr/bin/time"
REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def ListCorpus(folder):
    """The JPEG files of a folder (not below it), sorted by name."""
    names = [
        name
        for name in os.listdir(folder)
        if name.lower().endswith((".jpg", ".jpeg")) and os.path.isfile(os.path.join(folder, name))
    ]
    return [os.path.join(folder, name) for name in sorted(names)]


def CorpusDigest(files):
    """sha256 of the sha256sum listing of the files, the figure make_corpus.sh puts in DIGESTS."""
    listing = hashlib.sha256()
    for path in files:
        with open(path, "rb") as stream:
            digest = hashlib.file_digest(stream, "sha256").hexdigest()
        listing.update(f"{digest}  {os.path.basename(path)}\n".encode())
    return listing.hexdigest()


def RoundHalfToEven(value):
    # Python's round() of an exact fraction sends halves to the even neighbour, as the run does.
    return int(round(fractions.Fraction(value)))


def ExactTarget(width, height, percent):
    """W x H = source x percent exactly, halves to even; a side never drops to 0."""
    def side(length):
        return max(1, RoundHalfToEven(fractions.Fraction(length * percent, 100)))

    return side(width), side(height)


def RunTarget(width, height, percent):
    """The size the run hands the converter: the scale is held in single precision
    (so 10 % is 0.100000001) and the exact product is rounded, halves to even. The run passes
    0 on for a tiny side and the converter makes it 1; the result here is that 1."""
    scale = fractions.Fraction(float(np.float32(percent) / np.float32(100)))
    return tuple(max(1, RoundHalfToEven(length * scale)) for length in (width, height))


def SmartQuality(width, height, file_length):
    """Smart-Detect: 101 minus the compression ratio of 24-bit pixels to the file, halves to
    even, clamped to 1..100."""
    ratio = fractions.Fraction(width * height * 3, file_length)
    return min(100, max(1, RoundHalfToEven(101 - ratio)))


def PixelSize(path):
    with Image.open(path) as image:
        return image.size


def FindOurs():
    """The newest thumbnailer built in one of the repository's build folders, or None."""
    built = glob.glob(os.path.join(REPO, "build*", "bin", "thumbnailer"))
    built = [path for path in built if os.access(path, os.X_OK)]
    return max(built, key=os.path.getmtime) if built else None


def FindImageMagick():
    for name in ("convert-im6.q16", "convert-im6", "magick"):
        found = shutil.which(name)
        if found:
            return found
    return None


class Job:
    """One conversion: a source, its target size and quality, and where the output goes."""

    def __init__(self, source, width, height, quality, output):
        self.source = source
        self.width = width
        self.height = height
        self.quality = quality
        self.output = output


class BatchResult:
    def __init__(self):
        self.wall_s = 0.0
        self.cpu_s = 0.0
        self.failures = []  # (source, exit status, last line of stderr)
        self.peak_rss_kb = 0


def RunBatch(argv_of, jobs, measure_rss=False):
    """Runs argv_of(job) for every job, one process after the other, and times the batch.
    With measure_rss each process runs under GNU time, whose %M is the child's own peak RSS
    (a child spawned straight from here would report this harness's RSS carried over exec)."""
    result = BatchResult()
    rss_file = None
    if measure_rss:
        handle, rss_file = tempfile.mkstemp(prefix="bench-rss-")
        os.close(handle)
    try:
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        for job in jobs:
            argv = argv_of(job)
            if measure_rss:
                argv = [GNU_TIME, "-f", "%M", "-o", rss_file] + argv
            done = subprocess.run(argv, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE)
            if done.returncode != 0:
                lines = done.stderr.decode(errors="replace").strip().splitlines()
                result.failures.append((job.source, done.returncode, lines[-1] if lines else ""))
            if measure_rss:
                with open(rss_file) as stream:
                    last = stream.read().strip().splitlines()
                if last and last[-1].isdigit():
                    result.peak_rss_kb = max(result.peak_rss_kb, int(last[-1]))
        result.wall_s = time.perf_counter() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        result.cpu_s = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    finally:
        if rss_file:
            os.unlink(rss_file)
    return result


def ClearOutputs(jobs):
    for job in jobs:
        try:
            os.unlink(job.output)
        except FileNotFoundError:
            pass


def CheckOutput(job):
    """None when the output is a JPEG of exactly the job's size, else (kind, text) with kind
    one of "missing", "format", "size"."""
    if not os.path.isfile(job.output):
        return ("missing", "missing")
    try:
        with Image.open(job.output) as image:
            if image.format != "JPEG":
                return ("format", f"not a JPEG ({image.format})")
            if image.size != (job.width, job.height):
                return ("size", f"{image.size[0]}x{image.size[1]}, not {job.width}x{job.height}")
    except Exception as error:  # PIL raises many kinds; any of them means unreadable
        return ("format", f"unreadable: {error}")
    return None


def Rounded(value, digits=5):
    """The value with every float cut to a few significant digits, for a readable JSON line."""
    if isinstance(value, float):
        return float(f"{value:.{digits}g}")
    if isinstance(value, dict):
        return {key: Rounded(item, digits) for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [Rounded(item, digits) for item in value]
    return value


def Median(values):
    return statistics.median(values) if values else float("nan")


def Spread(values):
    """(slowest - fastest) / median: the noise of one run."""
    return (max(values) - min(values)) / Median(values) if values else float("nan")


# ---- quality: reference reduction and SSIM ----


def Lanczos3(x):
    x = np.asarray(x, dtype=np.float64)
    return np.where(np.abs(x) < 3.0, np.sinc(x) * np.sinc(x / 3.0), 0.0)


def ResampleAxis(image, out_length, axis):
    """Lanczos-3 resampling of one axis in floating point. On reduction the kernel is
    stretched by the factor (antialiasing); taps outside the picture are dropped and the rest
    renormalised, so edges keep their level instead of fading to black."""
    in_length = image.shape[axis]
    scale = in_length / out_length
    stretch = max(scale, 1.0)
    support = 3.0 * stretch
    centres = (np.arange(out_length) + 0.5) * scale
    first = np.floor(centres - support).astype(np.int64)
    taps = int(np.ceil(2.0 * support)) + 1
    index = first[:, None] + np.arange(taps)[None, :]
    weights = Lanczos3((index + 0.5 - centres[:, None]) / stretch)
    weights[(index < 0) | (index >= in_length)] = 0.0
    weights /= weights.sum(axis=1, keepdims=True)
    index = np.clip(index, 0, in_length - 1)

    shape = [1] * image.ndim
    shape[axis] = out_length
    weights = weights.astype(np.float32)
    result = None
    for tap in range(taps):
        part = np.take(image, index[:, tap], axis=axis) * weights[:, tap].reshape(shape)
        result = part if result is None else result + part
    return result


def LanczosReference(path, width, height):
    """The full-resolution decode reduced to width x height with Lanczos-3 per channel in
    floating point, clipped to 0..255 (not rounded)."""
    with Image.open(path) as image:
        pixels = np.asarray(image.convert("RGB"), dtype=np.float32)
    pixels = ResampleAxis(pixels, width, axis=1)
    pixels = ResampleAxis(pixels, height, axis=0)
    return np.clip(pixels, 0.0, 255.0)


def Luma(rgb):
    """BT.601 luma of an H x W x 3 array."""
    rgb = np.asarray(rgb, dtype=np.float64)
    return rgb[..., 0] * 0.299 + rgb[..., 1] * 0.587 + rgb[..., 2] * 0.114


def GaussianWindow(size=11, sigma=1.5):
    offsets = np.arange(size) - (size - 1) / 2.0
    window = np.exp(-(offsets**2) / (2.0 * sigma**2))
    return window / window.sum()


def FilterValid(plane, window):
    """Separable filtering that keeps only the positions where the window fits."""
    size = len(window)
    rows = sum(window[k] * plane[k : plane.shape[0] - size + 1 + k, :] for k in range(size))
    return sum(window[k] * rows[:, k : rows.shape[1] - size + 1 + k] for k in range(size))


def Ssim(first, second, data_range=255.0):
    """Mean SSIM (Wang et al.: 11 x 11 Gaussian window, sigma 1.5, K1 0.01, K2 0.03, population
    statistics) of two planes over the windows that fit; None when a side is under 11."""
    first = np.asarray(first, dtype=np.float64)
    second = np.asarray(second, dtype=np.float64)
    window = GaussianWindow()
    if min(first.shape) < len(window):
        return None
    c1 = (0.01 * data_range) ** 2
    c2 = (0.03 * data_range) ** 2
    mean_1 = FilterValid(first, window)
    mean_2 = FilterValid(second, window)
    var_1 = FilterValid(first * first, window) - mean_1 * mean_1
    var_2 = FilterValid(second * second, window) - mean_2 * mean_2
    cov = FilterValid(first * second, window) - mean_1 * mean_2
    index = ((2 * mean_1 * mean_2 + c1) * (2 * cov + c2)) / (
        (mean_1**2 + mean_2**2 + c1) * (var_1 + var_2 + c2))
    return float(index.mean())


def OutputSsim(output, reference):
    with Image.open(output) as image:
        pixels = np.asarray(image.convert("RGB"))
    if pixels.shape[:2] != reference.shape[:2]:
        return None
    return Ssim(Luma(pixels), Luma(reference))
