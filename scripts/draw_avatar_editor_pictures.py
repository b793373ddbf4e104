#!/usr/bin/env python3
"""Draws the avatar editor's pictures into the resource tree: the close cross, the zoom buttons,
the slider handle and the placeholder shown when there is no current avatar to edit.

Plain shapes of our own, drawn with the meeting pictures' rasteriser. Run it from the repository
root after changing a shape; the PNG files are committed.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_meeting_pictures import Canvas  # noqa: E402

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "resources", "res")
GREY = (0x99, 0x99, 0xA0, 255)
DARK = (0x39, 0x39, 0x46, 255)
BLUE = (0x43, 0x9C, 0xF4, 255)
WHITE = (255, 255, 255, 255)
PALE = (0xE4, 0xE8, 0xEF, 255)
FIGURE = (0xB8, 0xC0, 0xCC, 255)


def cross(col):
    c = Canvas(12, 12)
    c.line(col, 1.5, 1.5, 10.5, 10.5, 1.4)
    c.line(col, 10.5, 1.5, 1.5, 10.5, 1.4)
    return c


def zoom_button(plus):
    # 20 x 20: a ring with a bar, and a second bar for the plus
    c = Canvas(20, 20)
    c.circle(WHITE, 10, 10, 9)
    c.ring(GREY, 10, 10, 8.6, 1.2)
    c.rect(GREY, 5.5, 9.4, 14.5, 10.6)
    if plus:
        c.rect(GREY, 9.4, 5.5, 10.6, 14.5)
    return c


def placeholder():
    # 270 x 270: a pale square with a head and shoulders
    c = Canvas(270, 270)
    c.rect(PALE, 0, 0, 270, 270)
    c.circle(FIGURE, 135, 105, 48)
    c.polygon(FIGURE, [(45, 270), (60, 200), (95, 170), (175, 170), (210, 200), (225, 270)])
    return c


def main():
    cross(GREY).save(os.path.join(RES, "home", "home_close.png"))
    cross(DARK).save(os.path.join(RES, "home", "home_close_hover.png"))
    zoom_button(True).save(os.path.join(RES, "profile", "plus-circle.png"))
    zoom_button(False).save(os.path.join(RES, "profile", "minus-circle.png"))
    thumb = Canvas(15, 15)
    thumb.circle(WHITE, 7.5, 7.5, 7.3)
    thumb.ring(BLUE, 7.5, 7.5, 6.6, 1.4)
    thumb.circle(BLUE, 7.5, 7.5, 2.5)
    thumb.save(os.path.join(RES, "meeting", "volume_set_thumb.png"))
    placeholder().save(os.path.join(RES, "meeting", "contact_edit_profile.png"))


if __name__ == "__main__":
    main()
