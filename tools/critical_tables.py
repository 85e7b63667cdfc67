#!/usr/bin/env python3
"""Write the critical-value table files of the install tree.

What it computes
----------------
Pearson9599KPX.txt
    Two-tailed critical values of |r| (Pearson's correlation coefficient) for
    1 to 39 degrees of freedom, at the 95 % and 99 % levels (alpha .05 and
    .01).  r = t / sqrt(t^2 + df), where t is the two-tailed critical value
    of Student's t with df degrees of freedom.  Four decimals.

TukeyKPX95.txt, TukeyKPX99.txt
    Upper quantiles q(alpha; k, df) of the studentized range, alpha .05 and
    .01, for k = 2 to 11 means (columns) and error degrees of freedom 5 to 25
    (rows 1 to 21).  Row 22 serves every larger number of degrees of freedom;
    it holds the values for df = 26.  Because q falls as df grows, the df-26
    value is the largest that row can stand for, so an HSD built from it is
    never smaller than the exact one (the test errs on the cautious side).
    Its label is "26+": the reader keeps the leading number 26.  Three
    decimals.

File layout (all three files)
-----------------------------
Items separated by commas or line breaks, CR LF line endings:
    line 1      R, the number of table rows
    line 2      C, the number of value columns
    R lines     the row labels
    C lines     the column labels
    R lines     the table rows, each with its C values separated by commas

How to run
----------
    /usr/bin/python3 tools/critical_tables.py [OUTPUT_DIR]

OUTPUT_DIR defaults to data/drive/VORN/Test/Text next to this script's
repository root.  Needs SciPy (scipy.stats.t and
scipy.stats.studentized_range, SciPy 1.7 or later).

    /usr/bin/python3 tools/critical_tables.py --check

compares the computed values with values from published tables (rounded as
printed there) and exits with status 1 if any differs by more than the
printed rounding allows.  Nothing is written in that mode.
"""

import math
import sys
from pathlib import Path

from scipy import stats

PEARSON_DF = range(1, 40)                 # 39 rows
PEARSON_LEVELS = ((0.05, "95%"), (0.01, "99%"))

TUKEY_DF = list(range(5, 26)) + [26]      # rows 1..21 are df 5..25; row 22 serves df >= 26
TUKEY_LAST_LABEL = "26+"
TUKEY_MEANS = range(2, 12)                # 10 columns: 2..11 means


def pearson_critical(alpha, df):
    t = stats.t.ppf(1.0 - alpha / 2.0, df)
    return t / math.sqrt(t * t + df)


def tukey_q(alpha, k, df):
    return stats.studentized_range.ppf(1.0 - alpha, k, df)


def pearson_rows():
    return [[pearson_critical(alpha, df) for alpha, _ in PEARSON_LEVELS] for df in PEARSON_DF]


def tukey_rows(alpha):
    return [[tukey_q(alpha, k, df) for k in TUKEY_MEANS] for df in TUKEY_DF]


def table_text(row_labels, col_labels, rows, decimals):
    lines = [str(len(row_labels)), str(len(col_labels))]
    lines += [str(label) for label in row_labels]
    lines += [str(label) for label in col_labels]
    for values in rows:
        assert len(values) == len(col_labels)
        lines.append(",".join(f"{v:.{decimals}f}" for v in values))
    return "".join(line + "\r\n" for line in lines)


def write_tables(out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)

    pearson = table_text([str(df) for df in PEARSON_DF],
                         [label for _, label in PEARSON_LEVELS],
                         pearson_rows(), 4)
    (out_dir / "Pearson9599KPX.txt").write_bytes(pearson.encode("ascii"))

    tukey_labels = [str(df) for df in TUKEY_DF[:-1]] + [TUKEY_LAST_LABEL]
    for alpha, name in ((0.05, "TukeyKPX95.txt"), (0.01, "TukeyKPX99.txt")):
        text = table_text(tukey_labels, [str(k) for k in TUKEY_MEANS], tukey_rows(alpha), 3)
        (out_dir / name).write_bytes(text.encode("ascii"))


# Published values, written as printed (the number of decimals printed sets
# the tolerance).  Pearson: Fisher and Yates, Statistical Tables, table VII
# (two-tailed critical r).  Tukey: Harter (1960) studentized range tables as
# reprinted in most statistics texts; 3.877 and 5.270 from the three-decimal
# tables.
PUBLISHED_PEARSON = [
    # (df, alpha, printed value)
    (1, 0.05, ".9969"), (1, 0.01, ".9999"),
    (2, 0.05, ".9500"), (2, 0.01, ".9900"),
    (5, 0.05, ".7545"), (5, 0.01, ".8745"),
    (10, 0.05, ".5760"), (10, 0.01, ".7079"),
    (20, 0.05, ".4227"), (20, 0.01, ".5368"),
    (30, 0.05, ".3494"), (30, 0.01, ".4487"),
]
PUBLISHED_TUKEY = [
    # (alpha, k, df, printed value)
    (0.05, 2, 5, "3.64"), (0.05, 11, 5, "7.17"), (0.05, 3, 10, "3.877"),
    (0.05, 5, 12, "4.51"), (0.05, 10, 20, "5.01"), (0.05, 11, 20, "5.11"),
    (0.05, 4, 24, "3.90"), (0.05, 2, 24, "2.92"),
    (0.01, 2, 5, "5.70"), (0.01, 3, 10, "5.270"), (0.01, 11, 5, "10.48"),
    (0.01, 5, 20, "5.29"), (0.01, 10, 24, "5.92"), (0.01, 2, 20, "4.02"),
]


def agrees(computed, printed):
    """True when computed, rounded as the printed value is, gives that value."""
    decimals = len(printed.split(".")[1])
    return abs(computed - float(printed)) <= 0.5 * 10 ** -decimals + 1e-9


def check():
    failures = 0
    for df, alpha, printed in PUBLISHED_PEARSON:
        got = pearson_critical(alpha, df)
        ok = agrees(got, printed)
        failures += not ok
        print(f"r  df={df:2d} alpha={alpha:.2f}: computed {got:.4f}  published {printed}"
              f"  {'ok' if ok else 'DIFFERS'}")
    for alpha, k, df, printed in PUBLISHED_TUKEY:
        got = tukey_q(alpha, k, df)
        ok = agrees(got, printed)
        failures += not ok
        print(f"q  alpha={alpha:.2f} k={k:2d} df={df:2d}: computed {got:.3f}  published {printed}"
              f"  {'ok' if ok else 'DIFFERS'}")
    print("all values agree" if failures == 0 else f"{failures} value(s) differ")
    return 1 if failures else 0


def main(argv):
    if len(argv) > 1 and argv[1] == "--check":
        return check()
    root = Path(__file__).resolve().parent.parent
    out_dir = Path(argv[1]) if len(argv) > 1 else root / "data" / "drive" / "VORN" / "Test" / "Text"
    write_tables(out_dir)
    print(f"wrote Pearson9599KPX.txt, TukeyKPX95.txt, TukeyKPX99.txt to {out_dir}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
