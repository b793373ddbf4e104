#!/usr/bin/env python3
"""Draws the settings pages' pictures into the resource tree (src/resources/res).

Plain shapes of our own: the tip button's "i" in a circle (grey, and blue while the pointer is
over it), the checked box of a switch the service holds (grey) and the back arrow of the manual
media page. Drawn with the meeting toolbar script's rasteriser; run it from the repository root
after changing a shape. The PNG files are committed.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, "..", "src", "resources", "res")

_spec = importlib.util.spec_from_file_location("pictures", os.path.join(HERE, "draw_meeting_pictures.py"))
pictures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(pictures)
Canvas = pictures.Canvas

WHITE = (255, 255, 255, 255)
GREY = (0x99, 0x99, 0x99, 255)
PALE_GREY = (0xC8, 0xC8, 0xC8, 255)
BLUE = (0x38, 0x76, 0xFF, 255)
DARK = (0x33, 0x33, 0x33, 255)


def tip(colour, path):
    size = 24
    c = Canvas(size, size)
    c.ring(colour, 12, 12, 10.5, 2)
    c.circle(colour, 12, 7.2, 1.6)
    c.rect(colour, 10.6, 10, 13.4, 18)
    c.save(path)


def disabled_check(path):
    size = 24
    c = Canvas(size, size)
    c.rect(PALE_GREY, 1, 1, 23, 23)
    c.line(WHITE, 6, 12.5, 10.5, 17, 2.6)
    c.line(WHITE, 10.5, 17, 18.5, 7.5, 2.6)
    c.save(path)


def back_arrow(path):
    size = 32
    c = Canvas(size, size)
    c.line(DARK, 20, 6, 10, 16, 2.6)
    c.line(DARK, 10, 16, 20, 26, 2.6)
    c.save(path)


def main():
    folder = os.path.join(RES, "SettingsPage")
    tip(GREY, os.path.join(folder, "waitcomment.png"))
    tip(BLUE, os.path.join(folder, "iwaitcomment.png"))
    disabled_check(os.path.join(RES, "select-disable1.png"))
    back_arrow(os.path.join(RES, "login", "icon-back@2x.png"))


if __name__ == "__main__":
    main()
