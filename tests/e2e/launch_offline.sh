#!/usr/bin/env bash
# End to end: a first launch, signed out, with the fixture API held
# (stopped) past the client's 15-second time-out: the device registration
# fails and the service-unavailable alert shows. Once the API answers again,
# the alert's "확인" is all the traveller does: the start registers the
# device again and the home fills with its feed, no failure left on it.
#   launch_offline.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$api"

held="$fixture_api_pid"
runner=""
trap 'if [[ -n "$held" ]]; then kill -CONT "$held" 2>/dev/null || true; fi
      exec 3>&- 2>/dev/null || true
      if [[ -n "$runner" ]]; then wait "$runner" 2>/dev/null || true; fi
      cleanup' EXIT

kill -STOP "$held"
mkfifo "$work/in"
"$app" --api-host "$KOZ_API_HOST" --skip-tutorial <"$work/in" >"$work/out" 2>&1 &
runner=$!
exec 3>"$work/in"

# Waits, on the printout and never on a time, until `count` lines read
# `line` whole (at most two minutes, the run still going).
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

alert='alert "" "현재 서비스가 원할하지 않습니다. 잠시 후 다시 시도해 주세요." [확인]'
printed "$alert"
kill -CONT "$held"
held=""
printf '%s\n' 'tap 확인' screen quit >&3
exec 3>&-
wait "$runner" || true
runner=""
cat "$work/out"

# What the screen printed after the n-th "> screen".
shown() { awk -v n="$1" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$work/out"; }

shown 1 | grep -qF 'KOZMainV2ViewController "홈"' || { echo "the home is not shown after the alert"; exit 1; }
shown 1 | grep -qF 'row 0.0 "투어·티켓 · 항공 · 숙소 · 항공+호텔"' || { echo "the home did not fill once the API answered"; exit 1; }
if shown 1 | grep -qF '실패하였습니다.'; then echo "a failure stayed after the home filled"; exit 1; fi
# The registration was asked again, and the feed followed it.
(($(grep -cF '[POST] https://'"$KOZ_API_HOST"'/v2/auth' "$work/traveler.log") >= 2)) ||
  { echo "the device was not registered again"; exit 1; }
grep -qF '[GET] https://'"$KOZ_API_HOST"'/v2/main/content' "$work/traveler.log" || { echo "no home content"; exit 1; }
echo "end-to-end: ok"
