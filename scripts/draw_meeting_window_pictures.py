#!/usr/bin/env python3
"""Draws the meeting window's title-bar pictures into the resource tree (src/resources/res/meeting).

Plain shapes of our own: a minimise bar, the network level's four rising bars (one picture per level) and the information
mark, drawn with the meeting toolbar script's rasteriser. Run it from the repository root after
changing a shape; the PNG files are committed.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "src", "resources", "res", "meeting")

_spec = importlib.util.spec_from_file_location("pictures", os.path.join(HERE, "draw_meeting_pictures.py"))
pictures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(pictures)
Canvas = pictures.Canvas

WHITE = (255, 255, 255, 255)
GREY = (0xA0, 0xA0, 0xA4, 255)
GREEN = (0x3C, 0xD2, 0x6E, 255)
LIGHT_GREEN = (0x7B, 0xE8, 0x9F, 255)
RED = (0xE8, 0x4B, 0x4B, 255)
LIGHT_RED = (0xF2, 0x85, 0x85, 255)
ORANGE = (0xF5, 0xA6, 0x23, 255)
LIGHT_ORANGE = (0xF9, 0xC7, 0x6E, 255)
DIM = (0x5A, 0x5E, 0x66, 255)


def minimise():
    Canvas(12, 12).rect(WHITE, 1, 5.5, 11, 6.7).save(os.path.join(OUT, "meeting_min.png"))


def network(colour, name, level=4):
    """The four bars, the first `level` of them lit in `colour` and the rest dimmed."""
    canvas = Canvas(20, 20)
    for i in range(4):
        x0 = 3 + i * 4
        canvas.rect(colour if i < level else DIM, x0, 15 - i * 3.5, x0 + 2.4, 16)
    canvas.save(os.path.join(OUT, name))


def info(colour, name):
    canvas = Canvas(16, 16).ring(colour, 8, 8, 6.5, 1.3)
    canvas.circle(colour, 8, 4.8, 1.0).rect(colour, 7.3, 6.8, 8.7, 11.6)
    canvas.save(os.path.join(OUT, name))


if __name__ == "__main__":
    minimise()
    network(GREEN, "meeting_net_4.png")
    network(LIGHT_GREEN, "meeting_net_4_hover.png")
    for level, colour, hover in ((1, RED, LIGHT_RED), (2, ORANGE, LIGHT_ORANGE), (3, GREEN, LIGHT_GREEN)):
        network(colour, "meeting_net_%d.png" % level, level)
        network(hover, "meeting_net_%d_hover.png" % level, level)
    info(GREY, "icon_info_normal.png")
    info(WHITE, "icon_info_hover.png")
