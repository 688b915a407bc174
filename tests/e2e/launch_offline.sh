#!/usr/bin/env bash
# End to end: a first launch, signed out, with the fixture API held
# (stopped) past the client's 15-second time-out: the device registration
# fails and its alert says the network, once. Its "확인" leaves the
# traveller on the home, which says the failure, and asks nothing. Once the
# API answers again, the home shown again asks for its content, the answer
# tells the start the network answers, and the start registers the device
# again by itself: the home fills with its feed, no failure left on it.
#   launch_offline.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$api"

# shellcheck source=tests/e2e/held_api.sh
source "$(dirname "$0")/held_api.sh"

registrations() { grep -cF '[POST] https://'"$KOZ_API_HOST"'/v2/auth' "$work/traveler.log" || true; }

hold "$fixture_api_pid"
feed_start "$app" --api-host "$KOZ_API_HOST" --skip-tutorial

alert='alert "" "네트워크가 원활하지 않습니다. 잠시 후 다시 시도해 주세요." [확인]'
printed "$alert"
printf '%s\n' 'tap 확인' screen >&3
printed '> screen'
let_go
# The heal: the home shown again asks for its content, which answers.
printf '%s\n' 'tap 위시리스트' 'tap 홈' screen quit >&3
exec 3>&-
wait "$runner" || true
runner=""
cat "$work/out"

(($(grep -cxF "$alert" "$work/out") == 1)) || { echo "the alert came back"; exit 1; }
shown 1 | grep -qF 'KOZMainV2ViewController "홈"' || { echo "the home is not shown after the alert"; exit 1; }
if shown 1 | grep -qF 'KOZAlertController'; then echo "an alert stayed over the home"; exit 1; fi
shown 2 | grep -qF 'row 0.0 "투어·티켓 · 항공 · 숙소 · 항공+호텔"' || { echo "the home did not fill once the API answered"; exit 1; }
if shown 2 | grep -qF '실패하였습니다.'; then echo "a failure stayed after the home filled"; exit 1; fi
# Asked once at the launch, and once again when the network answered:
# never at the alert's button.
(($(registrations) == 2)) || { echo "the device was registered $(registrations) times, not twice"; exit 1; }
grep -qF '[GET] https://'"$KOZ_API_HOST"'/v2/main/content' "$work/traveler.log" || { echo "no home content"; exit 1; }
echo "end-to-end: ok"
