# Sourced by the tests of the tree's checks: a work folder removed on exit,
# `fail` to count a failed case, `fresh_copy DIR...` to copy those folders of
# the tree into $work/tree (never touching the tree itself), and `finish NAME`
# to report the cases and exit.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

fresh_copy() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  local folder
  for folder in "$@"; do cp -r "$root/$folder" "$work/tree/"; done
}

finish() {
  if ((failures)); then
    echo "$failures case(s) failed"
    exit 1
  fi
  echo "$1: every case passed"
}
