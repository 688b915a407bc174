#!/usr/bin/env bash
# End to end: the accommodation home lists the fixture's popular hotel cities
# with the first city's hotels, a city change shows that city's hotels and
# retitles the "more" row, a hotel opens its partner page titled with the
# city, the guesthouse tab shows its own cities and guesthouses, and a region
# chosen in the picker opens that city's guesthouse list half a second later.
# Each tab's event banner opens its own tab: the hotel's the hotel search, the
# guesthouses' the guesthouse region picker.
#   accommodation_home.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://accommodations/hotel' 'scroll down' screen 'tap 도쿄' screen 'tap 1.3/0.0' screen back \
  'scroll up' 'tap accommodation.tab.lodge' screen 'tap accommodation.region' 'tap 프랑스' 'tap 파리' \
  screen quit >"$work/out" 2>&1
cat "$work/out"

# What the screen printed after the n-th "> screen".
shown() { awk -v n="$1" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$work/out"; }

shown 1 | grep -qF 'row 1.0 "호텔 특가 이벤트"' || { echo "the hotel banner is not shown"; exit 1; }
# The chosen city reads once, its button marked.
shown 1 | grep -qF '"오사카 · 도쿄 · 교토 · 방콕 · 파리 · 다낭"' || { echo "the hotel cities are not offered"; exit 1; }
shown 1 | grep -qxF '    button #오사카 (selected)' || { echo "the chosen city is not marked"; exit 1; }
shown 1 | grep -qF '난바 리버사이드 호텔' || { echo "the first city's hotels are not listed"; exit 1; }
shown 1 | grep -qF '"오사카 호텔 더 보기"' || { echo "the more row does not name the city"; exit 1; }
shown 2 | grep -qF '신주쿠 그랜드 호텔' || { echo "the chosen city's hotels are not listed"; exit 1; }
shown 2 | grep -qF '"도쿄 호텔 더 보기"' || { echo "the more row kept the former city"; exit 1; }
if shown 2 | grep -qF '난바 리버사이드 호텔'; then echo "the former city's hotels stayed"; exit 1; fi
shown 3 | grep -qF 'KOZWebViewController "도쿄 호텔 예약"' || { echo "the hotel's partner page did not open"; exit 1; }
shown 3 | grep -qF '/partner/hotels/tokyo/9201' || { echo "the partner page has another address"; exit 1; }
shown 4 | grep -qF 'row 1.0 "한인민박 할인 이벤트"' || { echo "the guesthouse banner is not shown"; exit 1; }
shown 4 | grep -qF '"인기 한인민박"' || { echo "the guesthouse block has no title"; exit 1; }
shown 5 | grep -qxF 'KOZKoreanLodgeViewController' || { echo "the region did not open the guesthouse list"; exit 1; }
shown 5 | grep -qF '파리 몽마르뜨 한인민박' || { echo "the list is not the chosen city's"; exit 1; }
if grep -qF 'no fixture for' "$work/out"; then echo "a request had no fixture"; exit 1; fi

# The guesthouse tab opens on its first city, with that city's lodgings under it.
KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://accommodations/hotel' 'tap accommodation.tab.lodge' 'scroll down' screen quit >"$work/out" 2>&1
cat "$work/out"
shown 1 | grep -qF 'item 1.3/0.0 "오사카 난바 한인민박' || { echo "the guesthouse tab does not show its first city's lodgings"; exit 1; }
shown 1 | grep -qF '"오사카 한인민박 더 보기"' || { echo "the more row does not name the first city"; exit 1; }
if shown 1 | grep -qF 'item 1.3/0.1'; then echo "the guesthouse tab shows another city's lodgings"; exit 1; fi

# A banner's button fills its picture: a finger on the banner presses the
# button (1.0:1), never the picture's own recogniser (1.0:2) beneath it.
KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://accommodations/hotel' 'scroll' 'tap 1.0:1' screen \
  'open koz://accommodations/hotel' 'tap accommodation.tab.lodge' 'scroll' 'tap 1.0:1' screen quit >"$work/out" 2>&1
cat "$work/out"
if grep -qF 'tap:' "$work/out"; then echo "a banner tap missed"; exit 1; fi
shown 1 | grep -qF '#accommodation.search' || { echo "the hotel banner did not open the hotel tab"; exit 1; }
if shown 1 | grep -qF '#accommodation.region'; then echo "the hotel banner opened the guesthouse tab"; exit 1; fi
shown 2 | grep -qF '#accommodation.region' || { echo "the guesthouse banner did not open the guesthouse tab"; exit 1; }
if shown 2 | grep -qF '#accommodation.search'; then echo "the guesthouse banner opened the hotel tab"; exit 1; fi
echo "end-to-end: ok"
