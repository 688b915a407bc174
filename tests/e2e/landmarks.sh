#!/usr/bin/env bash
# End to end: a city's offer list shows its landmarks; its more button opens
# the landmark list of the city (summary line, then a tile per landmark from
# the fixture API), a tile opens the offer list of its landmark, and coming
# back shows the list again without asking for it anew.
#   landmarks.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://offers?country=japan&city=kyoto' scroll screen 'tap landmarks.more' screen \
  'tap 후시미 이나리' screen back screen quit >"$work/out" 2>&1
cat "$work/out"

# What the screen printed after the n-th "> screen".
shown() { awk -v n="$1" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$work/out"; }

shown 1 | grep -qF '"교토의 관광 명소 · 전체보기"' || { echo "the city's offer list shows no landmarks"; exit 1; }
shown 2 | grep -qF 'KOZLandmarksViewController "관광 명소"' || { echo "the landmark list did not open"; exit 1; }
shown 2 | grep -qF 'item 0.0 "교토 여행자들이 많이 찾는 3개의 관광 명소입니다."' || { echo "the summary is wrong"; exit 1; }
shown 2 | grep -qF 'item 1.2 "#기요미즈데라 · 1개의 상품"' || { echo "the tiles are not in answer order"; exit 1; }
shown 3 | grep -qF 'KOZOfferListContainerViewController "#후시미 이나리"' ||
  { echo "a tile did not open its landmark's offers"; exit 1; }
# A tile's count is what its list holds.
shown 3 | grep -qF 'row 2.1 "액티비티 · 교토 기모노 체험' && ! shown 3 | grep -qF 'row 2.2' ||
  { echo "the landmark's list does not hold the tile's 2 offers"; exit 1; }
shown 4 | grep -qF 'item 1.0 "#후시미 이나리 · 2개의 상품"' || { echo "coming back lost the list"; exit 1; }
if grep -qF 'no fixture for' "$work/out"; then echo "a request had no fixture"; exit 1; fi
echo "end-to-end: ok"
