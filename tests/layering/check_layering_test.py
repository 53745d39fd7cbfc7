#!/usr/bin/env python3
"""The layering check on small fixture trees: each case breaks one rule (or the page) and
expects the check to fail naming it; the untouched fixture passes."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layering  # noqa: E402

PAGE = """# Fixture

## Layers

| Rank | Folder         | Library   | Same-rank includes | Only included by |
|------|----------------|-----------|--------------------|------------------|
| 4    | `app`          | `vs_app`  |                    |                  |
| 3    | `menus`        | `vs_m`    | `shop`             |                  |
| 3    | `shop`         | `vs_s`    |                    |                  |
| 2    | `base/window`  | `vs_w`    |                    | `app`            |
| 1    | `base`         | `vs_base` |                    |                  |

| Headers           | Only under     |
|-------------------|----------------|
| `SDL.h`, `SDL2/*` | `base/window`  |
| `sqlite3.h`       | `base/store`   |

## Next section

| Rank | Folder | Same-rank includes | Only included by |
|------|--------|--------------------|------------------|
| x    | `ignored` |                 |                  |
"""

# A tree that keeps every rule of PAGE.
FILES = {
    "base/store/Store.cpp": '#include "base/store/Store.h"\n#include <sqlite3.h>\n#include <string>\n',
    "base/store/Store.h": "#pragma once\n",
    "base/window/Window.cpp": '#include <SDL.h>\n#include <SDL2/SDL_ttf.h>\n#include "base/store/Store.h"\n',
    "menus/Menu.cpp": '#include "menus/Menu.h"\n#include "shop/Shop.h"\n#include "base/store/Store.h"\n',
    "menus/Menu.h": '#pragma once\n#include "BuildInfo.h"\n',
    "shop/Shop.h": '#pragma once\n// #include "app/App.h" is a comment, not an include\n',
    "app/App.cpp": '#include "menus/Menu.h"\n#include "base/window/Window.h"\n  #  include "shop/Shop.h"\n',
}


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "a", encoding="utf-8") as out:
            out.write(text)


class LayeringCheckTest(unittest.TestCase):
    def run_check(self, extra_files=None, page=PAGE):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {**FILES, **(extra_files or {})})
            return check_layering.check(root, page, "page.md")

    def test_a_tree_that_keeps_the_rules_passes(self):
        self.assertEqual(self.run_check(), (0, []))

    def test_each_broken_include_is_named_with_file_line_and_rule(self):
        cases = [
            ("an include of a higher rank",
             {"base/Log.cpp": '#include <string>\n#include "app/App.h"\n'},
             'src/base/Log.cpp:2: #include "app/App.h": base (rank 1) may not include app (rank 4)'),
            ("a same-rank include the row does not list",
             {"shop/Shop.cpp": '#include "menus/Menu.h"\n'},
             "src/shop/Shop.cpp:1: #include \"menus/Menu.h\": shop may not include menus: both have rank 3"),
            ("a sub-folder reached from a folder it is not open to",
             {"menus/Draw.cpp": '#include "base/window/Window.h"\n'},
             "src/menus/Draw.cpp:1: #include \"base/window/Window.h\": base/window may be included only by app"),
            ("a lower sub-folder reaching its own higher sub-folder",
             {"base/store/Paint.cpp": '#include "base/window/Window.h"\n'},
             "src/base/store/Paint.cpp:1: #include \"base/window/Window.h\": base (rank 1) may not include "
             "base/window (rank 2)"),
            ("a third-party header outside its folder",
             {"menus/Sound.cpp": "#include <SDL2/SDL_mixer.h>\n"},
             "src/menus/Sound.cpp:1: #include <SDL2/SDL_mixer.h>: SDL.h, SDL2/* may be included only under "
             "src/base/window/"),
            ("a third-party header in a sibling of its folder",
             {"base/Cache.cpp": '#include "sqlite3.h"\n'},
             "src/base/Cache.cpp:1: #include \"sqlite3.h\": sqlite3.h may be included only under src/base/store/"),
            ("a relative include that climbs into a higher folder",
             {"base/store/Up.cpp": '#include "../../app/App.h"\n'},
             'src/base/store/Up.cpp:1: #include "../../app/App.h": base (rank 1) may not include app (rank 4)'),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                status, lines = self.run_check(files)
                self.assertEqual(status, 1, lines)
                self.assertEqual(len(lines), 2, lines)  # the broken include and the count
                self.assertTrue(lines[0].startswith(expected), lines[0])

    def test_a_missing_or_malformed_table_fails_with_the_reason(self):
        layer_table_start = PAGE.index("| Rank")
        header_table_start = PAGE.index("| Headers")
        cases = [
            ("no Layers section", PAGE.replace("## Layers", "## Levels"), "no '## Layers' section"),
            ("no layer table", PAGE[:layer_table_start] + PAGE[header_table_start:], "no layer table"),
            ("no header table", PAGE.replace("| Headers ", "| Names   "), "no third-party header table"),
            ("a rank that is not a number", PAGE.replace("| 3    | `shop`", "| top  | `shop`"),
             "page.md:9: rank 'top' is not a whole number"),
            ("a row with a cell too few", PAGE.replace("| `vs_s`    |", ""), "page.md:9: the layer row has 3 cells, its header 5"),
            ("a folder with two rows", PAGE.replace("`shop`         |", "`menus`        |"),
             "page.md:9: folder 'menus' has two rows"),
            ("a same-rank include of another rank", PAGE.replace("| `shop`             |", "| `base`             |"),
             "page.md:8: 'menus' lists 'base' as a same-rank include, but 'base' has rank 1, not 3"),
            ("a same-rank cycle", PAGE.replace("| `vs_s`    |                    |", "| `vs_s`    | `menus`            |"),
             "same-rank includes form a cycle"),
            ("a name without a row", PAGE.replace("| `app`            |", "| `tests`          |"),
             "'base/window' names 'tests', which has no row"),
            ("a header rule for a folder that is gone", PAGE.replace("`base/store`", "`base/db`"),
             "page.md:16: 'src/base/db/' is not a folder"),
        ]
        for name, page, expected in cases:
            with self.subTest(name):
                status, lines = self.run_check(page=page)
                self.assertEqual(status, 2, lines)
                self.assertIn(expected, "\n".join(lines))

    def test_a_folder_without_a_row_fails(self):
        status, lines = self.run_check({"tools/Tool.cpp": "int x;\n", "main.cpp": '#include "app/App.h"\n'})
        self.assertEqual(status, 2)
        self.assertEqual(lines, ["src/main.cpp: has no row in the layer table of page.md",
                                 "src/tools: has no row in the layer table of page.md"])

    def test_the_command_line_prints_the_report_and_sets_the_exit_status(self):
        with tempfile.TemporaryDirectory() as root:
            src = os.path.join(root, "src")
            write_tree(src, {**FILES, "base/A.cpp": '#include "menus/Menu.h"\n'})
            write_tree(root, {"page.md": PAGE})
            output = io.StringIO()
            with contextlib.redirect_stdout(output):
                broken = check_layering.main(["check_layering.py", src, os.path.join(root, "page.md")])
                unreadable = check_layering.main(["check_layering.py", src, os.path.join(root, "absent.md")])
            self.assertEqual((broken, unreadable), (1, 2))
            self.assertIn('src/base/A.cpp:1: #include "menus/Menu.h"', output.getvalue())

if __name__ == "__main__":
    unittest.main()
