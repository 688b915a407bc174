#!/usr/bin/env bash
# End to end: signed in, the fixture API held (stopped) past the client's
# 15-second time-out, the unified search of 오사카 says
# "요청시간이 오래되어 실패하였습니다." on each of its three tabs, none of
# them reading as a search that found nothing; once the API answers again
# (an offer page opened over the search answers), the search is asked again
# and its all-results tab lists the offers found.
#   search_heal.sh <KozunaTraveler> <fixture-api>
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
printf '%s\n' 'dispatch koz://search?q=오사카' 'wait 8' 'wait 8' screen 'tap 여행 상품' screen 'tap 여행 후기' screen >&3
printed '> screen' 3
let_go
printf '%s\n' 'tap 전체' 'open koz://offers/101' back screen quit >&3
exec 3>&-
wait "$runner" || true
cat "$work/out"

for tab in 1 2 3; do
  shown "$tab" | grep -qxF "$failure" || { echo "tab $tab does not say the search timed out"; exit 1; }
  if shown "$tab" | grep -qF '검색 결과가 없습니다.'; then echo "tab $tab reads as nothing found"; exit 1; fi
done
shown 4 | grep -qxF '  row 1.0 "여행 상품"' || { echo "the search was not asked again once the API answered"; exit 1; }
if shown 4 | grep -qF '요청시간이 오래되어 실패하였습니다.'; then echo "the failure stayed after the answer"; exit 1; fi
echo "end-to-end: ok"
