#!/usr/bin/env bash
# End to end: signed in, the fixture API held (stopped) past the client's
# 15-second time-out, the wish-list tab's city page says
# "요청시간이 오래되어 실패하였습니다." instead of a city tab with nothing
# under it, and an offer page opened meanwhile says it too; once the API
# answers again, the tab shown again loads the city's offers and no failure
# is left on it.
#   load_failures.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

home="$work/home"
mkdir -p "$home"
mkfifo "$work/in"
: >"$work/out"
KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" \
  "$root/scripts/run" <"$work/in" >"$work/out" 2>&1 &
runner=$!
exec 3>"$work/in"
api_pid=""
finish() {
  if [[ -n "$api_pid" ]]; then kill -CONT "$api_pid" 2>/dev/null || true; fi
  exec 3>&-
  wait "$runner" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# Waits, on the printout and never on a time, until `count` lines of the run
# read `line` whole (at most two minutes, the run still going).
printed() {
  local line="$1" count="${2:-1}" polls=0
  until (($(grep -cxF -- "$line" "$work/out" || true) >= count)); do
    if ! kill -0 "$runner" 2>/dev/null || ((polls >= 1200)); then
      cat "$work/out"
      echo "the run never printed: $line"
      exit 1
    fi
    sleep 0.1
    polls=$((polls + 1))
  done
}

failure='  label "요청시간이 오래되어 실패하였습니다."'
printed '  tabs: [홈] | 위시리스트 | 메시지 | 예약내역 | 프로필'
api_pid="$(pgrep -f -- "--state $home/fixture-world.json" | head -1 || true)"
[[ -n "$api_pid" ]] || { echo "no fixture API of this run"; exit 1; }

kill -STOP "$api_pid"
# Each command waits for its requests as long as a command waits, then the
# clock runs on past the time-out.
printf '%s\n' 'tap 위시리스트' 'wait 8' screen 'open koz://offers/101' 'wait 8' screen >&3
printed "$failure" 2
kill -CONT "$api_pid"
api_pid=""
printf '%s\n' back 'tap 홈' 'tap 위시리스트' screen quit >&3
exec 3>&-
wait "$runner" || true
cat "$work/out"

# What the screen printed after the n-th "> screen".
shown() { awk -v n="$1" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$work/out"; }

shown 1 | grep -qxF '  item 0.0 "오사카 · 3" (selected)' || { echo "the city's tab is not shown"; exit 1; }
shown 1 | grep -qxF "$failure" || { echo "the city's page does not say its load timed out"; exit 1; }
shown 2 | grep -qxF 'KOZNewOfferDetailViewController' || { echo "the offer page is not on top"; exit 1; }
shown 2 | grep -qxF "$failure" || { echo "the offer page does not say its load timed out"; exit 1; }
shown 3 | grep -qF '오사카 도톤보리 야경 워킹 투어' || { echo "the tab shown again did not load the city's offers"; exit 1; }
if shown 3 | grep -qF '요청시간이 오래되어 실패하였습니다.'; then echo "the failure stayed after the load"; exit 1; fi
echo "end-to-end: ok"
