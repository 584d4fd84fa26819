#!/usr/bin/env bash
# Every C++ file of the tree (.cpp .h .c .inc .def), NUL-separated, relative to the top: git's list
# in a clone, the tree's files outside one (an unpacked archive), build/ left out.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z -- '*.cpp' '*.h' '*.c' '*.inc' '*.def'
else
  find . -path ./build -prune -o -path ./.git -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \
    -o -name '*.inc' -o -name '*.def' \) -printf '%P\0' | sort -z
fi
