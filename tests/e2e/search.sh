#!/usr/bin/env bash
# End to end: the unified search from the console. A link's query is
# searched and its answer shown under the tabs "전체", "여행 상품",
# "여행 후기"; a tab is tapped by its title; the bar's cancel closes the
# search. Opened without a query it shows the near-me row and the
# recommended keywords; a typed query is searched after the pause, and a
# tapped keyword at once. The typed query never reaches the log.
#   search.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$api"

# run COMMAND...: a fresh launch that runs the commands, its output in $work/out.
run() {
  printf '%s\n' "$@" quit | "$app" --api-host "$KOZ_API_HOST" --skip-tutorial >"$work/out" 2>&1
  cat "$work/out"
}
# screen N: what the Nth "screen" of the run printed.
screen() {
  awk -v n="$1" '/^> / { if (found) exit; if ($0 == "> screen" && ++seen == n) found = 1; next } found { print }' "$work/out"
}
# shows N TEXT: the Nth screen holds TEXT.
shows() {
  screen "$1" | grep -qF -- "$2" || { echo "MISSING on screen $1: $2"; exit 1; }
}
lacks() {
  if screen "$1" | grep -qF -- "$2"; then echo "UNEXPECTED on screen $1: $2"; exit 1; fi
}

# The walk: a link's search, its offers tab, cancel.
run 'dispatch koz://search?q=오사카' screen 'tap 여행 상품' screen scroll screen 'tap search.cancel' screen
refuse 'tap:'
shows 1 'KOZMainV2SearchViewController'
shows 1 'field "오사카"'
shows 1 'button "취소" #search.cancel'
shows 1 'tabs: [전체] | 여행 상품 | 여행 후기'
shows 1 '"오사카 도톤보리 야경 워킹 투어'
lacks 1 '내 주변' # the results cover the empty state
shows 2 'tabs: 전체 | [여행 상품] | 여행 후기'
shows 2 'row 0.0 "오사카 도톤보리 야경 워킹 투어'
lacks 2 'row 0.4 ' # the first page fills the list's room
shows 3 'row 0.4 "나라 사슴공원·도다이지 반나절 투어' # the second page, asked as the list end shows
shows 4 'KOZMainV2ViewController "홈"'

# A place's English name finds it in any case, and the offers there.
run 'dispatch koz://search?q=Osaka' 'tap 여행 상품' screen
refuse 'tap:'
shows 1 'field "Osaka"'
shows 1 'row 0.0 "오사카 도톤보리 야경 워킹 투어'

# The empty state, then a typed query after the typing pause (wait 1.3).
run 'dispatch koz://search' screen 'type "가고 싶은 여행지나 상품을 검색해보세요." 교토' screen 'wait 1.3' screen \
  'tap search.cancel'
refuse 'tap:'
shows 1 'field (placeholder "가고 싶은 여행지나 상품을 검색해보세요.") (editing)'
shows 1 'row 0.0 "내 주변 여행 상품 보기"'
shows 1 'button #방콕'
lacks 1 'tabs: '
lacks 2 '워킹 투어' # nothing is asked while the traveller types
shows 3 'field "교토"'
shows 3 'tabs: [전체] | 여행 상품 | 여행 후기'
shows 3 '"교토 하루 가이드 투어'
refuse '교토' "$work/traveler.log"

# A recommended keyword is searched at once; the near-me row is named (its
# tap asks for the location permission: the phone's prompt shows over the
# screen until the user answers it, here refusing).
run 'dispatch koz://search' 'tap search.nearby' screen 'tap 허용 안 함' 'tap 방콕' screen
refuse 'nothing on screen matches'
refuse 'be more precise'
after 'tap search.nearby' | grep -qxF 'alert "“KozunaTraveler”이(가) 사용자의 위치를 사용하도록 허용하겠습니까?" "" [허용 안 함 | 허용]' ||
  { echo "the location prompt was not printed"; exit 1; }
after 'tap 방콕' | grep -q . && { echo "the keyword's tap printed something"; exit 1; }
shows 1 'row 0.0 "내 주변 여행 상품 보기"'
shows 2 'field "방콕"'
shows 2 'tabs: [전체] | 여행 상품 | 여행 후기'

# Tabs tapped one after another land each time; scrolling moves the results,
# whose suggested query is searched when tapped (and kept among the recent
# searches, so this comes last).
run 'dispatch koz://search?q=오사카' 'tap 여행 상품' 'tap 여행 후기' screen 'tap 전체' scroll scroll screen \
  'tap 오사카 야경' screen
refuse 'tap:'
shows 1 'tabs: 전체 | 여행 상품 | [여행 후기]'
shows 2 'row 4.0 "연관 검색어"'
lacks 2 'row 0.0'
shows 3 'field "오사카 야경"'

# The all-results tab leads to its offers, an offer opens and comes back,
# and the reviews tab shows the reviews (a tapped offer keeps the query among
# the recent searches, so these come after the empty state's runs).
run 'dispatch koz://search?q=오사카' screen 'tap 여행 상품 더보기' screen 'tap 오사카 도톤보리 야경 워킹 투어' screen back \
  'tap 여행 후기' screen
refuse 'tap:'
shows 1 'row 1.0 "여행 상품"'
shows 1 '"여행 상품 더보기"'
lacks 1 '"오사카 일본"' # the all-results list places no place row
shows 2 'tabs: 전체 | [여행 상품] | 여행 후기'
shows 2 'row 0.3 "오사카 주유패스 1일권'
shows 3 'KOZNewOfferDetailViewController'
shows 3 'label "상품번호: 101"'
shows 4 'tabs: 전체 | 여행 상품 | [여행 후기]'
shows 4 '가이드님 설명이 재미있었고'

# Every word of a query is read against what an offer's card shows (title,
# city, country, kind, tags, themes): each suggested query and recommended
# keyword finds its offers, and only offers that show every word.
# (A data folder of their own keeps these searches from the recent ones of the other runs.)
mkdir -p "$work/words"
KOZ_HOME="$work/words" run 'dispatch koz://search' 'tap 유니버설 스튜디오' 'tap 여행 상품' screen \
  'dispatch koz://search?q=오사카 야경' 'tap 여행 상품' screen 'dispatch koz://search?q=오사카 가족여행' 'tap 여행 상품' screen \
  'dispatch koz://search?q=방콕 한국어 가이드' 'tap 여행 상품' screen
refuse 'tap:'
shows 1 'field "유니버설 스튜디오"'
shows 1 'row 0.0 "유니버설 스튜디오 재팬 입장권'
shows 2 'row 0.0 "오사카 도톤보리 야경 워킹 투어'
lacks 2 '유니버설 스튜디오 재팬 입장권' # of 오사카, without a night view
shows 3 '"오사카 출발 아라시야마 당일치기 버스 투어'
shows 3 '"나라 사슴공원·도다이지 반나절 투어'
lacks 3 '오사카 도톤보리 야경 워킹 투어'
shows 4 'row 0.0 "방콕 왕궁·왓포 가이드 투어'
lacks 4 '수상시장' # of 방콕, with no Korean-speaking guide

# The end of the all-results list: the offers are paged there, and the
# search is rated, after which the question leaves the list. The query
# reaches the log only masked.
# The search finds offers of every kind: the last page holds the city's
# Korean-run lodging and its airtel.
# A page comes in at the list's top: the paging buttons are at its end again.
run 'dispatch koz://search?q=오사카' scroll scroll scroll scroll screen 'tap results.next' screen \
  scroll scroll scroll scroll screen 'tap results.next' screen scroll scroll scroll scroll screen \
  'tap results.prev' scroll scroll scroll scroll 'tap results.prev' scroll scroll scroll scroll 'tap satisfaction.5' screen
refuse 'tap:'
shows 1 'button #satisfaction.5'
shows 1 'button #results.prev (disabled)'
shows 2 '"오사카성 기모노 체험'
lacks 2 '"여행 상품 더보기"'
shows 3 'button #results.next'
lacks 3 'button #results.next (disabled)'
lacks 3 '"여행 상품 더보기"'
shows 4 'row 0.0 "오사카 난바 한인민박'
shows 4 'row 0.1 "오사카 에어텔 3일'
shows 5 'button #results.next (disabled)'
shows 6 'button #results.prev (disabled)'
lacks 6 'satisfaction.'
# The list of every tab starts below the search bar and the tabs, at rest,
# scrolled down and back: the tabs print before its first row.
run 'dispatch koz://search?q=오사카' screen scroll screen 'scroll up' screen \
  'tap 여행 상품' screen scroll screen 'scroll up' screen 'tap 여행 후기' screen scroll screen 'scroll up' screen
for n in 1 2 3 4 5 6 7 8 9; do
  screen "$n" | grep -m1 -E '^  (tabs:|row )' | grep -q '^  tabs:' || { echo "screen $n prints a row before its tabs"; exit 1; }
done
refuse '오사카' "$work/traveler.log"
refuse '%EC%98%A4' "$work/traveler.log"

echo "end-to-end: ok"
