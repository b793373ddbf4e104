#!/usr/bin/env python3
"""Draws the interpretation windows' pictures (language flags, check marks, switch arrows,
speaker symbols) into the program's resource tree.

Plain shapes of our own in simplified flag colours, drawn with the rasteriser of
draw_meeting_pictures.py. Run it from the repository root after changing a shape; the PNG files
are committed.
"""
import math
import os

from draw_meeting_pictures import Canvas

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "resources", "res", "meeting",
                   "tranlate")
WHITE = (255, 255, 255, 255)
BLUE = (0x38, 0x76, 0xFF, 255)
GREY = (0xB4, 0xB8, 0xC2, 255)
DARK = (0x39, 0x39, 0x46, 204)
RED = (0xD8, 0x2A, 0x2A, 255)
YELLOW = (0xF5, 0xC4, 0x1B, 255)
GREEN = (0x1E, 0x8C, 0x45, 255)
NAVY = (0x1F, 0x3A, 0x8A, 255)
BLACK = (0x22, 0x22, 0x22, 255)


def save(canvas, name):
    canvas.save(os.path.join(OUT, name + ".png"))


def star(c, colour, cx, cy, r):
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.42
        points.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return c.polygon(colour, points)


def flag_base():
    # Every flag is a 48 x 48 picture with a round outline, shown at 16 or 18 px.
    return Canvas(48, 48)


def round_flag(draw):
    c = flag_base()
    inner = Canvas(48, 48)
    draw(inner)
    # Only the shapes inside the circle are kept.
    for colour, inside in inner.shapes:
        c.add(colour, lambda x, y, inside=inside: (x - 24) ** 2 + (y - 24) ** 2 <= 22 ** 2 and inside(x, y))
    c.ring((0, 0, 0, 40), 24, 24, 22, 1.2)
    return c


def flags():
    def chinese(c):
        c.rect(RED, 0, 0, 48, 48)
        star(c, YELLOW, 17, 18, 7)
        for (x, y) in ((27, 11), (31, 16), (31, 23), (27, 28)):
            star(c, YELLOW, x, y, 2.2)

    def english(c):
        for i in range(7):
            c.rect(RED if i % 2 == 0 else WHITE, 0, i * 48 / 7, 48, (i + 1) * 48 / 7)
        c.rect(NAVY, 0, 0, 24, 48 * 4 / 7)
        for (x, y) in ((6, 6), (14, 6), (10, 12), (6, 18), (14, 18), (18, 12)):
            c.circle(WHITE, x, y, 1.4)

    def arabic(c):
        c.rect(GREEN, 0, 0, 48, 48)
        c.rect(WHITE, 10, 28, 38, 31)
        c.line(WHITE, 12, 20, 36, 20, 2.5)

    def german(c):
        c.rect(BLACK, 0, 0, 48, 16).rect(RED, 0, 16, 48, 32).rect(YELLOW, 0, 32, 48, 48)

    def russian(c):
        c.rect(WHITE, 0, 0, 48, 16).rect(NAVY, 0, 16, 48, 32).rect(RED, 0, 32, 48, 48)

    def french(c):
        c.rect(NAVY, 0, 0, 16, 48).rect(WHITE, 16, 0, 32, 48).rect(RED, 32, 0, 48, 48)

    def korean(c):
        c.rect(WHITE, 0, 0, 48, 48)
        c.add(RED, lambda x, y: (x - 24) ** 2 + (y - 24) ** 2 <= 100 and y <= 24)
        c.add(NAVY, lambda x, y: (x - 24) ** 2 + (y - 24) ** 2 <= 100 and y > 24)
        for (ax, ay, bx, by) in ((8, 10, 14, 16), (34, 32, 40, 38), (34, 16, 40, 10), (8, 38, 14, 32)):
            c.line(BLACK, ax, ay, bx, by, 2.5)

    def japanese(c):
        c.rect(WHITE, 0, 0, 48, 48)
        c.circle(RED, 24, 24, 10)

    def spanish(c):
        c.rect(RED, 0, 0, 48, 12).rect(YELLOW, 0, 12, 48, 36).rect(RED, 0, 36, 48, 48)

    def italian(c):
        c.rect(GREEN, 0, 0, 16, 48).rect(WHITE, 16, 0, 32, 48).rect(RED, 32, 0, 48, 48)

    for name, draw in (("china1", chinese), ("us1", english), ("arab2", arabic), ("germany", german),
                       ("russia2", russian), ("france1", french), ("korea1", korean), ("janpan1", japanese),
                       ("spanish3", spanish), ("italy1", italian)):
        save(round_flag(draw), name)


def checks():
    # 36 x 36, shown at 12 px: an empty ring, a filled blue dot with a tick, the same in grey.
    c = Canvas(36, 36)
    c.ring(GREY, 18, 18, 15, 2.5)
    save(c, "weizhuanzhong1")
    for name, colour in (("xuanzhong2", BLUE), ("xuanzhong_dis1", GREY)):
        c = Canvas(36, 36)
        c.circle(colour, 18, 18, 16.5)
        c.line(WHITE, 10, 18.5, 16, 24, 3.2).line(WHITE, 16, 24, 26, 12.5, 3.2)
        save(c, name)


def arrows():
    # The pair's arrow between the two languages: both ways (switch1), towards the left (switch7)
    # and towards the right (switch9).
    def arrow(c, colour, y, rightwards):
        x0, x1 = (8, 40) if rightwards else (40, 8)
        c.line(colour, x0, y, x1, y, 3)
        head = -8 if rightwards else 8
        c.polygon(colour, [(x1, y), (x1 + head, y - 6), (x1 + head, y + 6)])

    c = Canvas(48, 48)
    arrow(c, BLUE, 17, True)
    arrow(c, BLUE, 31, False)
    save(c, "switch1")
    for name, rightwards in (("switch7", False), ("switch9", True)):
        c = Canvas(48, 48)
        arrow(c, WHITE, 24, rightwards)
        save(c, name)


def speakers():
    # The slider's quiet and loud ends: a speaker with no wave, and one with two waves.
    def speaker(c):
        c.rect(DARK, 6, 19, 14, 32)
        c.polygon(DARK, [(14, 19), (26, 9), (26, 42), (14, 32)])

    c = Canvas(51, 51)
    speaker(c)
    save(c, "icon -voicesmall@3x")
    c = Canvas(63, 51)
    speaker(c)
    for r in (10, 18):
        c.add(DARK, lambda x, y, r=r: abs(math.hypot(x - 28, y - 25.5) - r) <= 1.8 and x > 30
              and abs(y - 25.5) < (x - 28) * 1.3)
    save(c, "icon-voicebig@3x")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    flags()
    checks()
    arrows()
    speakers()
