#!/usr/bin/env python3
"""Every "// clang-format off/on" fence of the tracked C++ files, with what clang-format-19 would
do to its lines were the fence removed: how many lines it changes, the lines before and after,
and whether it keeps the line breaks (then only the spacing inside lines would change, and the
fence is not needed). Sorted by the lines changed; the fences it would keep as they are or nearly
come first. Exits 1 when a fence holds lines the formatter would lay out with the same breaks."""
import difflib
import os
import re
import subprocess
import sys

os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
files = subprocess.run(['git', 'ls-files', '*.cpp', '*.h', '*.c', '*.inc', '*.def'],
                       capture_output=True, text=True, check=True).stdout.split()
OFF = re.compile(r'^\s*// clang-format off\s*$')
ON = re.compile(r'^\s*// clang-format on\s*$')


def words(lines):
    return [' '.join(line.split()) for line in lines]


rows = []
for path in files:
    with open(path) as f:
        lines = f.read().split('\n')
    fences, start = [], None
    for i, line in enumerate(lines):
        if OFF.match(line):
            start = i
        elif ON.match(line) and start is not None:
            fences.append((start, i))
            start = None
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
for row in sorted(rows):
    print('%4d changed, %4d -> %4d lines, %-11s  %s:%d-%d' % row)
needless = sum(1 for row in rows if row[3] == 'same breaks')
print('%d fences, %d around lines the formatter keeps with the same breaks' % (len(rows), needless))
sys.exit(1 if needless else 0)
