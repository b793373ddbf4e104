#!/usr/bin/env python3
"""Draws the in-meeting settings dialog's tip icons and the invitation windows' copy icons into the
meeting-kit bundle: a ring with a dot and a stroke (normal and hovered) and two overlapping sheets.

Plain shapes of our own, drawn with the rasteriser of draw_meeting_pictures.py. Run it from the
repository root after changing a shape; the PNG files are committed.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_meeting_pictures import KIT, Canvas  # noqa: E402

GREY = (0x8A, 0x8F, 0x99, 255)
BLUE = (0x38, 0x76, 0xFF, 255)


def tip(colour):
    # 24 x 24 for a 12 x 12 button: a ring with an "i" inside.
    c = Canvas(24, 24)
    c.ring(colour, 12, 12, 10, 2.2)
    c.circle(colour, 12, 7.2, 1.6)
    c.rect(colour, 10.9, 10, 13.1, 17.5)
    return c


def copy_sheets(size, colour):
    # Two overlapping sheets, the front one outlined over the back one.
    s = size / 32.0
    c = Canvas(size, size)
    c.frame(colour, 10 * s, 4 * s, 27 * s, 21 * s, 2.2 * s)
    c.rect((255, 255, 255, 255), 5 * s, 11 * s, 22 * s, 28 * s)
    c.frame(colour, 5 * s, 11 * s, 22 * s, 28 * s, 2.2 * s)
    return c


def main():
    settings = os.path.join(KIT, "res", "SettingsPage")
    tip(GREY).save(os.path.join(settings, "waitcomment.png"))
    tip(BLUE).save(os.path.join(settings, "iwaitcomment.png"))
    meeting = os.path.join(KIT, "res", "meeting")
    copy_sheets(44, BLUE).save(os.path.join(meeting, "Slice@2x.png"))
    copy_sheets(32, BLUE).save(os.path.join(meeting, "bt_link_copy.png"))


if __name__ == "__main__":
    main()
