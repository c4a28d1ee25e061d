#!/usr/bin/env python3
"""Prints the polynomial of core/colorspace/fast_math.h's atan2: a
near-minimax fit (mpmath's Chebyshev fit) on the range it reduces to, with
the fewest terms whose error stays below 1.5e-17, lowest power first.
  python3 tools/reference/fast_math_coefficients.py"""
import mpmath as mp

mp.mp.dps = 40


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


# atan(t) / t in t^2, |t| <= tan(pi/8).
fit("atan", over_root(mp.atan), 0, mp.tan(mp.pi / 8) ** 2)
