#!/usr/bin/env python3
"""Draws the upgrade and about dialogs' pictures: the installing spinner, the toolkit badge and the
arrow of the about dialog's licence row, the spinner dialog's close button and the licence
viewer's scroll-bar arrows.

Plain shapes of our own, drawn with the rasteriser of draw_meeting_pictures.py. Run it from the
repository root after changing a shape; the PNG files are committed.
"""
import math
import os

from draw_meeting_pictures import Canvas

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "resources", "res")
BLUE = (0x38, 0x76, 0xFF, 255)
GREEN = (0x41, 0xCD, 0x52, 255)
WHITE = (255, 255, 255, 255)
GREY = (0x99, 0x99, 0xA2, 255)
DARK = (0x39, 0x39, 0x46, 255)


def spinner(size=80):
    # Twelve strokes round the centre, fading towards the tail, so that a turn reads as motion.
    c = Canvas(size, size)
    cx = cy = size / 2
    for i in range(12):
        a = 2 * math.pi * i / 12
        alpha = int(40 + 215 * i / 11)
        colour = (BLUE[0], BLUE[1], BLUE[2], alpha)
        r0, r1 = size * 0.22, size * 0.42
        c.line(colour, cx + r0 * math.cos(a), cy + r0 * math.sin(a), cx + r1 * math.cos(a), cy + r1 * math.sin(a),
               size * 0.07)
    return c


def toolkit_badge(width=72, height=54):
    # A green badge with a white ring and tail: the mark of the toolkit the licence row names.
    c = Canvas(width, height)
    cut = height * 0.22

    def inside(x, y):
        if not (0 <= x <= width and 0 <= y <= height):
            return False
        return x + y >= cut and (width - x) + (height - y) >= cut
    c.add(GREEN, inside)
    cx, cy, r = width * 0.36, height * 0.48, height * 0.26
    c.ring(WHITE, cx, cy, r, height * 0.1)
    c.line(WHITE, cx + r * 0.5, cy + r * 0.5, cx + r * 1.1, cy + r * 1.1, height * 0.1)
    c.line(WHITE, width * 0.7, height * 0.2, width * 0.7, height * 0.74, height * 0.09)
    c.line(WHITE, width * 0.6, height * 0.36, width * 0.8, height * 0.36, height * 0.08)
    return c


def chevron(width=36, height=39, colour=GREY):
    c = Canvas(width, height)
    c.line(colour, width * 0.35, height * 0.2, width * 0.68, height * 0.5, width * 0.12)
    c.line(colour, width * 0.68, height * 0.5, width * 0.35, height * 0.8, width * 0.12)
    return c


def cross(size, colour):
    c = Canvas(size, size)
    m = size * 0.3
    c.line(colour, m, m, size - m, size - m, size * 0.09)
    c.line(colour, size - m, m, m, size - m, size * 0.09)
    return c


def triangle(size, up, colour):
    c = Canvas(size, size)
    top, bottom = size * 0.36, size * 0.64
    if up:
        c.polygon(colour, [(size * 0.5, top), (size * 0.75, bottom), (size * 0.25, bottom)])
    else:
        c.polygon(colour, [(size * 0.25, top), (size * 0.75, top), (size * 0.5, bottom)])
    return c


def main():
    spinner().save(os.path.join(RES, "loading2x.png"))
    toolkit_badge().save(os.path.join(RES, "qt", "Qt_3x.png"))
    chevron().save(os.path.join(RES, "qt", "enter_3x.png"))
    cross(24, GREY).save(os.path.join(RES, "meeting", "mainCloseNormal.png"))
    cross(24, DARK).save(os.path.join(RES, "meeting", "mainCloseHover.png"))
    for up in (True, False):
        word = "up" if up else "down"
        for state, colour in (("normal", GREY), ("hover", DARK), ("pressed", BLUE)):
            triangle(16, up, colour).save(os.path.join(RES, "Common", "scrollBar_%s_%s.png" % (word, state)))


if __name__ == "__main__":
    main()
