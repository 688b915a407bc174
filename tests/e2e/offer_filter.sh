#!/usr/bin/env bash
# End to end: an offer list's filter from the console. The filter bar opens
# it over the list; the instant-use switch and the tag chips are tapped by
# name; "초기화" shows while a choice is set and clears them all; apply
# hands the choices to the list, whose filter bar then counts them, and the
# filter opens again with them. A tag keeps the offers carrying it; the
# travel days keep the offers free on one of them.
#   offer_filter.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
# The booking calendar's occupied days are offsets from the phone's today: a fixed today.
export KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00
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

# The Osaka list by a tag holds the offers carrying it, and only those; by
# 24 and 25 December it leaves out the night walk, full on both days.
run 'open koz://offers?country=japan&city=osaka' 'tap filterBar.filter' 'tap 가족여행' 'tap filter.apply' screen \
  'open koz://offers?country=japan&city=osaka' 'tap filterBar.date' 'tap 24' 'tap 25' 'tap 적용하기' screen
refuse 'tap:'
shows 1 'label "필터 1"'
shows 1 'row 2.0 "가이드 투어 · 오사카 출발 아라시야마 당일치기 버스 투어'
shows 1 'row 2.1 "가이드 투어 · 나라 사슴공원·도다이지 반나절 투어'
shows 1 'row 2.2 "액티비티 · 오사카성 기모노 체험'
for other in '오사카 도톤보리 야경 워킹 투어' '유니버설 스튜디오 재팬 입장권' '오사카 주유패스 1일권'; do lacks 1 "$other"; done
shows 1 'row 2.3 "오사카의 관광 명소 · 전체보기"' # the landmarks follow the last offer
shows 2 'label "12월 24일 ~ 12월 25일"'
shows 2 'row 2.0 "티켓 · 유니버설 스튜디오 재팬 입장권'
lacks 2 '오사카 도톤보리 야경 워킹 투어'
echo "offer filter: ok"
