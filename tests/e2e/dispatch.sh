#!/usr/bin/env bash
# End to end: the console's dispatch hands links to the older dispatcher,
# logged out. The search link opens the unified search over the home tab
# with its query run; tab hosts choose their tab; a country is pushed on the
# selected tab; a host the dispatcher does not know opens nothing; the link
# reaches the log redacted. A bad offer link dispatched over the alert of
# another's failure ends on its own page with its own alert, and each alert
# answered takes its page away.
#   dispatch.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$api"

printf '%s\n' \
  'dispatch koz://search?q=오사카' screen back \
  'dispatch koz://wishlist' screen \
  'dispatch koz://countries/japan' screen back \
  'dispatch koz://nowhere/5' 'dispatch koz://' 'dispatch koz://signup?invite_friend_code=KOZ1234' \
  'open koz://offers/-1' 'dispatch koz://offers/-1' screen 'tap 확인' screen 'tap 확인' screen quit >"$work/commands"
"$app" --api-host "$KOZ_API_HOST" --skip-tutorial <"$work/commands" >"$work/out" 2>&1
cat "$work/out"

# What the console printed from a dispatch up to the next one.
from_dispatch() {
  awk -v command="> dispatch $1" 'found && /^> dispatch / { exit } found { print } $0 == command { found = 1 }' "$work/out"
}
# The search comes up over the home tab with the query's answer.
from_dispatch 'koz://search?q=오사카' | grep -qF 'KOZMainV2SearchViewController' || { echo "the search did not open"; exit 1; }
from_dispatch 'koz://search?q=오사카' | grep -qF '오사카 도톤보리 야경 워킹 투어' ||
  { echo "the link's query was not searched"; exit 1; }
# A tab host selects its tab; a country is pushed onto it.
from_dispatch 'koz://wishlist' | grep -qF 'tabs: 홈 | [위시리스트]' || { echo "the wish list tab was not chosen"; exit 1; }
from_dispatch 'koz://countries/japan' | grep -qF 'KOZCountryCityViewController' ||
  { echo "the country was not pushed"; exit 1; }
expect 'dispatch: koz://nowhere/5 opened nothing'
# The second bad link: its page and its alert, over the first's; each
# answer takes one page away, back to the sign-up page the link before opened.
from_dispatch 'koz://offers/-1' | head -2 | tr '\n' '|' |
  grep -qxF 'presented KOZNewOfferDetailViewController|alert "" "요청하신 정보를 찾을 수 없습니다." [확인]|' ||
  { echo "the second bad link did not say it failed"; exit 1; }
from_dispatch 'koz://offers/-1' | awk '/^> screen/ { getline; print }' | tr '\n' '|' |
  grep -qxF 'KOZAlertController|KOZAlertController|KOZSignUpViewController "회원가입"|' ||
  { echo "the alerts did not close one page each"; exit 1; }
# The dispatcher logs the link with its invite code masked.
expect 'noti [koz://signup?invite_friend_code=****]' "$work/traveler.log"
refuse 'KOZ1234' "$work/traveler.log"
echo "end-to-end: ok"
