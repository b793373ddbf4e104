#!/usr/bin/env python3
"""Draws the web views' pictures into the resource tree: the loading spinner, the load-failure
page, and the title-strip and corner buttons of the single-page window.

Plain shapes of our own, drawn with the meeting pictures' rasteriser. Run it from the repository
root after changing a shape; the PNG files are committed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_meeting_pictures import Canvas  # noqa: E402

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "resources", "res")
BLUE = (0x3A, 0x7B, 0xFF, 255)
PALE_BLUE = (0x3A, 0x7B, 0xFF, 60)
PAGE = (0xE9, 0xEE, 0xF6, 255)
PAGE_EDGE = (0xB8, 0xC3, 0xD4, 255)
LINE = (0xC9, 0xD2, 0xE0, 255)
ERROR = (0xF9, 0x6B, 0x4B, 255)
WHITE = (255, 255, 255, 255)
GREY = (0x8C, 0x8F, 0x99, 255)


def spinner():
    # 32 x 32: a pale ring with a three-quarter arc that turns with the view
    c = Canvas(32, 32)
    c.ring(PALE_BLUE, 16, 16, 12, 3.2)

    def arc(x, y):
        r = math.hypot(x - 16, y - 16)
        if abs(r - 12) > 1.6:
            return False
        angle = math.degrees(math.atan2(y - 16, x - 16)) % 360
        return angle <= 270
    c.add(BLUE, arc)
    c.circle(BLUE, 16 + 12, 16, 1.6)
    c.circle(BLUE, 16, 16 - 12, 1.6)
    c.save(os.path.join(RES, "home", "ic_h5_loading.png"))


def failure():
    # 144 x 144 (drawn into a 72 x 72 label): a page with text lines and a round warning sign
    c = Canvas(144, 144)
    c.polygon(PAGE_EDGE, [(28, 14), (94, 14), (118, 38), (118, 128), (28, 128)])
    c.polygon(PAGE, [(31, 17), (92.5, 17), (115, 39.5), (115, 125), (31, 125)])
    c.polygon(PAGE_EDGE, [(92, 14), (118, 40), (92, 40)])
    for y in (52, 66, 80):
        c.rect(LINE, 44, y, 100, y + 5)
    c.rect(LINE, 44, 94, 74, 99)
    c.circle(WHITE, 104, 106, 27)
    c.circle(ERROR, 104, 106, 23)
    c.rect(WHITE, 101, 91, 107, 112)
    c.circle(WHITE, 104, 120, 3.4)
    c.save(os.path.join(RES, "Common", "web_error.png"))


def strip_buttons():
    # 10 x 10 white marks centred on the dark title strip of the single-page window
    Canvas(10, 10).rect(WHITE, 0.5, 4.4, 9.5, 5.6).save(os.path.join(RES, "meeting", "white_minimize.png"))
    Canvas(10, 10).frame(WHITE, 0.5, 0.5, 9.5, 9.5, 1.2).save(os.path.join(RES, "meeting", "white_maximize.png"))
    Canvas(10, 10).line(WHITE, 1, 1, 9, 9, 1.3).line(WHITE, 9, 1, 1, 9, 1.3).save(os.path.join(RES, "white_close.png"))


def corner_close():
    # 20 x 20 (drawn at 10 x 10): a grey cross in the corner of the schedule details
    Canvas(20, 20).line(GREY, 3, 3, 17, 17, 2.2).line(GREY, 17, 3, 3, 17, 2.2).save(
        os.path.join(RES, "meeting", "mainCloseNormal.png"))


def main():
    spinner()
    failure()
    strip_buttons()
    corner_close()


if __name__ == "__main__":
    main()
