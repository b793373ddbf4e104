#!/usr/bin/env python3
"""Draws the settings pages' pictures: the tip icon and its hovered form, the about page's
built-in logo (the badge and the product's name) and the same logo in the shape the sign-in windows and
the About dialog show it (login_logo.png), the audio page's volume icons, the feedback page's service-account code, the
checked box of a switch the service holds and the manual media page's back arrow.

Plain shapes of our own, drawn with the rasteriser of draw_meeting_pictures.py. Run it from the
repository root after changing a shape; the files are committed. The service-account code is
written as a PPM and turned into the JPEG the page names with cjpeg (libjpeg-turbo-progs).
"""
import os
import random
import subprocess

import draw_meeting_pictures
from draw_meeting_pictures import Canvas

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "resources", "res")
BLUE = (0x38, 0x76, 0xFF, 255)
GREY = (0x99, 0x99, 0xA2, 255)
LIGHT = (0xC8, 0xC9, 0xCC, 255)
DARK = (0x39, 0x39, 0x46, 255)
WHITE = (255, 255, 255, 255)
# The edition's product name (ConfigurationManager's display name) and the face it is set in.
PRODUCT_NAME = "Vemora"
WORD_MARK_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"


def tip_icon(colour, size=24):
    # A ring with an "i": the sign that hovering explains the option.
    c = Canvas(size, size)
    c.ring(colour, size / 2, size / 2, size * 0.42, size * 0.09)
    c.circle(colour, size / 2, size * 0.3, size * 0.065)
    c.line(colour, size / 2, size * 0.45, size / 2, size * 0.74, size * 0.11)
    return c


def logo(path, width=360, height=84):
    # A blue rounded badge with a white camera, beside the product's name as a dark word mark.
    c = Canvas(width, height)
    r = height * 0.22

    def badge(x, y):
        x0, y0, x1, y1 = 0, 0, height, height
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    c.add(BLUE, badge)
    c.rect(WHITE, height * 0.2, height * 0.32, height * 0.62, height * 0.68)
    c.polygon(WHITE, [(height * 0.62, height * 0.46), (height * 0.82, height * 0.32), (height * 0.82, height * 0.68),
                      (height * 0.62, height * 0.54)])
    c.save(path)
    # The rasteriser has no letters: the name is set in Noto Sans (fonts-noto-cjk) with Pillow.
    from PIL import Image, ImageDraw, ImageFont
    image = Image.open(path).convert("RGBA")
    font = ImageFont.truetype(WORD_MARK_FONT, size=int(height * 0.56), index=2)
    ImageDraw.Draw(image).text((height * 1.25, height * 0.5), PRODUCT_NAME, fill=DARK, font=font, anchor="lm")
    image.save(path)


def login_logo(source, path, width=276, height=56):
    # The about page's logo, trimmed to what it draws and centred in the wider box that the sign-in
    # windows and the About dialog stretch the picture into: their logo is the same one.
    from PIL import Image
    mark = Image.open(source).convert("RGBA")
    mark = mark.crop(mark.getbbox())
    scale = min(width / mark.width, height / mark.height)
    mark = mark.resize((round(mark.width * scale), round(mark.height * scale)), Image.LANCZOS)
    image = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    image.paste(mark, ((width - mark.width) // 2, (height - mark.height) // 2), mark)
    image.save(path)


def volume_icon(colour, loud, size=40):
    c = Canvas(size, size)
    c.rect(colour, size * 0.12, size * 0.38, size * 0.3, size * 0.62)
    c.polygon(colour, [(size * 0.3, size * 0.38), (size * 0.52, size * 0.18), (size * 0.52, size * 0.82),
                       (size * 0.3, size * 0.62)])
    c.ring(colour, size * 0.52, size * 0.5, size * 0.14, size * 0.07).add(
        None, lambda x, y: x < size * 0.58)
    if loud:
        c.ring(colour, size * 0.52, size * 0.5, size * 0.3, size * 0.07)
    c.add(None, lambda x, y: x < size * 0.56 and abs(y - size * 0.5) < size * 0.5 and
          (x - size * 0.52) ** 2 + (y - size * 0.5) ** 2 > (size * 0.1) ** 2 and x > size * 0.52)
    return c


def service_code(size=190, modules=25):
    # A square code pattern with the three corner marks; it only stands for the account's code.
    rng = random.Random(288)
    cell = size / (modules + 4)
    dark = [[rng.random() < 0.5 for _ in range(modules)] for _ in range(modules)]

    def finder(ox, oy):
        for i in range(7):
            for j in range(7):
                ring = i in (0, 6) or j in (0, 6)
                centre = 2 <= i <= 4 and 2 <= j <= 4
                dark[oy + i][ox + j] = ring or centre
            for k in range(8):
                for (a, b) in ((oy + 7, ox + k), (oy + k, ox + 7)):
                    if 0 <= a < modules and 0 <= b < modules and b - ox < 8 and a - oy < 8:
                        dark[a][b] = False
    finder(0, 0)
    finder(modules - 7, 0)
    finder(0, modules - 7)
    c = Canvas(size, size)
    c.rect(WHITE, 0, 0, size, size)

    def inside(x, y):
        i, j = int(y / cell) - 2, int(x / cell) - 2
        return 0 <= i < modules and 0 <= j < modules and dark[i][j]
    c.add(DARK, inside)
    return c


def disabled_check(path):
    size = 24
    c = Canvas(size, size)
    c.rect(LIGHT, 1, 1, 23, 23)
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
    tip_icon(GREY).save(os.path.join(RES, "SettingsPage", "waitcomment.png"))
    tip_icon(BLUE).save(os.path.join(RES, "SettingsPage", "iwaitcomment.png"))
    logo(os.path.join(RES, "SettingsPage", "ic_about_page_logo.png"))
    login_logo(os.path.join(RES, "SettingsPage", "ic_about_page_logo.png"), os.path.join(RES, "login", "login_logo.png"))
    for loud, name in ((False, "volume_small"), (True, "volume_large")):
        volume_icon(DARK, loud).save(os.path.join(RES, "SettingsPage", name + ".png"))
        volume_icon(LIGHT, loud).save(os.path.join(RES, "SettingsPage", name + "_disable.png"))
    save_jpeg(service_code(), os.path.join(RES, "vemora_server.jpg"))
    # The room page's boxes of switches the service holds and the manual media page's back arrow.
    disabled_check(os.path.join(RES, "select-disable1.png"))
    back_arrow(os.path.join(RES, "login", "icon-back@2x.png"))


def save_jpeg(canvas, path):
    # The rasteriser writes PNG only: take its pixels, drop the alpha over white and let cjpeg
    # encode them.
    captured = {}
    writer = draw_meeting_pictures.write_png
    draw_meeting_pictures.write_png = lambda p, w, h, px: captured.update(w=w, h=h, px=px)
    try:
        canvas.save(path)
    finally:
        draw_meeting_pictures.write_png = writer
    w, h, px = captured["w"], captured["h"], captured["px"]
    rgb = bytearray()
    for i in range(w * h):
        a = px[i * 4 + 3] / 255.0
        rgb += bytes(int(px[i * 4 + k] * a + 255 * (1 - a)) for k in range(3))
    ppm = b"P6\n%d %d\n255\n" % (w, h) + bytes(rgb)
    with open(path, "wb") as f:
        f.write(subprocess.run(["cjpeg", "-quality", "92"], input=ppm, stdout=subprocess.PIPE, check=True).stdout)


if __name__ == "__main__":
    main()
