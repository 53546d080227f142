# SPDX-FileCopyrightText: 2026 Kavardashka developers
# SPDX-License-Identifier: MIT
"""The hero: a small boy drawn from a parametric pose.

Local coordinates: the origin is on the ground between the feet, y grows
downwards, one unit is one pixel at scale 1 (the hero is ~56 px tall).
Limbs are solved with two-bone IK from hand and foot targets, so a pose is
mostly "where are the hands and feet", which keeps in-betweens smooth.
"""

import math

INK = "#3a2a22"
SKIN = "#ffd0a4"
SKIN_SHADE = "#f0ae82"
CHEEK = "#ff9d86"
HAIR = "#8a4b22"
HAIR_SHADE = "#6c3716"
SHIRT = "#e2453b"
SHIRT_SHADE = "#b8302b"
PANTS = "#3a5a9c"
PANTS_SHADE = "#2c4478"
SHOE = "#4a3128"
SOOT = "#3b3431"

BASE_SCALE = 1.12   # all poses are authored at 1.0

THIGH = 9.5
SHIN = 9.5
UPPER_ARM = 7.5
FOREARM = 7.5

DEFAULT = dict(
    x=0.0, y=0.0, s=1.0, sx=1.0, sy=1.0, rot=0.0, pivot=(0.0, -26.0),
    hip=(0.0, -19.0), lean=0.0,
    footL=(-4.0, 0.0), footR=(4.0, 0.0),
    toeL=None, toeR=None,          # shoe direction; None = follow facing
    tipL=0.0, tipR=0.0,            # tiptoe: shoe tilt in degrees
    handL=(-9.0, -16.0), handR=(9.0, -16.0),
    elbowL=None, elbowR=None,      # elbow bend sign; None = natural
    face=0.0,                      # -1 looks left, 0 front, 1 right
    back=False,                    # seen from behind
    tilt=0.0,                      # head tilt, degrees
    head_dy=0.0,
    eyes="open", look=(0.0, 0.0), brows=0.0, mouth="smile",
    blush=True, soot=0.0, frazzle=0.0, dark=0.0,
    fingers=None,                  # 'shh' puts a finger to the lips (right hand)
    scratch=False,                 # right hand scratches the back of the head
    arm_under_head=False,          # near arm passes behind the head (reaching up)
)


def pose(**kw):
    p = dict(DEFAULT)
    for k in kw:
        if k not in p:
            raise KeyError(k)
    p.update(kw)
    return p


def ik(root, target, l1, l2, bend):
    """Joint position for a two-bone limb; bend picks the side."""
    rx, ry = root
    tx, ty = target
    dx, dy = tx - rx, ty - ry
    d = math.hypot(dx, dy)
    d = max(1e-6, min(d, l1 + l2 - 1e-6))
    a = (l1 * l1 - l2 * l2 + d * d) / (2 * d)
    h = math.sqrt(max(0.0, l1 * l1 - a * a))
    ux, uy = dx / d, dy / d
    mx, my = rx + ux * a, ry + uy * a
    return (mx - uy * h * bend, my + ux * h * bend)


def reach(root, target, l1, l2):
    """Clamp a target to what the limb can reach (keeps it straight)."""
    rx, ry = root
    tx, ty = target
    d = math.hypot(tx - rx, ty - ry)
    m = l1 + l2 - 0.01
    if d <= m:
        return target
    return (rx + (tx - rx) * m / d, ry + (ty - ry) * m / d)


def rot(pt, c, deg):
    a = math.radians(deg)
    x, y = pt[0] - c[0], pt[1] - c[1]
    return (c[0] + x * math.cos(a) - y * math.sin(a),
            c[1] + x * math.sin(a) + y * math.cos(a))


def f2(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def elem(tag, text=None, **attrs):
    """One SVG element as text: elem("rect", x=1, fill="#fff") is <rect x="1" fill="#fff"/>.

    An attribute named with _ is written with - (stroke_width is stroke-width, a trailing _
    dodges a Python keyword); numbers are written as f2 writes them, strings as they are.
    """
    out = "<" + tag
    for name, value in attrs.items():
        if isinstance(value, (int, float)):
            value = f2(value)
        out += ' %s="%s"' % (name.rstrip("_").replace("_", "-"), value)
    return out + ("/>" if text is None else ">%s</%s>" % (text, tag))


def pts(*ps):
    return " ".join("%s,%s" % (f2(x), f2(y)) for x, y in ps)


def limb(a, b, c, width, fill, shade=None):
    d = "M%s L%s L%s" % (pts(a), pts(b), pts(c))
    out = [elem('path', d=d, fill='none', stroke=INK, stroke_width=width + 2.0,
                stroke_linecap='round', stroke_linejoin='round')]
    out.append(elem('path', d=d, fill='none', stroke=fill, stroke_width=width,
                    stroke_linecap='round', stroke_linejoin='round'))
    if shade:
        # a thin darker seam on one side reads as volume
        out.append(elem('path', d=d, fill='none', stroke=shade, stroke_width=width * 0.35,
                        stroke_linecap='round', stroke_linejoin='round', opacity=0.55,
                        transform='translate(0.9,0.6)'))
    return out


def shoe(foot, facing, tip, soot):
    fx, fy = foot
    d = 1 if facing >= 0 else -1
    length = 4.2 + 1.8 * min(1.0, abs(facing) * 1.5)
    g = ['<g transform="translate(%s,%s) rotate(%s)">'
         % (f2(fx), f2(fy - 1.6), f2(-tip * d))]
    g.append(elem('path',
                  d='M%s,1.8 L%s,-0.4 Q%s,-2.6 %s,-2.8 Q%s,-2.8 %s,1.8 Z'
                      % (f2(-3.2 * d), f2(-3.2 * d), f2(-3.0 * d), f2(0), f2((length + 1.5) * d),
                         f2((length + 0.6) * d)),
                  fill=SHOE, stroke=INK, stroke_width=1, stroke_linejoin='round'))
    g.append(elem('path', d='M%s,-1.6 Q%s,-2.2 %s,-1.2' % (f2(0.4 * d), f2(2 * d), f2(3.4 * d)),
                  fill='none', stroke='#ffffff', stroke_width=0.7, opacity=0.35,
                  stroke_linecap='round'))
    g.append('</g>')
    return g


def draw_head(p, c):
    """Head centred at c (already posed)."""
    cx, cy = c
    f = max(-1.0, min(1.0, p["face"]))
    out = ['<g transform="rotate(%s,%s,%s)">' % (f2(p["tilt"]), f2(cx), f2(cy))]
    r = 11.0
    soot = p["soot"]
    if p["back"]:
        out.append(elem('circle', cx=cx, cy=cy, r=r, fill=SKIN, stroke=INK, stroke_width=1.1))
        # ears
        for sx in (-1, 1):
            out.append(elem('ellipse', cx=cx + sx * 10.6, cy=cy + 1, rx=2.4, ry=3.2, fill=SKIN,
                            stroke=INK, stroke_width=1))
        out.append(elem('path',
                        d='M%s,%s A11,11 0 0 1 %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z'
                            % (f2(cx - 11), f2(cy), f2(cx + 11), f2(cy), f2(cx + 9), f2(cy + 7),
                               f2(cx + 3), f2(cy + 6.5), f2(cx - 6), f2(cy + 8), f2(cx - 11),
                               f2(cy)),
                        fill=HAIR, stroke=INK, stroke_width=1.1, stroke_linejoin='round'))
        out.append(elem('path', d='M%s,%s q1.5,-6 5,-7' % (f2(cx - 1), f2(cy - 10)), fill='none',
                        stroke=INK, stroke_width=1.6, stroke_linecap='round'))
        out.append('</g>')
        return out

    ex = 4.6 * f
    # ears: the far one hides as the face turns
    for sx in (-1, 1):
        vis = 1.0 - max(0.0, sx * f) * 1.2
        if vis <= 0.05:
            continue
        out.append(elem('ellipse', cx=cx + sx * (10.4 - 1.5 * abs(f)) - ex * 0.3, cy=cy + 1.2,
                        rx=2.5 * vis + 0.3, ry=3.3, fill=SKIN, stroke=INK, stroke_width=1))
    out.append(elem('circle', cx=cx, cy=cy, r=r, fill=SKIN, stroke=INK, stroke_width=1.1))
    # soft shade on the lower far side
    out.append(elem('path',
                    d='M%s,%s A11,11 0 0 0 %s,%s A13,13 0 0 1 %s,%s Z'
                        % (f2(cx - 10.3), f2(cy + 3.5), f2(cx + 10.3), f2(cy + 3.5), f2(cx - 10.3),
                           f2(cy + 3.5)),
                    fill=SKIN_SHADE, opacity=0.45))
    if soot > 0:
        # a sooty face: darker all over, with a few black smudges
        out.append(elem('circle', cx=cx, cy=cy, r=r - 0.5, fill=SOOT, opacity=0.33 * soot))
        out.append('<g opacity="%s" fill="%s">' % (f2(0.5 * soot), SOOT))
        out.append(elem('ellipse', cx=cx - 6 + ex, cy=cy + 4.8, rx=2.6, ry=1.7,
                        transform='rotate(-20,%s,%s)' % (f2(cx - 6 + ex), f2(cy + 4.8))))
        out.append(elem('ellipse', cx=cx + 5.5 + ex * 0.5, cy=cy - 4, rx=2.2, ry=1.4))
        out.append('</g>')
    # hair
    fr = p["frazzle"]
    if fr > 0.5:
        # singed hair standing on end, blackened at the tips
        spikes = []
        n = 13
        lengths = (4.2, 5.6, 3.4, 6.0, 4.4, 5.2, 3.8)
        for i in range(n + 1):
            a = math.pi * 1.06 + math.pi * 0.88 * i / n
            rr = 10.6 + (lengths[(i // 2) % len(lengths)] if i % 2 else 0.4)
            spikes.append((cx + rr * math.cos(a), cy - 1 + rr * math.sin(a)))
        out.append(elem('path',
                        d='M%s L%s,%s Q%s,%s %s,%s Z'
                            % (pts(*spikes), f2(cx + 10.6), f2(cy - 2.5), f2(cx), f2(cy - 8.5),
                               f2(cx - 10.6), f2(cy - 2.5)),
                        fill="#4e3020", stroke=INK, stroke_width=1.1, stroke_linejoin='round'))
    else:
        hx = cx + ex * 0.25
        out.append(elem('path',
                        d='M%s,%s A11,11 0 0 1 %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z'
                            % (f2(cx - 10.9), f2(cy - 1.5), f2(cx + 10.9), f2(cy - 1.5),
                               f2(cx + 9), f2(cy - 7), f2(hx + 3), f2(cy - 6), f2(hx - 2),
                               f2(cy - 8.5), f2(cx - 10.9), f2(cy - 1.5)),
                        fill=HAIR, stroke=INK, stroke_width=1.1, stroke_linejoin='round'))
        # cowlick
        out.append(elem('path',
                        d='M%s,%s q-1,-5 4,-6.5 q-2.5,2.5 -1,5' % (f2(hx - 1), f2(cy - 10.2)),
                        fill=HAIR, stroke=INK, stroke_width=1, stroke_linejoin='round'))
    # eyes
    eyes = p["eyes"]
    lx, ly = p["look"]
    ey = cy - 0.5
    for k, sx in enumerate((-1, 1)):
        near = 1.0 - max(0.0, -sx * f) * 0.35
        exx = cx + ex + sx * 3.9 * (1 - 0.25 * abs(f))
        w = 2.5 * near
        if eyes in ("open", "wide", "half"):
            hgt = 3.3 if eyes != "wide" else 3.9
            ww = w if eyes != "wide" else w * 1.15
            out.append(elem('ellipse', cx=exx, cy=ey, rx=ww, ry=hgt, fill='#ffffff', stroke=INK,
                            stroke_width=0.9))
            pr = 1.45 if eyes != "wide" else 1.1
            px = exx + lx * 1.1 + f * 0.6
            py = ey + ly * 1.4 + 0.4
            out.append(elem('circle', cx=px, cy=py, r=pr, fill=INK))
            out.append(elem('circle', cx=px + 0.5, cy=py - 0.6, r=0.5, fill='#ffffff'))
            if eyes == "half":
                out.append(elem('path',
                                d='M%s,%s A%s,%s 0 0 1 %s,%s Z'
                                    % (f2(exx - ww), f2(ey + 0.2), f2(ww), f2(hgt), f2(exx + ww),
                                       f2(ey + 0.2)),
                                fill=SKIN, stroke=INK, stroke_width=0.9))
        elif eyes == "closed":   # happy arcs
            out.append(elem('path',
                            d='M%s,%s Q%s,%s %s,%s'
                                % (f2(exx - w), f2(ey + 0.8), f2(exx), f2(ey - 2.6), f2(exx + w),
                                   f2(ey + 0.8)),
                            fill='none', stroke=INK, stroke_width=1.2, stroke_linecap='round'))
        elif eyes == "squeeze":  # > <
            d = 1 if sx < 0 else -1
            out.append(elem('path',
                            d='M%s,%s L%s,%s L%s,%s'
                                % (f2(exx - 2 * d), f2(ey - 2), f2(exx + 2 * d), f2(ey),
                                   f2(exx - 2 * d), f2(ey + 2)),
                            fill='none', stroke=INK, stroke_width=1.2, stroke_linecap='round',
                            stroke_linejoin='round'))
        elif eyes == "spiral":
            sp = []
            for i in range(22):
                a = i * 0.62 + k * 1.7
                rr = 0.2 + i * 0.13
                sp.append((exx + rr * math.cos(a), ey + rr * math.sin(a)))
            out.append(elem('ellipse', cx=exx, cy=ey, rx=w + 0.3, ry=3.2, fill='#ffffff',
                            stroke=INK, stroke_width=0.9))
            out.append(elem('polyline', points=pts(*sp), fill='none', stroke=INK, stroke_width=0.8,
                            stroke_linecap='round'))
    # brows
    b = p["brows"]
    if eyes != "spiral":
        for sx in (-1, 1):
            exx = cx + ex + sx * 3.9 * (1 - 0.25 * abs(f))
            y0 = ey - 4.6 - abs(b) * 0.6
            inner = b * 1.3   # >0: worried (inner ends up), <0: cross
            out.append(elem('path',
                            d='M%s,%s L%s,%s'
                                % (f2(exx - sx * 1.9), f2(y0 - inner), f2(exx + sx * 1.9),
                                   f2(y0 + inner * 0.3)),
                            stroke=HAIR_SHADE if soot < 0.5 else INK, stroke_width=1.2,
                            stroke_linecap='round'))
    # nose
    nx = cx + ex * 1.25
    out.append(elem('ellipse', cx=nx, cy=cy + 2.6, rx=1.9, ry=1.6, fill=SKIN_SHADE, stroke=INK,
                    stroke_width=0.8))
    if p["blush"] and soot < 0.5:
        for sx in (-1, 1):
            out.append(elem('ellipse', cx=cx + ex + sx * 6.3 * (1 - 0.3 * abs(f)), cy=cy + 4.2,
                            rx=2, ry=1.2, fill=CHEEK, opacity=0.6))
    # mouth
    mx = cx + ex * 1.0
    my = cy + 6.3
    m = p["mouth"]
    if m == "smile":
        out.append(elem('path',
                        d='M%s,%s Q%s,%s %s,%s'
                            % (f2(mx - 2.8), f2(my - 0.6), f2(mx), f2(my + 1.8), f2(mx + 2.8),
                               f2(my - 0.6)),
                        fill='none', stroke=INK, stroke_width=1.1, stroke_linecap='round'))
    elif m == "sly":
        out.append(elem('path',
                        d='M%s,%s Q%s,%s %s,%s'
                            % (f2(mx - 2.2), f2(my + 0.4), f2(mx + 1), f2(my + 1.2), f2(mx + 3.2),
                               f2(my - 1.2)),
                        fill='none', stroke=INK, stroke_width=1.1, stroke_linecap='round'))
    elif m == "flat":
        out.append(elem('path', d='M%s,%s L%s,%s' % (f2(mx - 2), f2(my), f2(mx + 2), f2(my)),
                        stroke=INK, stroke_width=1.1, stroke_linecap='round'))
    elif m == "wavy":
        out.append(elem('path',
                        d='M%s,%s q1,-1.2 2,0 q1,1.2 2,0 q1,-1.2 2,0' % (f2(mx - 3), f2(my + 0.5)),
                        fill='none', stroke=INK, stroke_width=1, stroke_linecap='round'))
    elif m in ("o", "shh"):
        out.append(elem('ellipse', cx=mx, cy=my + 0.3, rx=1.5, ry=1.8, fill='#7a2a22', stroke=INK,
                        stroke_width=0.9))
    elif m == "open":
        out.append(elem('path',
                        d='M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z'
                            % (f2(mx - 3), f2(my - 1), f2(mx), f2(my - 2), f2(mx + 3), f2(my - 1),
                               f2(mx), f2(my + 5), f2(mx - 3), f2(my - 1)),
                        fill='#7a2a22', stroke=INK, stroke_width=1, stroke_linejoin='round'))
    elif m == "grin":
        # sheepish: wide, a bit lopsided, teeth showing
        out.append(elem('path',
                        d='M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z'
                            % (f2(mx - 4.2), f2(my - 1.6), f2(mx), f2(my - 0.6), f2(mx + 4.4),
                               f2(my - 2.4), f2(mx + 0.4), f2(my + 4.2), f2(mx - 4.2),
                               f2(my - 1.6)),
                        fill='#ffffff', stroke=INK, stroke_width=1, stroke_linejoin='round'))
        out.append(elem('path',
                        d='M%s,%s L%s,%s'
                            % (f2(mx - 3.5), f2(my - 0.3), f2(mx + 3.8), f2(my - 0.9)),
                        stroke=INK, stroke_width=0.6))
    out.append('</g>')
    return out


def draw(p):
    """SVG fragment for the hero in pose p (screen coordinates)."""
    s = p["s"] * BASE_SCALE
    out = []
    tf = 'translate(%s,%s) scale(%s,%s)' % (f2(p["x"]), f2(p["y"]),
                                             f2(s * p["sx"]), f2(s * p["sy"]))
    if p["rot"]:
        tf += ' rotate(%s,%s,%s)' % (f2(p["rot"]), f2(p["pivot"][0]), f2(p["pivot"][1]))
    flt = ''
    if p["dark"] > 0:
        flt = ' filter="url(#dark%d)"' % int(round(p["dark"] * 10))
    out.append('<g transform="%s"%s>' % (tf, flt))

    f = p["face"]
    hip = p["hip"]
    lean = p["lean"]
    back = p["back"]
    hipL = (hip[0] - 3.8, hip[1])
    hipR = (hip[0] + 3.8, hip[1])
    shL = rot((hip[0] - 6.8 + 1.2 * abs(f), hip[1] - 12.0), hip, lean)
    shR = rot((hip[0] + 6.8 - 1.2 * abs(f), hip[1] - 12.0), hip, lean)
    head_c = rot((hip[0] + 0.5 * f, hip[1] - 25.5 + p["head_dy"]), hip, lean)

    # knees bend towards the facing side; in front view slightly outwards
    def knee_bend(side):
        if abs(f) > 0.3:
            return -1 if f > 0 else 1
        return 1 if side < 0 else -1

    footL = reach(hipL, p["footL"], THIGH, SHIN)
    footR = reach(hipR, p["footR"], THIGH, SHIN)
    kneeL = ik(hipL, footL, THIGH, SHIN, knee_bend(-1))
    kneeR = ik(hipR, footR, THIGH, SHIN, knee_bend(1))

    handL = reach(shL, p["handL"], UPPER_ARM, FOREARM)
    handR = reach(shR, p["handR"], UPPER_ARM, FOREARM)
    ebL = p["elbowL"] if p["elbowL"] is not None else (-1 if not back else 1)
    ebR = p["elbowR"] if p["elbowR"] is not None else (1 if not back else -1)
    elbowL = ik(shL, handL, UPPER_ARM, FOREARM, -ebL)
    elbowR = ik(shR, handR, UPPER_ARM, FOREARM, ebR)

    toe_f = f if abs(f) > 0.15 else 0.0

    def leg(h, k, ft, tip, toe):
        o = limb(h, k, ft, 4.6, PANTS, PANTS_SHADE)
        o += shoe(ft, toe if toe is not None else toe_f, tip, p["soot"])
        return o

    def arm(sh, el, hd):
        o = limb(sh, el, hd, 3.6, SHIRT, SHIRT_SHADE)
        # hand
        o.append(elem('circle', cx=hd[0], cy=hd[1], r=2.5, fill=SKIN, stroke=INK, stroke_width=1))
        return o

    # which side is nearer to the viewer
    if f > 0.15:
        far_leg, near_leg, far_arm, near_arm = "L", "R", "L", "R"
    elif f < -0.15:
        far_leg, near_leg, far_arm, near_arm = "R", "L", "R", "L"
    else:
        far_leg, near_leg, far_arm, near_arm = "L", "R", "L", "R"
    legs = {"L": (hipL, kneeL, footL, p["tipL"], p["toeL"]),
            "R": (hipR, kneeR, footR, p["tipR"], p["toeR"])}
    arms = {"L": (shL, elbowL, handL), "R": (shR, elbowR, handR)}

    # far arm behind everything
    if not (p["fingers"] == "shh" and far_arm == "R") and not (p["scratch"] and far_arm == "R"):
        out += arm(*arms[far_arm])
    out += leg(*legs[far_leg])
    out += leg(*legs[near_leg])

    # torso: a soft pear, leaning with the spine
    tor = [(-7.2, -11.5), (7.2, -11.5), (8.6, 1.5), (-8.6, 1.5)]
    tl = [rot((hip[0] + x, hip[1] + y), hip, lean) for x, y in tor]
    d = ('M%s Q%s %s L%s Q%s %s Z'
         % (pts(tl[0]), pts(rot((hip[0], hip[1] - 14.5), hip, lean)), pts(tl[1]),
            pts(tl[2]), pts(rot((hip[0], hip[1] + 3.5), hip, lean)), pts(tl[3])))
    # shorts under the shirt hem
    sh_d = ('M%s L%s L%s Q%s %s Z'
            % (pts(rot((hip[0] - 8.2, hip[1] - 1), hip, lean)),
               pts(rot((hip[0] + 8.2, hip[1] - 1), hip, lean)),
               pts(rot((hip[0] + 8.0, hip[1] + 4.5), hip, lean)),
               pts(rot((hip[0], hip[1] + 6.5), hip, lean)),
               pts(rot((hip[0] - 8.0, hip[1] + 4.5), hip, lean))))
    out.append(elem('path', d=sh_d, fill=PANTS, stroke=INK, stroke_width=1.1,
                    stroke_linejoin='round'))
    out.append(elem('path', d=d, fill=SHIRT, stroke=INK, stroke_width=1.1,
                    stroke_linejoin='round'))
    # shading on the shirt: the side away from the light (upper left)
    sd = ('M%s Q%s %s L%s Z'
          % (pts(rot((hip[0] + 3.5, hip[1] - 12.5), hip, lean)),
             pts(rot((hip[0] + 8.8, hip[1] - 7), hip, lean)),
             pts(rot((hip[0] + 8.4, hip[1] + 1.3), hip, lean)),
             pts(rot((hip[0] + 4.5, hip[1] + 1.8), hip, lean))))
    out.append(elem('path', d=sd, fill=SHIRT_SHADE, opacity=0.55))
    if not back:
        # a white star on the shirt: our hero's mark
        sc = rot((hip[0] + 2.2 * f, hip[1] - 6), hip, lean)
        star = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = 2.8 if i % 2 == 0 else 1.2
            star.append((sc[0] + rr * math.cos(a) * (1 - 0.35 * abs(f)),
                         sc[1] + rr * math.sin(a)))
        out.append(elem('polygon', points=pts(*star), fill='#ffe27a', stroke=INK, stroke_width=0.5,
                        stroke_linejoin='round'))
    if p["soot"] > 0:
        out.append('<g opacity="%s" fill="%s">' % (f2(0.3 * p["soot"]), SOOT))
        for (x, y, r) in ((-4, -9, 2.4), (4.5, -2.5, 2.0)):
            c = rot((hip[0] + x, hip[1] + y), hip, lean)
            out.append(elem('circle', cx=c[0], cy=c[1], r=r))
        out.append('</g>')

    if p["scratch"]:
        # hand behind the head, elbow up and out: drawn before the head
        tgt = (head_c[0] + 9.0, head_c[1] + 1.5)
        hd = reach(shR, tgt, UPPER_ARM, FOREARM)
        el = ik(shR, hd, UPPER_ARM, FOREARM, 1)
        out += arm(shR, el, hd)

    if p["arm_under_head"] and not p["scratch"] and p["fingers"] is None:
        out += arm(*arms[near_arm])

    out += draw_head(p, head_c)

    if p["scratch"]:
        # the fingertips show over the back of the head, in the hair
        hx, hy = head_c[0] + 8.2, head_c[1] - 6.8
        for k in range(3):
            out.append(elem('path', d='M%s,%s l-2.6,-1.2' % (f2(hx + 0.6 * k), f2(hy + 1.9 * k)),
                            stroke=INK, stroke_width=2.9, stroke_linecap='round'))
            out.append(elem('path', d='M%s,%s l-2.6,-1.2' % (f2(hx + 0.6 * k), f2(hy + 1.9 * k)),
                            stroke=SKIN, stroke_width=1.3, stroke_linecap='round'))
        if near_arm == "L":
            out += arm(*arms["L"])
    elif p["fingers"] == "shh":
        # fist under the chin, one finger up across the lips
        mx, my = rot((head_c[0] + 4.6 * f, head_c[1] + 6.3), head_c, p["tilt"])
        hd = reach(shR, (mx + 0.4, my + 5.8), UPPER_ARM, FOREARM)
        el = ik(shR, hd, UPPER_ARM, FOREARM, 1)
        out += limb(shR, el, hd, 3.6, SHIRT, SHIRT_SHADE)
        out.append(elem('circle', cx=hd[0], cy=hd[1], r=2.5, fill=SKIN, stroke=INK,
                        stroke_width=1))
        out.append(elem('path',
                        d='M%s,%s L%s,%s' % (f2(mx), f2(hd[1] - 1.5), f2(mx), f2(my - 0.4)),
                        stroke=INK, stroke_width=2.7, stroke_linecap='round'))
        out.append(elem('path',
                        d='M%s,%s L%s,%s' % (f2(mx), f2(hd[1] - 1.5), f2(mx), f2(my - 0.4)),
                        stroke=SKIN, stroke_width=1.2, stroke_linecap='round'))
        if near_arm == "L":
            out += arm(*arms["L"])
    elif not p["arm_under_head"]:
        out += arm(*arms[near_arm])
    out.append('</g>')
    return "\n".join(out)


def head_top(p):
    """Screen position above the head, for stars and the like."""
    s = p["s"] * BASE_SCALE
    hip = p["hip"]
    c = rot((hip[0], hip[1] - 25.5 + p["head_dy"]), hip, p["lean"])
    x = p["x"] + c[0] * s * p["sx"]
    y = p["y"] + (c[1] - 12) * s * p["sy"]
    return x, y
