#!/usr/bin/env python3
"""Checks the includes under src/ against the layer tables of docs/architecture.md.

    check_layering.py SRC_DIR ARCHITECTURE_MD

The "## Layers" section of the architecture page holds two tables: the include
order (rank, folder, same-rank includes, only included by) and the third-party
headers with the folders that may include them. Reading the order from the page
itself keeps the page and the check from drifting apart.

Exit status: 0 when every include keeps the rules; 1 when some break them (one
line per include: file:line, the include, the rule); 2 when a table is missing
or malformed, or when a folder under src/ has no row.
"""

from __future__ import annotations

import fnmatch
import os
import re
import sys
from dataclasses import dataclass, field

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
LAYER_COLUMNS = ("Rank", "Folder", "Same-rank includes", "Only included by")
HEADER_COLUMNS = ("Headers", "Only under")
NONE_CELLS = ("", "-", "—")


class TableError(Exception):
    """The page's tables are missing or do not say what the check needs."""

    def __init__(self, message: str, line: int | None = None):
        super().__init__(message)
        self.line = line


@dataclass
class Row:
    """One folder (or file) under src/ and what it may include."""
    rank: int
    folder: str
    same_rank: list[str]
    only_included_by: list[str]
    line: int


@dataclass
class HeaderRule:
    """Third-party headers that only the named folders may include."""
    patterns: list[str]
    folders: list[str]
    line: int


@dataclass
class Layers:
    rows: dict[str, Row] = field(default_factory=dict)
    header_rules: list[HeaderRule] = field(default_factory=list)

    def row_of(self, path: str) -> Row | None:
        """The row of the longest folder that holds `path` (a path relative to src/)."""
        best = None
        for folder, row in self.rows.items():
            if path == folder or path.startswith(folder + "/"):
                if best is None or len(folder) > len(best.folder):
                    best = row
        return best


def _cells(line: str) -> list[str]:
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def _names(cell: str) -> list[str]:
    """A cell's comma-separated names, without backticks and trailing slashes."""
    if cell.replace("`", "").strip() in NONE_CELLS:
        return []
    return [name.strip().strip("`").strip().rstrip("/") for name in cell.split(",") if name.strip()]


def _tables(lines: list[tuple[int, str]]) -> list[tuple[int, list[str], list[tuple[int, list[str]]]]]:
    """Markdown tables as (header line, header cells, [(line, cells)])."""
    tables = []
    i = 0
    while i < len(lines):
        number, text = lines[i]
        if text.lstrip().startswith("|"):
            block = []
            while i < len(lines) and lines[i][1].lstrip().startswith("|"):
                block.append(lines[i])
                i += 1
            header = _cells(block[0][1])
            body = [(n, _cells(t)) for n, t in block[1:] if not re.fullmatch(r"[\s|:-]*", t)]
            tables.append((number, header, body))
        else:
            i += 1
    return tables


def _find_table(tables, columns: tuple[str, ...], what: str):
    for number, header, body in tables:
        if all(column in header for column in columns):
            index = {column: header.index(column) for column in columns}
            for row_line, cells in body:
                if len(cells) != len(header):
                    raise TableError(f"the {what} row has {len(cells)} cells, "
                                     f"its header {len(header)}", row_line)
            return number, index, body
    wanted = " | ".join(columns)
    raise TableError(f"no {what} table in the '## Layers' section (a table whose header has the columns: {wanted})")


def read_layers(doc_text: str) -> Layers:
    """Reads the two tables of the '## Layers' section; raises TableError with the reason."""
    section: list[tuple[int, str]] = []
    inside = False
    for number, text in enumerate(doc_text.splitlines(), start=1):
        if text.startswith("## "):
            inside = text.strip() == "## Layers"
            continue
        if inside:
            section.append((number, text))
    if not section:
        raise TableError("no '## Layers' section")
    tables = _tables(section)

    layers = Layers()
    _, column, body = _find_table(tables, LAYER_COLUMNS, "layer")
    for number, cells in body:
        rank_cell = cells[column["Rank"]].strip("`")
        if not rank_cell.isdigit():
            raise TableError(f"rank '{rank_cell}' is not a whole number", number)
        folders = _names(cells[column["Folder"]])
        if len(folders) != 1:
            raise TableError("the Folder cell must name one folder", number)
        folder = folders[0]
        if folder in layers.rows:
            raise TableError(f"folder '{folder}' has two rows", number)
        layers.rows[folder] = Row(int(rank_cell), folder, _names(cells[column["Same-rank includes"]]),
                                  _names(cells[column["Only included by"]]), number)
    if not layers.rows:
        raise TableError("the layer table has no rows")

    for row in layers.rows.values():
        for name in row.same_rank + row.only_included_by:
            if name not in layers.rows:
                raise TableError(f"'{row.folder}' names '{name}', which has no row", row.line)
        for name in row.same_rank:
            other = layers.rows[name]
            if other.rank != row.rank:
                raise TableError(f"'{row.folder}' lists '{name}' as a same-rank include, "
                                 f"but '{name}' has rank {other.rank}, not {row.rank}", row.line)
    _refuse_cycles(layers)

    _, column, body = _find_table(tables, HEADER_COLUMNS, "third-party header")
    for number, cells in body:
        patterns = _names(cells[column["Headers"]])
        folders = _names(cells[column["Only under"]])
        if not patterns or not folders:
            raise TableError("a header row needs headers and at least one folder", number)
        layers.header_rules.append(HeaderRule(patterns, folders, number))
    return layers


def _refuse_cycles(layers: Layers) -> None:
    """Same-rank includes must leave the folders of one rank in an order."""
    state: dict[str, str] = {}

    def visit(folder: str, path: list[str]) -> None:
        state[folder] = "open"
        for name in layers.rows[folder].same_rank:
            if state.get(name) == "open":
                cycle = " -> ".join(path[path.index(name):] + [name]) if name in path else f"{folder} -> {name}"
                raise TableError(f"same-rank includes form a cycle: {cycle}", layers.rows[folder].line)
            if name not in state:
                visit(name, path + [name])
        state[folder] = "done"

    for folder in layers.rows:
        if folder not in state:
            visit(folder, [folder])


def _source_files(src: str) -> list[str]:
    files = []
    for directory, subdirs, names in os.walk(src):
        subdirs.sort()
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                files.append(os.path.relpath(os.path.join(directory, name), src).replace(os.sep, "/"))
    return files


def _resolve(include: str, includer: str) -> str:
    """The include as a path relative to src/; a path with '..' is taken from the includer's folder."""
    if include.startswith(".") and "/" in include:
        joined = os.path.normpath(os.path.join(os.path.dirname(includer), include)).replace(os.sep, "/")
        if not joined.startswith(".."):
            return joined
    return include


def _include_problem(layers: Layers, own: Row, target: Row) -> str | None:
    if target is own:
        return None
    if target.rank > own.rank:
        return (f"{own.folder} (rank {own.rank}) may not include {target.folder} (rank {target.rank}): "
                f"a folder includes only folders of lower rank")
    if target.rank == own.rank and target.folder not in own.same_rank:
        return (f"{own.folder} may not include {target.folder}: both have rank {own.rank}, and the row of "
                f"{own.folder} does not list {target.folder} among its same-rank includes")
    if target.only_included_by and own.folder not in target.only_included_by:
        return (f"{target.folder} may be included only by {', '.join(target.only_included_by)}, "
                f"not by {own.folder}")
    return None


def _header_problem(layers: Layers, include: str, path: str) -> str | None:
    for rule in layers.header_rules:
        if any(fnmatch.fnmatchcase(include, pattern) for pattern in rule.patterns):
            if not any(path.startswith(folder + "/") for folder in rule.folders):
                return (f"{', '.join(rule.patterns)} may be included only under "
                        f"{', '.join('src/' + f + '/' for f in rule.folders)}")
    return None


def check(src: str, doc_text: str, doc_name: str = "docs/architecture.md") -> tuple[int, list[str]]:
    """Checks the tree under `src` against the page; returns (exit status, report lines)."""
    try:
        layers = read_layers(doc_text)
    except TableError as error:
        where = doc_name if error.line is None else f"{doc_name}:{error.line}"
        return 2, [f"{where}: {error}"]

    problems = []
    for rule in layers.header_rules:
        for folder in rule.folders:
            if not os.path.isdir(os.path.join(src, folder)):
                problems.append(f"{doc_name}:{rule.line}: 'src/{folder}/' is not a folder")
    files = _source_files(src)
    unplaced = sorted({path.split("/")[0] for path in files if layers.row_of(path) is None})
    problems += [f"src/{top}: has no row in the layer table of {doc_name}" for top in unplaced]
    if problems:
        return 2, problems

    broken = []
    for path in files:
        own = layers.row_of(path)
        with open(os.path.join(src, path), encoding="utf-8", errors="replace") as source:
            for number, text in enumerate(source, start=1):
                match = INCLUDE.match(text)
                if not match:
                    continue
                include = _resolve(match.group(2).strip(), path)
                problem = _header_problem(layers, include, path)
                target = layers.row_of(include)
                if problem is None and target is not None:
                    problem = _include_problem(layers, own, target)
                if problem:
                    closing = ">" if match.group(1) == "<" else '"'
                    broken.append(f"src/{path}:{number}: #include {match.group(1)}{match.group(2)}{closing}: {problem}")
    if broken:
        broken.append(f"{len(broken)} include(s) break the layer rules in the '## Layers' section of {doc_name}")
        return 1, broken
    return 0, []


def main(argv: list[str]) -> int:
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    src, doc = argv[1], argv[2]
    try:
        with open(doc, encoding="utf-8") as page:
            doc_text = page.read()
    except OSError as error:
        print(f"cannot read {doc}: {error}")
        return 2
    if not os.path.isdir(src):
        print(f"{src} is not a folder")
        return 2
    status, lines = check(src, doc_text, doc)
    for line in lines:
        print(line)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
