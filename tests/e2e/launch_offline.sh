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

# shellcheck source=tests/e2e/held_api.sh
source "$(dirname "$0")/held_api.sh"

hold "$fixture_api_pid"
feed_start "$app" --api-host "$KOZ_API_HOST" --skip-tutorial

alert='alert "" "현재 서비스가 원할하지 않습니다. 잠시 후 다시 시도해 주세요." [확인]'
printed "$alert"
let_go
printf '%s\n' 'tap 확인' screen quit >&3
exec 3>&-
wait "$runner" || true
runner=""
cat "$work/out"

shown 1 | grep -qF 'KOZMainV2ViewController "홈"' || { echo "the home is not shown after the alert"; exit 1; }
shown 1 | grep -qF 'row 0.0 "투어·티켓 · 항공 · 숙소 · 항공+호텔"' || { echo "the home did not fill once the API answered"; exit 1; }
if shown 1 | grep -qF '실패하였습니다.'; then echo "a failure stayed after the home filled"; exit 1; fi
# The registration was asked again, and the feed followed it.
(($(grep -cF '[POST] https://'"$KOZ_API_HOST"'/v2/auth' "$work/traveler.log") >= 2)) ||
  { echo "the device was not registered again"; exit 1; }
grep -qF '[GET] https://'"$KOZ_API_HOST"'/v2/main/content' "$work/traveler.log" || { echo "no home content"; exit 1; }
echo "end-to-end: ok"
