#!/usr/bin/env python3
"""scripts/check_doc_paths on a small tree: it reports exactly the planted paths that do
not exist (the lines marked MISSING) and passes once they are gone."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_doc_paths")
MISSING = " <!-- MISSING -->"

FILES = ["gameplay/hammer/VarovazuMovement.cpp", "tests/scenario/play.h", "assets/Shop Items/1.json",
         "docs/engine.md"]

PAGE = [
    "# Map",
    "- the throw: `gameplay/hammer/VarovazuMovement.cpp`, `gameplay/hammer/`, `tests/scenario/`",
    "- the items: `assets/Shop Items/1.json`; the engine: [engine](engine.md#names)",
    "- not paths in the tree: `scripts/play --headless --frames 300`, `platform/<module>/internal/`,",
    "  `build/shots/540x960/`, `Settings/AdService`, `~/.local/share`, `vz::ads`, [site](https://x.org/a)",
    "- `gameplay/hammer/VarovazuMovment.cpp`" + MISSING,
    "- `tests/scenario/gone_test.cpp` and `tests/scenario/` on one line" + MISSING,
    "- `assets/Shop Items/9.json`" + MISSING,
    "- [the features](features.md)" + MISSING,
    "",
    "```",
    "gameplay/not/checked.cpp `gameplay/not/checked.cpp`",
    "```",
    "",
    "    rx::Updates(*this).Subscribe([this](rx::Unit) { `gameplay/not/checked.cpp` });",
]


def write_tree(root, keep_missing):
    for path in FILES:
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        open(os.path.join(root, path), "w").close()
    with open(os.path.join(root, "docs", "map.md"), "w") as page:
        page.writelines(line + "\n" for line in PAGE if keep_missing or MISSING not in line)


def planted():
    return {f"docs/map.md:{n}" for n, line in enumerate(PAGE, 1) if MISSING in line}


def run_checker(root):
    return subprocess.run([sys.executable, CHECKER, "--root", root, "docs/map.md"], capture_output=True, text=True)


class CheckDocPaths(unittest.TestCase):
    def test_reports_exactly_the_planted_paths(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, keep_missing=True)
            result = run_checker(root)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        reported = {":".join(line.split(":")[:2]) for line in result.stdout.splitlines()}
        self.assertEqual(reported, planted())

    def test_passes_once_they_are_gone(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, keep_missing=False)
            result = run_checker(root)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_page_that_is_not_there_fails(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, keep_missing=False)
            result = subprocess.run([sys.executable, CHECKER, "--root", root, "docs/gone.md"],
                                    capture_output=True, text=True)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
