#!/usr/bin/env python3
"""Draws the face-recognition pictures (scan frame, title boxes, nameplate halves, schematics)
into the meeting-kit bundle.

Plain shapes of our own, drawn with the rasteriser of draw_meeting_pictures.py. Run it from the
repository root after changing a shape; the PNG files are committed.
"""
import math
import os

from draw_meeting_pictures import KIT, Canvas

FACE = os.path.join(KIT, "res", "face")
BLUE = (0x2E, 0x9B, 0xFF, 255)
CYAN = (0x5C, 0xE1, 0xE6, 255)
NAVY = (0x12, 0x2A, 0x4C, 215)
PLATE_TOP = (0x1F, 0x6F, 0xE5, 235)
PLATE_BOTTOM = (0x10, 0x33, 0x66, 225)
GREY = (0x56, 0x5E, 0x6E, 255)
LIGHT = (0xD9, 0xDE, 0xE6, 255)
SKIN = (0xF2, 0xC9, 0xA0, 255)
WHITE = (255, 255, 255, 255)


def rounded(c, colour, x0, y0, x1, y1, r, top=True, bottom=True):
    """A rectangle whose top and/or bottom corners are rounded with radius r."""
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        for cx, cy, use in ((x0 + r, y0 + r, top), (x1 - r, y0 + r, top),
                            (x0 + r, y1 - r, bottom), (x1 - r, y1 - r, bottom)):
            if use and abs(x - cx) > 0 and (x - cx) * (cx - (x0 + x1) / 2) >= 0 \
                    and (y - cy) * (cy - (y0 + y1) / 2) >= 0 and math.hypot(x - cx, y - cy) > r:
                return False
        return True
    return c.add(colour, inside)


def scan_frame(size=240):
    # Corner brackets only: the face stays visible through the frame. Drawn large and thin, as
    # frames are mostly shown smaller than the picture.
    c = Canvas(size, size)
    arm, w = size * 0.22, size * 0.018
    for (x, y, sx, sy) in ((0, 0, 1, 1), (size, 0, -1, 1), (0, size, 1, -1), (size, size, -1, -1)):
        x0, y0 = x + sx * w, y + sy * w
        c.line(CYAN, x0, y0, x0 + sx * arm, y0, w * 2).line(CYAN, x0, y0, x0, y0 + sy * arm, w * 2)
    return c


def title_box(width, height):
    # A dark box with a blue rim and a small pointer towards the face below it.
    c = Canvas(width, height)
    tip = max(6, height // 12)
    rounded(c, BLUE, 0, 0, width, height - tip, 8)
    rounded(c, NAVY, 2, 2, width - 2, height - tip - 2, 6)
    c.polygon(BLUE, [(width / 2 - tip, height - tip - 1), (width / 2 + tip, height - tip - 1), (width / 2, height)])
    return c


def plate_half(width, height, top):
    c = Canvas(width, height)
    rounded(c, PLATE_TOP if top else PLATE_BOTTOM, 0, 0, width, height, min(8, height / 3), top=top, bottom=not top)
    if top:
        c.rect(CYAN, 0, height - 2, width, height)
    return c


def person(c, cx, cy, scale):
    c.circle(SKIN, cx, cy, 11 * scale)
    c.add(GREY, lambda x, y: y >= cy + 12 * scale and (x - cx) ** 2 / (22 * scale) ** 2
          + (y - (cy + 34 * scale)) ** 2 / (22 * scale) ** 2 <= 1)


def schematic(scan, scale):
    w, h = 150 * scale, 90 * scale
    c = Canvas(w, h)
    rounded(c, LIGHT, 0, 0, w, h, 6 * scale)
    cx, cy = w / 2, 34 * scale
    person(c, cx, cy, scale)
    c.rect(LIGHT, 0, h - 6 * scale, w, h)
    if scan:
        s = 30 * scale
        x0, y0, x1, y1 = cx - s / 2 - 2 * scale, cy - s / 2 - 2 * scale, cx + s / 2 + 2 * scale, cy + s / 2 + 2 * scale
        arm, lw = 8 * scale, 2 * scale
        for (x, y, sx, sy) in ((x0, y0, 1, 1), (x1, y0, -1, 1), (x0, y1, 1, -1), (x1, y1, -1, -1)):
            c.line(BLUE, x, y, x + sx * arm, y, lw).line(BLUE, x, y, x, y + sy * arm, lw)
        rounded(c, NAVY, cx - 26 * scale, 2 * scale, cx + 26 * scale, 12 * scale, 2 * scale)
    else:
        rounded(c, PLATE_TOP, cx - 30 * scale, 62 * scale, cx + 30 * scale, 74 * scale, 3 * scale, bottom=False)
        rounded(c, PLATE_BOTTOM, cx - 30 * scale, 74 * scale, cx + 30 * scale, 80 * scale, 3 * scale, top=False)
    c.rect(WHITE, cx - 18 * scale, (8 if scan else 67) * scale, cx + 18 * scale, (9 if scan else 68.5) * scale)
    return c


def face_pictures(only_scan=False):
    out = []

    def save(canvas, name):
        canvas.save(os.path.join(FACE, name))
        out.append("res/face/" + name)

    save(scan_frame(), "fd_scan.png")
    if only_scan:
        return out
    for level, (w, h) in enumerate(((182, 90), (248, 120), (334, 156)), start=1):
        save(title_box(w, h), "fd_label_%d.png" % level)
    # Nameplate rows: plate width, name part height, enterprise part height
    for index, (w, top, bottom) in enumerate(((120, 28, 18), (160, 36, 24), (196, 44, 32), (320, 56, 40)), start=1):
        save(plate_half(w, top, True), "nameplate_t_%d.png" % index)
        save(plate_half(w, bottom, False), "nameplate_b_%d.png" % index)
    save(schematic(False, 1), "schematic_nameplate.png")
    save(schematic(True, 1), "schematic_scan.png")
    save(schematic(True, 3), "schematic_scan@3x.png")
    return out


if __name__ == "__main__":
    import sys
    for f in face_pictures(only_scan="--scan" in sys.argv):
        print("ZeMeetingkit", f)
