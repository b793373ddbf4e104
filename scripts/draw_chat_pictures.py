#!/usr/bin/env python3
"""Draws the chat window's title-bar pictures into the resource tree (src/resources/res/chat).

A minimise bar and a close cross in the grey of the meeting window's maximise pictures, which the
chat window's maximise button also shows, each with a darker hover form; drawn with the meeting
toolbar script's rasteriser. Run it from the repository root after changing a shape; the PNG files
are committed.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "src", "resources", "res", "chat")

_spec = importlib.util.spec_from_file_location("pictures", os.path.join(HERE, "draw_meeting_pictures.py"))
pictures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(pictures)
Canvas = pictures.Canvas

GREY = (0x8C, 0x8F, 0x99, 255)
DARK = (0x39, 0x39, 0x46, 255)


def minimise(colour, name):
    Canvas(12, 12).rect(colour, 1, 5.4, 11, 6.6).save(os.path.join(OUT, name))


def close(colour, name):
    canvas = Canvas(12, 12).line(colour, 1.5, 1.5, 10.5, 10.5, 1.3).line(colour, 10.5, 1.5, 1.5, 10.5, 1.3)
    canvas.save(os.path.join(OUT, name))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    minimise(GREY, "im_min.png")
    minimise(DARK, "im_min_hover.png")
    close(GREY, "im_close.png")
    close(DARK, "im_close_hover.png")
