#!/usr/bin/env bash
# End to end: signed in, the fixture API held (stopped) past the client's
# 15-second time-out. Osaka's offer list opened meanwhile has neither title
# nor tabs to show and says its page failed; once the API answers again,
# "다시 시도하기" brings the whole list: its title, its category tabs and a
# landmarks page that names the city; "가격순" chosen then lists ₩32,000
# first. (The sort kept across a failure and the heal is the screen tests'.)
#   offer_list_heal.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

# shellcheck source=tests/e2e/held_api.sh
source "$(dirname "$0")/held_api.sh"

failure='  label "페이지를 불러오는 데 실패했습니다."'
signed_in_run

hold "$api_pid"
# Each command waits for its requests as long as a command waits, then the
# clock runs on past the time-out.
printf '%s\n' 'open koz://offers?country=japan&city=osaka' 'wait 8' 'wait 8' screen >&3
printed "$failure"
let_go
printf '%s\n' 'tap 다시 시도하기' 'wait 2' screen 'tap landmarks.more' screen back \
  'tap filterBar.sort' 'tap 가격순' screen quit >&3
exec 3>&-
wait "$runner" || true
cat "$work/out"

shown 1 | grep -qxF "$failure" || { echo "the list does not say its page failed"; exit 1; }
shown 1 | grep -qxF '  item 0.0 "전체"' || { echo "the failed list shows other tabs than 전체"; exit 1; }
if shown 1 | grep -qF '투어&티켓'; then echo "the failed list has a title without its place"; exit 1; fi
shown 2 | grep -qxF 'KOZOfferListContainerViewController "오사카 · 투어&티켓"' || { echo "the healed list has no title"; exit 1; }
shown 2 | grep -qxF '  item 0.1 "가이드 투어"' || { echo "the healed list has no category tabs"; exit 1; }
shown 2 | grep -qxF '  row 2.4 "오사카의 관광 명소 · 전체보기"' || { echo "the landmark strip does not name the city"; exit 1; }
shown 3 | grep -qxF '  item 0.0 "오사카 여행자들이 많이 찾는 2개의 관광 명소입니다."' ||
  { echo "the landmarks page does not name the city"; exit 1; }
shown 4 | grep -qxF '  label "가격순"' || { echo "the sort chosen is not on the bar"; exit 1; }
shown 4 | grep -qxF '  row 2.0 "티켓 · 오사카 주유패스 1일권 · 김가이드 · ₩ 32,000"' ||
  { echo "the healed list does not sort by price"; exit 1; }
echo "end-to-end: ok"
