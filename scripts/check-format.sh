#!/usr/bin/env bash
# Lists the C++ files that clang-format 14 (.clang-format at the root) would
# change, and exits with status 1 when there is any.
#
#   scripts/check-format.sh           the files tracked by git under src/, tests/ and bench/
#   scripts/check-format.sh FILE...   only these
#   scripts/check-format.sh --diff    also show what would change
#
# Format a file in place with: clang-format -i FILE
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT"

show_diff=false
if [ "${1:-}" = "--diff" ]; then
  show_diff=true
  shift
fi

# Another major version formats differently, so only 14 counts.
FORMAT=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null 2>&1 && "$candidate" --version | grep -q 'version 14\.'; then
    FORMAT="$candidate"
    break
  fi
done
if [ -z "$FORMAT" ]; then
  echo "error: clang-format 14 not found (Debian 12: apt-get install clang-format)" >&2
  exit 2
fi

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
fi

# One run over every file: --dry-run names each place that would change.
mapfile -t unformatted < <("$FORMAT" --style=file --dry-run "${files[@]}" 2>&1 \
  | sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
for file in "${unformatted[@]}"; do
  echo "$file"
  if $show_diff; then
    "$FORMAT" --style=file "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - || true
  fi
done

if [ "${#unformatted[@]}" -gt 0 ]; then
  echo "${#unformatted[@]} of ${#files[@]} files are not formatted (clang-format -i FILE formats one)" >&2
  exit 1
fi
echo "all ${#files[@]} files are formatted"
