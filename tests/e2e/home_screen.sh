#!/usr/bin/env bash
# End to end: KozunaTraveler against the fixture API, driven by a command
# script; the printed home screen and a deep link's screen are checked.
#   home_screen.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$api"

printf '%s\n' 'open koz://offers/101' screen back 'tap 위시리스트' screen 'tap nothing-like-this' quit >"$work/commands"
"$app" --api-host "$KOZ_API_HOST" --skip-tutorial <"$work/commands" >"$work/out" 2>&1
cat "$work/out"

# The home screen first: the home tab's screen with its tab bar.
head -1 "$work/out" | grep -qF 'KOZMainV2ViewController "홈"' || { echo "the home screen is not printed first"; exit 1; }
expect 'tabs: [홈] | 위시리스트 | 메시지 | 예약내역 | 프로필'
# The home feed filled the table under the search entry, already in the
# screen printed at start: the verticals and, for a traveller abroad who has
# not shared a position, the nearby row's request for it.
sed '/^> /q' "$work/out" | grep -qF 'row 0.0 "투어·티켓 · 항공 · 숙소 · 항공+호텔"' ||
  { echo "the first home screen is not filled"; exit 1; }
expect 'row 2.0 "위치 정보 사용에 동의하시면 내 주변 투어·티켓을 보여드려요"'
expect 'button "어디로 떠나세요?" #home.search'
expect 'KOZNewOfferDetailViewController'
expect 'tabs: 홈 | [위시리스트] | 메시지 | 예약내역 | 프로필'
expect 'tap: nothing on screen matches "nothing-like-this"'
# The launch registered the device and fetched the home content from the fixtures.
grep -qF '[POST] https://'"$KOZ_API_HOST"'/v2/auth' "$work/traveler.log" || { echo "no device registration"; exit 1; }
grep -qF '[GET] https://'"$KOZ_API_HOST"'/v2/main/content' "$work/traveler.log" || { echo "no home content"; exit 1; }
# The device registration made the home screen request its feed.
grep -qF '["state: willRequestMain"]' "$work/traveler.log" || { echo "the home screen did not request its feed"; exit 1; }
# Secrets stay out of the log.
if grep -qF 'fixture-client-token' "$work/traveler.log"; then echo "the client token reached the log"; exit 1; fi

# The banner behind the first rows: the page its counter names is the one in
# view, and a tap opens that banner (the first, Osaka's list); the pager
# reads its own pages, as the counter does. Further down, the video banner's
# play button opens its web page.
printf '%s\n' 'tap b/0.1' back 'scroll left' scroll scroll scroll scroll 'tap 7.0:1' screen quit >"$work/commands"
"$app" --api-host "$KOZ_API_HOST" --skip-tutorial <"$work/commands" >"$work/out" 2>&1
cat "$work/out"
sed '/^> /q' "$work/out" | grep -A1 -xF '  background "1 / 2"' | grep -qxF '    item b/0.1 (image)' ||
  { echo "the first banner is not the one in view under 1 / 2"; exit 1; }
after 'tap b/0.1' | grep -qF 'presented KOZOfferListContainerViewController "오사카 · 투어&티켓"' ||
  { echo "the first banner shown did not open Osaka's list"; exit 1; }
after 'scroll left' | grep -qxF 'page 2 of 2' || { echo "the pager does not read its own pages"; exit 1; }
after 'tap 7.0:1' | grep -qF 'presented KOZWebViewController' || { echo "the video banner opened nothing"; exit 1; }
expect 'web "https://www.kozuna.com/videos/kyoto"'
# The event strip two screens down swipes as every strip does: a finger
# lets it go still moving, it comes to rest, and its counter follows.
printf '%s\n' scroll scroll screen 'scroll right 8.0' screen 'scroll left 8.0' screen quit >"$work/commands"
"$app" --api-host "$KOZ_API_HOST" --skip-tutorial <"$work/commands" >"$work/out" 2>&1
cat "$work/out"
shows 1 'row 8.0 "1 / 2"'
shows 2 'row 8.0 "2 / 2"'
shows 2 'item 8.0/0.1 (image)'
shows 3 'row 8.0 "1 / 2"'
# The deep link's offer page lists its prices: the price table holds its
# heading and each price the answer carries, every row of it shown.
printf '%s\n' 'open koz://offers/101' scroll scroll 'tap 가격표 ・ 포함/불포함 사항' screen quit >"$work/commands"
"$app" --api-host "$KOZ_API_HOST" --skip-tutorial <"$work/commands" >"$work/out" 2>&1
cat "$work/out"
screen 1 | grep -qF 'row 0.0/0.0 "인원 · 가격"' || { echo "the price table has no heading"; exit 1; }
screen 1 | grep -qxF '    row 0.0/0.1 "1명 ~ 10명 · ₩ 35,000"' || { echo "the price table does not show its price"; exit 1; }
echo "end-to-end: ok"
