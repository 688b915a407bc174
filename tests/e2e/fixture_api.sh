# Sourced by the end-to-end scripts: starts the fixture API ($1) with a work
# folder ($work, removed on exit), points the application's data folder and
# log there and exports what the application needs to reach the API. Gives
# the checks the scripts share.
# shellcheck source=scripts/start-fixture-api
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/start-fixture-api"
# shellcheck source=tests/e2e/phone_clock.sh
source "$(dirname "${BASH_SOURCE[0]}")/phone_clock.sh"
work="$(mktemp -d)"
cleanup() {
  stop_fixture_api
  rm -rf "$work"
}
trap cleanup EXIT

start_fixture_api "$1" "$work/api.env" 2>"$work/api.err" || { cat "$work/api.err"; echo "fixture API did not start"; exit 1; }
source "$work/api.env"
export KOZ_EXTRA_CA_FILE KOZ_PUSHER_HOST KOZ_SESSION_FILE KOZ_HOME="$work/home" KOZ_LOG_FILE="$work/traveler.log"
mkdir -p "$KOZ_HOME"

# expect TEXT [FILE]: the output (default $work/out) holds TEXT.
expect() {
  grep -qF -- "$1" "${2:-$work/out}" || { echo "MISSING: $1"; exit 1; }
}
# refuse TEXT [FILE]: the output does not hold TEXT.
refuse() {
  if grep -qF -- "$1" "${2:-$work/out}"; then echo "UNEXPECTED: $1"; exit 1; fi
}
# after COMMAND: what the console printed for that command, up to the next
# prompt line ("> ...").
after() {
  awk -v command="> $1" 'found && /^> / { exit } found { print } $0 == command { found = 1 }' "$work/out"
}
# screen N: what the Nth "screen" of the run printed.
screen() {
  awk -v n="$1" '/^> / { if (found) exit; if ($0 == "> screen" && ++seen == n) found = 1; next } found { print }' "$work/out"
}
# shows N TEXT / lacks N TEXT: the Nth screen holds TEXT, or does not.
shows() {
  screen "$1" | grep -qF -- "$2" || { echo "MISSING on screen $1: $2"; exit 1; }
}
lacks() {
  if screen "$1" | grep -qF -- "$2"; then echo "UNEXPECTED on screen $1: $2"; exit 1; fi
}
