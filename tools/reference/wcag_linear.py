#!/usr/bin/env python3
"""Prints the 256 linearised sRGB channel values of WCAG 2.0 relative luminance,
one per line, each the correctly rounded double of the exact result.

V8's Math.pow(x, 2.4) is one ulp off for some channels and contrast-ratio texts
depend on the last bit, so the powers are taken in decimal at high precision.
"""
from decimal import Decimal, getcontext

getcontext().prec = 80
EXPONENT = Decimal(2.4)  # the double nearest 2.4, as every pow() call sees it

for channel in range(256):
    v = channel / 255
    if v <= 0.03928:
        print(repr(v / 12.92))
    else:
        base = (v + 0.055) / 1.055  # rounded in doubles, as the C++ code does
        print(repr(float(Decimal(base) ** EXPONENT)))
