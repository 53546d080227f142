# SPDX-FileCopyrightText: 2026 Kavardashka developers
# SPDX-License-Identifier: MIT
"""What every artwork script shares: the tools it needs and the one rsvg-convert call.

Every picture is exported at 1x and at 2x from the same source, so SCALES is
the one list of the sizes the program carries.
"""

import importlib.util
import io
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")
FONTS = ["/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"]
SCALES = (1, 2)

PACKAGES = {  # what a script may need -> the Debian package that brings it
    "rsvg-convert": "librsvg2-bin",
    "cjpeg": "libjpeg-turbo-progs",
    "PIL": "python3-pil",
    "fonts": "fonts-dejavu-core",
}


def frames():
    """{'count', 'width', 'height'} of the cartoon's pictures, from assets/frames.conf."""
    out = {}
    with open(os.path.join(ASSETS, "frames.conf"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                key, value = line.split("=")
                out[key.strip()] = int(value)
    return out


def out_dir(scale):
    """Where the pictures of one scale go: assets/ for 1x, assets/2x/ for 2x."""
    return ASSETS if scale == 1 else os.path.join(ASSETS, "%dx" % scale)


def require(script, needs):
    """Stop with the apt-get line for whatever in needs is missing."""
    missing = []
    for need in needs:
        if need == "PIL":
            present = importlib.util.find_spec("PIL") is not None
        elif need == "fonts":
            present = all(os.path.exists(f) for f in FONTS)
        else:
            present = shutil.which(need) is not None
        if not present:
            missing.append(PACKAGES[need])
    if missing:
        sys.stderr.write("%s: missing %s; bash tools/setup --artwork installs them, or:\n"
                         "  apt-get install -y %s\n"
                         % (script, ", ".join(missing), " ".join(missing)))
        sys.exit(2)


def svg_image(svg, width, height, background=None):
    """Render SVG text, or an SVG file given by path, to an RGBA Pillow image."""
    from PIL import Image
    args = ["rsvg-convert", "--format=png", "--width=%d" % width, "--height=%d" % height]
    if background:
        args.append("--background-color=" + background)
    text = svg.lstrip().startswith("<")
    if not text:
        args.append(svg)
    r = subprocess.run(args, input=svg.encode("utf-8") if text else None,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False,
                       env=dict(os.environ, LC_ALL="C.UTF-8"))
    if r.returncode != 0:
        sys.stderr.write(r.stderr.decode("utf-8", "replace"))
        raise SystemExit("rsvg-convert failed")
    image = Image.open(io.BytesIO(r.stdout))
    image.load()
    if image.size != (width, height):
        raise SystemExit("rendered %dx%d, wanted %dx%d" % (image.size + (width, height)))
    return image.convert("RGBA")


def flat(image, colour=(255, 255, 255)):
    """The picture over an opaque background, as RGB."""
    from PIL import Image
    out = Image.new("RGB", image.size, colour)
    out.paste(image, mask=image.getchannel("A"))
    return out


def write(path, data, script):
    """Write bytes through a temporary file, so a failed run leaves no half picture."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    print("%s: %s (%d bytes)" % (script, os.path.relpath(path, ROOT), len(data)))
