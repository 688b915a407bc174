#!/usr/bin/env bash
# End to end: the accommodation home shows its header on the hotel tab with
# today's stay for two adults and one room; the guesthouse tab swaps the
# boxes and is remembered by the next home opened without a tab; a place's hotel tab lists the
# city's popular hotels and guesthouses from the fixture API.
#   accommodation.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://accommodations/hotel' screen 'tap accommodation.tab.lodge' screen back \
  'open koz://accommodations/all' screen back \
  'open koz://offers?country=japan&city=osaka&group=hotel' screen quit >"$work/out" 2>&1
cat "$work/out"

# What the screen printed after the n-th "> screen".
shown() { awk -v n="$1" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$work/out"; }

shown 1 | grep -qxF 'KOZAccommodationHomeViewController' || { echo "the accommodation home did not open"; exit 1; }
shown 1 | grep -qF 'button "성인 2, 어린이 0 / 객실 1" #accommodation.people' || { echo "the people title is wrong"; exit 1; }
shown 1 | grep -qF '#accommodation.dates' || { echo "the dates are not shown"; exit 1; }
shown 1 | grep -qF 'button "호텔 검색" #accommodation.search (disabled)' ||
  { echo "the search is open without a destination"; exit 1; }
shown 2 | grep -qF 'button "지역 선택" #accommodation.region' || { echo "the guesthouse box is not shown"; exit 1; }
if shown 2 | grep -qF '#accommodation.people'; then echo "the hotel box stayed"; exit 1; fi
shown 3 | grep -qF '#accommodation.region' || { echo "the next home forgot the guesthouse tab"; exit 1; }
shown 4 | grep -qF 'KOZOfferListContainerViewController "오사카 · 숙소"' || { echo "the hotel tab did not open"; exit 1; }
shown 4 | grep -qF 'item 0.0 "인기 호텔"' || { echo "the hotels block has no title"; exit 1; }
shown 4 | grep -qF '난바 리버사이드 호텔' || { echo "the city's hotels are not listed"; exit 1; }
shown 4 | grep -qF '"오사카 호텔 더 보기"' || { echo "the hotels block has no more button"; exit 1; }
if grep -qF 'no fixture for' "$work/out"; then echo "a request had no fixture"; exit 1; fi
echo "end-to-end: ok"
