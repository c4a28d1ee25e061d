#!/usr/bin/env python3
"""Writes tests/data/colorspace_worked_values.jsonl: conversions of a few
colors worked out with 50-digit arithmetic (mpmath) from CSS Color 4's
current matrices: the RGB spaces' exact fractions, the 64-bit OKLab,
ProPhoto and Bradford decimals taken as the exact numbers they write.
The test holds our doubles to these within 1e-12; a null hue is powerless.
    python3 colorspace_worked_values.py
"""
import json
import os
from fractions import Fraction as F

import mpmath as mp

mp.mp.dps = 50
D = mp.mpf


def m(rows):
    return [[D(F(x).numerator) / D(F(x).denominator) if isinstance(x, (int, F)) else D(x) for x in row] for row in rows]


def fr(a, b):
    return F(a, b)


SRGB_TO_XYZ = m([[fr(506752, 1228815), fr(87881, 245763), fr(12673, 70218)],
                 [fr(87098, 409605), fr(175762, 245763), fr(12673, 175545)],
                 [fr(7918, 409605), fr(87881, 737289), fr(1001167, 1053270)]])
P3_TO_XYZ = m([[fr(608311, 1250200), fr(189793, 714400), fr(198249, 1000160)],
               [fr(35783, 156275), fr(247089, 357200), fr(198249, 2500400)],
               [0, fr(32229, 714400), fr(5220557, 5000800)]])
A98_TO_XYZ = m([[fr(573536, 994567), fr(263643, 1420810), fr(187206, 994567)],
                [fr(591459, 1989134), fr(6239551, 9945670), fr(374412, 4972835)],
                [fr(53769, 1989134), fr(351524, 4972835), fr(4929758, 4972835)]])
REC2020_TO_XYZ = m([[fr(63426534, 99577255), fr(20160776, 139408157), fr(47086771, 278816314)],
                    [fr(26158966, 99577255), fr(472592308, 697040785), fr(8267143, 139408157)],
                    [0, fr(19567812, 697040785), fr(295819943, 278816314)]])
XYZ_TO_PROPHOTO = m([['1.34578688164715830', '-0.25557208737979464', '-0.05110186497554526'],
                     ['-0.54463070512490190', '1.50824774284514680', '0.02052744743642139'],
                     ['0', '0', '1.21196754563894520']])
D65_TO_D50 = m([['1.0479297925449969', '0.022946870601609652', '-0.05019226628920524'],
                ['0.02962780877005599', '0.9904344267538799', '-0.017073799063418826'],
                ['-0.009243040646204504', '0.015055191490298152', '0.7518742814281371']])
XYZ_TO_LMS = m([['0.8190224379967030', '0.3619062600528904', '-0.1288737815209879'],
                ['0.0329836539323885', '0.9292868615863434', '0.0361446663506424'],
                ['0.0481771893596242', '0.2642395317527308', '0.6335478284694309']])
LMS_TO_OKLAB = m([['0.2104542683093140', '0.7936177747023054', '-0.0040720430116193'],
                  ['1.9779985324311684', '-2.4285922420485799', '0.4505937096174110'],
                  ['0.0259040424655478', '0.7827717124575296', '-0.8086757549230774']])
D50 = [D('0.3457') / D('0.3585'), D(1), (1 - D('0.3457') - D('0.3585')) / D('0.3585')]


def mul(matrix, v):
    return [sum(matrix[r][c] * v[c] for c in range(3)) for r in range(3)]


def inverse(matrix):
    return (mp.matrix(matrix) ** -1).tolist()


def srgb_decode(c):
    c = D(c)
    return c / D('12.92') if abs(c) <= D('0.04045') else mp.sign(c) * ((abs(c) + D('0.055')) / D('1.055')) ** D('2.4')


def srgb_encode(c):
    return D('12.92') * c if abs(c) <= D('0.0031308') else mp.sign(c) * (D('1.055') * abs(c) ** (1 / D('2.4')) - D('0.055'))


def xyz_from_srgb(rgb):
    return mul(SRGB_TO_XYZ, [srgb_decode(c) for c in rgb])


def lab_from_xyz65(xyz):
    eps, kappa = D(216) / 24389, D(24389) / 27
    d50 = mul(D65_TO_D50, xyz)
    f = [mp.cbrt(v / w) if v / w > eps else (kappa * v / w + 16) / 116 for v, w in zip(d50, D50)]
    return [116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])]


def oklab_from_xyz65(xyz):
    return mul(LMS_TO_OKLAB, [mp.cbrt(v) for v in mul(XYZ_TO_LMS, xyz)])


def polar(lab, powerless_chroma):
    hue = mp.atan2(lab[2], lab[1]) * 180 / mp.pi
    chroma = mp.sqrt(lab[1] ** 2 + lab[2] ** 2)
    return [lab[0], chroma, None if chroma <= powerless_chroma else hue + 360 if hue < 0 else hue]


def targets(xyz):
    return {
        'srgb': [srgb_encode(c) for c in mul(inverse(SRGB_TO_XYZ), xyz)],
        'display-p3': [srgb_encode(c) for c in mul(inverse(P3_TO_XYZ), xyz)],
        'a98-rgb': [mp.sign(c) * abs(c) ** (D(256) / 563) for c in mul(inverse(A98_TO_XYZ), xyz)],
        'rec2020': [mp.sign(c) * abs(c) ** (1 / D('2.4')) for c in mul(inverse(REC2020_TO_XYZ), xyz)],
        'prophoto-rgb': [mp.sign(c) * abs(c) ** (1 / D('1.8')) if abs(c) >= D(1) / 512 else 16 * c
                         for c in mul(XYZ_TO_PROPHOTO, mul(D65_TO_D50, xyz))],
        'xyz-d65': xyz,
        'xyz-d50': mul(D65_TO_D50, xyz),
        'lab': lab_from_xyz65(xyz),
        'lch': polar(lab_from_xyz65(xyz), D('0.0015')),
        'oklab': oklab_from_xyz65(xyz),
        'oklch': polar(oklab_from_xyz65(xyz), D('0.000004')),
    }


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
    sources = [
        ('srgb', [1, 0, 0]), ('srgb', [0, 1, 0]), ('srgb', [0, 0, 1]),
        ('srgb', [D(30) / 255, D(136) / 255, D(229) / 255]), ('srgb', [D('0.5'), D('0.5'), D('0.5')]),
        ('display-p3', [1, 0, 0]), ('rec2020', [0, 1, 0]),
    ]
    lines = []
    for space, coords in sources:
        if space == 'srgb':
            xyz = xyz_from_srgb(coords)
        elif space == 'display-p3':
            xyz = mul(P3_TO_XYZ, [srgb_decode(c) for c in coords])
        else:
            xyz = mul(REC2020_TO_XYZ, [mp.sign(D(c)) * abs(D(c)) ** D('2.4') for c in coords])
        for target, values in targets(xyz).items():
            if target == space:
                continue
            lines.append(json.dumps({'from': space, 'coords': [float(D(c)) for c in coords], 'to': target,
                                     'expected': [None if v is None else mp.nstr(v, 20) for v in values]}))
    with open(os.path.join(root, 'tests/data/colorspace_worked_values.jsonl'), 'w') as out:
        out.write('\n'.join(lines) + '\n')
    print(len(lines), 'conversions')


main()
