#!/usr/bin/env python3
"""Draws the AI video effects' pictures: the built-in virtual backgrounds (plain illustrated rooms
and landscapes, each a 1280 x 720 "_hd.jpg" and a small tile picture), the blur tile, the fixed tile
icons, the beauty and filter preset icons, and the pictures the stand-in engine serves as the
service's backgrounds. Everything is drawn here from shapes; nothing is taken from elsewhere.

Needs Pillow (Debian: python3-pil; run it with the system /usr/bin/python3). Run it from the repository root after changing a picture; the
files are committed.
"""
import math
import os

from PIL import Image, ImageDraw, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
ICONS = os.path.join(ROOT, "src", "resources", "bundles", "ZeVirtualBackground", "res", "aiicons")
STANDIN = os.path.join(ROOT, "standin", "resources", "vbg")
W, H = 1280, 720
TILE = (240, 135)

# The filters' tints, in the order of the engine's filter styles 1..20; the stand-in engine tints
# its preview with the same colours (standin/StandinEffects.cpp).
FILTER_TINTS = [
    (236, 240, 245), (186, 214, 160), (232, 196, 170), (160, 200, 220), (240, 214, 220),
    (214, 190, 140), (255, 170, 150), (130, 160, 190), (170, 220, 200), (255, 190, 110),
    (150, 230, 220), (120, 110, 200), (245, 245, 235), (255, 210, 160), (210, 170, 240),
    (255, 255, 200), (190, 170, 190), (200, 160, 110), (70, 70, 90), (180, 140, 100),
]


def gradient(draw, box, top, bottom):
    x0, y0, x1, y1 = box
    for y in range(y0, y1):
        t = (y - y0) / max(1, y1 - y0 - 1)
        colour = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
        draw.line([(x0, y), (x1 - 1, y)], fill=colour)


def living_room():
    img = Image.new("RGB", (W, H))
    d = ImageDraw.Draw(img)
    gradient(d, (0, 0, W, 520), (236, 222, 200), (222, 204, 178))
    gradient(d, (0, 520, W, H), (176, 132, 96), (140, 100, 70))
    for x in range(0, W, 80):
        d.line([(x, 520), (x - 60, H)], fill=(150, 110, 80), width=2)
    # window with a sky and hills
    d.rectangle([120, 90, 470, 400], fill=(250, 250, 248))
    gradient(d, (135, 105, 455, 385), (150, 200, 240), (210, 232, 248))
    d.polygon([(135, 330), (250, 270), (360, 310), (455, 260), (455, 385), (135, 385)], fill=(120, 170, 110))
    d.line([(295, 105), (295, 385)], fill=(250, 250, 248), width=8)
    d.line([(135, 245), (455, 245)], fill=(250, 250, 248), width=8)
    # sofa
    d.rounded_rectangle([640, 380, 1160, 560], 30, fill=(90, 120, 150))
    d.rounded_rectangle([600, 430, 680, 590], 20, fill=(80, 108, 136))
    d.rounded_rectangle([1120, 430, 1200, 590], 20, fill=(80, 108, 136))
    d.rounded_rectangle([660, 460, 1140, 590], 20, fill=(100, 132, 164))
    # lamp and plant
    d.rectangle([1225, 250, 1232, 560], fill=(70, 60, 55))
    d.polygon([(1185, 250), (1272, 250), (1250, 180), (1207, 180)], fill=(250, 236, 190))
    d.rectangle([520, 500, 580, 580], fill=(200, 120, 80))
    for i in range(7):
        a = math.pi * (0.15 + 0.7 * i / 6)
        d.ellipse([550 - 18 + 70 * math.cos(a) * -1, 500 - 80 * math.sin(a) - 16,
                   550 + 18 + 70 * math.cos(a) * -1, 500 - 80 * math.sin(a) + 16], fill=(70, 140, 80))
    # picture frame
    d.rectangle([760, 120, 1000, 300], fill=(120, 90, 60))
    gradient(d, (772, 132, 988, 288), (240, 190, 150), (200, 120, 110))
    d.ellipse([840, 160, 900, 220], fill=(255, 230, 160))
    return img


def study():
    img = Image.new("RGB", (W, H))
    d = ImageDraw.Draw(img)
    gradient(d, (0, 0, W, H), (200, 214, 222), (170, 186, 196))
    # bookshelf
    d.rectangle([60, 60, 620, 700], fill=(120, 84, 56))
    colours = [(200, 70, 60), (60, 110, 170), (230, 180, 70), (80, 150, 100), (150, 90, 150), (230, 230, 220)]
    for row in range(4):
        y = 80 + row * 155
        d.rectangle([80, y + 130, 600, y + 140], fill=(96, 66, 44))
        x = 90
        k = row * 3
        while x < 580:
            w = 24 + (k * 7) % 22
            h = 90 + (k * 13) % 36
            d.rectangle([x, y + 130 - h, x + w, y + 130], fill=colours[k % len(colours)])
            x += w + 4
            k += 1
    # desk with a lamp
    d.rectangle([700, 520, 1240, 550], fill=(150, 110, 76))
    d.rectangle([730, 550, 760, 720], fill=(130, 94, 64))
    d.rectangle([1180, 550, 1210, 720], fill=(130, 94, 64))
    d.line([(1100, 520), (1060, 420), (1120, 360)], fill=(60, 60, 64), width=8)
    d.polygon([(1100, 340), (1170, 380), (1150, 400), (1090, 370)], fill=(60, 60, 64))
    d.rounded_rectangle([820, 440, 980, 520], 6, fill=(50, 54, 60))
    # clock
    d.ellipse([860, 110, 1020, 270], fill=(250, 250, 246), outline=(90, 90, 96), width=8)
    d.line([(940, 190), (940, 130)], fill=(60, 60, 64), width=6)
    d.line([(940, 190), (985, 210)], fill=(60, 60, 64), width=6)
    return img


def mountains():
    img = Image.new("RGB", (W, H))
    d = ImageDraw.Draw(img)
    gradient(d, (0, 0, W, 430), (110, 170, 230), (230, 236, 240))
    d.ellipse([980, 70, 1080, 170], fill=(255, 246, 220))
    d.polygon([(0, 430), (200, 220), (360, 330), (560, 160), (780, 330), (950, 210), (1280, 400), (1280, 430)],
              fill=(120, 140, 170))
    d.polygon([(560, 160), (610, 210), (590, 220), (540, 180)], fill=(245, 248, 252))
    d.polygon([(0, 430), (150, 330), (330, 400), (520, 300), (720, 410), (960, 320), (1280, 430)], fill=(80, 120, 110))
    gradient(d, (0, 430, W, H), (90, 140, 170), (40, 80, 110))
    for y in range(450, H, 22):
        d.line([(100 + (y * 37) % 400, y), (260 + (y * 37) % 400, y)], fill=(140, 180, 200), width=2)
    d.polygon([(0, 620), (260, 560), (520, 640), (0, 720)], fill=(60, 100, 70))
    return img


def beach():
    img = Image.new("RGB", (W, H))
    d = ImageDraw.Draw(img)
    gradient(d, (0, 0, W, 380), (250, 200, 150), (255, 232, 200))
    d.ellipse([560, 250, 720, 410], fill=(255, 190, 110))
    gradient(d, (0, 380, W, 540), (70, 150, 190), (110, 190, 210))
    d.polygon([(0, 540), (1280, 500), (1280, 720), (0, 720)], fill=(236, 210, 160))
    d.polygon([(0, 540), (1280, 500), (1280, 520), (0, 565)], fill=(245, 245, 240))
    # palm tree
    d.line([(1080, 700), (1060, 520), (1010, 330)], fill=(110, 80, 50), width=26)
    for a in (-2.6, -2.0, -1.4, -0.7, -0.2):
        d.line([(1010, 330), (1010 + 170 * math.cos(a), 330 + 120 * math.sin(a) + 60)], fill=(60, 130, 70), width=22)
    for x in (140, 420, 820):
        d.arc([x, 140, x + 40, 170], 200, 340, fill=(120, 110, 110), width=3)
        d.arc([x + 36, 140, x + 76, 170], 200, 340, fill=(120, 110, 110), width=3)
    return img


def forest():
    img = Image.new("RGB", (W, H))
    d = ImageDraw.Draw(img)
    gradient(d, (0, 0, W, 480), (200, 230, 220), (240, 246, 230))
    for layer, (colour, base, height) in enumerate([((150, 190, 160), 420, 200), ((90, 150, 110), 500, 260),
                                                    ((50, 110, 80), 600, 320)]):
        step = 110 - layer * 20
        for i in range(-1, W // step + 2):
            x = i * step + (layer * 37) % step
            d.polygon([(x, base - height), (x - step * 0.7, base), (x + step * 0.7, base)], fill=colour)
    gradient(d, (0, 600, W, H), (120, 170, 90), (90, 140, 70))
    for i in range(30):
        x = (i * 97) % W
        y = 620 + (i * 53) % 90
        d.ellipse([x, y, x + 10, y + 10], fill=(250, 220, 90) if i % 2 else (250, 250, 250))
    return img


def night_city():
    img = Image.new("RGB", (W, H))
    d = ImageDraw.Draw(img)
    gradient(d, (0, 0, W, H), (20, 30, 70), (70, 60, 120))
    d.ellipse([1040, 80, 1130, 170], fill=(250, 246, 220))
    for i in range(40):
        d.point([((i * 131) % W, (i * 71) % 300)], fill=(255, 255, 255))
    x = 0
    k = 0
    while x < W:
        w = 90 + (k * 37) % 70
        h = 200 + (k * 89) % 300
        d.rectangle([x, H - h, x + w, H], fill=(30 + k % 3 * 8, 36, 60))
        for wy in range(H - h + 20, H - 20, 34):
            for wx in range(x + 12, x + w - 16, 26):
                if (wx * 7 + wy * 3 + k) % 5 < 3:
                    d.rectangle([wx, wy, wx + 12, wy + 16], fill=(255, 214, 120))
        x += w + 6
        k += 1
    return img


def service_meadow():
    img = Image.new("RGB", (W, H))
    d = ImageDraw.Draw(img)
    gradient(d, (0, 0, W, 400), (140, 200, 250), (220, 240, 250))
    for cx in (200, 640, 1000):
        for dx, r in ((0, 50), (50, 60), (110, 45)):
            d.ellipse([cx + dx - r, 120 - r, cx + dx + r, 120 + r], fill=(255, 255, 255))
    d.polygon([(0, 420), (400, 330), (900, 400), (1280, 340), (1280, H), (0, H)], fill=(140, 200, 100))
    d.polygon([(0, 560), (640, 480), (1280, 580), (1280, H), (0, H)], fill=(110, 180, 80))
    return img


def service_sunset():
    img = Image.new("RGB", (W, H))
    d = ImageDraw.Draw(img)
    gradient(d, (0, 0, W, 460), (120, 70, 140), (255, 160, 100))
    d.ellipse([520, 330, 760, 570], fill=(255, 220, 140))
    gradient(d, (0, 460, W, H), (90, 60, 100), (40, 30, 60))
    for y in range(480, H, 18):
        d.line([(560 - (y - 460) // 3, y), (720 + (y - 460) // 3, y)], fill=(220, 150, 110), width=3)
    return img


def service_studio():
    img = Image.new("RGB", (W, H))
    d = ImageDraw.Draw(img)
    gradient(d, (0, 0, W, H), (236, 238, 242), (196, 200, 210))
    for i in range(8):
        d.rectangle([i * 160 + 20, 80, i * 160 + 140, 560], fill=(220 - i * 6, 226 - i * 4, 236))
    d.rectangle([0, 600, W, H], fill=(150, 156, 170))
    return img


def save_jpeg(img, path, size=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if size:
        img = img.resize(size, Image.LANCZOS)
    img.save(path, "JPEG", quality=88, optimize=True)


def icon_canvas(side=96):
    return Image.new("RGBA", (side, side), (0, 0, 0, 0))


def clear_icon(colour):
    # a ring crossed by a slash: "no effect"
    img = icon_canvas()
    d = ImageDraw.Draw(img)
    d.ellipse([14, 14, 82, 82], outline=colour, width=8)
    d.line([(28, 68), (68, 28)], fill=colour, width=8)
    return img.resize((48, 48), Image.LANCZOS)


def plus_icon(colour):
    img = icon_canvas()
    d = ImageDraw.Draw(img)
    d.rectangle([42, 8, 54, 88], fill=colour)
    d.rectangle([8, 42, 88, 54], fill=colour)
    return img.resize((24, 24), Image.LANCZOS)


def close_icon():
    img = icon_canvas()
    d = ImageDraw.Draw(img)
    d.ellipse([4, 4, 92, 92], fill=(40, 42, 50, 230))
    d.line([(32, 32), (64, 64)], fill=(255, 255, 255, 255), width=9)
    d.line([(64, 32), (32, 64)], fill=(255, 255, 255, 255), width=9)
    return img.resize((28, 28), Image.LANCZOS)


def beauty_icon(kind, colour):
    img = icon_canvas()
    d = ImageDraw.Draw(img)
    d.ellipse([24, 10, 72, 62], outline=colour, width=6)  # face
    d.arc([18, 54, 78, 110], 200, 340, fill=colour, width=6)  # shoulders
    if kind == "smooth":
        for i in range(3):
            d.arc([30 + i * 4, 20 + i * 8, 66 - i * 4, 40 + i * 8], 200, 340, fill=colour, width=3)
    elif kind == "whiten":
        for a in range(0, 360, 60):
            x, y = 80 + 10 * math.cos(math.radians(a)), 16 + 10 * math.sin(math.radians(a))
            d.line([(80, 16), (x, y)], fill=colour, width=4)
    else:
        d.ellipse([30, 40, 42, 50], fill=colour)
        d.ellipse([54, 40, 66, 50], fill=colour)
    return img.resize((56, 56), Image.LANCZOS)


def main():
    scenes = [living_room, study, mountains, beach, forest, night_city]
    for i, scene in enumerate(scenes):
        img = scene()
        save_jpeg(img, os.path.join(ICONS, "vb_%02d_hd.jpg" % i))
        save_jpeg(img, os.path.join(ICONS, "vb_%02d.jpg" % i), TILE)
    blurred = mountains().resize(TILE, Image.LANCZOS).filter(ImageFilter.GaussianBlur(6))
    blurred.save(os.path.join(ICONS, "blur.png"))

    grey = (96, 98, 110, 255)
    blue = (56, 118, 255, 255)
    clear_icon(grey).save(os.path.join(ICONS, "clear.png"))
    clear_icon(blue).save(os.path.join(ICONS, "clear_s.png"))
    plus_icon(grey).save(os.path.join(ICONS, "add.png"))
    plus_icon((96, 146, 255, 255)).save(os.path.join(ICONS, "add_hover.png"))
    close_icon().save(os.path.join(ICONS, "close.png"))
    for kind in ("smooth", "whiten", "blush"):
        beauty_icon(kind, grey).save(os.path.join(ICONS, "beauty_%s.png" % kind))
        beauty_icon(kind, blue).save(os.path.join(ICONS, "beauty_%s_s.png" % kind))
    sample = mountains().resize((128, 128), Image.LANCZOS)
    for n, tint in enumerate(FILTER_TINTS, start=1):
        layer = Image.new("RGB", sample.size, tint)
        save_jpeg(Image.blend(sample, layer, 0.45), os.path.join(ICONS, "filter_%02d.jpg" % n))

    for n, scene in enumerate([service_meadow, service_sunset, service_studio], start=1):
        save_jpeg(scene(), os.path.join(STANDIN, "%02d.jpg" % n), (960, 540))


if __name__ == "__main__":
    main()
