#!/usr/bin/env python3
"""Draws the share picker's tile pictures into the resource tree (src/resources/res/).

Plain shapes of our own at the tile's picture size (200 x 125): a screen with a dashed selection
for "part of the screen", a board with a pen stroke for the whiteboard, and a monitor for a screen
whose picture cannot be taken. Drawn with the meeting toolbar script's rasteriser; run it from the
repository root after changing a shape. The PNG files are committed.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, "..", "src", "resources", "res")

_spec = importlib.util.spec_from_file_location("pictures", os.path.join(HERE, "draw_meeting_pictures.py"))
pictures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(pictures)
Canvas = pictures.Canvas

W, H = 200, 125
BACK = (0x2A, 0x2E, 0x33, 255)
SCREEN = (0x3A, 0x40, 0x48, 255)
BLUE = (0x38, 0x76, 0xFF, 255)
LIGHT_BLUE = (0x69, 0xAE, 0xFF, 255)
WHITE = (255, 255, 255, 255)
BOARD = (0xF4, 0xF6, 0xF9, 255)
GREY = (0xA0, 0xA0, 0xA4, 255)
ORANGE = (0xFF, 0x9A, 0x2E, 255)


def monitor(canvas, x0, y0, x1, y1):
    canvas.rect(GREY, x0, y0, x1, y1).rect(SCREEN, x0 + 4, y0 + 4, x1 - 4, y1 - 4)
    cx = (x0 + x1) / 2
    canvas.rect(GREY, cx - 5, y1, cx + 5, y1 + 10).rect(GREY, cx - 22, y1 + 10, cx + 22, y1 + 14)
    return canvas


def region_capture():
    canvas = Canvas(W, H).rect(BACK, 0, 0, W, H)
    monitor(canvas, 40, 18, 160, 92)
    # A dashed selection over part of the screen, with a corner handle.
    x0, y0, x1, y1 = 70, 34, 138, 76
    step = 8
    for x in range(x0, x1, step):
        canvas.rect(LIGHT_BLUE, x, y0 - 1, min(x + 5, x1), y0 + 1)
        canvas.rect(LIGHT_BLUE, x, y1 - 1, min(x + 5, x1), y1 + 1)
    for y in range(y0, y1, step):
        canvas.rect(LIGHT_BLUE, x0 - 1, y, x0 + 1, min(y + 5, y1))
        canvas.rect(LIGHT_BLUE, x1 - 1, y, x1 + 1, min(y + 5, y1))
    canvas.rect(BLUE, x1 - 4, y1 - 4, x1 + 4, y1 + 4)
    canvas.save(os.path.join(RES, "meeting", "regionCapture.png"))


def whiteboard():
    canvas = Canvas(W, H).rect(BACK, 0, 0, W, H)
    canvas.rect(GREY, 42, 20, 158, 96).rect(BOARD, 45, 23, 155, 93)
    canvas.line(BLUE, 60, 72, 82, 46, 3).line(BLUE, 82, 46, 104, 70, 3).line(BLUE, 104, 70, 128, 40, 3)
    canvas.line(ORANGE, 132, 36, 142, 26, 4).line(GREY, 90, 96, 80, 110, 3).line(GREY, 110, 96, 120, 110, 3)
    canvas.save(os.path.join(RES, "whiteboard", "white_icon.png"))


def share_monitor():
    canvas = Canvas(W, H).rect(BACK, 0, 0, W, H)
    monitor(canvas, 40, 18, 160, 92)
    canvas.save(os.path.join(RES, "meeting", "share_monitor.png"))


if __name__ == "__main__":
    os.makedirs(os.path.join(RES, "whiteboard"), exist_ok=True)
    region_capture()
    whiteboard()
    share_monitor()
