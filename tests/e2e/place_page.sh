#!/usr/bin/env bash
# End to end: a city page shows its title row and sections from the fixture
# API; a things-to-do button opens that offer list and back returns; the
# title opens the city selector and a chosen city replaces the page in place;
# on the country page a chosen city is pushed over it. Signed in, travel dates
# saved for a city without any head its page, when it comes back and when its
# link opens it again.
#   place_page.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://cities/kyoto' screen 'tap 투어&티켓' screen back 'tap place.city' 'tap 도쿄' screen \
  'open koz://countries/japan' 'tap place.city' 'tap 오사카' screen back screen quit >"$work/out" 2>&1
cat "$work/out"

# What the screen printed after the n-th "> screen".
shown() { awk -v n="$1" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$work/out"; }

shown 1 | grep -qF 'row 0.0 "일본 · 교토 · 여행일정 등록"' || { echo "the city page shows no title row"; exit 1; }
shown 1 | grep -qF 'item 1.0/0.3 "에어텔"' || { echo "the things-to-do row is incomplete"; exit 1; }
shown 1 | grep -qF 'row 1.1 "추천 여행"' || { echo "a featured city shows no recommended travel"; exit 1; }
shown 2 | grep -qF 'KOZOfferListContainerViewController "교토 · 투어&티켓"' || { echo "투어&티켓 did not open its list"; exit 1; }
shown 3 | grep -qF 'row 0.0 "일본 · 도쿄 · 여행일정 등록"' || { echo "the chosen city is not shown in place"; exit 1; }
shown 4 | grep -qF 'row 0.0 "일본 · 오사카 · 여행일정 등록"' || { echo "the country page did not open the city"; exit 1; }
shown 5 | grep -qF '"도시별 인기 여행"' || { echo "back did not return to the country page"; exit 1; }
if grep -qF 'no fixture for' "$work/out"; then echo "a request had no fixture"; exit 1; fi

KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" \
  KOZ_HOME="$work/home-plan" "$root/scripts/run" 'open koz://cities/kyoto' screen 'tap place.calendar' 'tap 20' \
  'tap 22' 'tap calendar.save' screen 'open koz://cities/kyoto' screen quit >"$work/out" 2>&1
cat "$work/out"
shown 1 | grep -qF 'row 0.0 "일본 · 교토 · 여행일정 등록"' || { echo "a city without dates shows dates"; exit 1; }
shown 2 | grep -qF 'row 0.0 "일본 · 교토 · 12월20일 - 12월22일"' || { echo "the city's page did not take its saved dates"; exit 1; }
shown 3 | grep -qF 'row 0.0 "일본 · 교토 · 12월20일 - 12월22일"' || { echo "the city's link opens it without its saved dates"; exit 1; }
echo "end-to-end: ok"
