#!/usr/bin/env bash
# Lists the commits of the history (merges aside) that changed only the layout: every file they
# touched reads the same once whitespace, line breaks, continuation backslashes and the
# formatter's "// clang-format off/on" fences are dropped, a C++ file's string and character
# literals kept as they are (their spacing is what the program shows), a Markdown file's words as
# they wrap. A commit that touches any other file is more than layout. Those are the commits
# .git-blame-ignore-revs should hold; with --missing, only the ones it does not.
set -euo pipefail
cd "$(dirname "$0")/.."
missing=0
[[ ${1:-} == --missing ]] && missing=1

# cheap_tokens REV:PATH: the file's text without any whitespace, backslash or fence: a first look,
# as two files that differ here differ in their tokens too.
cheap_tokens() { git show "$1" | grep -v -E '^[[:space:]]*// clang-format (off|on)[[:space:]]*$' | tr -d ' \t\n\\'; }

# same_tokens COMMIT PATH...: whether each file reads the same before and after the commit once
# its layout is dropped: in C++, the whitespace and backslashes outside its literals (a comment's
# too) and the fences, every string and character literal kept as it is; in Markdown, every
# whitespace and backslash; any other file as it is.
same_tokens() {
  python3 - "$@" <<'PY'
import re, subprocess, sys
token = re.compile(r"""(?:u8|u|U|L)?R"([^()\\\s]{0,16})\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'"""
                   r"""|//[^\n]*|/\*.*?\*/|[A-Za-z_]\w*|\d[\w.']*|\s+|.""", re.S)
fence = re.compile(r'^[ \t]*// clang-format (off|on)[ \t]*$\n?', re.M)
layout = re.compile(r'[\s\\]')


def tokens(rev, path):
    text = subprocess.run(['git', 'show', rev + ':' + path], capture_output=True, text=True, errors='surrogateescape',
                          check=True).stdout
    if path.endswith(('.cpp', '.h', '.c', '.inc', '.def')):
        kept = []
        for m in token.finditer(fence.sub('', text)):
            t = m.group(0)
            kept.append(layout.sub('', t) if t[0].isspace() or t == '\\' or t[:2] in ('//', '/*') else t)
        return ''.join(kept)
    return layout.sub('', text) if path.endswith('.md') else text


commit, paths = sys.argv[1], sys.argv[2:]
sys.exit(0 if all(tokens(commit + '^', p) == tokens(commit, p) for p in paths) else 1)
PY
}

for commit in $(git rev-list --no-merges HEAD); do
  changes=$(git diff-tree --no-commit-id -r --name-status "$commit^" "$commit" 2>/dev/null) || continue
  [[ -n $changes ]] || continue
  # A file added, removed or renamed is more than layout.
  grep -qv '^M' <<<"$changes" && continue
  layout=1
  while IFS=$'\t' read -r _ path; do
    [[ $(cheap_tokens "$commit^:$path") == "$(cheap_tokens "$commit:$path")" ]] || { layout=0; break; }
  done <<<"$changes"
  ((layout)) || continue
  mapfile -t paths < <(cut -f2 <<<"$changes")
  same_tokens "$commit" "${paths[@]}" || continue
  if ((missing)) && grep -q "^$commit" .git-blame-ignore-revs 2>/dev/null; then continue; fi
  git log -1 --format='%H %s' "$commit"
done
