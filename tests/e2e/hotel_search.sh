#!/usr/bin/env bash
# End to end: the accommodation home's destination opens the hotel
# destination search with the popular destinations; typing 도쿄 lists its
# hits, a tapped hit becomes the home's destination and a recent one; the
# people sheet steps and confirms; the search opens the partner's page in the
# web view titled "호텔 예약"; the recent list is cleared after asking.
#   hotel_search.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

# wait 2: the destination search goes out after a typing pause.
KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://accommodations/hotel' 'tap accommodation.destination' screen \
  'type hotelSearch.query 도쿄' 'wait 2' screen 'tap 신주쿠 그랜드 호텔' screen \
  'tap accommodation.people' 'tap peopleRoom.adult.plus' 'tap peopleRoom.room.plus' screen \
  'tap peopleRoom.confirm' screen 'tap accommodation.search' screen back \
  'tap accommodation.destination' screen 'tap hotelSearch.clear' 'tap 모두 지우기' screen \
  quit >"$work/out" 2>&1
cat "$work/out"

# What the screen printed after the n-th "> screen".
shown() { awk -v n="$1" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$work/out"; }

shown 1 | grep -qxF 'KOZMainV3SearchForHotelViewController' || { echo "the destination search did not open"; exit 1; }
shown 1 | grep -qF 'row 0.0 "인기 여행지"' || { echo "the popular destinations are not listed"; exit 1; }
if shown 1 | grep -qF '#hotelSearch.clear'; then echo "the clear strip shows without recent destinations"; exit 1; fi
shown 2 | grep -qF 'row 0.2 "신주쿠 그랜드 호텔' || { echo "the hits of 도쿄 are not listed"; exit 1; }
shown 3 | grep -qF 'button "신주쿠 그랜드 호텔" #accommodation.destination' || { echo "the hit did not reach the home"; exit 1; }
shown 4 | grep -qF 'button "-" #peopleRoom.child.minus (disabled)' || { echo "the child minus is not disabled at 0"; exit 1; }
shown 5 | grep -qF 'button "성인 3, 어린이 0 / 객실 2" #accommodation.people' || { echo "the counts did not reach the home"; exit 1; }
shown 6 | grep -qF 'KOZWebViewController "호텔 예약"' || { echo "the partner's page did not open"; exit 1; }
shown 6 | grep -qF '/partner/search?ss=' || { echo "the partner's address is wrong"; exit 1; }
shown 7 | grep -qF 'row 0.0 "최근 확인한 여행지"' || { echo "the chosen hit is not a recent destination"; exit 1; }
shown 7 | grep -qF '#hotelSearch.clear' || { echo "the clear strip is missing"; exit 1; }
if shown 8 | grep -qF '최근 확인한 여행지'; then echo "the recent destinations stayed"; exit 1; fi
if grep -qF 'no fixture for' "$work/out"; then echo "a request had no fixture"; exit 1; fi
echo "end-to-end: ok"
