# SPDX-FileCopyrightText: 2026 Kavardashka developers
# SPDX-License-Identifier: MIT
"""The setting (hall, door, sign) and the effects, as SVG text.

Everything is drawn in the pixel space of a frame at 1x (assets/frames.conf).
"""

import math

import render
from hero import INK, elem, f2, pts

W, H = render.frames()["width"], render.frames()["height"]
FLOOR = 138          # where the wall meets the floor
# door opening (inside of the frame)
DX0, DX1 = 142, 186
DY0 = 48
DW, DH = DX1 - DX0, FLOOR - DY0
EYE_Y = 100          # horizon for the door's foreshortening

WALL = "#f4e4bc"
WALL_STRIPE = "#ecd8a6"
BASE = "#a8703f"
FLOOR_C = "#d39a5e"
FLOOR_LINE = "#b87c45"
DOOR = "#b0673a"
DOOR_DARK = "#8d4d28"
DOOR_LIGHT = "#c98252"
FRAME = "#e9d3a6"
FRAME_SHADE = "#cdb27f"
INSIDE = "#2b2233"

FONT = "DejaVu Sans"


def defs():
    out = ['<defs>']
    for i in range(1, 11):
        k = 1 - i * 0.075
        out.append('<filter id="dark%d" color-interpolation-filters="sRGB">'
                   '<feColorMatrix type="matrix" values="%s 0 0 0 0  0 %s 0 0 0  '
                   '0 0 %s 0 0  0 0 0 1 0"/></filter>' % (i, f2(k), f2(k), f2(k * 1.05)))
    out.append('<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">'
               '<stop offset="0" stop-color="#fff6c0" stop-opacity="1"/>'
               '<stop offset="0.5" stop-color="#ffd24a" stop-opacity="0.6"/>'
               '<stop offset="1" stop-color="#ff9a2a" stop-opacity="0"/></radialGradient>')
    out.append('<radialGradient id="flash" cx="0.5" cy="0.5" r="0.5">'
               '<stop offset="0" stop-color="#ffffff"/>'
               '<stop offset="0.6" stop-color="#fffbe6"/>'
               '<stop offset="1" stop-color="#fff0b0"/></radialGradient>')
    out.append('<linearGradient id="inside" x1="0" y1="0" x2="0" y2="1">'
               '<stop offset="0" stop-color="#1f1828"/>'
               '<stop offset="1" stop-color="#3a2f3f"/></linearGradient>')
    out.append('<radialGradient id="scorch" cx="0.5" cy="0.5" r="0.5">'
               '<stop offset="0.55" stop-color="#3b3230" stop-opacity="0.75"/>'
               '<stop offset="1" stop-color="#3b3230" stop-opacity="0"/></radialGradient>')
    out.append('<radialGradient id="labglow" cx="0.5" cy="0.5" r="0.5">'
               '<stop offset="0" stop-color="#7be25c" stop-opacity="0.55"/>'
               '<stop offset="1" stop-color="#7be25c" stop-opacity="0"/></radialGradient>')
    out.append('<clipPath id="doorway"><rect x="%d" y="%d" width="%d" height="%d"/>'
               '</clipPath>' % (DX0, DY0, DW, DH))
    out.append('</defs>')
    return out


def room(picture_tilt=0.0, scorch=0.0):
    """Wall, floor and the picture on the wall (no door)."""
    out = []
    out.append(elem('rect', x=-20, y=-20, width=W + 40, height=FLOOR + 20, fill=WALL))
    for x in range(-16, W + 20, 14):
        out.append(elem('rect', x=x, y=-20, width=6, height=FLOOR + 20, fill=WALL_STRIPE))
    # little dots between the stripes: wallpaper pattern
    for x in range(-9, W + 20, 14):
        for y in range(6, FLOOR - 6, 16):
            out.append(elem('circle', cx=x + (3 if (y // 16) % 2 else 0), cy=y, r=1,
                            fill=WALL_STRIPE))
    # floor
    out.append(elem('rect', x=-20, y=FLOOR, width=W + 40, height=H - FLOOR + 20, fill=FLOOR_C))
    for y in (145, 153, 162):
        out.append(elem('rect', x=-20, y=y, width=W + 40, height=1, fill=FLOOR_LINE))
    for i, (y0, y1) in enumerate(((138, 145), (146, 153), (154, 162))):
        for x in range(-20 + i * 23, W + 20, 61):
            out.append(elem('rect', x=x, y=y0, width=1, height=y1 - y0, fill=FLOOR_LINE))
    # baseboard
    out.append(elem('rect', x=-20, y=FLOOR - 6, width=W + 40, height=6, fill=BASE))
    out.append(elem('rect', x=-20, y=FLOOR - 6, width=W + 40, height=1, fill="#c48a55"))
    out.append(elem('rect', x=-20, y=FLOOR, width=W + 40, height=1, fill="#7e5030"))
    if scorch > 0:
        # soot blown onto the wall round the doorway: a ragged splat
        ps = []
        n = 22
        for i in range(n):
            ang = 2 * math.pi * i / n
            rr = 1.0 if i % 2 == 0 else 0.8 + 0.08 * (i % 3)
            ps.append(((DX0 + DX1) / 2 + 40 * rr * math.cos(ang),
                       DY0 + 42 + 56 * rr * math.sin(ang)))
        out.append(elem('polygon', points=pts(*ps), fill='#4a3d36', opacity=0.28 * scorch,
                        stroke_linejoin='round'))
    # picture: a sunny hill
    px, py, pw, ph = 30, 34, 46, 34
    out.append('<g transform="rotate(%s,%d,%d)">' % (f2(picture_tilt), px + pw // 2, py - 8))
    out.append(elem('path',
                    d='M%d,%d L%d,%d L%d,%d'
                        % (px + 6, py - 3, px + pw // 2, py - 8, px + pw - 6, py - 3),
                    fill='none', stroke=INK, stroke_width=0.8))
    out.append(elem('circle', cx=px + pw // 2, cy=py - 8, r=1.3, fill=INK))
    out.append(elem('rect', x=px, y=py, width=pw + 6, height=ph + 6, rx=2, fill='#5a3a1c',
                    opacity=0.13))
    out.append(elem('rect', x=px - 3, y=py - 3, width=pw + 6, height=ph + 6, rx=2, fill='#9b6a3a',
                    stroke=INK, stroke_width=1))
    out.append(elem('rect', x=px, y=py, width=pw, height=ph, fill='#bfe6f5'))
    out.append(elem('circle', cx=px + 34, cy=py + 9, r=5, fill='#ffd84a'))
    out.append(elem('path',
                    d='M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d L%d,%d Z'
                        % (px, py + 26, px + 14, py + 14, px + 28, py + 24, px + 38, py + 20,
                           px + pw, py + 24, px + pw, py + ph),
                    fill='#7cc25a') + '')
    out.append(elem('path',
                    d='M%d,%d L%d,%d L%d,%d Z' % (px, py + 26, px + pw, py + ph, px, py + ph),
                    fill='#7cc25a'))
    out.append(elem('path',
                    d='M%d,%d Q%d,%d %d,%d L%d,%d L%d,%d Z'
                        % (px, py + 30, px + 20, py + 24, px + pw, py + 31, px + pw, py + ph, px,
                           py + ph),
                    fill='#5aa548'))
    out.append(elem('rect', x=px, y=py, width=pw, height=ph, fill='none', stroke="#6e4622",
                    stroke_width=0.8))
    out.append('</g>')
    # plant in the corner
    out.append(elem('path',
                    d='M6,%d L22,%d L20,%d L8,%d Z'
                        % (FLOOR + 4, FLOOR + 4, FLOOR + 16, FLOOR + 16),
                    fill='#d0663c', stroke=INK, stroke_width=1, stroke_linejoin='round'))
    out.append(elem('rect', x=5, y=FLOOR + 2, width=18, height=3, rx=1, fill='#e07a4c', stroke=INK,
                    stroke_width=1))
    for (x0, x1, y1, c) in ((14, 4, 108, "#4f9a3c"), (14, 22, 104, "#5fb048"),
                            (14, 12, 98, "#6cbd52"), (14, 26, 118, "#4f9a3c"),
                            (14, 2, 122, "#5fb048")):
        out.append(elem('path',
                        d='M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z'
                            % (x0, FLOOR + 2, (x0 + x1) // 2 - 4, (FLOOR + y1) // 2, x1, y1,
                               (x0 + x1) // 2 + 4, (FLOOR + y1) // 2, x0, FLOOR + 2),
                        fill=c, stroke=INK, stroke_width=0.9, stroke_linejoin='round'))
    return out


def door_point(u, v, a):
    """Door-local (u across, v down) to screen, door swung in by a degrees."""
    r = math.radians(a)
    k = 1 - 0.16 * math.sin(r) * (u / DW)
    x = DX0 + u * math.cos(r) * (1 - 0.08 * math.sin(r) * (u / DW))
    y = EYE_Y + (DY0 + v - EYE_Y) * k
    return (x, y)


def door_quad(u0, v0, u1, v1, a):
    return [door_point(u0, v0, a), door_point(u1, v0, a),
            door_point(u1, v1, a), door_point(u0, v1, a)]


def door_panel(a, shake=(0.0, 0.0, 0.0), soot=0.0, sign=True):
    """The door leaf; a = 0 closed, 90 wide open (swung into the room)."""
    out = []
    dx, dy, rr = shake
    out.append('<g transform="translate(%s,%s) rotate(%s,%d,%d)">'
               % (f2(dx), f2(dy), f2(rr), DX0, FLOOR))
    # the leaf darkens as it turns away from the light
    lit = math.cos(math.radians(a))
    out.append(elem('polygon', points=pts(*door_quad(0, 0, DW, DH, a)), fill=DOOR, stroke=INK,
                    stroke_width=1.1, stroke_linejoin='round'))
    if a > 1:
        out.append(elem('polygon', points=pts(*door_quad(0, 0, DW, DH, a)), fill='#000000',
                        opacity=0.35 * (1 - lit)))
    # two sunken panels
    for (v0, v1) in ((36, 56), (62, 84)):
        q = door_quad(6, v0, DW - 6, v1, a)
        out.append(elem('polygon', points=pts(*q), fill=DOOR_DARK, stroke=INK, stroke_width=0.8,
                        stroke_linejoin='round'))
        q2 = door_quad(7.5, v0 + 1.5, DW - 7.5, v1 - 1.5, a)
        out.append(elem('polygon', points=pts(*q2), fill=DOOR))
        out.append(elem('polyline', points=pts(q2[3], q2[2], q2[1]), fill='none',
                        stroke=DOOR_LIGHT, stroke_width=0.8))
    # wood grain
    for u in (12, 25, 33):
        out.append(elem('polyline', points=pts(door_point(u, 4, a), door_point(u + 1, 30, a)),
                        fill='none', stroke=DOOR_DARK, stroke_width=0.5, opacity=0.6))
    if sign:
        out += sign_plate(a)
    # knob
    kx, ky = door_point(DW - 5.5, 52, a)
    out.append(elem('circle', cx=kx, cy=ky, r=2.6 * (0.5 + 0.5 * lit), fill='#f2c24a', stroke=INK,
                    stroke_width=0.9))
    out.append(elem('circle', cx=kx - 0.7, cy=ky - 0.8, r=0.8, fill='#fff3c0'))
    if soot > 0:
        out.append('<g fill="#2b2523" opacity="%s">' % f2(0.3 * soot))
        for (u, v, r) in ((9, 12, 6), (34, 24, 5), (20, 72, 6), (37, 82, 4)):
            c = door_point(u, v, a)
            out += splat(c[0], c[1], r)
        out.append('</g>')
    out.append('</g>')
    return out


def splat(x, y, r):
    ps = []
    for i in range(14):
        ang = 2 * math.pi * i / 14
        rr = r * (1.0 if i % 2 == 0 else 0.62 + 0.1 * (i % 3))
        ps.append((x + rr * math.cos(ang), y + rr * math.sin(ang)))
    return [elem('polygon', points=pts(*ps))]


def sign_plate(a):
    """White plate with red lettering; follows the door's turn."""
    out = []
    q = door_quad(1.5, 6, DW - 1.5, 28, a)
    out.append(elem('polygon', points=pts(*q), fill='#fffaf0', stroke=INK, stroke_width=1,
                    stroke_linejoin='round'))
    q2 = door_quad(3.0, 7.5, DW - 3.0, 26.5, a)
    out.append(elem('polygon', points=pts(*q2), fill='none', stroke='#d8262a', stroke_width=0.9,
                    stroke_linejoin='round'))
    # an affine map that follows the plate closely enough for the lettering
    o = door_point(DW / 2, 17, a)
    ex = door_point(DW / 2 + 1, 17, a)
    ey = door_point(DW / 2, 18, a)
    m = (ex[0] - o[0], ex[1] - o[1], ey[0] - o[0], ey[1] - o[1], o[0], o[1])
    out.append('<clipPath id="plate%d"><polygon points="%s"/></clipPath>'
               % (int(a), pts(*q)))
    out.append('<g clip-path="url(#plate%d)"><g transform="matrix(%s)">'
               % (int(a), " ".join(f2(v) for v in m)))
    out.append(elem('text', 'НЕ', x=0, y=-1.4, font_family=FONT, font_weight='bold',
                    font_size=8.4, text_anchor='middle', fill='#d8262a'))
    out.append(elem('text', 'ВХОДИТЬ!', x=0, y=7, font_family='%s Condensed' % FONT,
                    font_weight='bold', font_size='7.0', text_anchor='middle', fill='#d8262a'))
    out.append('</g></g>')
    return out


def doorway_back(glimpse=False):
    """The dark room behind the door. With glimpse, what the sign was
    about: a table of bubbling flasks, lit only by their own glow."""
    out = [elem('rect', x=DX0, y=DY0, width=DW, height=DH, fill='url(#inside)')]
    if not glimpse:
        return out
    out.append('<g clip-path="url(#doorway)">')
    out.append(elem('ellipse', cx=174, cy=104, rx=20, ry=14, fill='url(#labglow)'))
    # table far back in the room
    out.append(elem('rect', x=158, y=112, width=32, height=3, fill='#4a3a48', stroke='#15101a',
                    stroke_width=0.8))
    out.append(elem('path', d='M161,115 L161,128 M187,115 L187,128', stroke='#3a2e3a',
                    stroke_width=2))
    # round flask, green
    out.append(elem('path',
                    d='M172,98 L172,103 Q166,105 166,108.5 Q166,112 171.5,112 L174.5,112 '
                      'Q180,112 180,108.5 Q180,105 174,103 L174,98 Z',
                    fill='#79e35a', stroke='#15101a', stroke_width=0.9, stroke_linejoin='round'))
    out.append(elem('circle', cx=171, cy=107, r=1.2, fill='#d8ffc8'))
    out.append(elem('circle', cx=173.4, cy=94.5, r=1.3, fill='none', stroke='#9cf07e',
                    stroke_width=0.7))
    out.append(elem('circle', cx=172, cy=90.5, r=0.9, fill='none', stroke='#9cf07e',
                    stroke_width=0.6))
    # tall tube, pink
    out.append(elem('path',
                    d='M183,101 L183,111 Q183,112.5 184.5,112.5 Q186,112.5 186,111 L186,101 Z',
                    fill='#ff6fa8', stroke='#15101a', stroke_width=0.8))
    out.append(elem('rect', x=182.2, y=100, width=4.6, height=1.4, fill='#8a8090',
                    stroke='#15101a', stroke_width=0.5))
    out.append('</g>')
    return out


def door_frame(scorched=False):
    out = []
    # the casing stands off the wall a little: a soft drop shadow
    out.append(elem('path',
                    d='M%d,%d L%d,%d L%d,%d L%d,%d Z'
                        % (DX1 + 6, DY0 - 4, DX1 + 9, DY0 - 1, DX1 + 9, FLOOR, DX1 + 6, FLOOR),
                    fill='#5a3a1c', opacity=0.13))
    # casing around the opening
    out.append(elem('path',
                    d='M%d,%d L%d,%d L%d,%d L%d,%d L%d,%d L%d,%d L%d,%d L%d,%d Z'
                        % (DX0 - 6, FLOOR, DX0 - 6, DY0 - 6, DX1 + 6, DY0 - 6, DX1 + 6, FLOOR, DX1,
                           FLOOR, DX1, DY0, DX0, DY0, DX0, FLOOR),
                    fill=FRAME, stroke=INK, stroke_width=1, stroke_linejoin='round',
                    fill_rule='evenodd'))
    out.append(elem('path',
                    d='M%d,%d L%d,%d L%d,%d'
                        % (DX1 + 4.5, FLOOR, DX1 + 4.5, DY0 - 4.5, DX0 - 4, DY0 - 4.5),
                    fill='none', stroke=FRAME_SHADE, stroke_width=1.5))
    if scorched:
        out.append('<g fill="#2e2624" opacity="0.4">')
        for (x, y, r) in ((DX1 + 3, DY0 + 6, 4), (DX0 + 12, DY0 - 3, 3.5),
                          (DX1 + 3, DY0 + 42, 3)):
            out += splat(x, y, r)
        out.append('</g>')
    return out


def hanging_door():
    """The leaf after the bang: torn off the lower hinge, hanging crooked."""
    out = ['<g transform="rotate(24,%d,%d)">' % (DX0 + 1, DY0 + 4)]
    out += door_panel(0, soot=1.0, sign=False)
    # a pale patch where the sign used to be
    q = door_quad(2, 6, DW - 2, 28, 0)
    out.append(elem('polygon', points=pts(*q), fill=DOOR_LIGHT, opacity=0.6))
    out.append('</g>')
    # the broken hinge
    out.append(elem('rect', x=DX0 - 2, y=DY0 + 2, width=4, height=7, rx=1, fill='#9a9a9a',
                    stroke=INK, stroke_width=0.8))
    return out


def fallen_sign():
    out = ['<g transform="translate(196,150) rotate(-14)">']
    out.append(elem('rect', x=-20, y=-7, width=40, height=14, rx=1, fill='#fffaf0', stroke=INK,
                    stroke_width=1))
    out.append(elem('rect', x=-18.5, y=-5.5, width=37, height=11, fill='none', stroke='#d8262a',
                    stroke_width=0.8))
    out.append(elem('text', 'НЕ', x=0, y=-0.6, font_family=FONT, font_weight='bold', font_size=5,
                    text_anchor='middle', fill='#d8262a'))
    out.append(elem('text', 'ВХОДИТЬ!', x=0, y=4.6, font_family='%s Condensed' % FONT,
                    font_weight='bold', font_size=5.4, text_anchor='middle', fill='#d8262a'))
    out.append(elem('circle', cx=-12, cy=4, r=3, fill='#2e2624', opacity=0.5))
    out.append('</g>')
    return out


def cracks(intensity, flicker=0):
    """Light leaking around a closed door that is about to go off."""
    if intensity <= 0:
        return []
    out = []
    t = intensity
    col = "#fff2a0"
    # under the door a bright strip and a glow spilling on the floor
    out.append(elem('ellipse', cx=(DX0 + DX1) / 2, cy=FLOOR + 3, rx=20 + 18 * t, ry=3 + 5 * t,
                    fill='url(#glow)', opacity=min(1.0, 0.5 + 0.5 * t)))
    out.append(elem('rect', x=DX0 + 1, y=FLOOR - 1.2 - t, width=DW - 2, height=1.2 + t, fill=col))
    # side and top gaps: hot light between the leaf and the frame
    wgap = 0.8 + 1.6 * t
    for (x, y, w, h) in ((DX1 - wgap, DY0, wgap, DH), (DX0, DY0, wgap * 0.7, DH),
                         (DX0, DY0, DW, wgap * 0.8)):
        out.append(elem('rect', x=x - 0.6, y=y - 0.6, width=w + 1.2, height=h + 1.2,
                        fill='#ffb830', opacity=0.35 + 0.4 * t))
        out.append(elem('rect', x=x, y=y, width=w, height=h, fill=col, opacity=0.6 + 0.4 * t))
    # keyhole glow
    kx, ky = door_point(DW - 5.5, 57, 0)
    out.append(elem('circle', cx=kx, cy=ky, r=3 + 5 * t, fill='url(#glow)'))
    # rays
    if t > 0.45:
        n = 7
        for i in range(n):
            ang = -math.pi * (0.1 + 0.8 * i / (n - 1))
            ln = (8 + 10 * t) * (1.0 if (i + flicker) % 2 else 0.65)
            x0 = (DX0 + DX1) / 2 + 28 * math.cos(ang)
            y0 = FLOOR - DH / 2 + 52 * math.sin(ang) * 0.95
            x1 = x0 + ln * math.cos(ang)
            y1 = y0 + ln * math.sin(ang)
            out.append(elem('path', d='M%s,%s L%s,%s' % (f2(x0), f2(y0), f2(x1), f2(y1)),
                            stroke='#ffd84a', stroke_width=1.6, stroke_linecap='round',
                            opacity=0.5 * t + 0.3))
    return out


def mix(c1, c2, t):
    """Blend two #rrggbb colours; t = 0 gives c1."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def smoke_puff(x, y, r, shade="#8c8480", alpha=1.0):
    """A cartoon cloud. Thinning smoke fades towards the wall colour rather
    than going see-through, so the outlines never show through each other."""
    fade = 1.0 - alpha
    body = mix(shade, WALL, fade * 0.9)
    line = mix(INK, body, min(1.0, fade * 1.3))
    out = ['<g>']
    blobs = ((0, 0, 1.0), (-0.8, 0.25, 0.7), (0.8, 0.2, 0.75), (-0.3, -0.55, 0.7),
             (0.45, -0.45, 0.6))
    for bx, by, br in blobs:
        out.append(elem('circle', cx=x + bx * r, cy=y + by * r, r=br * r, fill=body, stroke=line,
                        stroke_width=1))
    for bx, by, br in blobs:
        out.append(elem('circle', cx=x + bx * r, cy=y + by * r, r=br * r - 1, fill=body))
    out.append(elem('circle', cx=x - 0.3 * r, cy=y - 0.4 * r, r=0.35 * r, fill='#ffffff',
                    opacity=0.25))
    out.append('</g>')
    return out


def burst(cx, cy, r_out, r_in, n, rot_deg, fill, stroke=INK, sw=1.2, wobble=0.0):
    ps = []
    for i in range(2 * n):
        a = math.radians(rot_deg) + math.pi * i / n
        rr = r_out if i % 2 == 0 else r_in
        if i % 4 == 0:
            rr *= 1 + wobble
        ps.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return [elem('polygon', points=pts(*ps), fill=fill, stroke=stroke, stroke_width=sw,
                 stroke_linejoin='round')]


def star(cx, cy, r, rot_deg=0.0, fill="#ffe04a"):
    ps = []
    for i in range(10):
        a = math.radians(rot_deg) - math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        ps.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return [elem('polygon', points=pts(*ps), fill=fill, stroke=INK, stroke_width=0.9,
                 stroke_linejoin='round')]


def lettering(text, x, y, size, fill, outline, rot_deg=0.0, spacing=0.0,
              family=FONT):
    """Fat cartoon letters: a thick round-joined outline gives a rounded look."""
    out = ['<g transform="translate(%s,%s) rotate(%s)">' % (f2(x), f2(y), f2(rot_deg))]
    common = ('font-family="%s" font-weight="bold" font-size="%s" text-anchor="middle" '
              'letter-spacing="%s"' % (family, f2(size), f2(spacing)))
    out.append('<text x="0" y="0" %s fill="%s" stroke="%s" stroke-width="%s" '
               'stroke-linejoin="round">%s</text>' % (common, INK, INK, f2(size * 0.3), text))
    out.append('<text x="0" y="0" %s fill="%s" stroke="%s" stroke-width="%s" '
               'stroke-linejoin="round">%s</text>' % (common, outline, outline,
                                                    f2(size * 0.15), text))
    out.append('<text x="0" y="0" %s fill="%s">%s</text>' % (common, fill, text))
    out.append('</g>')
    return out
