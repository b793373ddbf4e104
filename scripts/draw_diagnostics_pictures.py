#!/usr/bin/env python3
"""Draws the network test's pictures into the resource tree (src/resources/res).

Plain shapes of our own: the turning ring of the running test (480 x 480, turned by the dialog)
and the ten quality icons, a receive (arrow down) and a send (arrow up) icon for each of the five
levels, coloured from green (very good) to red (very weak). Drawn with the meeting toolbar script's
rasteriser; run it from the repository root after changing a shape. The PNG files are committed.
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, "..", "src", "resources", "res")

_spec = importlib.util.spec_from_file_location("pictures", os.path.join(HERE, "draw_meeting_pictures.py"))
pictures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(pictures)
Canvas = pictures.Canvas

WHITE = (255, 255, 255, 255)
PALE_BLUE = (0xD6, 0xE4, 0xFF, 255)
BLUE = (0x38, 0x76, 0xFF, 255)

LEVELS = [
    ("nice", (0x2E, 0xC2, 0x6A, 255)),
    ("good", (0x3C, 0x9B, 0xF5, 255)),
    ("commonly", (0xF5, 0xB0, 0x2E, 255)),
    ("poor", (0xF5, 0x7F, 0x2E, 255)),
    ("veak", (0xF5, 0x48, 0x3D, 255)),
]


def testing_ring():
    size, c = 480, 240.0
    canvas = Canvas(size, size)
    canvas.ring(PALE_BLUE, c, c, 200, 28)

    def arc(x, y):
        # A quarter of the ring, fading in clockwise from 12 o'clock, so that the turn shows.
        r = math.hypot(x - c, y - c)
        if abs(r - 200) > 14:
            return False
        angle = math.degrees(math.atan2(x - c, c - y)) % 360
        return angle <= 100

    canvas.add(BLUE, arc)
    head = math.radians(100)
    canvas.circle(BLUE, c + 200 * math.sin(head), c - 200 * math.cos(head), 14)
    canvas.circle(PALE_BLUE, c, c, 18)
    canvas.save(os.path.join(RES, "RouteLInes", "networktest_testing@2x@3x.png"))


def quality(colour, down, path, size):
    canvas = Canvas(size, size)
    m = size / 2.0
    canvas.circle(colour, m, m, m - 2)
    w = size / 14.0
    top, bottom = size * 0.27, size * 0.73
    tip, tail = (bottom, top) if down else (top, bottom)
    canvas.line(WHITE, m, tail, m, tip, w)
    side = size * 0.17
    back = tip - side if down else tip + side
    canvas.line(WHITE, m, tip, m - side, back, w).line(WHITE, m, tip, m + side, back, w)
    canvas.save(path)


if __name__ == "__main__":
    testing_ring()
    for name, colour in LEVELS:
        size = 96 if name == "poor" else 98
        for kind, down in (("recv", True), ("send", False)):
            quality(colour, down, os.path.join(RES, "net_test", "net_test_%s_%s.png" % (kind, name)), size)
