#!/usr/bin/env python3
"""Draws the application icon at the sizes a desktop's menu, dock and task switcher ask the icon
theme for, and as a scalable picture, into packaging/icons/hicolor/ (the package installs that tree
under /usr/share/icons/hicolor/).

The shapes are those of the program's own 32 x 32 icon (src/resources/images/com.vemora.linuxclient.png,
the window and tray icon, which the package installs as the theme's 32 x 32 one): a blue disc with a
white camera. They are measured in that icon's 32 units and drawn with the rasteriser of
draw_meeting_pictures.py. Run it from the repository root after changing a shape; the files are
committed.
"""
import os

from draw_meeting_pictures import Canvas

THEME = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging", "icons", "hicolor")
NAME = "com.vemora.linuxclient"
BLUE = (0x1E, 0x6E, 0xEB, 255)
WHITE = (255, 255, 255, 255)
# The 32 x 32 icon is drawn by hand; these are the others the hicolor theme names.
SIZES = (16, 22, 24, 48, 64, 128, 256, 512)

# In 32 units: the disc, the camera's body and the lens widening to the right of it.
DISC = (16.0, 16.0, 15.0)
BODY = (7.0, 11.0, 19.0, 21.0)
LENS = ((18.5, 16.0), (22.5, 10.2), (24.0, 10.2), (24.0, 21.8), (22.5, 21.8))


def icon(size):
    k = size / 32.0
    c = Canvas(size, size)
    cx, cy, r = DISC
    c.circle(BLUE, cx * k, cy * k, r * k)
    x0, y0, x1, y1 = BODY
    c.rect(WHITE, x0 * k, y0 * k, x1 * k, y1 * k)
    c.polygon(WHITE, [(x * k, y * k) for x, y in LENS])
    return c


def svg():
    blue = "#%02x%02x%02x" % BLUE[:3]
    x0, y0, x1, y1 = BODY
    lens = " ".join("%g,%g" % point for point in LENS)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            '  <circle cx="%g" cy="%g" r="%g" fill="%s"/>\n'
            '  <rect x="%g" y="%g" width="%g" height="%g" fill="#ffffff"/>\n'
            '  <polygon points="%s" fill="#ffffff"/>\n'
            '</svg>\n') % (DISC + (blue, x0, y0, x1 - x0, y1 - y0, lens))


def main():
    for size in SIZES:
        icon(size).save(os.path.join(THEME, "%dx%d" % (size, size), "apps", NAME + ".png"))
    scalable = os.path.join(THEME, "scalable", "apps")
    os.makedirs(scalable, exist_ok=True)
    with open(os.path.join(scalable, NAME + ".svg"), "w", encoding="ascii") as f:
        f.write(svg())


if __name__ == "__main__":
    main()
