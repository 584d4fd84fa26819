#!/usr/bin/env python3
"""Every "// clang-format off/on" fence of the C++ files (scripts/cpp_sources.sh lists them), with
what clang-format-19 would do to its lines were the fence removed: how many lines it changes, the
lines before and after, and whether it keeps the line breaks (then only the spacing inside lines
would change, and the fence is not needed). Sorted by the lines changed, fewest first.
Exits 1, naming the file and line on stderr, when an "off" is never closed, when an "off" follows
an "off" or an "on" comes without one, or when a fence holds lines the formatter would lay out with
the same breaks."""
import difflib
import os
import re
import subprocess
import sys

os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
files = [f for f in subprocess.run(['scripts/cpp_sources.sh'], capture_output=True, text=True,
                                   check=True).stdout.split('\0') if f]
# clang-format honours a reason after the marker ("// clang-format off: why"), so this does too.
MARK = re.compile(r'^\s*(?://|/\*)\s*clang-format (off|on)\b')


def words(lines):
    return [' '.join(line.split()) for line in lines]


rows, faults = [], []
for path in files:
    with open(path) as f:
        lines = f.read().split('\n')
    fences, start = [], None
    for i, line in enumerate(lines):
        mark = MARK.match(line)
        if not mark:
            continue
        if mark.group(1) == 'off':
            if start is not None:
                faults.append('%s:%d: a second "clang-format off", after the one of line %d' % (path, i + 1, start + 1))
            start = i
        elif start is None:
            faults.append('%s:%d: a "clang-format on" without an "off" before it' % (path, i + 1))
        else:
            fences.append((start, i))
            start = None
    if start is not None:
        faults.append('%s:%d: a "clang-format off" never closed: the formatter skips the rest of the file' %
                      (path, start + 1))
    for first, last in fences:
        unfenced = lines[:first] + lines[first + 1:last] + lines[last + 1:]
        laid = subprocess.run(['clang-format-19', '--assume-filename=' + path], input='\n'.join(unfenced),
                              capture_output=True, text=True, check=True).stdout.split('\n')
        # Nothing after the fence moves, so its region ends where the unchanged tail begins.
        tail = len(unfenced) - (last - 1)
        before, after = unfenced[first:last - 1], laid[first:len(laid) - tail]
        matcher = difflib.SequenceMatcher(None, before, after, autojunk=False)
        changed = sum(max(i2 - i1, j2 - j1) for tag, i1, i2, j1, j2 in matcher.get_opcodes() if tag != 'equal')
        breaks = 'same breaks' if words(before) == words(after) else 'relaid'
        rows.append((changed, len(before), len(after), breaks, path, first + 1, last + 1))
        if breaks == 'same breaks':
            faults.append('%s:%d-%d: a fence around lines clang-format-19 lays out with the same breaks; remove it' %
                          (path, first + 1, last + 1))
for row in sorted(rows):
    print('%4d changed, %4d -> %4d lines, %-11s  %s:%d-%d' % row)
print('%d fences, %d faults' % (len(rows), len(faults)))
for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
