#!/usr/bin/env python3
"""Writes the critical-value tables T.Tbl, F1.Tbl, F5.Tbl and ChiSqr.Tbl.

The quantiles are computed here from the regularized incomplete beta and gamma functions
(continued fractions and series, as in Numerical Recipes, 2nd ed., sections 6.2 and 6.4), each
inverted by bisection to far below the rounding of the table fields. Before writing, the results
are checked against values printed in standard statistics tables.

Usage: python3 make_tables.py OUTPUT_DIRECTORY
"""

import argparse
import math
import os
import statistics
import sys

EPS = 1e-15
TINY = 1e-300


def _beta_fraction(a, b, x):
    """Continued fraction of the incomplete beta function (modified Lentz)."""
    qab, qap, qam = a + b, a + 1.0, a - 1.0
    c, d = 1.0, 1.0 - qab * x / qap
    d = 1.0 / (d if abs(d) > TINY else TINY)
    h = d
    for m in range(1, 10000):
        m2 = 2 * m
        aa = m * (b - m) * x / ((qam + m2) * (a + m2))
        d = 1.0 + aa * d
        d = 1.0 / (d if abs(d) > TINY else TINY)
        c = 1.0 + aa / c
        c = c if abs(c) > TINY else TINY
        h *= d * c
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2))
        d = 1.0 + aa * d
        d = 1.0 / (d if abs(d) > TINY else TINY)
        c = 1.0 + aa / c
        c = c if abs(c) > TINY else TINY
        delta = d * c
        h *= delta
        if abs(delta - 1.0) < EPS:
            return h
    raise ArithmeticError("incomplete beta fraction did not converge")


def incomplete_beta(a, b, x):
    """I_x(a, b), the regularized incomplete beta function."""
    if x <= 0.0:
        return 0.0
    if x >= 1.0:
        return 1.0
    front = math.exp(math.lgamma(a + b) - math.lgamma(a) - math.lgamma(b)
                     + a * math.log(x) + b * math.log1p(-x))
    if x < (a + 1.0) / (a + b + 2.0):
        return front * _beta_fraction(a, b, x) / a
    return 1.0 - front * _beta_fraction(b, a, 1.0 - x) / b


def upper_gamma(a, x):
    """Q(a, x), the regularized upper incomplete gamma function."""
    if x <= 0.0:
        return 1.0
    front = math.exp(-x + a * math.log(x) - math.lgamma(a))
    if x < a + 1.0:
        term, total, n = 1.0 / a, 1.0 / a, a
        while abs(term) > abs(total) * EPS:
            n += 1.0
            term *= x / n
            total += term
        return 1.0 - front * total
    b = x + 1.0 - a
    c, d = 1.0 / TINY, 1.0 / b
    h = d
    for i in range(1, 10000):
        an = -i * (i - a)
        b += 2.0
        d = an * d + b
        d = 1.0 / (d if abs(d) > TINY else TINY)
        c = b + an / c
        c = c if abs(c) > TINY else TINY
        delta = d * c
        h *= delta
        if abs(delta - 1.0) < EPS:
            return front * h
    raise ArithmeticError("incomplete gamma fraction did not converge")


def t_upper(t, df):
    """P(T > t) for Student's t with df degrees of freedom, t >= 0."""
    return 0.5 * incomplete_beta(df / 2.0, 0.5, df / (df + t * t))


def f_upper(f, d1, d2):
    """P(F > f) for F with d1 and d2 degrees of freedom."""
    return incomplete_beta(d2 / 2.0, d1 / 2.0, d2 / (d2 + d1 * f))


def chi_square_upper(x, df):
    """P(X > x) for chi-square with df degrees of freedom."""
    return upper_gamma(df / 2.0, x / 2.0)


def upper_quantile(tail, p, high):
    """The x with tail(x) = p for a tail probability falling in x, by bisection on [0, high]."""
    low = 0.0
    assert tail(high) < p
    for _ in range(200):
        middle = 0.5 * (low + high)
        if tail(middle) > p:
            low = middle
        else:
            high = middle
        if high - low <= 1e-13 * high:
            break
    return 0.5 * (low + high)


def t_quantile(p, df):
    if df is None:
        return statistics.NormalDist().inv_cdf(1.0 - p)
    return upper_quantile(lambda t: t_upper(t, df), p, 1e4)


def f_quantile(p, d1, d2):
    return upper_quantile(lambda f: f_upper(f, d1, d2), p, 1e7)


def chi_square_quantile(p, df):
    return upper_quantile(lambda x: chi_square_upper(x, df), p, 1e3)


def fixed(value, decimals, width):
    """value rounded to decimals and right-justified in width; warns about near-halfway values."""
    scaled = value * 10 ** decimals
    if abs(scaled - math.floor(scaled) - 0.5) < 1e-6:
        print(f"warning: {value!r} lies almost halfway at {decimals} decimals", file=sys.stderr)
    text = f"{value:.{decimals}f}"
    assert len(text) <= width, (value, decimals, width)
    return text.rjust(width)


def fitted(value, width):
    """value with as many decimals (at most 3) as fit in width characters."""
    for decimals in (3, 2, 1, 0):
        text = f"{value:.{decimals}f}"
        if len(text) <= width:
            return fixed(value, decimals, width) if decimals else text.rjust(width)
    raise ValueError(f"{value} does not fit in {width} characters")


# Student t: one-tailed levels (column 1 is p = .40, column 7 p = .005); the last row stands for
# infinitely many d.f. and gets the largest d.f. that fits its three columns.
T_ONE_TAIL = [0.40, 0.25, 0.10, 0.05, 0.025, 0.01, 0.005]
T_ROWS = list(range(1, 31)) + [40, 60, 120, None]
T_INFINITY_DF = 999

F_NUMERATOR = list(range(1, 11)) + [12, 15, 20]
F_DENOMINATOR = list(range(1, 31)) + [40, 60, 120]

CHI_SQUARE_LEVELS = [0.10, 0.05, 0.025, 0.01, 0.001]


def t_label(p):
    # 7 characters with the level centred, so that "label > p > label" reads evenly.
    return f"{p:.3f}".center(7)


def t_file():
    lines = ["One" + "".join(t_label(p) for p in T_ONE_TAIL),
             "Two" + "".join(t_label(2 * p) for p in T_ONE_TAIL)]
    for df in T_ROWS:
        label = str(T_INFINITY_DF if df is None else df).ljust(3)
        lines.append(label + "".join(fixed(t_quantile(p, df), 3, 7) for p in T_ONE_TAIL))
    return lines


def f_file(p, title):
    # A row's first column is not read; "d" marks the denominator d.f. that follows it.
    lines = [title + "".join(str(d1).rjust(8) for d1 in F_NUMERATOR)]
    for d2 in F_DENOMINATOR:
        # Two blanks at least between neighbouring values.
        values = "".join(fitted(f_quantile(p, d1, d2), 6).rjust(8) for d1 in F_NUMERATOR)
        lines.append("d" + str(d2).rjust(3) + values)
    return lines


def chi_square_file():
    lines = [" ".join(f"{p:.3f}"[1:].ljust(5) for p in CHI_SQUARE_LEVELS)]
    for df in range(1, 31):
        lines.append(" ".join(fitted(chi_square_quantile(p, df), 5) for p in CHI_SQUARE_LEVELS))
    return lines


# Values printed in standard tables (e.g. the t, F and chi-square appendices of any statistics
# textbook), to the digits those tables give.
TEXTBOOK = [
    ("t .40 df 1", lambda: t_quantile(0.40, 1), 0.325, 3),
    ("t .25 df 1", lambda: t_quantile(0.25, 1), 1.000, 3),
    ("t .10 df 1", lambda: t_quantile(0.10, 1), 3.078, 3),
    ("t .05 df 1", lambda: t_quantile(0.05, 1), 6.314, 3),
    ("t .025 df 1", lambda: t_quantile(0.025, 1), 12.706, 3),
    ("t .01 df 1", lambda: t_quantile(0.01, 1), 31.821, 3),
    ("t .005 df 1", lambda: t_quantile(0.005, 1), 63.657, 3),
    ("t .025 df 10", lambda: t_quantile(0.025, 10), 2.228, 3),
    ("t .05 df 30", lambda: t_quantile(0.05, 30), 1.697, 3),
    ("t .005 df 120", lambda: t_quantile(0.005, 120), 2.617, 3),
    ("t .05 inf", lambda: t_quantile(0.05, None), 1.645, 3),
    ("t .025 inf", lambda: t_quantile(0.025, None), 1.960, 3),
    ("F.05 1,1", lambda: f_quantile(0.05, 1, 1), 161.4, 1),
    ("F.05 3,10", lambda: f_quantile(0.05, 3, 10), 3.71, 2),
    ("F.05 10,120", lambda: f_quantile(0.05, 10, 120), 1.91, 2),
    ("F.05 20,30", lambda: f_quantile(0.05, 20, 30), 1.93, 2),
    ("F.01 1,1", lambda: f_quantile(0.01, 1, 1), 4052, 0),
    ("F.01 2,3", lambda: f_quantile(0.01, 2, 3), 30.82, 2),
    ("F.01 20,120", lambda: f_quantile(0.01, 20, 120), 2.03, 2),
    ("chi2 .10 df 1", lambda: chi_square_quantile(0.10, 1), 2.706, 3),
    ("chi2 .05 df 1", lambda: chi_square_quantile(0.05, 1), 3.841, 3),
    ("chi2 .05 df 10", lambda: chi_square_quantile(0.05, 10), 18.307, 3),
    ("chi2 .01 df 5", lambda: chi_square_quantile(0.01, 5), 15.086, 3),
    ("chi2 .001 df 30", lambda: chi_square_quantile(0.001, 30), 59.703, 3),
]


def check_textbook_values():
    for name, compute, expected, decimals in TEXTBOOK:
        value = compute()
        if round(value, decimals) != round(expected, decimals):
            raise SystemExit(f"{name}: computed {value}, tables give {expected}")


def write(directory, name, lines):
    with open(os.path.join(directory, name), "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("ascii"))


def main():
    parser = argparse.ArgumentParser(
        description="Writes the critical-value tables T.Tbl, F1.Tbl, F5.Tbl and ChiSqr.Tbl "
        "(the program's data/ folder holds the shipped copies).")
    parser.add_argument("directory", metavar="OUTPUT_DIRECTORY",
                        help="existing directory the four files are written to")
    directory = parser.parse_args().directory
    if not os.path.isdir(directory):
        parser.error(f"{directory}: not a directory")
    check_textbook_values()
    try:
        write(directory, "T.Tbl", t_file())
        write(directory, "F1.Tbl", f_file(0.01, "F.01"))
        write(directory, "F5.Tbl", f_file(0.05, "F.05"))
        write(directory, "ChiSqr.Tbl", chi_square_file())
    except OSError as error:
        parser.exit(1, f"{parser.prog}: {error}\n")


if __name__ == "__main__":
    main()
