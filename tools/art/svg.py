"""SVG writing, colour arithmetic and rasterising shared by every art script."""

import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

WIDTH, HEIGHT = 1920, 1080


def hex_to_rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def rgb_to_hex(rgb):
    return "#%02x%02x%02x" % tuple(
        max(0, min(255, int(round(c * 255)))) for c in rgb)


def shade(colour, factor):
    return rgb_to_hex(tuple(c * factor for c in hex_to_rgb(colour)))


def points(pts):
    return " ".join("%.1f,%.1f" % p for p in pts)


class Svg:
    """Collects SVG elements; defs (gradients, filters) go in their own list."""

    def __init__(self, width=WIDTH, height=HEIGHT):
        self.width, self.height = width, height
        self.defs = []
        self.body = []
        self._ids = 0

    def new_id(self, prefix):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def add(self, element):
        self.body.append(element)

    def poly(self, pts, fill, opacity=1.0, stroke=None, width=1.0, extra=""):
        if len(pts) < 3:
            return
        style = 'fill="%s"' % fill
        if opacity < 1.0:
            style += ' fill-opacity="%.3f"' % opacity
        if stroke:
            style += (' stroke="%s" stroke-width="%.1f" stroke-linejoin="round"'
                      % (stroke, width))
        self.add('<polygon points="%s" %s %s/>' % (points(pts), style, extra))

    def rect(self, x, y, w, h, fill, opacity=1.0, extra=""):
        op = ' fill-opacity="%.3f"' % opacity if opacity < 1.0 else ""
        self.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"%s %s/>'
                 % (x, y, w, h, fill, op, extra))

    def path(self, d, fill="none", stroke=None, width=1.0, opacity=1.0, extra=""):
        style = 'fill="%s"' % fill
        if stroke:
            style += (' stroke="%s" stroke-width="%.2f" stroke-linecap="round"'
                      ' stroke-linejoin="round"' % (stroke, width))
        if opacity < 1.0:
            style += ' opacity="%.3f"' % opacity
        self.add('<path d="%s" %s %s/>' % (d, style, extra))

    def radial(self, stops, cx, cy, r, fx=None, fy=None, transform=""):
        """A userSpaceOnUse radial gradient; stops are (offset, colour, opacity)."""
        gid = self.new_id("rg")
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        tr = ' gradientTransform="%s"' % transform if transform else ""
        self.defs.append(
            '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%.1f" cy="%.1f"'
            ' r="%.1f" fx="%.1f" fy="%.1f"%s>%s</radialGradient>'
            % (gid, cx, cy, r, fx, fy, tr, _stops(stops)))
        return "url(#%s)" % gid

    def linear(self, stops, x1, y1, x2, y2):
        gid = self.new_id("lg")
        self.defs.append(
            '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%.1f" y1="%.1f"'
            ' x2="%.1f" y2="%.1f">%s</linearGradient>'
            % (gid, x1, y1, x2, y2, _stops(stops)))
        return "url(#%s)" % gid

    def blur_filter(self, deviation):
        fid = self.new_id("blur")
        self.defs.append(
            '<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
            '<feGaussianBlur stdDeviation="%.1f"/></filter>' % (fid, deviation))
        return 'filter="url(#%s)"' % fid

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">\n<defs>%s</defs>\n%s\n</svg>\n'
                % (self.width, self.height, self.width, self.height,
                   "\n".join(self.defs), "\n".join(self.body)))


def _stops(stops):
    return "".join('<stop offset="%.3f" stop-color="%s" stop-opacity="%.3f"/>'
                   % (o, c, a) for o, c, a in stops)


def rasterise(jobs, opaque):
    """Renders (svg_text, png_path) pairs in parallel.

    Opaque pictures lose their alpha channel, which makes the files a quarter
    smaller; the ImageMagick pass also drops metadata and recompresses. They
    are then stored with no row filter: a 1920x1080 picture grows by about a
    fifth and decodes in well under half the time (about 11 ms against 26),
    which is the time the title screen waits for its art and a scene change
    waits for its background.
    """
    def one(job):
        svg_text, png = job
        os.makedirs(os.path.dirname(png), exist_ok=True)
        raw = png + ".raw.png"
        subprocess.run(["rsvg-convert", "-f", "png", "-o", raw],
                       input=svg_text.encode(), check=True)
        flatten = ["-background", "black", "-alpha", "remove", "-alpha", "off"] if opaque else []
        subprocess.run(["convert", raw, *flatten, "-strip",
                        "-define", "png:compression-level=9",
                        "-define", "png:compression-filter=5", png], check=True)
        os.remove(raw)
        if opaque:
            subprocess.run(["optipng", "-quiet", "-force", "-f0", "-zc9", "-zm9", "-zs0", png],
                           check=True)
        return png

    with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        return list(pool.map(one, jobs))
