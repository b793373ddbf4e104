#!/usr/bin/env python3
"""Draws the home window's notice-button and network-warning pictures into the resource tree.

Plain shapes of our own, drawn with the meeting pictures' rasteriser. Run it from the repository
root after changing a shape; the PNG files are committed.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_meeting_pictures import Canvas  # noqa: E402

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "resources", "res")
WHITE = (255, 255, 255, 255)
WARNING_RED = (0xF9, 0x4B, 0x4B, 255)


def bell(c, col):
    # 24 x 24: a bell with its clapper
    c.polygon(col, [(7, 16), (8, 9), (10, 6.5), (12, 5.8), (14, 6.5), (16, 9), (17, 16)])
    c.rect(col, 5.5, 16, 18.5, 17.6)
    c.circle(col, 12, 19.2, 1.8)
    c.circle(col, 12, 5.2, 1.1)


def main():
    normal = Canvas(24, 24)
    bell(normal, WHITE)
    normal.save(os.path.join(RES, "SettingsPage", "menu_notice_normal.png"))

    error = Canvas(16, 16)
    error.circle(WARNING_RED, 8, 8, 7)
    error.rect(WHITE, 7.1, 3.6, 8.9, 9.4)
    error.circle(WHITE, 8, 11.8, 1.1)
    error.save(os.path.join(RES, "login", "proxy_socks5_test_error.png"))


if __name__ == "__main__":
    main()
