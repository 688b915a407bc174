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

# shellcheck source=tests/e2e/held_api.sh
source "$(dirname "$0")/held_api.sh"

failure='  label "요청시간이 오래되어 실패하였습니다."'
signed_in_run

hold "$api_pid"
# Each command waits for its requests as long as a command waits, then the
# clock runs on past the time-out.
printf '%s\n' 'tap 위시리스트' 'wait 8' screen 'open koz://offers/101' 'wait 8' screen >&3
printed "$failure" 2
let_go
printf '%s\n' back 'tap 홈' 'tap 위시리스트' screen quit >&3
exec 3>&-
wait "$runner" || true
cat "$work/out"

shown 1 | grep -qxF '  item 0.0 "오사카 · 3" (selected)' || { echo "the city's tab is not shown"; exit 1; }
shown 1 | grep -qxF "$failure" || { echo "the city's page does not say its load timed out"; exit 1; }
shown 2 | grep -qxF 'KOZNewOfferDetailViewController' || { echo "the offer page is not on top"; exit 1; }
shown 2 | grep -qxF "$failure" || { echo "the offer page does not say its load timed out"; exit 1; }
shown 3 | grep -qF '오사카 도톤보리 야경 워킹 투어' || { echo "the tab shown again did not load the city's offers"; exit 1; }
if shown 3 | grep -qF '요청시간이 오래되어 실패하였습니다.'; then echo "the failure stayed after the load"; exit 1; fi
echo "end-to-end: ok"
