#!/usr/bin/env bash
# Lists the commits of the history (merges aside) that changed only the layout: every file they
# touched reads the same once whitespace, line breaks, continuation backslashes and the
# formatter's "// clang-format off/on" fences are dropped. Those are the commits
# .git-blame-ignore-revs should hold; with --missing, only the ones it does not.
set -euo pipefail
cd "$(dirname "$0")/.."
missing=0
[[ ${1:-} == --missing ]] && missing=1

# tokens REV:PATH: the file's text without its layout.
tokens() { git show "$1" | grep -v -E '^[[:space:]]*// clang-format (off|on)[[:space:]]*$' | tr -d ' \t\n\\'; }

for commit in $(git rev-list --no-merges HEAD); do
  changes=$(git diff-tree --no-commit-id -r --name-status "$commit^" "$commit" 2>/dev/null) || continue
  [[ -n $changes ]] || continue
  # A file added, removed or renamed is more than layout.
  grep -qv '^M' <<<"$changes" && continue
  layout=1
  while IFS=$'\t' read -r _ path; do
    [[ $(tokens "$commit^:$path") == "$(tokens "$commit:$path")" ]] || { layout=0; break; }
  done <<<"$changes"
  ((layout)) || continue
  if ((missing)) && grep -q "^$commit" .git-blame-ignore-revs 2>/dev/null; then continue; fi
  git log -1 --format='%H %s' "$commit"
done
