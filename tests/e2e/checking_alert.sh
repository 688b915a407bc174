#!/usr/bin/env bash
# End to end: a "checking" alert says nothing once its write is settled.
# Signed in, the wish list's travel dates are saved while the fixture API
# cuts their answers off (POST /__fixture/failing, that path alone): the
# application says "요청 결과를 확인하고 있습니다."; the traveller opens an
# offer list over that alert (a link, a screen over it) and its sort sheet
# over that, the API answers again and the outbox saves the dates. The
# outcome is told once, the sheet and the list stay where they were, and
# once they are closed no "checking" alert is left on the screen.
#   checking_alert.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
# shellcheck source=tests/e2e/held_api.sh
source "$(dirname "$0")/held_api.sh"

checking='alert "" "요청 결과를 확인하고 있습니다." [확인]'
told='toast "여행 날짜가 저장되었습니다."'
signed_in_run
# The dates' answers alone cut off, or whole again.
dates_cut() { answers_cut "{\"failing\": $1, \"paths\": [\"/v2/wished_travel_dates/*\"]}"; }

printf '%s\n' 'tap 위시리스트' 'tap wishCity.calendar' 'tap 24' 'tap 25' screen >&3
printed '> screen'
dates_cut true
printf '%s\n' 'tap 적용하기' 'open koz://offers?country=japan&city=osaka' 'tap filterBar.sort' screen >&3
printed '> screen' 2
dates_cut false
# The outbox asks again on its own: the outcome comes once it has.
for _ in $(seq 1 60); do
  grep -qxF "$told" "$work/out" && break
  printf '%s\n' 'wait 1' >&3
  sleep 1
done
printf '%s\n' screen back screen back screen quit >&3
exec 3>&-
wait "$runner" || true
runner=""
cat "$work/out"
grep -qxF "$checking" "$work/out" || { echo "the dates' lost answer was never said to be checked"; exit 1; }
# Said as it appears, once (a screen's printout shows the toast still up).
said="$(awk -v t="$told" '/^> / { inside = ($0 == "> screen"); next } !inside && $0 == t' "$work/out" | wc -l)"
[[ "$said" == 1 ]] || { echo "the saved dates are told $said times"; exit 1; }
shown 2 | grep -qxF 'KOZOffersListOrderingViewController' || { echo "the sort sheet did not open over the alert"; exit 1; }
shown 3 | grep -qxF 'KOZOffersListOrderingViewController' || { echo "the sort sheet went with the alert"; exit 1; }
shown 4 | grep -qF 'KOZOfferListContainerViewController "오사카' || { echo "the list went with the alert"; exit 1; }
for n in 3 4 5; do
  if shown "$n" | grep -qF '요청 결과를 확인하고 있습니다.'; then echo "the checking alert outlived its write ($n)"; exit 1; fi
done
shown 5 | grep -qF 'KOZWishlistContainerViewController' || { echo "the wish list is not back on top"; exit 1; }
echo "end-to-end: ok"
