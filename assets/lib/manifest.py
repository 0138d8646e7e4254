"""Reads assets/manifest.txt: one exact file name per line, '#' comments."""

import collections

Entry = collections.namedtuple("Entry", "name group line")


def read(path):
    """Returns the entries in file order; raises ValueError on a duplicate."""
    entries = []
    seen = {}
    group = ""
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line:
                continue
            if line.startswith("#"):
                text = line.lstrip("#").strip()
                # A comment directly naming a group starts a new one.
                if text and not text.startswith("("):
                    group = text
                continue
            if line in seen:
                raise ValueError("%s:%d: '%s' already listed on line %d"
                                 % (path, number, line, seen[line]))
            seen[line] = number
            entries.append(Entry(line, group, number))
    return entries
