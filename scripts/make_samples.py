#!/usr/bin/python3
"""Draws the sample pictures of resources/samples/ from nothing but seeded noise.

Usage: scripts/make_samples.py [OUTPUT_FOLDER [NAME...]]
Without a folder it writes resources/samples/; names pick some of the pictures (for trying out).

Needs Debian's python3-numpy and python3-pil (hence /usr/bin/python3, not a private Python).
The same seeds give the same pictures, so the committed files can be re-made at will.

Smart-Detect rates a picture 101 - width*height*3 / file bytes, so a smooth drawing compresses
so well that it is rated near 1 and a new user's first run gives blocky thumbnails. Real photos
owe their larger files to texture, grain and detail; the scenes carry the same, and each one is
saved at the encoder quality whose rating lands nearest its target.
"""

import io
import pathlib
import sys

import numpy as np
from PIL import Image

# name: (width, height, seed, Smart-Detect target). The large one aims lower because its 11.8
# megapixels alone would otherwise spend most of the 2 MB that all four may take.
SCENES = {
    "lakeside-landscape.jpg": (1600, 1000, 11, 80),
    "tower-portrait.jpg": (900, 1350, 23, 80),
    "small-meadow.jpg": (320, 240, 37, 88),
    "large-dunes.jpg": (4200, 2800, 41, 70),
}
RATING_RANGE = (60, 95)
TOTAL_LIMIT = 2_000_000


# ---------------------------------------------------------------------------------------------
# Noise and colour helpers. Pictures are float32 arrays (height, width, 3) in 0..255.


def SmoothNoise(rng, height, width, cells_y, cells_x):
    """Gaussian noise on a coarse grid, bicubically enlarged: features about width/cells_x."""
    cells_y = max(2, int(round(cells_y)))
    cells_x = max(2, int(round(cells_x)))
    grid = rng.standard_normal((cells_y, cells_x)).astype(np.float32)
    big = Image.fromarray(grid, mode="F").resize((width, height), Image.BICUBIC)
    return np.asarray(big, dtype=np.float32)


def FractalNoise(rng, height, width, feature_px, octaves=5, gain=0.5, stretch=1.0):
    """Fractal noise of unit spread; stretch > 1 makes features wider than tall."""
    total = np.zeros((height, width), np.float32)
    amplitude = 1.0
    for octave in range(octaves):
        size = feature_px / (2**octave)
        if size < 1.5:
            break
        total += amplitude * SmoothNoise(
            rng, height, width, height / size, width / (size * stretch)
        )
        amplitude *= gain
    return total / (total.std() + 1e-6)


def FractalLine(rng, width, feature_px, octaves=6, gain=0.55):
    """One-dimensional fractal noise of unit spread (skylines, shores, crests)."""
    return FractalNoise(rng, 1, width, feature_px, octaves, gain)[0]


def Colour(rgb):
    return np.asarray(rgb, np.float32)


def Mix(base, other, amount):
    """base where amount is 0, other where it is 1; amount is (h, w) or a number."""
    if np.ndim(amount) == 2:
        amount = amount[..., None]
    return base + (other - base) * amount


def VerticalGradient(height, width, top, bottom, power=1.0):
    t = np.linspace(0.0, 1.0, height, dtype=np.float32) ** power
    column = Colour(top)[None, :] + (Colour(bottom) - Colour(top))[None, :] * t[:, None]
    return np.broadcast_to(column[:, None, :], (height, width, 3)).copy()


def Below(line, height):
    """Mask of the pixels below a per-column line of y values, softened over one pixel."""
    ys = np.arange(height, dtype=np.float32)[:, None]
    return np.clip(ys - line[None, :] + 0.5, 0.0, 1.0)


def Blur(plane, radius):
    """Three box blurs in each direction: close to a Gaussian, in plain numpy."""
    radius = int(round(radius))
    if radius < 1:
        return plane
    for axis in (0, 1):
        for _ in range(3):
            padded = np.concatenate(
                [
                    np.repeat(np.take(plane, [0], axis), radius + 1, axis),
                    plane,
                    np.repeat(np.take(plane, [-1], axis), radius, axis),
                ],
                axis,
            )
            sums = np.cumsum(padded, axis=axis, dtype=np.float64)
            size = plane.shape[axis]
            upper = np.take(sums, np.arange(2 * radius + 1, 2 * radius + 1 + size), axis)
            lower = np.take(sums, np.arange(0, size), axis)
            plane = ((upper - lower) / (2 * radius + 1)).astype(np.float32)
    return plane


def FaceShading(crest, height, lean, softness):
    """How much each pixel below a ridge line faces a light from the left, in -1..1.

    A column's slope says which way the ground under that part of the crest turns; the face is
    carried down and sideways (lean pixels per pixel of depth) and softened, so the boundary of
    light and shade runs down from each peak instead of making vertical stripes.
    """
    width = crest.shape[0]
    face = np.tanh(-np.gradient(crest) * 2.0).astype(np.float32)
    depth = np.clip(np.arange(height, dtype=np.float32)[:, None] - crest[None, :], 0.0, None)
    columns = np.clip(np.arange(width)[None, :] - (lean * depth).astype(np.int32), 0, width - 1)
    return Blur(face[columns], softness)


def Finish(rng, image, grain, vignette=0.18):
    """Lens fall-off and film grain: the fine texture every photograph has."""
    height, width, _ = image.shape
    ys = np.linspace(-1.0, 1.0, height, dtype=np.float32)[:, None]
    xs = np.linspace(-1.0, 1.0, width, dtype=np.float32)[None, :]
    image = image * (1.0 - vignette * (xs * xs + ys * ys) / 2.0)[..., None]
    # Luminance grain, a little coarser than a pixel, plus a weaker chroma part.
    luma = rng.standard_normal((height, width)).astype(np.float32)
    luma = 0.7 * luma + 0.3 * SmoothNoise(rng, height, width, height / 2.0, width / 2.0) * 1.6
    image = image + grain * luma[..., None]
    image = image + grain * 0.35 * rng.standard_normal((height, width, 3)).astype(np.float32)
    return np.clip(image, 0.0, 255.0)


# ---------------------------------------------------------------------------------------------
# The scenes.


def Sky(rng, height, width, top, horizon, cloud_px, cloud_cover, stretch=3.0):
    image = VerticalGradient(height, width, top, horizon, power=0.8)
    clouds = FractalNoise(rng, height, width, cloud_px, octaves=6, gain=0.55, stretch=stretch)
    density = np.clip((clouds - (1.0 - cloud_cover)) * 0.9, 0.0, 1.0) ** 0.8
    # Clouds are lit from above: brighter tops, greyer bellies.
    above = np.concatenate([np.repeat(clouds[:1], 6, axis=0), clouds[:-6]], axis=0)
    shade = np.clip(0.5 + 0.5 * (above - clouds), 0.0, 1.0)
    cloud_colour = Mix(Colour((168, 170, 182)), Colour((250, 249, 246)), shade)
    return Mix(image, cloud_colour, density * 0.92)


def Lakeside(rng, width, height):
    horizon = int(height * 0.56)
    image = Sky(rng, height, width, (58, 104, 172), (206, 214, 222), 260, 0.75)

    # Two mountain ranges, the far one hazier; rock bumps lit from the left.
    for base, rise, tint, haze in (
        (0.45, 0.13, (118, 128, 146), 0.5),
        (0.52, 0.09, (58, 76, 70), 0.15),
    ):
        ridge = height * base - height * rise * (
            0.55 + 0.45 * FractalLine(rng, width, 380, octaves=7)
        )
        face = FaceShading(ridge, height, lean=0.5, softness=3.0)
        rock = FractalNoise(rng, height, width, 40, octaves=5, stretch=0.6)
        bumps = np.roll(rock, 2, axis=1) - rock
        lit = np.clip(0.9 + 0.28 * face + 0.35 * bumps + 0.08 * rock, 0.35, 1.4)
        mountain = Colour(tint)[None, None, :] * lit[..., None]
        mountain = Mix(mountain, Colour((186, 196, 210)), haze)
        image = Mix(image, mountain, Below(ridge, height))

    # The wooded far shore: a row of pointed tree tops.
    xs = np.arange(width, dtype=np.float32)
    crowns = np.abs(np.sin(xs / 7.0 + 3.0 * FractalLine(rng, width, 40))) ** 0.6
    treeline = horizon - 6 - 26 * crowns * (0.6 + 0.4 * FractalLine(rng, width, 200))
    leaves = FractalNoise(rng, height, width, 14, octaves=4)
    trees = Colour((34, 58, 36))[None, None, :] * np.clip(1.0 + 0.35 * leaves, 0.4, 1.6)[..., None]
    image = Mix(image, trees, Below(treeline, height))

    # The lake mirrors what is above the horizon, broken up by ripples.
    rows = np.arange(horizon, height)
    depth = (rows - horizon).astype(np.float32)
    ripple = FractalNoise(rng, height - horizon, width, 22, octaves=4, stretch=8.0)
    source_rows = np.clip(
        2 * horizon - rows[:, None] - 1 + (ripple * (1.0 + depth[:, None] / 40)).astype(int),
        0,
        horizon - 1,
    )
    source_cols = np.clip(np.arange(width)[None, :] + (ripple * 3).astype(int), 0, width - 1)
    reflection = image[source_rows, source_cols] * 0.78
    water = VerticalGradient(height - horizon, width, (70, 98, 118), (30, 52, 66))
    fresnel = np.clip(depth / (height - horizon), 0.0, 1.0)[:, None] * np.ones(
        (1, width), np.float32
    )
    lake = Mix(reflection, water, 0.25 + 0.55 * fresnel)
    glints = np.clip(
        (FractalNoise(rng, height - horizon, width, 4, octaves=2, stretch=8.0) - 2.2) * 2, 0, 1
    )
    lake = Mix(lake, Colour((226, 230, 234)), glints * 0.45)
    image[horizon:] = lake

    # A grassy bank with stones in the foreground.
    bank = height * (0.90 - 0.05 * (1.0 - xs / width) ** 2) + height * 0.015 * FractalLine(
        rng, width, 300
    )
    grass_blades = FractalNoise(rng, height, width, 5, octaves=3, stretch=0.15)
    grass_patches = FractalNoise(rng, height, width, 90, octaves=4)
    grass = Mix(
        Colour((58, 86, 34)), Colour((150, 146, 72)), np.clip(0.45 + 0.25 * grass_patches, 0, 1)
    )
    grass = grass * np.clip(1.0 + 0.28 * grass_blades, 0.4, 1.7)[..., None]
    stones = np.clip((FractalNoise(rng, height, width, 24, octaves=4) - 1.3) * 3.0, 0.0, 1.0)
    grass = Mix(grass, Colour((128, 124, 116)) * (1.0 + 0.15 * grass_blades[..., None]), stones)
    image = Mix(image, grass, Below(bank, height))
    return Finish(rng, image, grain=2.4)


def Tower(rng, width, height):
    image = Sky(rng, height, width, (70, 118, 184), (196, 210, 224), 220, 0.55, stretch=2.5)
    ground = height * 0.80 + height * 0.015 * FractalLine(rng, width, 300)

    # A round stone tower under a slate cone, lit from the left.
    centre, radius = width * 0.47, width * 0.15
    top, eaves, apex = height * 0.24, height * 0.22, height * 0.07
    ys = np.arange(height, dtype=np.float32)[:, None]
    xs = np.arange(width, dtype=np.float32)[None, :]
    u = np.clip((xs - centre) / radius, -1.0, 1.0)
    facing = -0.62 * u + 0.78 * np.sqrt(1.0 - u * u)
    light = np.clip(0.2 + 0.95 * np.clip(facing, 0.0, 1.0), 0.0, 1.2)
    course = 15.0
    row = np.floor((ys - top) / course)
    around = np.arcsin(u) * radius + (row % 2) * 13.0
    brick = np.floor(around / 26.0)
    # Each stone its own shade: a hash of its row and place around the tower.
    stone_shade = np.sin(row * 12.9898 + brick * 78.233) * 43758.5453
    stone_shade = (stone_shade - np.floor(stone_shade)) - 0.5
    in_row = (ys - top) - row * course
    in_brick = around - brick * 26.0
    mortar = ((in_row < 2.0) | (in_brick < 2.5 * np.sqrt(1.0 - u * u) + 0.5)).astype(np.float32)
    weather = FractalNoise(rng, height, width, 80, octaves=6)
    streaks = FractalNoise(rng, height, width, 30, octaves=3, stretch=0.08)
    stone = (
        Colour((176, 160, 134))[None, None, :]
        * (1.0 + 0.16 * stone_shade + 0.10 * weather + 0.08 * streaks)[..., None]
    )
    stone = Mix(stone, Colour((120, 112, 100)), mortar * 0.7)
    stone = stone * light[..., None]
    body = (np.abs(xs - centre) < radius) & (ys > top) & (ys < ground[None, :] + 4)
    image = Mix(image, stone, body.astype(np.float32))

    # Narrow arched windows and a door, dark but not black.
    for win_top, win_height, half in (
        (0.31, 0.06, 9.0),
        (0.45, 0.06, 9.0),
        (0.59, 0.05, 9.0),
        (0.71, 0.09, 22.0),
    ):
        wx = centre - radius * 0.12
        y0, y1 = height * win_top, height * (win_top + win_height)
        arch = (xs - wx) ** 2 + (ys - (y0 + half)) ** 2 < half * half
        shaft = (np.abs(xs - wx) < half) & (ys > y0 + half) & (ys < y1)
        opening = (arch & (ys <= y0 + half)) | shaft
        image = Mix(
            image,
            Colour((28, 24, 22)) * (1.0 + 0.3 * weather[..., None]),
            opening.astype(np.float32),
        )

    # The cone: slates in rows, shaded like the wall.
    cone_half = radius * 1.12 * np.clip((ys - apex) / (eaves + height * 0.04 - apex), 0.0, 1.0)
    cone = (np.abs(xs - centre) < cone_half) & (ys > apex) & (ys < top + 6)
    cu = np.clip((xs - centre) / np.maximum(cone_half, 1.0), -1.0, 1.0)
    cone_light = np.clip(
        0.3 + 0.8 * np.clip(-0.62 * cu + 0.78 * np.sqrt(1 - cu * cu), 0, 1), 0, 1.2
    )
    slates = (((ys - apex) % 11.0) < 1.6).astype(np.float32)
    slate = (
        Colour((84, 78, 88))[None, None, :]
        * (1.0 + 0.14 * FractalNoise(rng, height, width, 10, 3))[..., None]
    )
    slate = Mix(slate, Colour((40, 36, 42)), slates * 0.6) * cone_light[..., None]
    image = Mix(image, slate, cone.astype(np.float32))

    # Meadow and trees at the foot of the tower.
    grass_blades = FractalNoise(rng, height, width, 6, octaves=3, stretch=0.2)
    meadow = Mix(
        Colour((64, 98, 40)),
        Colour((132, 140, 62)),
        np.clip(0.5 + 0.3 * FractalNoise(rng, height, width, 120), 0, 1),
    )
    meadow = meadow * np.clip(1.0 + 0.25 * grass_blades, 0.5, 1.6)[..., None]
    image = Mix(image, meadow, Below(ground, height))
    foliage = FractalNoise(rng, height, width, 40, octaves=6)
    for cx, cy, rx, ry in (
        (0.10, 0.74, 0.20, 0.12),
        (0.90, 0.76, 0.18, 0.10),
        (0.72, 0.83, 0.12, 0.05),
    ):
        inside = ((xs / width - cx) / rx) ** 2 + ((ys / height - cy) / ry) ** 2
        crown = np.clip((1.0 - inside) * 2.5 + 0.6 * foliage, 0.0, 1.0)
        leaves = (
            Colour((40, 70, 34))[None, None, :]
            * np.clip(1.0 + 0.35 * foliage + 0.2 * grass_blades, 0.4, 1.7)[..., None]
        )
        image = Mix(image, leaves, crown)
    return Finish(rng, image, grain=2.4)


def Meadow(rng, width, height):
    horizon = height * 0.42
    image = Sky(rng, height, width, (88, 136, 196), (214, 222, 228), 70, 0.6)
    treeline = (
        horizon - 10 - 12 * np.abs(FractalLine(rng, width, 18)) - 6 * FractalLine(rng, width, 90)
    )
    trees = (
        Colour((38, 62, 40))[None, None, :]
        * np.clip(1.0 + 0.3 * FractalNoise(rng, height, width, 4, 3), 0.5, 1.5)[..., None]
    )
    image = Mix(image, trees, Below(treeline, height))

    field_top = horizon + 2 * FractalLine(rng, width, 60)
    ys = np.arange(height, dtype=np.float32)[:, None]
    near = np.clip((ys - horizon) / (height - horizon), 0.0, 1.0)
    blades = FractalNoise(rng, height, width, 3, octaves=2, stretch=0.25)
    patches = FractalNoise(rng, height, width, 40, octaves=4)
    field = Mix(Colour((92, 128, 52)), Colour((164, 166, 78)), np.clip(0.45 + 0.3 * patches, 0, 1))
    field = field * np.clip(0.8 + 0.25 * near + (0.12 + 0.25 * near) * blades, 0.4, 1.6)[..., None]
    image = Mix(image, field, Below(field_top, height))

    # Flowers, more and larger towards the camera.
    count = 420
    fx = rng.uniform(0, width, count)
    fy = horizon + (height - horizon) * rng.uniform(0, 1, count) ** 0.7
    palette = np.asarray(
        [(246, 214, 60), (248, 246, 238), (176, 120, 196), (232, 92, 70)], np.float32
    )
    kinds = rng.integers(0, len(palette), count)
    yy, xx = np.mgrid[0:height, 0:width].astype(np.float32)
    for x, y, kind in zip(fx, fy, kinds):
        size = 0.5 + 2.2 * (y - horizon) / (height - horizon)
        x0, x1 = int(max(0, x - 4)), int(min(width, x + 5))
        y0, y1 = int(max(0, y - 4)), int(min(height, y + 5))
        d = ((xx[y0:y1, x0:x1] - x) ** 2 + (yy[y0:y1, x0:x1] - y) ** 2) / (size * size)
        petal = np.clip(1.2 - d, 0.0, 1.0)
        image[y0:y1, x0:x1] = Mix(image[y0:y1, x0:x1], palette[kind], petal * 0.9)
    return Finish(rng, image, grain=2.6, vignette=0.25)


def Dunes(rng, width, height):
    horizon = height * 0.36
    image = VerticalGradient(height, width, (40, 92, 168), (216, 206, 190), power=0.7)
    haze = FractalNoise(rng, height, width, 600, octaves=4, stretch=4.0)
    image = Mix(image, Colour((236, 228, 214)), np.clip(0.15 * haze + 0.1, 0, 0.35))

    xs = np.arange(width, dtype=np.float32)
    ys = np.arange(height, dtype=np.float32)[:, None]
    layers = 6
    for layer in range(layers):
        nearness = layer / (layers - 1)
        base = horizon + (height - horizon) * (0.03 + 0.78 * nearness**1.3)
        amplitude = height * (0.025 + 0.09 * nearness)
        # Wind-built ridges: a long gentle windward slope, a short steep slip face, a sharp crest.
        period = width * (0.22 + 0.25 * nearness)
        phase = xs / period + 0.35 * FractalLine(rng, width, period, octaves=3) + rng.uniform()
        t = phase - np.floor(phase)
        profile = np.where(t < 0.72, t / 0.72, (1.0 - t) / 0.28) ** 1.6
        swell = 0.6 + 0.4 * np.tanh(FractalLine(rng, width, period * 2, octaves=3))
        crest = base - amplitude * profile * swell
        face = FaceShading(crest, height, lean=-0.35, softness=4.0 + 10.0 * nearness)
        depth = np.clip((ys - crest[None, :]) / (amplitude * 3.0), 0.0, 1.0)
        lit = np.clip(0.92 + 0.26 * face - 0.12 * depth, 0.5, 1.2)
        # Wind ripples: fine wavy lines across the sand, finer with distance.
        spacing = 5.0 + 20.0 * nearness
        bend = FractalNoise(rng, height, width, 300, octaves=4, stretch=2.0) * spacing * 1.2
        ripples = np.sin(2 * np.pi * (ys + bend + 0.12 * xs[None, :]) / spacing)
        ripples *= np.clip(0.5 + 0.5 * FractalNoise(rng, height, width, 250, octaves=3), 0.0, 1.0)
        sand_grain = FractalNoise(rng, height, width, 4, octaves=2)
        tone = lit + (0.03 + 0.04 * nearness) * ripples + 0.035 * sand_grain
        sand = Colour((214, 164, 108))[None, None, :] * tone[..., None]
        sand = Mix(sand, Colour((222, 206, 186)), 0.5 * (1.0 - nearness) ** 2)
        image = Mix(image, sand, Below(crest, height))
    return Finish(rng, image, grain=2.0, vignette=0.15)


DRAW = {
    "lakeside-landscape.jpg": Lakeside,
    "tower-portrait.jpg": Tower,
    "small-meadow.jpg": Meadow,
    "large-dunes.jpg": Dunes,
}


# ---------------------------------------------------------------------------------------------
# Saving at the encoder quality whose Smart-Detect rating is nearest the target.


def Rating(width, height, length):
    return 101 - width * height * 3 / length


def Encode(picture, quality):
    buffer = io.BytesIO()
    picture.save(buffer, "JPEG", quality=quality, optimize=True, subsampling="4:2:0")
    return buffer.getvalue()


def SaveNearest(picture, target):
    width, height = picture.size
    best = None
    # The rating grows with the encoder quality, so a halving search finds the nearest.
    low, high = 40, 98
    while low <= high:
        quality = (low + high) // 2
        data = Encode(picture, quality)
        score = Rating(width, height, len(data))
        if best is None or abs(score - target) < abs(best[1] - target):
            best = (data, score, quality)
        if score < target:
            low = quality + 1
        else:
            high = quality - 1
    return best


def main():
    folder = (
        pathlib.Path(sys.argv[1])
        if len(sys.argv) > 1
        else (pathlib.Path(__file__).resolve().parent.parent / "resources" / "samples")
    )
    folder.mkdir(parents=True, exist_ok=True)
    total = 0
    failures = []
    names = sys.argv[2:] or list(SCENES)
    for name in names:
        width, height, seed, target = SCENES[name]
        rng = np.random.default_rng(seed)
        pixels = DRAW[name](rng, width, height)
        picture = Image.fromarray(np.round(pixels).astype(np.uint8), "RGB")
        data, score, quality = SaveNearest(picture, target)
        (folder / name).write_bytes(data)
        total += len(data)
        print(
            f"{name}: {width}x{height}, {len(data)} bytes, encoder quality {quality}, "
            f"Smart-Detect {score:.1f}"
        )
        if not RATING_RANGE[0] <= round(score) <= RATING_RANGE[1]:
            failures.append(f"{name} rates {score:.1f}, outside {RATING_RANGE}")
    print(f"total: {total} bytes")
    if len(names) == len(SCENES) and total >= TOTAL_LIMIT:
        failures.append(f"the samples take {total} bytes, over {TOTAL_LIMIT}")
    for failure in failures:
        print("error:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
