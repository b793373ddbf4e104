#!/usr/bin/env python3
"""Draws the share toolbar's pictures into its run-time bundle (src/resources/bundles/ZeShareToolbar).

The button pictures reuse the meeting toolbar's shapes (drawn on its 28 x 23 grid) at three times
the shown size, because the bar divides a picture's size by 3 for its icon. Plain shapes of our own,
drawn with the meeting toolbar script's rasteriser; run it from the repository root after changing a
shape. The PNG files are committed.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
BUNDLE = os.path.join(HERE, "..", "src", "resources", "bundles", "ZeShareToolbar")

_spec = importlib.util.spec_from_file_location("pictures", os.path.join(HERE, "draw_meeting_pictures.py"))
pictures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(pictures)

SCALE = 3
NORMAL = (255, 255, 255, 204)
HOVER = (0x44, 0xB5, 0xFF, 255)
CLICK = (0x2E, 0x8F, 0xD6, 255)
DISABLE = (255, 255, 255, 76)
RED = (0xFF, 0x66, 0x66, 255)
RED_HOVER = (0xFF, 0x8A, 0x8A, 255)
GREEN = (0x3C, 0xD2, 0x6E, 255)


class Scaled(pictures.Canvas):
    """A canvas whose shapes are given on a small grid and drawn `scale` times larger."""

    def __init__(self, width, height, scale=SCALE):
        super().__init__(int(width * scale), int(height * scale))
        self.scale = scale

    def add(self, colour, inside):
        s = self.scale
        return super().add(colour, lambda x, y: inside(x / s, y / s))


def button_canvas():
    return Scaled(28, 23)


def draw_pen(c, col):
    c.polygon(col, [(17, 4), (22, 9), (11, 20), (6, 20), (6, 15)])
    c.polygon((0, 0, 0, 0), [(16, 7), (19, 10), (10, 18.5), (7.5, 18.5), (7.5, 16)])
    c.line(col, 5, 21.5, 23, 21.5, 1.4)


def draw_people(c, col):
    pictures.draw_person(c, col, cx=11)
    c.circle(col, 19, 8, 3.2)
    c.add(col, lambda x, y: 14 <= y <= 20 and x >= 17 and (x - 19) ** 2 / 30 + (y - 20) ** 2 / 40 <= 1)


def draw_end_speaker(c, col):
    pictures.draw_mic(c, col)
    c.rect(RED, 19, 14, 25, 20)


def save(name, draw, col, canvas=None):
    c = canvas or button_canvas()
    draw(c, col)
    path = os.path.join(BUNDLE, "icons", name + ".png")
    c.save(path)
    return "icons/%s.png" % name


def four(prefix, draw, names=("normal", "hover", "click", "disable")):
    out = []
    for suffix, col in zip(names, (NORMAL, HOVER, CLICK, DISABLE)):
        out.append(save("%s_%s" % (prefix, suffix), draw, col))
    return out


def button_pictures():
    out = []
    out += four("more", pictures.draw_more, ("normal", "hover", "pressed"))
    out += four("ano", draw_pen)
    out += four("icon_part", draw_people)
    out += four("share", pictures.draw_share)
    out += four("start_record", lambda c, col: pictures.draw_record(c, col, False))
    out += four("stop_record", lambda c, col: pictures.draw_record(c, col, True))
    out += four("camera", lambda c, col: pictures.draw_camera(c, col, False), ("normal", "hover", "click"))
    out.append(save("open_camera_click", lambda c, col: pictures.draw_camera(c, col, True), RED))
    out.append(save("open_camera_hover", lambda c, col: pictures.draw_camera(c, col, True), RED_HOVER))
    for level in range(10):
        out.append(save("mic_normal_lev%d@3x" % level, lambda c, col, l=level: pictures.draw_mic(c, col, l), NORMAL))
    out.append(save("mic_hover", pictures.draw_mic, HOVER))
    out.append(save("mic_click", pictures.draw_mic, CLICK))
    out.append(save("open_mic_click", lambda c, col: pictures.draw_mic(c, col, muted=True), RED))
    out.append(save("open_mic_hover", lambda c, col: pictures.draw_mic(c, col, muted=True), RED_HOVER))
    out += four("hands_up", lambda c, col: pictures.draw_hand(c, col, True))
    out += four("hands_down", lambda c, col: pictures.draw_hand(c, col, False))
    out += four("end_speaker", draw_end_speaker, ("normal", "hover", "click"))
    return out


def strip_pictures():
    out = []
    white = (255, 255, 255, 255)
    dim = (255, 255, 255, 90)
    for level in range(1, 5):
        c = Scaled(12, 12)
        for bar in range(4):
            x0 = 1 + bar * 2.6
            c.rect(white if bar < level else dim, x0, 10 - 2.2 * (bar + 1), x0 + 1.6, 10.5)
        out.append(save("contentbar_net_%d" % level, lambda c, col: None, white, c))
    c = Scaled(12, 12)
    c.ring(white, 6, 5, 2.6, 1.2).rect((0, 0, 0, 0), 2, 5, 10, 6)
    c.rect(white, 2.5, 5.5, 9.5, 11).rect((0x23, 0x94, 0xDC, 255), 5.5, 7.3, 6.5, 9.3)
    out.append(save("contentbar_lock", lambda c, col: None, white, c))
    # The collapse button shows its picture unscaled, at the button's 12 x 12 icon size.
    for name, points in (("collapse_up", [(2, 8), (6, 4), (10, 8)]),):
        c = Scaled(12, 12, 1)
        c.line(NORMAL, points[0][0], points[0][1], points[1][0], points[1][1], 1.4)
        c.line(NORMAL, points[1][0], points[1][1], points[2][0], points[2][1], 1.4)
        out.append(save(name, lambda c, col: None, NORMAL, c))
    return out


if __name__ == "__main__":
    import sys
    groups = sys.argv[1:] or ["buttons", "strip"]
    files = (button_pictures() if "buttons" in groups else []) + (strip_pictures() if "strip" in groups else [])
    for f in files:
        print("ZeShareToolbar", f)
