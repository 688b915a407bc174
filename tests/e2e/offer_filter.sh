#!/usr/bin/env bash
# End to end: an offer list's filter from the console. The filter bar opens
# it over the list; the instant-use switch and the tag chips are tapped by
# name; "초기화" shows while a choice is set and clears them all; apply
# hands the choices to the list, whose filter bar then counts them, and the
# filter opens again with them.
#   offer_filter.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$api"

run() {
  printf '%s\n' "$@" quit | "$app" --api-host "$KOZ_API_HOST" --skip-tutorial >"$work/out" 2>&1
}

run 'open koz://offers?country=japan&city=osaka' 'tap filterBar.filter' screen \
  'tap 야경' screen 'tap 초기화' screen \
  'tap filter.instant' 'tap 가족여행' 'tap filter.apply' screen \
  'tap filterBar.filter' screen
refuse 'tap:'
shows 1 'KOZCountryCityFilterViewController "필터"'
shows 1 'switch #filter.instant off'
shows 1 'row 2.0 "상품 태그"'
shows 1 'button #가족여행'
shows 1 'button "적용하기" #filter.apply'
lacks 1 '초기화'
shows 2 'bar button "초기화" (right)'
lacks 3 '초기화'
shows 4 'KOZOfferListContainerViewController "오사카 · 투어&티켓"'
shows 4 'label "필터 2"'
shows 5 'bar button "초기화" (right)'
shows 5 'switch #filter.instant on'
echo "offer filter: ok"
