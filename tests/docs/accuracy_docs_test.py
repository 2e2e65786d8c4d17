"""The accuracy tools' arithmetic and checks: the sign of a deviation, which
points a gas is judged on, and the data faults that must stop them.

  python3 accuracy_docs_test.py PATH/TO/gasfill-accuracy-tsv
"""

import importlib.machinery
import importlib.util
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOP = Path(__file__).resolve().parents[2]
TOOL = None  # set from the command line
HEADER = "list_pos\tname\tT_C\trho_g_per_mL\ttol_pct\n"


def load_generator():
    path = str(TOP / "tools/generate-accuracy-docs")
    loader = importlib.machinery.SourceFileLoader("generate_accuracy_docs", path)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


docs = load_generator()


def run_tool(reference_text):
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".tsv", delete=False) as file:
        file.write(reference_text)
    try:
        return subprocess.run([TOOL, file.name], capture_output=True, encoding="utf-8")
    finally:
        Path(file.name).unlink()


def output_rows(result):
    lines = result.stdout.splitlines()
    header = lines[0].split("\t")
    return [dict(zip(header, line.split("\t"))) for line in lines[1:]]


class AccuracyTsv(unittest.TestCase):
    # A reversed sign would show the overfilling side as the safe one.
    def test_program_density_above_the_reference_is_positive(self):
        first = output_rows(run_tool(HEADER + "129\t丙烷\t20.000\t0.5\t1.5\n"))[0]
        program = float(first["rho_program"])
        for factor, deviation in ((1.01, 1), (0.99, -1)):
            with self.subTest(factor=factor):
                result = run_tool(HEADER + f"129\t丙烷\t20.000\t{program / factor!r}\t1.5\n")
                self.assertEqual(result.returncode, 0, result.stderr)
                row = output_rows(result)[0]
                self.assertAlmostEqual(float(row["deviation_pct"]), deviation, delta=0.001)
        self.assertEqual((row["name_en"], row["T_C"], row["tol_pct"]), ("propane", "20.000", "1.5"))

    # A table read in part, or one that no longer fits the catalogue, would give
    # pages that look complete and are not.
    def test_reference_data_that_does_not_fit_is_refused(self):
        faults = {
            "another header": "list_pos\tname\tT_C\trho\ttol_pct\n129\t丙烷\t0\t0.5\t1.5\n",
            "four cells": HEADER + "129\t丙烷\t0\t0.5\n",
            "comma decimal": HEADER + "129\t丙烷\t0,5\t0.5\t1.5\n",
            "zero density": HEADER + "129\t丙烷\t0\t0\t1.5\n",
            "names no row": HEADER + "129\t丙烷x\t0\t0.5\t1.5\n",
            "another row's list position": HEADER + "130\t丙烷\t0\t0.5\t1.5\n",
            "above the critical temperature": HEADER + "129\t丙烷\t100\t0.2\t1.5\n",
        }
        for what, text in faults.items():
            with self.subTest(what):
                result = run_tool(text)
                self.assertEqual(result.returncode, 1)
                self.assertIn("gasfill-accuracy-tsv:", result.stderr)


def point(t, dev, tol="1.5"):
    return {"t": t, "dev": dev, "tol_pct": tol}


PROPANE = {"name": "丙烷", "name_en": "propane", "criticalTemp": "369.82"}


class GasJudgement(unittest.TestCase):
    # Guards against a band that leaves out its ends, takes a larger deviation
    # from outside it, or drops a cryogen that has no point inside it.
    def test_largest_deviation_is_taken_in_the_band_or_over_all_points(self):
        # what, points, temperature and deviation of the largest, points compared, in band
        cases = [
            ("ends belong to the band", [point(-100, 3), point(-40, -0.4), point(60, 0.2)],
             -40, -0.4, 2, True),
            ("larger outside is not taken", [point(-40.5, 2), point(0, 0.1), point(20, -0.3)],
             20, -0.3, 2, True),
            ("upper end is inclusive", [point(0, 0.1), point(60, 0.9), point(60.5, -2)],
             60, 0.9, 2, True),
            ("no point in the band", [point(-180, -0.7), point(-150, 0.8), point(-60, 0.1)],
             -150, 0.8, 3, False),
            ("first of equal sizes", [point(0, -0.5), point(20, 0.5)], 0, -0.5, 2, True),
        ]
        for what, points, at, largest, compared, in_band in cases:
            with self.subTest(what):
                gas = docs.Gas(PROPANE, points)
                self.assertEqual((gas.largest["t"], gas.largest["dev"]), (at, largest))
                self.assertEqual((len(gas.compared), gas.in_band), (compared, in_band))

    # A second band for one gas would hide its points behind the looser one.
    def test_two_tolerances_for_one_gas_are_refused(self):
        with self.assertRaises(SystemExit):
            docs.Gas(PROPANE, [point(0, 0.1, "1.5"), point(20, 0.1, "2")])

    def test_the_60_degree_point_is_found_and_liquidity_read_from_tc(self):
        gas = docs.Gas(PROPANE, [point(20, 0.1), point(60, 0.2)])
        self.assertEqual(gas.at_60["dev"], 0.2)
        self.assertTrue(gas.liquid_at_60())
        self.assertFalse(docs.Gas(dict(PROPANE, criticalTemp="304.13"), [point(0, 0)]).liquid_at_60())


class PageText(unittest.TestCase):
    # A deviation that rounds to zero must not carry a sign, and a positive one
    # must show its "+" so the overfilling side stands out.
    def test_signed_percent_shows_the_side_of_the_deviation(self):
        cases = [(0.374, "+0.37"), (-2.8, "-2.80"), (0, "0.00"), (-0.004, "0.00"),
                 (0.004, "0.00"), (0.0051, "+0.01"), (12.345, "+12.35")]
        for value, text in cases:
            with self.subTest(value):
                self.assertEqual(docs.signed(value), text)
        self.assertEqual(docs.cell("a|b"), "a\\|b")

    # A new kind of source must not be filed under a wrong method.
    def test_source_texts_sort_into_their_methods(self):
        cases = [
            ("Yaws 1999", "Yaws 1999"),
            ("Yaws 1999 (rangeLow, Tc); A, B, n from DIPPR-105 (pychemqt databank)",
             "Yaws 1999 in part"),
            ("DIPPR-105 (Perry 8th ed. Table 2-32)", "DIPPR-105, converted"),
            ("fit to reference equation of state", "fit to an equation of state"),
            ("modified Rackett estimate from critical constants", "modified Rackett estimate"),
        ]
        for source, method in cases:
            with self.subTest(source):
                self.assertEqual(docs.method_of(source), method)
        for unknown in ("Yaws 2003", ""):
            with self.subTest(unknown), self.assertRaises(SystemExit):
                docs.method_of(unknown)

    # Generated blocks the page lacks, or has in excess, must stop the script
    # rather than leave a table out.
    def test_a_page_must_hold_exactly_the_generated_blocks(self):
        page = Path("page.md")
        block = "<!-- begin generated: {} -->\nold\n<!-- end generated -->\n"
        text = "prose\n" + block.format("a") + "more prose\n"
        self.assertEqual(docs.with_tables(page, text, {"a": "new\n"}),
                         "prose\n" + block.format("a").replace("old", "new") + "more prose\n")
        for tables in ({}, {"a": "", "b": ""}, {"b": ""}):
            with self.subTest(tables=sorted(tables)), self.assertRaises(SystemExit):
                docs.with_tables(page, text, tables)


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    unittest.main()
