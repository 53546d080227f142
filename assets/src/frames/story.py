# SPDX-FileCopyrightText: 2026 Kavardashka developers
# SPDX-License-Identifier: MIT
"""The storyboard: one entry per frame, built from the hero and the scene.

Show-at ticks the player uses; the drawings are timed on them:
  0:0 1:50 2:151 3..15 every 5 ticks from 155 (15 holds 1.4 s)
  16:286 ... 20:305 (20 holds 0.18 s) 21:314 22:316 23:318 (23 holds 0.32 s)
  24..31 every 2 ticks from 334 (31 holds 1.6 s) 32..40 every 4 ticks from 427
"""

import math

import hero as H
import scene as S
from hero import elem, f2, pose

GY = 147          # where the hero's feet touch the floor, in front of the wall
LAND_X = 60       # where he comes down


def svg(body, shake=(0.0, 0.0, 0.0), w=S.W, h=S.H):
    dx, dy, r = shake
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
           'viewBox="0 0 %d %d">' % (w, h, w, h)]
    out += S.defs()
    out.append(elem('rect', width=w, height=h, fill='#ffffff'))
    out.append('<g transform="translate(%s,%s) rotate(%s,%d,%d)">'
               % (f2(dx), f2(dy), f2(r), w // 2, h // 2))
    out += body
    out.append('</g></svg>')
    return "\n".join(out) + "\n"


def shadow(x, y, w, alpha=0.22):
    return [elem('ellipse', cx=x, cy=y, rx=w, ry=max(1.2, w * 0.2), fill='#5a3a1c', opacity=alpha)]


def question(x, y, size=11, rot_deg=8):
    return S.lettering("?", x, y, size, "#ffffff", "#4a8fd8", rot_deg)


def stars_around(cx, cy, phase, n=3, alpha=1.0):
    out = ['<g opacity="%s">' % f2(alpha)]
    items = []
    for i in range(n):
        a = phase + 2 * math.pi * i / n
        items.append((math.sin(a), cx + 16 * math.cos(a), cy + 4.5 * math.sin(a)))
    # stars behind the head are drawn first and smaller
    for depth, x, y in sorted(items):
        out += S.star(x, y, 4.0 + 1.0 * depth, phase * 40 + x)
    out.append('</g>')
    return out


def wisps(x, y, t):
    """Little curls of smoke rising from singed hair."""
    out = []
    for i, dx in enumerate((-5, 1, 6)):
        yy = y - 3 - ((t * 4 + i * 3) % 9)
        out.append(elem('path', d='M%s,%s q-2,-2.5 0,-5 q2,-2.5 0,-5' % (f2(x + dx), f2(yy + 4)),
                        fill='none', stroke='#8c8480', stroke_width=1.4, stroke_linecap='round',
                        opacity=0.75 - 0.05 * i))
    return out


# ---------------------------------------------------------------- the room

def room_before(picture=0.0):
    return S.room(picture_tilt=picture)


def closed_door(shake=(0.0, 0.0, 0.0), glow=0.0, flicker=0):
    out = S.doorway_back()
    out += S.door_panel(0, shake)
    out += S.cracks(glow, flicker)
    out += S.door_frame()
    return out


def blasted_room(t):
    """After the bang: sooty wall, door hanging by one hinge, smoke."""
    out = S.room(picture_tilt=-9.0, scorch=1.0)
    out += S.doorway_back()
    out += S.door_frame(scorched=True)
    out += S.hanging_door()
    out += S.fallen_sign()
    return out


def doorway_smoke(t, strength=1.0):
    """Smoke rolling out of the doorway and up the wall; t counts frames
    since the bang. Older puffs rise, swell and thin out."""
    out = []
    puffs = ((170, 96, 8.0, 0.0), (158, 84, 7.0, 1.5), (178, 76, 7.5, 3.0),
             (164, 70, 8.5, 4.5), (174, 90, 6.5, 6.0), (160, 98, 6.0, 7.5))
    for (x0, y0, r0, phase) in puffs:
        age = t + phase
        fade = age / 16.0 + (1.0 - strength) * 0.6
        if fade >= 0.92:
            continue
        out += S.smoke_puff(x0 + 0.9 * age + 1.5 * math.sin(age * 0.6 + phase),
                            y0 - 3.2 * age, r0 * (1 + 0.05 * age), alpha=1.0 - fade)
    return out


# ---------------------------------------------------------------- poses

STAND = pose()


def sneak(x, frame):
    """Tiptoe walk, one frame per half step; body x moves smoothly."""
    phase = frame % 2
    # planted feet sit on a grid of footprints; the swinging one lifts high
    base = x
    if phase == 0:
        footR = (4.0, -10.0)      # near knee lifted high
        footL = (-5.0, -0.6)
        tipL, tipR = 45, 20
        hip_y = -20.5
        lean = 10
    else:
        footR = (6.5, 0.0)
        footL = (-6.5, -1.5)
        tipL, tipR = 40, 35
        hip_y = -17.8
        lean = 13
    swap = (frame // 2) % 2 == 1
    if swap:
        footL, footR = (footR[0] - 1.5, footR[1]), (footL[0] + 1.5, footL[1])
        tipL, tipR = tipR, tipL
    return pose(x=base, y=GY, face=0.85, hip=(0.0, hip_y), lean=lean,
                footL=footL, footR=footR, tipL=tipL, tipR=tipR,
                handL=(9.0, -24.0), handR=(14.0, -22.5), elbowL=-1, elbowR=-1,
                eyes="half", look=(1.0, 0.2), mouth="sly", brows=-0.4)


# ---------------------------------------------------------------- frames

def frame_white():
    return [elem('rect', width=S.W, height=S.H, fill='#ffffff')]


def f01():
    p = pose(x=92, y=GY, face=0.55, handR=(5.0, -35.0), elbowR=1,
             eyes="open", look=(1.0, -0.4), brows=0.8, mouth="flat", tilt=6)
    out = room_before() + closed_door()
    out += shadow(92, GY, 11)
    out.append(H.draw(p))
    out += question(108, 84)
    return out


def f02():
    p = pose(x=92, y=GY, face=0.0, hip=(0.0, -18.5), fingers="shh",
             eyes="open", look=(0.0, 0.2), brows=0.7, mouth="shh", tilt=-4,
             handL=(-10.0, -15.0))
    out = room_before() + closed_door()
    out += shadow(92, GY, 11)
    out.append(H.draw(p))
    out += [elem('text', 'ш-ш-ш…', x=62, y=86, font_family='DejaVu Sans', font_weight='bold',
                 font_size=8, text_anchor='middle', fill='#3a2a22', transform='rotate(-8,62,86)')]
    return out


def f03():
    p = pose(x=94, y=GY, face=0.85, hip=(0.0, -15.5), lean=12,
             footL=(-5.5, 0.0), footR=(6.0, 0.0), tipL=10, tipR=0,
             handL=(8.0, -23.0), handR=(13.0, -21.0), elbowL=-1, elbowR=-1,
             eyes="half", look=(1.0, 0.2), mouth="sly", brows=-0.5)
    out = room_before() + closed_door()
    out += shadow(94, GY, 12)
    out.append(H.draw(p))
    return out


SNEAK_X = [103, 113, 123, 133, 143, 152]


def f_sneak(i):
    x = SNEAK_X[i]
    p = sneak(x, i)
    out = room_before() + closed_door()
    out += shadow(x, GY, 10)
    out.append(H.draw(p))
    return out


def f10():
    # up on his toes, hand on the knob
    p = pose(x=162, y=GY, face=0.7, hip=(0.0, -20.5), lean=4,
             footL=(-3.5, -1.2), footR=(3.5, -1.2), tipL=40, tipR=40,
             handR=(17.0, -40.0), elbowR=-1, handL=(-8.0, -22.0), arm_under_head=True,
             eyes="open", look=(1.0, -0.6), mouth="sly", brows=0.3)
    out = room_before() + closed_door()
    out += shadow(162, GY, 10)
    out.append(H.draw(p))
    return out


def open_door(angle, hero_svg_inside=None):
    out = S.doorway_back(glimpse=True)
    if hero_svg_inside:
        out.append('<g clip-path="url(#doorway)">')
        out += hero_svg_inside
        out.append('</g>')
    out += S.door_panel(angle)
    out += S.door_frame()
    return out


def on_screen(p, x, y):
    """Hero-local coordinates of a screen point (for hands on props)."""
    k = p["s"] * H.BASE_SCALE
    return ((x - p["x"]) / (k * p["sx"]), (y - p["y"]) / (k * p["sy"]))


def edge_fingers(x, y, filt):
    """Fingers curled round the edge of the door, seen from outside."""
    out = ['<g filter="url(#%s)">' % filt]
    for k in range(3):
        yy = y - 2.2 + 2.2 * k
        out.append(elem('path', d='M%s,%s l-3,0.3' % (f2(x + 0.5), f2(yy)), stroke=H.INK,
                        stroke_width=2.9, stroke_linecap='round'))
        out.append(elem('path', d='M%s,%s l-3,0.3' % (f2(x + 0.5), f2(yy)), stroke=H.SKIN,
                        stroke_width=1.3, stroke_linecap='round'))
    out.append('</g>')
    return out


def f11():
    p = pose(x=156, y=GY - 1, face=0.5, hip=(0.0, -19.0), lean=14,
             footL=(-4.0, 0.0), footR=(5.0, -0.6), tipL=15, tipR=30,
             handR=(14.0, -33.0), elbowR=-1, handL=(-9.0, -20.0),
             eyes="wide", look=(1.0, -0.4), mouth="o", brows=0.6)
    p["handR"] = on_screen(p, *S.door_point(S.DW - 12, 66, 38))
    out = room_before() + open_door(38)
    out += shadow(156, GY - 1, 10)
    out.append(H.draw(p))
    return out


def f12():
    p = pose(x=166, y=GY - 6, s=0.93, back=True, hip=(0.0, -19.5),
             footL=(-4.0, -2.0), footR=(4.0, 0.0), tipL=30, tipR=0,
             handL=(-11.0, -26.0), handR=(10.0, -25.0), dark=0.3)
    out = room_before() + open_door(78)
    out.append(H.draw(p))
    return out


def f13():
    # he peeks back round the closing door
    a = 48
    p = pose(x=178, y=S.FLOOR - 2, s=0.86, face=-0.35, hip=(0.0, -19.0),
             eyes="half", look=(-0.6, 0.3), mouth="sly", brows=-0.3, dark=0.4,
             tilt=-12, lean=-10)
    inner = [H.draw(p)]
    out = room_before() + open_door(a, inner)
    ex, ey = S.door_point(S.DW, 60, a)
    out += edge_fingers(ex, ey, "dark4")
    return out


def f14():
    out = room_before() + open_door(14)
    ex, ey = S.door_point(S.DW, 60, 14)
    out += edge_fingers(ex, ey, "dark5")
    return out


def f15():
    return room_before() + closed_door()


TREMBLE = [  # door shake (dx, dy, deg), glow, picture tilt, scene shake
    ((0.7, 0.0, 0.4), 0.22, 0.0, (0, 0, 0)),
    ((-0.9, -0.3, -0.7), 0.38, 1.0, (0, 0, 0)),
    ((1.1, -0.5, 0.9), 0.55, -1.5, (0.5, 0, 0)),
    ((-1.3, -0.2, -1.2), 0.72, 2.5, (-0.7, 0.3, 0)),
    ((1.6, -0.9, 1.5), 0.95, -3.5, (0.9, -0.5, 0.3)),
]


def f_tremble(i):
    sh, glow, pic, cam = TREMBLE[i]
    out = room_before(pic) + closed_door(sh, glow, i)
    if i >= 2:
        # motion marks beside the door
        for side in (-1, 1):
            x = (S.DX0 - 10) if side < 0 else (S.DX1 + 10)
            for k, y in enumerate((70, 90, 110)):
                if (k + i) % 3 == 0 and i < 4:
                    continue
                out.append(elem('path', d='M%d,%d q%d,4 0,8' % (x, y, side * 3), fill='none',
                                stroke=H.INK, stroke_width=1.2, stroke_linecap='round'))
    if i >= 3:
        out += S.smoke_puff(S.DX0 + 8, S.FLOOR + 2, 3 + i, alpha=0.8)
        out += S.smoke_puff(S.DX1 - 6, S.FLOOR + 1, 2 + i, alpha=0.7)
    if i < 3:
        # muffled bubbling from behind the door
        words = ("буль…", "буль-буль…", "БУЛЬ-БУЛЬ!")[i]
        out.append(elem('text', words, x=164, y=34 - i, font_family=S.FONT, font_weight='bold',
                        font_size=7.5 + 1.2 * i, text_anchor='middle', fill='#3f8a3a',
                        transform='rotate(%d,%d,%d)' % (-5 + 4 * i, 164, 34 - i)))
    if i == 4:
        out += S.lettering("!", S.DX1 + 20, 60, 16, "#ffffff", "#e2453b", 12)
    return out, cam


def f21():
    # the flash: everything burns out to white but a pale starburst
    out = room_before(-5) + closed_door((0, 0, 0), 1.0)
    out.append(elem('rect', x=-20, y=-20, width=S.W + 40, height=S.H + 40, fill='#ffffff',
                    opacity=0.94))
    out += S.burst(164, 94, 150, 70, 16, 4, "#fff3b8", stroke="none", sw=0)
    out += S.burst(164, 94, 90, 45, 12, 11, "#fffbe4", stroke="none", sw=0)
    out.append(elem('circle', cx=164, cy=94, r=40, fill='#ffffff'))
    return out


def bang(size, r_out, rot, debris_t, text_y, text_rot):
    out = S.room(picture_tilt=-7, scorch=0.6)
    out.append(elem('rect', x=-20, y=-20, width=S.W + 40, height=S.H + 40, fill='#fff4c8',
                    opacity=0.55))
    cx, cy = 164, 94
    out += S.burst(cx, cy, r_out, r_out * 0.62, 14, rot, "#ff8a2a", sw=1.4, wobble=0.15)
    out += S.burst(cx, cy, r_out * 0.78, r_out * 0.5, 12, rot + 9, "#ffd23a", sw=1.0)
    out += S.burst(cx, cy, r_out * 0.5, r_out * 0.33, 10, rot + 4, "#fff7d0", sw=0.0,
                   stroke="none")
    # flying bits: planks and the sign
    for i, (ang, dist, spin, kind) in enumerate(((200, 1.0, 30, 0), (-30, 0.9, -50, 0),
                                                 (250, 0.8, 80, 1), (20, 1.1, 60, 0),
                                                 (-70, 0.7, -20, 2))):
        d = (40 + 40 * debris_t) * dist
        x = cx + d * math.cos(math.radians(ang))
        y = cy + d * math.sin(math.radians(ang)) * 0.8
        if kind == 1:
            out.append('<g transform="translate(%s,%s) rotate(%s)">'
                       '<rect x="-8" y="-5" width="16" height="10" fill="#fffaf0" '
                       'stroke="%s" stroke-width="1"/><rect x="-6.5" y="-3.5" width="13" '
                       'height="7" fill="none" stroke="#d8262a" stroke-width="0.8"/></g>'
                       % (f2(x), f2(y), f2(spin * (1 + debris_t)), H.INK))
        else:
            ln = 11 if kind == 0 else 7
            out.append('<g transform="translate(%s,%s) rotate(%s)">'
                       '<rect x="%s" y="-2" width="%d" height="4" rx="1" fill="%s" '
                       'stroke="%s" stroke-width="1"/></g>'
                       % (f2(x), f2(y), f2(spin * (1 + debris_t) + ang), f2(-ln / 2), ln,
                          S.DOOR, H.INK))
    out += S.lettering("БАБАХ!", 112, text_y, size, "#ffe14a", "#e2453b", text_rot,
                       spacing=0.5)
    return out


def f22():
    return bang(22, 62, 0, 0.0, 100, -4)


def f23():
    return bang(32, 86, 7, 0.5, 104, -6)


def flying(t):
    """t = 0..1 along the arc out of the door."""
    x0, y0 = 170, 108
    x1, y1 = 72, 124
    xm, ym = 116, 30
    # quadratic Bézier through a high control point
    x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * xm + t * t * x1
    y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * ym + t * t * y1
    return x, y


FLIGHT = [0.0, 0.22, 0.44, 0.64, 0.84]


def f_flight(i):
    """Frames 24..28: out of the door and through the air."""
    t = FLIGHT[i]
    cx, cy = flying(t)
    s = 0.78 + 0.22 * min(1.0, t * 2.5)
    stretch = 1.0 + (0.15 if i in (0, 4) else 0.05)
    spin = -30 - 330 * t
    p = pose(x=cx, y=cy + 26 * s * H.BASE_SCALE * stretch, s=s, sx=1 / math.sqrt(stretch),
             sy=stretch, rot=spin,
             face=-0.4, eyes="squeeze", mouth="open", brows=0.8, soot=1.0, frazzle=1.0,
             handL=(-13.0, -38.0), handR=(13.0, -40.0), elbowL=1, elbowR=1,
             footL=(-8.0, -3.0), footR=(7.0, -1.0), tipL=30, tipR=-20)
    out = blasted_room(i)
    out += doorway_smoke(i * 0.5, 1.0)
    # speed lines along the path he came by, and a sooty trail
    if t > 0:
        for off in (-9, 0, 9):
            ps = []
            for k in range(7):
                tt = max(0.0, t - 0.1 - 0.03 * k)
                ax, ay = flying(tt)
                bx, by = flying(min(1.0, tt + 0.01))
                nx, ny = -(by - ay), bx - ax
                nl = math.hypot(nx, ny) or 1.0
                ps.append((ax + off * nx / nl, ay + off * ny / nl))
            out.append(elem('polyline', points=H.pts(*ps), fill='none', stroke=H.INK,
                            stroke_width=1.3, stroke_linecap='round', opacity=0.7))
    for k in range(1, 4):
        tt = t - 0.09 * k - 0.04
        if tt < 0:
            break
        px, py = flying(tt)
        out += S.smoke_puff(px, py, 5.5 - k, shade="#5e5652", alpha=0.8 - 0.2 * k)
    out += shadow(cx, GY + 2, 6 + 6 * t, 0.12 + 0.1 * t)
    out.append(H.draw(p))
    if i == 0:
        out += S.burst(172, 108, 16, 9, 8, 10, "#ffd23a", sw=1.0)
        out.append(H.draw(p))
    return out


def f29():
    # impact: squashed flat, dust flying
    p = pose(x=LAND_X + 2, y=GY + 1, sx=1.45, sy=0.6, face=-0.2, hip=(0.0, -12.0),
             footL=(-12.0, 0.0), footR=(12.0, 0.0), tipL=-30, tipR=-30,
             handL=(-16.0, -12.0), handR=(16.0, -13.0), eyes="squeeze", mouth="open",
             brows=0.8, soot=1.0, frazzle=1.0)
    out = blasted_room(5) + doorway_smoke(2.5, 1.0)
    out += shadow(LAND_X + 2, GY + 1, 19, 0.3)
    out.append(H.draw(p))
    for dx, dy, r in ((-26, -3, 5), (28, -4, 5), (-18, -1, 3.5), (20, -1, 4)):
        out += S.smoke_puff(LAND_X + 2 + dx, GY + dy, r, shade="#e3c9a0", alpha=0.9)
    # impact marks
    for ang in (-160, -130, -50, -20):
        a = math.radians(ang)
        x0, y0 = LAND_X + 2 + 22 * math.cos(a), GY - 12 + 14 * math.sin(a)
        out.append(elem('path',
                        d='M%s,%s L%s,%s'
                            % (f2(x0), f2(y0), f2(x0 + 7 * math.cos(a)), f2(y0 + 7 * math.sin(a))),
                        stroke=H.INK, stroke_width=1.3, stroke_linecap='round'))
    return out


def sitting(**kw):
    base = dict(x=LAND_X, y=GY, face=0.0, hip=(0.0, -6.5),
                footL=(-11.0, 1.5), footR=(11.0, 1.5), tipL=-25, tipR=-25,
                toeL=-0.6, toeR=0.6,
                handL=(-14.0, -3.0), handR=(14.0, -3.0),
                eyes="spiral", mouth="wavy", soot=1.0, frazzle=1.0, tilt=8, lean=0)
    base.update(kw)
    return pose(**base)


def f30():
    # the bounce settles into a heap
    p = sitting(sx=1.15, sy=0.85, tilt=-14, hip=(0.0, -6.0), eyes="squeeze",
                mouth="open", handL=(-16.0, -8.0), handR=(16.0, -10.0))
    out = blasted_room(6) + doorway_smoke(3.0, 1.0)
    out += shadow(LAND_X, GY, 17, 0.28)
    out.append(H.draw(p))
    for dx, dy, r in ((-30, -6, 4), (31, -7, 4), (-22, -2, 3), (24, -2, 3)):
        out += S.smoke_puff(LAND_X + dx, GY + dy, r, shade="#e3c9a0", alpha=0.7)
    return out


def f31():
    p = sitting()
    out = blasted_room(7) + doorway_smoke(5.0, 0.8)
    out += shadow(LAND_X, GY, 16, 0.25)
    hx, hy = H.head_top(p)
    out += stars_around(hx, hy + 2, 0.0, 3)  # behind half first
    out.append(H.draw(p))
    out += wisps(hx, hy, 0)
    out += stars_around(hx, hy + 2, 0.0, 3)
    return out


GETUP = [
    # 32: shakes the daze off
    dict(kind="sit", p=dict(tilt=-10, eyes="squeeze", mouth="wavy"), stars=0.7),
    # 33: hands push on the floor
    dict(kind="sit", p=dict(tilt=4, eyes="open", look=(0.0, 0.0), mouth="flat",
                            hip=(0.0, -9.0), lean=-4, handL=(-13.0, -1.0),
                            handR=(13.0, -1.0)), stars=0.4),
    # 34: a squat, hands on the floor in front
    dict(kind="stand", p=dict(hip=(0.0, -10.5), lean=16, face=0.35,
                              footL=(-7.0, 0.0), footR=(6.0, 0.0), tipL=20, tipR=0,
                              handL=(6.0, -4.0), handR=(11.0, -3.0),
                              eyes="half", look=(0.3, 0.8), mouth="flat", tilt=8)),
    # 35: rising, hands on knees
    dict(kind="stand", p=dict(hip=(0.0, -15.5), lean=14, face=0.3,
                              footL=(-5.0, 0.0), footR=(5.0, 0.0),
                              handL=(-2.0, -11.0), handR=(8.0, -11.0),
                              eyes="open", look=(0.0, 0.8), mouth="flat", tilt=4)),
    # 36: up, patting the soot off
    dict(kind="stand", p=dict(hip=(0.0, -18.5), lean=4, face=-0.2,
                              handL=(-6.0, -20.0), handR=(6.0, -14.0),
                              eyes="half", look=(0.0, 0.9), mouth="flat"), dust=True),
    # 37: a look back at the door
    dict(kind="stand", p=dict(face=0.8, tilt=-4, handL=(-9.0, -15.0), handR=(9.0, -17.0),
                              eyes="wide", look=(1.0, 0.0), mouth="o", brows=0.8)),
    # 38: turning to us
    dict(kind="stand", p=dict(face=0.35, tilt=0, eyes="open", look=(0.3, 0.0),
                              mouth="smile", brows=0.5, handL=(-9.0, -16.0),
                              handR=(9.0, -22.0))),
    # 39: the sheepish grin
    dict(kind="stand", p=dict(face=0.0, tilt=-7, eyes="closed", mouth="grin", brows=0.6,
                              scratch=True, handL=(-9.0, -16.0))),
]


def f_getup(i):
    g = GETUP[i]
    base = dict(soot=1.0, frazzle=1.0)
    base.update(g["p"])
    if g["kind"] == "sit":
        p = sitting(**base)
    else:
        p = pose(x=LAND_X, y=GY, **base)
    out = blasted_room(8 + i) + doorway_smoke(6.0 + i * 1.2)
    out += shadow(LAND_X, GY, 13, 0.25)
    hx, hy = H.head_top(p)
    if g.get("stars"):
        out += stars_around(hx, hy + 2, 1.2 + i * 1.1, 3, g["stars"])
    out.append(H.draw(p))
    if i < 5:
        out += wisps(hx, hy, i + 1)
    if g.get("dust"):
        for dx, dy, r in ((-14, -22, 3), (13, -16, 3.5), (-10, -8, 2.5)):
            out += S.smoke_puff(LAND_X + dx, GY + dy, r, shade="#6a625e", alpha=0.7)
    return out


def f40():
    p = pose(x=LAND_X, y=GY, face=0.0, tilt=-7, eyes="open", look=(0.0, 0.2),
             mouth="grin", brows=0.6, scratch=True, handL=(-10.0, -15.0), soot=1.0,
             frazzle=1.0)
    out = blasted_room(16) + doorway_smoke(15.0)
    out += wisps(166, 52, 2)
    out += shadow(LAND_X, GY, 13, 0.25)
    out.append(H.draw(p))
    out += S.lettering("КОНЕЦ", 118, 32, 26, "#ffe14a", "#3a8fd8", -3, spacing=1)
    return out


def frames():
    """Every frame as an SVG document, in order (assets/frames.conf says how many)."""
    out = [svg(frame_white())]
    out.append(svg(f01()))
    out.append(svg(f02()))
    out.append(svg(f03()))
    for i in range(len(SNEAK_X)):
        out.append(svg(f_sneak(i)))
    out.append(svg(f10()))
    out.append(svg(f11()))
    out.append(svg(f12()))
    out.append(svg(f13()))
    out.append(svg(f14()))
    out.append(svg(f15()))
    for i in range(len(TREMBLE)):
        body, cam = f_tremble(i)
        out.append(svg(body, cam))
    out.append(svg(f21()))
    out.append(svg(f22(), (2.0, -1.0, 0.0)))
    out.append(svg(f23(), (-2.5, 1.5, -1.0)))
    for i in range(len(FLIGHT)):
        out.append(svg(f_flight(i), (1.2, -0.6, 0) if i == 0 else (0, 0, 0)))
    out.append(svg(f29(), (0.0, 1.5, 0.0)))
    out.append(svg(f30()))
    out.append(svg(f31()))
    for i in range(len(GETUP)):
        out.append(svg(f_getup(i)))
    out.append(svg(f40()))
    return out


def banner():
    """224 x 42 strip under the cartoon inviting to the author's site."""
    w, h = 224, 42
    out = []
    out.append(elem('rect', x=0, y=0, width=w, height=h, fill=S.WALL))
    for x in range(-4, w + 10, 14):
        out.append(elem('rect', x=x, y=0, width=6, height=h, fill=S.WALL_STRIPE))
    out.append(elem('rect', x=1, y=1, width=w - 2, height=h - 2, rx=5, fill='none', stroke=S.BASE,
                    stroke_width=2))
    p = pose(x=19, y=62, s=0.85, face=0.45, eyes="open", look=(1.0, -0.2),
             mouth="grin", brows=0.3, handR=(17.0, -33.0), elbowR=-1)
    out.append(H.draw(p))
    # small lettering stays legible with a white halo rather than a fat outline
    common = ('font-family="%s Condensed" font-weight="bold" font-size="13" '
              'text-anchor="middle"' % S.FONT)
    text = "Заходите на сайт автора!"
    out.append('<g transform="translate(132,26) rotate(-2)">')
    out.append('<text x="0.9" y="1.1" %s fill="%s" stroke="%s" stroke-width="3" '
               'stroke-linejoin="round" opacity="0.35">%s</text>' % (common, H.INK, H.INK, text))
    out.append('<text x="0" y="0" %s fill="#ffffff" stroke="#ffffff" stroke-width="3" '
               'stroke-linejoin="round">%s</text>' % (common, text))
    out.append('<text x="0" y="0" %s fill="#d8262a">%s</text>' % (common, text))
    out.append('</g>')
    return svg(out, w=w, h=h)
