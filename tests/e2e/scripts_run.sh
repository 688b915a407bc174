# Sourced by the end-to-end scripts that drive scripts/run, with the
# application ($1) and the fixture API ($2) as their arguments: sets $build
# (the build folder holding both; scripts/run starts its own API from there),
# $root (the checkout) and $work (a folder removed on exit).
app="$1"
api="$2"
build="$(cd "$(dirname "$app")/.." && pwd)"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
[[ -x "$build/tools/fixture-api" && "$build/tools/fixture-api" -ef "$api" ]] ||
  { echo "the fixture API is not beside the application in $build"; exit 1; }
# shellcheck source=tests/e2e/phone_clock.sh
source "$(dirname "${BASH_SOURCE[0]}")/phone_clock.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
