#!/usr/bin/env python3
"""Draws the meeting toolbar's and the far-end camera dialog's pictures into the run-time bundles.

The pictures are plain shapes of our own (a dot, a bracket, a grid, a microphone), drawn with a
small supersampling rasteriser so that the script needs nothing beyond the standard library.
Run it from the repository root after changing a shape; the PNG files are committed.
"""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "resources", "bundles")
KIT = os.path.join(ROOT, "ZeMeetingkit")
FECC = os.path.join(ROOT, "ZeFECC")

WHITE = (255, 255, 255, 255)
BLUE = (0x53, 0xBB, 0xFF, 255)
GREY = (0xA0, 0xA0, 0xA4, 255)
RED = (0xFF, 0x55, 0x55, 255)
GREEN = (0x3C, 0xD2, 0x6E, 255)


def write_png(path, width, height, pixels):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


class Canvas:
    """Shapes are functions (x, y) -> colour or None, painted in order; 4 x 4 samples a pixel."""

    def __init__(self, width, height):
        self.width, self.height, self.shapes = width, height, []

    def add(self, colour, inside):
        self.shapes.append((colour, inside))
        return self

    def circle(self, colour, cx, cy, r):
        return self.add(colour, lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r)

    def ring(self, colour, cx, cy, r, w):
        return self.add(colour, lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= w / 2)

    def rect(self, colour, x0, y0, x1, y1):
        return self.add(colour, lambda x, y: x0 <= x <= x1 and y0 <= y <= y1)

    def frame(self, colour, x0, y0, x1, y1, w):
        return self.add(colour, lambda x, y: x0 <= x <= x1 and y0 <= y <= y1
                        and not (x0 + w < x < x1 - w and y0 + w < y < y1 - w))

    def line(self, colour, ax, ay, bx, by, w):
        def inside(x, y):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= w / 2
        return self.add(colour, inside)

    def polygon(self, colour, points):
        def inside(x, y):
            result, j = False, len(points) - 1
            for i, (xi, yi) in enumerate(points):
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    result = not result
                j = i
            return result
        return self.add(colour, inside)

    def save(self, path):
        pixels = bytearray(self.width * self.height * 4)
        n = 4
        for py in range(self.height):
            for px in range(self.width):
                acc = [0.0, 0.0, 0.0, 0.0]
                for sy in range(n):
                    for sx in range(n):
                        x, y = px + (sx + 0.5) / n, py + (sy + 0.5) / n
                        colour = None
                        for c, inside in self.shapes:
                            if inside(x, y):
                                colour = c
                        if colour:
                            a = colour[3] / 255.0
                            for k in range(3):
                                acc[k] += colour[k] * a
                            acc[3] += a
                i = (py * self.width + px) * 4
                if acc[3] > 0:
                    pixels[i:i + 3] = bytes(int(acc[k] / acc[3]) for k in range(3))
                    pixels[i + 3] = int(255 * acc[3] / (n * n))
        write_png(path, self.width, self.height, pixels)


def icon(width=28, height=23):
    return Canvas(width, height)


def draw_more(c, col):
    for cx in (7, 14, 21):
        c.circle(col, cx, 11.5, 2.2)


def draw_full_screen(c, col, inward):
    for (x, y, sx, sy) in ((5, 3, 1, 1), (23, 3, -1, 1), (5, 20, 1, -1), (23, 20, -1, -1)):
        if inward:
            x, y = x + 5 * sx, y + 5 * sy
            sx, sy = -sx, -sy
        c.line(col, x, y, x + 5 * sx, y, 1.8).line(col, x, y, x, y + 5 * sy, 1.8)


def draw_person(c, col, cx=14, plus=False):
    c.circle(col, cx, 7, 4)
    c.add(col, lambda x, y: y >= 13 and y <= 21 and (x - cx) ** 2 / 49 + (y - 21) ** 2 / 64 <= 1)
    if plus:
        c.line(col, 22, 5, 22, 13, 1.8).line(col, 18, 9, 26, 9, 1.8)


def draw_share(c, col):
    c.frame(col, 4, 3, 24, 18, 1.6).rect(col, 10, 19.5, 18, 21)
    c.line(col, 14, 15, 14, 7, 1.8).line(col, 14, 6.5, 10.5, 10, 1.8).line(col, 14, 6.5, 17.5, 10, 1.8)


def draw_layout(c, col):
    # 40 x 23: two rows of two cells
    for (x, y) in ((8, 3), (21, 3), (8, 12), (21, 12)):
        c.frame(col, x, y, x + 11, y + 8, 1.5)


def draw_record(c, col, stop):
    c.ring(col, 14, 11.5, 8.5, 1.6)
    if stop:
        c.rect(RED, 10.5, 8, 17.5, 15)
    else:
        c.circle(RED, 14, 11.5, 4.5)


def draw_camera(c, col, off):
    c.add(col, lambda x, y: 4 <= x <= 18 and 6 <= y <= 17)
    c.polygon(col, [(19, 11.5), (25, 7), (25, 16)])
    if off:
        c.line(RED, 4, 3, 24, 20, 2.2)


def draw_mic(c, col, level=None, muted=False):
    c.frame(col, 10.5, 2, 17.5, 15, 1.5)
    if level is not None and level > 0:
        top = 14 - 11 * level / 10.0
        c.rect(GREEN, 12, top, 16, 14)
    c.line(col, 7.5, 11, 7.5, 13, 1.5).line(col, 20.5, 11, 20.5, 13, 1.5)
    c.add(col, lambda x, y: y >= 13 and abs(math.hypot(x - 14, y - 13) - 6.5) <= 0.75)
    c.line(col, 14, 19.5, 14, 21.5, 1.5).line(col, 10, 21.5, 18, 21.5, 1.5)
    if muted:
        c.line(RED, 5, 3, 23, 21, 2.2)


def draw_hand(c, col, up):
    c.add(col, lambda x, y: 8 <= x <= 20 and 8 <= y <= 21 and not (x > 18 and y < 12))
    for x in (9.5, 12.5, 15.5):
        c.rect(col, x - 1.2, 3, x + 1.2, 9)
    arrow_x = 24
    if up:
        c.line(col, arrow_x, 16, arrow_x, 4, 1.6).polygon(col, [(arrow_x - 3, 7), (arrow_x, 2.5), (arrow_x + 3, 7)])
    else:
        c.line(col, arrow_x, 3, arrow_x, 15, 1.6).polygon(col, [(arrow_x - 3, 12), (arrow_x, 16.5), (arrow_x + 3, 12)])


def draw_hang_up(c, col):
    c.add(col, lambda x, y: 4 <= x <= 24 and 8 <= y <= 15 and
          ((x - 8) ** 2 + (y - 11.5) ** 2 <= 16 or (x - 20) ** 2 + (y - 11.5) ** 2 <= 16 or 8 <= x <= 20))
    c.rect((0, 0, 0, 0), 9, 13.5, 19, 16)


def draw_captions(c, col, opened):
    if opened:
        c.add(col, lambda x, y: 4 <= x <= 24 and 4 <= y <= 19)
        c.rect((36, 41, 54, 255), 7, 13, 21, 15)
        c.rect((36, 41, 54, 255), 7, 9, 16, 11)
    else:
        c.frame(col, 4, 4, 24, 19, 1.6)
        c.rect(col, 7, 13, 21, 15).rect(col, 7, 9, 16, 11)


def draw_indicator(c, col):
    c.polygon(col, [(2.5, 8), (6, 4), (9.5, 8)])


def kit(path):
    return os.path.join(KIT, path)


def toolbar_pictures():
    out = []

    def put(name, draw, width=28, height=23, states=(("normal", WHITE), ("hover", BLUE), ("disable", GREY))):
        for suffix, col in states:
            c = icon(width, height)
            draw(c, col)
            file = name.format(suffix)
            c.save(kit(file))
            out.append(file)

    put("res/meeting/more_{}.png", draw_more, states=(("normal", WHITE), ("hover", BLUE)))
    put("res/meeting/full_screen_{}.png", lambda c, col: draw_full_screen(c, col, False),
        states=(("normal", WHITE), ("hover", BLUE)))
    put("res/meeting/quit_full_screen_{}.png", lambda c, col: draw_full_screen(c, col, True),
        states=(("normal", WHITE), ("hover", BLUE)))
    put("res/meeting/meeting_{}.png", draw_person)
    put("res/meeting/share_{}.png", draw_share)
    put("res/meeting/switch_layout_{}.png", draw_layout, width=40)
    put("res/meeting/start_record_{}.png", lambda c, col: draw_record(c, col, False))
    put("res/meeting/stop_record_{}.png", lambda c, col: draw_record(c, col, True))
    put("res/meeting/open_camera_{}.png", lambda c, col: draw_camera(c, col, True),
        states=(("click", WHITE), ("hover", BLUE)))
    put("res/meeting/camera_{}.png", lambda c, col: draw_camera(c, col, False),
        states=(("normal", WHITE), ("hover", BLUE), ("disabled", GREY)))
    for level in range(11):
        put("res/meeting/mic_normal_lev%d@3x.png" % level, lambda c, col, level=level: draw_mic(c, col, level),
            states=(("", WHITE),))
    put("res/meeting/mic_{}.png", draw_mic, states=(("hover", BLUE),))
    put("res/meeting/open_mic_{}.png", lambda c, col: draw_mic(c, col, muted=True),
        states=(("click", WHITE), ("click_hover", BLUE)))
    put("res/meeting/hands_up_{}.png", lambda c, col: draw_hand(c, col, True),
        states=(("normal", WHITE), ("hover", BLUE)))
    put("res/meeting/hands_down_{}.png", lambda c, col: draw_hand(c, col, False),
        states=(("normal", WHITE), ("hover", BLUE)))
    put("res/meeting/drop_call_{}.png", draw_hang_up, states=(("normal", RED), ("hover", (0xFF, 0x88, 0x88, 255))))
    put("res/meeting/invited{}.png", lambda c, col: draw_person(c, col, 11, True),
        states=(("", WHITE), ("_hover", BLUE)))
    put("res/subtitle/ic_subtitle_btn_{}.png", lambda c, col: draw_captions(c, col, False),
        states=(("normal", WHITE), ("hover", BLUE)))
    put("res/subtitle/ic_subtitle_btn_{}.png", lambda c, col: draw_captions(c, col, True),
        states=(("opened", WHITE), ("opened_hover", BLUE)))
    put("res/subtitle/ic_subitlte_{}.png", lambda c, col: draw_captions(c, col, False), states=(("disable", GREY),))
    put("res/subtitle/ic_indicator_{}.png", draw_indicator, width=12, height=12,
        states=(("normal", WHITE), ("hover", BLUE)))
    c = icon(12, 12)
    c.ring(RED, 6, 6, 4.8, 1.2).circle(RED, 6, 6, 2.8)
    c.save(kit("icons/meeting_recording.png"))
    out.append("icons/meeting_recording.png")
    return out


def draw_small_window(c, col, arrow_out):
    # A small window with a bar at its foot; the hide picture folds it away, the exit picture
    # points out towards the big window.
    c.frame(col, 4, 4, 24, 19, 1.5).rect(col, 4, 4, 24, 7)
    if arrow_out:
        c.line(col, 11, 15, 19, 9, 1.8).polygon(col, [(15, 8.5), (20.5, 7.5), (19.5, 13)])
    else:
        c.line(col, 9, 13.5, 19, 13.5, 2.0)


def draw_other_source_tile(c):
    # The share picker's tile for another video source: a camera with a stream's waves beside it.
    back = (0x2A, 0x2E, 0x33, 255)
    light = (0x69, 0xAE, 0xFF, 255)
    c.rect(back, 0, 0, 200, 125)
    c.add(WHITE, lambda x, y: 52 <= x <= 112 and 40 <= y <= 86)
    c.polygon(WHITE, [(114, 63), (138, 46), (138, 80)])
    c.circle(back, 72, 63, 9).circle(light, 72, 63, 5)
    for r in (12, 20, 28):
        c.add(light, lambda x, y, r=r: x > 150 and abs(math.hypot(x - 146, y - 63) - r) <= 1.4
              and abs(y - 63) < (x - 146) * 1.1)


def floating_window_pictures():
    out = []

    def put(name, draw, states, width=28, height=23):
        for suffix, col in states:
            c = icon(width, height)
            draw(c, col)
            file = name.format(suffix)
            c.save(kit(file))
            out.append(file)

    put("res/meeting/hide_smallwindow_{}.png", lambda c, col: draw_small_window(c, col, False),
        (("normal", WHITE), ("hover", BLUE)))
    put("res/meeting/exit_smallwindow_{}.png", lambda c, col: draw_small_window(c, col, True),
        (("normal", WHITE), ("hover", BLUE)))
    put("res/meeting/mic_{}.png", draw_mic, (("normal", WHITE),))
    c = Canvas(200, 125)
    draw_other_source_tile(c)
    c.save(kit("res/meeting/share_otherMediaFile.png"))
    out.append("res/meeting/share_otherMediaFile.png")
    return out


def fecc_pictures():
    out = []
    lit = (0x53, 0xBB, 0xFF, 110)
    for name, (a0, a1) in (("up", (225, 315)), ("right", (315, 405)), ("down", (45, 135)), ("left", (135, 225))):
        c = Canvas(114, 114)

        def inside(x, y, a0=a0, a1=a1):
            r = math.hypot(x - 57, y - 57)
            a = math.degrees(math.atan2(y - 57, x - 57)) % 360
            return 20 <= r <= 55 and (a0 <= a <= a1 or a0 <= a + 360 <= a1)
        c.add(lit, inside)
        c.save(os.path.join(FECC, "icons/fecc_%s_bg_ellipse.png" % name))
        out.append("icons/fecc_%s_bg_ellipse.png" % name)
    arrows = {
        "up": [(18, 11), (11, 22), (25, 22)],
        "down": [(18, 25), (11, 14), (25, 14)],
        "left": [(11, 18), (22, 11), (22, 25)],
        "right": [(25, 18), (14, 11), (14, 25)],
    }
    for name, points in arrows.items():
        for suffix, col in (("normal", WHITE), ("disable", (255, 255, 255, 90))):
            c = Canvas(36, 36)
            c.polygon(col, points)
            c.save(os.path.join(FECC, "icons/fecc_%s_%s.png" % (name, suffix)))
            out.append("icons/fecc_%s_%s.png" % (name, suffix))
    for name, plus in (("zoom_in", True), ("zoom_out", False)):
        c = Canvas(36, 36)
        c.circle((255, 255, 255, 60), 18, 18, 17).line(WHITE, 11, 18, 25, 18, 2.4)
        if plus:
            c.line(WHITE, 18, 11, 18, 25, 2.4)
        c.save(os.path.join(FECC, "icons/fecc_%s.png" % name))
        out.append("icons/fecc_%s.png" % name)
    c = Canvas(114, 114)
    c.circle((255, 255, 255, 40), 57, 57, 56).ring((255, 255, 255, 110), 57, 57, 55, 1.5)
    c.circle((35, 36, 51, 200), 57, 57, 19).ring((255, 255, 255, 90), 57, 57, 19, 1.2)
    c.save(os.path.join(FECC, "icons/fecc_big_circle.png"))
    out.append("icons/fecc_big_circle.png")
    c = Canvas(10, 10)
    c.line(WHITE, 1.5, 1.5, 8.5, 8.5, 1.5).line(WHITE, 8.5, 1.5, 1.5, 8.5, 1.5)
    c.save(os.path.join(FECC, "icons/fecc_close.png"))
    out.append("icons/fecc_close.png")
    c = Canvas(14, 14)
    c.circle((0xFF, 0xAA, 0x33, 255), 7, 7, 6.5).rect(WHITE, 6.2, 3, 7.8, 8.5).rect(WHITE, 6.2, 9.8, 7.8, 11.2)
    c.save(os.path.join(FECC, "res/meeting/diableFunction.png"))
    out.append("res/meeting/diableFunction.png")
    return out


if __name__ == "__main__":
    for f in toolbar_pictures():
        print("ZeMeetingkit", f)
    for f in fecc_pictures():
        print("ZeFECC", f)
    for f in floating_window_pictures():
        print("ZeMeetingkit", f)
