#!/usr/bin/env python3
"""Draws the media player's pictures into the "ZePlayer" run-time bundle, and the player's title
bar buttons and the share picker's media-file tile into the compiled-in tree.

Plain shapes of our own (triangles, bars, a record and its arm), drawn with the rasteriser of
draw_meeting_pictures.py. Run it from the repository root after changing a shape; the PNG files
are committed.
"""
import math
import os

from draw_meeting_pictures import Canvas, ROOT

PLAYER = os.path.join(ROOT, "ZePlayer")
RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "resources")

NORMAL = (255, 255, 255, 153)
HOVER = (0x53, 0xBB, 0xFF, 255)
CLICK = (0x3A, 0x9A, 0xD9, 255)
DISABLE = (255, 255, 255, 61)
STATES = {"normal": NORMAL, "hover": HOVER, "click": CLICK, "disable": DISABLE}


def triangle(c, col, x0, y0, x1, y1, right=True):
    if right:
        return c.polygon(col, [(x0, y0), (x1, (y0 + y1) / 2), (x0, y1)])
    return c.polygon(col, [(x1, y0), (x0, (y0 + y1) / 2), (x1, y1)])


def draw_play(c, col):
    triangle(c, col, 8, 5, 19, 19)


def draw_pause(c, col):
    c.rect(col, 7, 5, 10, 19).rect(col, 14, 5, 17, 19)


def draw_pre(c, col):
    c.rect(col, 5, 6, 7.5, 18)
    triangle(c, col, 8, 6, 19, 18, right=False)


def draw_next(c, col):
    triangle(c, col, 5, 6, 16, 18)
    c.rect(col, 16.5, 6, 19, 18)


def draw_add(c, col):
    c.rect(col, 7.2, 2, 8.8, 14).rect(col, 2, 7.2, 14, 8.8)


def draw_delete(c, col):
    c.rect(col, 2, 3, 14, 4.5).rect(col, 6, 1.5, 10, 3)
    c.frame(col, 3.5, 4.5, 12.5, 14.5, 1.4).rect(col, 6.3, 6.5, 7.3, 12.5).rect(col, 8.7, 6.5, 9.7, 12.5)


def draw_sequence(c, col):
    for y in (3.5, 7.5, 11.5):
        c.rect(col, 2, y, 10, y + 1.4)
    triangle(c, col, 11, 9, 15, 14)


def draw_loop_one(c, col):
    draw_loop_all(c, col)
    c.rect(col, 7.4, 5.8, 8.8, 10.2)


def draw_loop_all(c, col):
    c.ring(col, 8, 8, 5.5, 1.4)
    c.add(None, lambda x, y: 9 < x < 15 and 1 < y < 7)
    triangle(c, col, 10, 1.5, 14.5, 6.5)


def draw_random(c, col):
    c.line(col, 2, 4, 12, 12, 1.4).line(col, 2, 12, 12, 4, 1.4)
    triangle(c, col, 11.5, 1.5, 15, 6.5)
    triangle(c, col, 11.5, 9.5, 15, 14.5)


def draw_clear(c, col):
    c.line(col, 3, 3, 11, 11, 1.5).line(col, 11, 3, 3, 11, 1.5)


def draw_mic(c, col, bars):
    c.polygon(col, [(2, 7), (6, 7), (11, 3), (11, 17), (6, 13), (2, 13)])
    if bars is None:
        c.line(col, 13, 7, 18, 13, 1.5).line(col, 18, 7, 13, 13, 1.5)
        return
    for i in range(bars):
        r = 3 + 2.6 * i
        c.add(col, lambda x, y, r=r: abs(math.hypot(x - 10, y - 10) - r - 2.5) <= 0.8 and x > 12.5
              and abs(y - 10) < (x - 10) * 1.2)


def draw_fold(c, col, inward):
    c.rect((0x2A, 0x2E, 0x33, 230), 0, 0, 20, 96)
    if inward:
        c.polygon(col, [(13, 40), (7, 48), (13, 56)])
    else:
        c.polygon(col, [(7, 40), (13, 48), (7, 56)])


def draw_title_button(c, kind, col, back):
    if back:
        c.rect(back, 0, 0, 36, 32)
    if kind == "min":
        c.rect(col, 13, 15.4, 23, 16.6)
    elif kind == "max":
        c.frame(col, 13, 11, 23, 21, 1.2)
    else:
        c.line(col, 13, 11, 23, 21, 1.3).line(col, 23, 11, 13, 21, 1.3)


def draw_vinyl(c, size):
    r = size / 2
    c.circle((20, 20, 24, 255), r, r, r - 1)
    for k in range(6):
        c.ring((48, 48, 56, 255), r, r, r * (0.45 + 0.09 * k), 1.6)
    c.circle((0x53, 0xBB, 0xFF, 255), r, r, r * 0.3)
    c.circle((0x2A, 0x86, 0xC8, 255), r, r, r * 0.16)
    c.circle((10, 10, 12, 255), r, r, r * 0.04)
    c.add((255, 255, 255, 40), lambda x, y: abs(math.atan2(y - r, x - r) + 2.2) < 0.18
          and r * 0.35 < math.hypot(x - r, y - r) < r * 0.95)


def draw_arm(c):
    grey = (0xC8, 0xCC, 0xD4, 255)
    c.circle(grey, 104, 16, 14).circle((0x80, 0x86, 0x90, 255), 104, 16, 6)
    c.line(grey, 104, 16, 78, 230, 6).line(grey, 78, 230, 46, 300, 6)
    c.polygon(grey, [(30, 292), (52, 284), (62, 320), (40, 328)])


def draw_background(c):
    for y in range(8):
        shade = 24 + y * 2
        c.rect((shade, shade + 2, shade + 8, 255), 0, y * 8, 64, y * 8 + 8)


def draw_media_tile(c):
    blue = (0x53, 0xBB, 0xFF, 255)
    c.frame(blue, 66, 28, 134, 92, 4).polygon(blue, [(90, 44), (114, 60), (90, 76)])
    for x in range(72, 130, 12):
        c.rect(blue, x, 32, x + 5, 36).rect(blue, x, 84, x + 5, 88)


def player_pictures():
    out = []

    def save(canvas, name):
        canvas.save(os.path.join(PLAYER, "icons", name))
        out.append("icons/" + name)

    for state, col in STATES.items():
        for name, draw in (("play", draw_play), ("pause", draw_pause), ("pre", draw_pre), ("next", draw_next)):
            c = Canvas(24, 24)
            draw(c, col)
            save(c, "%s_%s.png" % (name, state))
        if state == "disable":
            continue
        for name, draw in (("addMedia", draw_add), ("delete", draw_delete), ("playMode", draw_sequence),
                           ("signle_play", draw_loop_one), ("loop_play", draw_loop_all),
                           ("random_play", draw_random)):
            c = Canvas(16, 16)
            draw(c, col)
            save(c, "%s_%s.png" % (name, state))
        c = Canvas(14, 14)
        draw_clear(c, col)
        save(c, "clear_%s.png" % state)
        for name, inward in (("fold", True), ("expand", False)):
            c = Canvas(20, 96)
            draw_fold(c, col, inward)
            save(c, "%s_%s.png" % (name, state))
    for name, bars in (("mic_high", 3), ("mic_mid", 2), ("mic_low", 1), ("mic_mute", None)):
        c = Canvas(20, 20)
        draw_mic(c, (255, 255, 255, 230), bars)
        save(c, name + ".png")
    c = Canvas(360, 360)
    draw_vinyl(c, 360)
    save(c, "vinyl.png")
    c = Canvas(120, 340)
    draw_arm(c)
    save(c, "arm.png")
    c = Canvas(64, 64)
    draw_background(c)
    save(c, "bg.png")
    return out


def compiled_pictures():
    out = []
    looks = {"normal": ((255, 255, 255, 200), None), "over": ((255, 255, 255, 255), (255, 255, 255, 30)),
             "click": ((255, 255, 255, 255), (255, 255, 255, 15))}
    for kind in ("min", "max", "close"):
        for state, (col, back) in looks.items():
            if kind == "close" and state != "normal":
                back = (0xE8, 0x4B, 0x4B, 255 if state == "over" else 200)
            c = Canvas(36, 32)
            draw_title_button(c, kind, col, back)
            name = "res/meeting/%s_%s.png" % (kind, state)
            c.save(os.path.join(RES, name))
            out.append(name)
    c = Canvas(200, 125)
    draw_media_tile(c)
    c.save(os.path.join(RES, "res/meeting/share_mediaFile.png"))
    out.append("res/meeting/share_mediaFile.png")
    return out


if __name__ == "__main__":
    for f in player_pictures():
        print("ZePlayer", f)
    for f in compiled_pictures():
        print("share", f)
