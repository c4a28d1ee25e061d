#!/usr/bin/env python3
"""Prints the polynomials of core/colorspace/fast_math.h: near-minimax fits
(mpmath's Chebyshev fit) on the ranges the functions reduce to, with the
fewest terms whose error stays below 1.5e-17, lowest power first.
  python3 tools/reference/fast_math_coefficients.py"""
import mpmath as mp

mp.mp.dps = 40
ln2 = mp.log(2)


def fit(name, f, low, high):
    for terms in range(3, 20):
        coefficients, error = mp.chebyfit(f, [low, high], terms, error=True)
        if error < 1.5e-17:
            values = ', '.join(repr(float(c)) for c in reversed(coefficients))
            print(f'{name} ({terms} terms, error {mp.nstr(error, 3)}): {values}')
            return


def over_root(g):
    # g(sqrt(u)) / sqrt(u), a series in u.
    return lambda u: g(mp.sqrt(u)) / mp.sqrt(u) if u > 0 else mp.mpf(1)


# log2((1 + s) / (1 - s)) / s in s^2, the mantissa within sqrt(1/2)..sqrt(2).
fit('log2', lambda u: 2 / ln2 * over_root(mp.atanh)(u), 0, (mp.sqrt(2) - 1) ** 2 / (mp.sqrt(2) + 1) ** 2)
# 2^f on |f| <= 1/2.
fit('exp2', lambda f: mp.power(2, f), -0.5, 0.5)
# atan(t) / t in t^2, |t| <= tan(pi/16).
fit('atan', over_root(mp.atan), 0, mp.tan(mp.pi / 16) ** 2)
