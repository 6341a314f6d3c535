#!/usr/bin/python3
# Checks of the benchmarks' own arithmetic and metric (run: bench/bench_common_test.py).
import os
import sys
import tempfile
import unittest

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bench_common as bc  # noqa: E402


class TargetSizeTest(unittest.TestCase):
    def test_exact_and_run_rules(self):
        # (side, percent, exact rule, run rule): the run keeps its scale in single precision,
        # which moves a few exact halves.
        cases = [
            (1365, 10, 136, 137),  # 136.5 to even; 0.100000001 makes it 136.5000014
            (150, 1, 2, 1),  # 1.5 to even; 0.0099999998 makes it 1.4999999
            (50, 25, 12, 12),  # 12.5 to even, exact in both
            (333, 50, 166, 166),
            (1000, 33, 330, 330),
            (5640, 40, 2256, 2256),
            (1, 1, 1, 1),  # never 0
        ]
        for side, percent, exact, run in cases:
            with self.subTest(side=side, percent=percent):
                self.assertEqual(bc.ExactTarget(side, side, percent), (exact, exact))
                self.assertEqual(bc.RunTarget(side, side, percent), (run, run))


class SmartQualityTest(unittest.TestCase):
    def test_ratio_cases(self):
        cases = [
            (100, 100, 2000, 86),
            (100, 100, 2400, 88),  # 88.5 to even
            (100, 100, 30000, 100),
            (100, 100, 60000, 100),  # 100.5 to even, then clamped
            (100, 100, 300, 1),
            (100, 100, 250, 1),  # below 0, clamped
            (640, 480, 92160, 91),
        ]
        for width, height, length, quality in cases:
            with self.subTest(length=length):
                self.assertEqual(bc.SmartQuality(width, height, length), quality)


class LanczosTest(unittest.TestCase):
    def test_flat_picture_stays_flat_up_to_the_edges(self):
        flat = np.full((37, 53, 3), 200.0, dtype=np.float32)
        for width, height in [(11, 7), (106, 74), (1, 1)]:
            with self.subTest(size=(width, height)):
                out = bc.ResampleAxis(bc.ResampleAxis(flat, width, 1), height, 0)
                self.assertEqual(out.shape, (height, width, 3))
                np.testing.assert_allclose(out, 200.0, atol=1e-3)

    def test_same_size_is_identity(self):
        noise = np.random.default_rng(1).uniform(0, 255, (20, 30, 3)).astype(np.float32)
        np.testing.assert_allclose(bc.ResampleAxis(noise, 30, 1), noise, atol=1e-3)

    def test_ramp_reduced_by_four_samples_the_centres(self):
        ramp = np.tile(np.arange(400, dtype=np.float32), (2, 1))[..., None]
        out = bc.ResampleAxis(ramp, 100, 1)[0, :, 0]
        centres = np.arange(100) * 4 + 1.5
        # Away from the edges a symmetric kernel reproduces a straight line exactly.
        np.testing.assert_allclose(out[5:-5], centres[5:-5], atol=1e-2)


class SsimTest(unittest.TestCase):
    def test_identical_planes_score_one(self):
        plane = np.random.default_rng(2).uniform(0, 255, (40, 30))
        self.assertAlmostEqual(bc.Ssim(plane, plane), 1.0, places=12)

    def test_flat_planes_follow_the_luminance_term(self):
        c1 = (0.01 * 255) ** 2
        expected = (2 * 100 * 120 + c1) / (100**2 + 120**2 + c1)
        self.assertAlmostEqual(bc.Ssim(np.full((20, 20), 100.0), np.full((20, 20), 120.0)),
                               expected, places=12)

    def test_more_noise_scores_lower_and_order_does_not_matter(self):
        rng = np.random.default_rng(3)
        plane = rng.uniform(0, 255, (64, 64))
        slight = plane + rng.normal(0, 5, plane.shape)
        strong = plane + rng.normal(0, 30, plane.shape)
        self.assertGreater(bc.Ssim(plane, slight), bc.Ssim(plane, strong))
        self.assertAlmostEqual(bc.Ssim(plane, strong), bc.Ssim(strong, plane), places=12)

    def test_plane_smaller_than_the_window_has_no_score(self):
        self.assertIsNone(bc.Ssim(np.zeros((10, 50)), np.zeros((10, 50))))


class OutputCheckTest(unittest.TestCase):
    def test_kinds_of_bad_output(self):
        with tempfile.TemporaryDirectory() as folder:
            good = os.path.join(folder, "good.jpg")
            small = os.path.join(folder, "small.jpg")
            png = os.path.join(folder, "png.jpg")
            Image.new("RGB", (8, 6)).save(good, "JPEG")
            Image.new("RGB", (8, 5)).save(small, "JPEG")
            Image.new("RGB", (8, 6)).save(png, "PNG")
            cases = [(good, None), (small, "size"), (png, "format"),
                     (os.path.join(folder, "none.jpg"), "missing")]
            for output, kind in cases:
                with self.subTest(output=os.path.basename(output)):
                    problem = bc.CheckOutput(bc.Job("in.jpg", 8, 6, 85, output))
                    self.assertEqual(problem[0] if problem else None, kind)

    def test_failed_runs_are_recorded_with_their_exit_and_line(self):
        jobs = [bc.Job(name, 1, 1, 85, "") for name in ("ok", "bad")]
        result = bc.RunBatch(
            lambda job: ["sh", "-c", 'test "$0" = ok || { echo "no: $0" >&2; exit 3; }',
                         job.source], jobs, measure_rss=True)
        self.assertEqual(result.failures, [("bad", 3, "no: bad")])
        self.assertGreater(result.peak_rss_kb, 0)


if __name__ == "__main__":
    unittest.main()
