#!/usr/bin/env python3
"""Which of the game's text calls the suite holds. The text log of the tests writes, to the file
VELMORANTH_TEXT_SITES names, every call site of a text routine it saw drawing and those whose text
a test compared (a table of texts, a picture, a hash, a read of the screen's cells); this lists
each call of drawTextA6/A12/B6/B12 in src/ as held, drawn but not compared, or never drawn, and
exits 1 when a call is not held.

    scripts/text_sites.py [BUILD] [ctest arguments]   runs BUILD's tests with the log writing
    scripts/text_sites.py --read SITES BUILD          reads what a run of BUILD's tests wrote

A site is a return address: in an optimised build a call in tail position, or one merged with
its neighbour, is credited to another line, so BUILD is an unoptimised one (build/sanitize, the
Debug build ./check makes, by default)."""
import os
import re
import subprocess
import sys
import tempfile

os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
args = sys.argv[1:]
sites_file = None
if args[:1] == ['--read']:
    if len(args) != 3:
        sys.exit('usage: scripts/text_sites.py --read SITES BUILD')
    sites_file, build, args = args[1], args[2], []
else:
    build = 'build/sanitize'
    if args and not args[0].startswith('-'):
        build, args = args[0], args[1:]
binary = os.path.join(build, 'tests', 'velmoranth_tests')
if not os.path.exists(binary):
    sys.exit('text_sites: no %s (build the tests first)' % binary)
CALL = re.compile(r'\bdrawText(A6|A12|B6|B12)\(')
# The calls no play reaches, by file and a piece of the call, each with why; listed, not failed.
UNREACHABLE = {
    ('src/tools/inout_test_screen.cpp', 'choice.caption'):
        'the captions of rows 73..76: the only caller wraps the cursor into 0..72 first',
}

# Every call in src/, as the lines its statement spans.
calls = []
for root, _, names in os.walk('src'):
    for name in sorted(names):
        path = os.path.join(root, name)
        if not name.endswith(('.cpp', '.h', '.inc')) or name in ('text.cpp', 'text.h'):
            continue
        lines = open(path).read().split('\n')
        for i, line in enumerate(lines):
            for match in CALL.finditer(line.split('//')[0]):
                depth, last = 0, i
                for j in range(i, len(lines)):
                    text = lines[j][match.end() - 1:] if j == i else lines[j]
                    depth += text.count('(') - text.count(')')
                    if depth <= 0:
                        last = j
                        break
                calls.append((path, i + 1, last + 1, match.group(0)[:-1], '\n'.join(lines[i:last + 1])))



def read_sites(path):
    seen = {}
    for line in open(path):
        kind, address = line.split()
        seen[address] = 'held' if kind == 'held' or seen.get(address) == 'held' else 'drawn'
    return seen


if sites_file is not None:
    seen = read_sites(sites_file)
else:
    with tempfile.NamedTemporaryFile('r', suffix='.sites') as sites:
        env = dict(os.environ, VELMORANTH_TEXT_SITES=sites.name)
        subprocess.run(['ctest', '--test-dir', build, '-j', str(os.cpu_count() or 4), '--timeout', '1500'] + args,
                       env=env, stdout=subprocess.DEVNULL, check=False)
        seen = read_sites(sites.name)
if not seen:
    sys.exit('text_sites: the tests wrote no site')

# Each site's innermost place (addr2line -i prints it first).
out = subprocess.run(['addr2line', '-e', binary, '-i', '-a'] + list(seen), capture_output=True, text=True,
                     check=True).stdout.split('\n')
places, address = {}, None
for line in out:
    if line.startswith('0x'):
        address = '0x%x' % int(line, 16)
        continue
    if address is not None and ':' in line:
        path, _, number = line.rpartition(':')
        number = number.split()[0]
        if number.isdigit():
            places[address] = (os.path.relpath(path), int(number))
        address = None

state = {}
for address, kind in seen.items():
    key = '0x%x' % int(address, 16)
    if key not in places:
        continue
    path, number = places[key]
    for call in calls:
        if call[0] == path and call[1] <= number <= call[2]:
            if state.get(call) != 'held':
                state[call] = kind

counts = {'held': 0, 'drawn': 0, 'never drawn': 0, 'unreachable': 0}
for call in calls:
    kind = state.get(call, 'never drawn')
    why = [reason for (path, piece), reason in UNREACHABLE.items() if path == call[0] and piece in call[4]]
    if kind != 'held' and why:
        kind = 'unreachable'
    counts[kind] += 1
    if kind != 'held':
        print('%-11s %s:%d %s%s' % (kind, call[0], call[1], call[3], ': ' + why[0] if why else ''))
print('%d text calls in src/: %d held, %d drawn but not compared, %d never drawn, %d unreachable in play'
      % (len(calls), counts['held'], counts['drawn'], counts['never drawn'], counts['unreachable']))
sys.exit(0 if counts['held'] + counts['unreachable'] == len(calls) else 1)
