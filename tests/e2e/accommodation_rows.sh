#!/usr/bin/env bash
# End to end: the hotel tab's city chooser switches the carousel and the
# "more" row to the tapped city and ends with the partner's contacts; a
# place's hotel page opens a hotel's partner page titled after the city, and
# a country's page lists the guesthouses of its cities.
#   accommodation_rows.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://accommodations/hotel' scroll 'tap 도쿄' scroll screen back \
  'open koz://offers?country=japan&city=osaka&group=hotel' 'tap item 2.0' screen back \
  'open koz://offers?country=vietnam&group=hotel' screen quit >"$work/out" 2>&1
cat "$work/out"

# What the screen printed after the n-th "> screen".
shown() { awk -v n="$1" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$work/out"; }

shown 1 | grep -qF 'button #도쿄' || { echo "the chooser does not name its cities"; exit 1; }
shown 1 | grep -qF '신주쿠 그랜드 호텔' || { echo "the carousel did not switch to the chosen city"; exit 1; }
shown 1 | grep -qF '"도쿄 호텔 더 보기"' || { echo "the more row did not follow the chosen city"; exit 1; }
shown 1 | grep -qF 'customer.service@booking.example' || { echo "the partner's contacts are missing"; exit 1; }
shown 2 | grep -qF 'KOZWebViewController "오사카 호텔 예약"' || { echo "the hotel did not open its partner page"; exit 1; }
shown 2 | grep -qF '/partner/hotels/osaka/9001' || { echo "the partner page has the wrong address"; exit 1; }
shown 3 | grep -qF '다낭 미케비치 한인민박' || { echo "the country's page does not list its guesthouse"; exit 1; }
if grep -qF 'no fixture for' "$work/out"; then echo "a request had no fixture"; exit 1; fi
echo "end-to-end: ok"
