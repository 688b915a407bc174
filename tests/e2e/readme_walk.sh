#!/usr/bin/env bash
# End to end: the walk through the application that README.md shows runs as
# written. The commands are the transcript's "> " lines; what scripts/run
# prints for them must be the transcript itself, but for the prompt hint an
# interactive run adds and what a development build alone shows (the home
# screen's developer buttons, the profile tab's version label).
#   readme_walk.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

# The fenced block that follows the walk's marker.
awk '/^<!-- walk/ { marked = 1; next } marked && /^```/ { if (inside) exit; inside = 1; next } inside' \
  "$root/README.md" >"$work/transcript"
[[ "$(head -1 "$work/transcript")" == '$ scripts/run' ]] || { echo "README.md has no walk"; exit 1; }
sed -n 's/^> //p' "$work/transcript" >"$work/commands"
sed '1d; /^Type help for the commands\.$/d' "$work/transcript" >"$work/expected"

KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" <"$work/commands" 2>&1 |
  grep -vF -e '#home.developer.' -e '#profile.version' >"$work/out" || true
if ! diff -u "$work/expected" "$work/out"; then
  echo "the README's walk does not run as written"
  exit 1
fi
echo "end-to-end: ok"
