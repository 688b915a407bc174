#!/usr/bin/env bash
# End to end: the walks README.md and docs/WALKTHROUGH.md show run as
# written. In each file, the fenced block after the walk's marker is a
# transcript: its "> " lines are the commands, and what scripts/run prints for
# them (in a new data folder) must be the transcript itself, but for the
# prompt hint an interactive run adds and what a development build alone
# shows (the home screen's developer buttons, the profile tab's version label).
#   readme_walk.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

status=0
for file in README.md docs/WALKTHROUGH.md; do
  name="$(basename "$file" .md)"
  awk '/^<!-- walk/ { marked = 1; next } marked && /^```/ { if (inside) exit; inside = 1; next } inside' \
    "$root/$file" >"$work/$name.transcript"
  [[ "$(head -1 "$work/$name.transcript")" == '$ scripts/run' ]] || { echo "$file has no walk"; exit 1; }
  sed -n 's/^> //p' "$work/$name.transcript" >"$work/$name.commands"
  sed '1d; /^Type help for the commands\.$/d' "$work/$name.transcript" >"$work/$name.expected"
  KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/$name.home" "$root/scripts/run" <"$work/$name.commands" 2>&1 |
    grep -vF -e '#home.developer.' -e '#profile.version' >"$work/$name.out" || true
  if ! diff -u "$work/$name.expected" "$work/$name.out"; then
    echo "the walk of $file does not run as written"
    status=1
  fi
done
[[ "$status" == 0 ]] && echo "end-to-end: ok"
exit "$status"
