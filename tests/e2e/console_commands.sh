#!/usr/bin/env bash
# End to end: the console's commands against the fixture API, logged out.
# A toast and an alert are printed whichever command brought them, rows and
# items are tapped by the index they are printed with, the list scrolls to
# its second page, a push is received in front and one opened from the
# background, and the application goes to the background and back in the
# platform's order; the in-app web view opens on a booking page of the web
# host (its token shown only by length) and closes. The fixture API answers
# unknown paths with a 404 the application can show. Then the keyboard's
# return key and a star rating, which no title names: the reviewer logs in
# by the keys, scores its trip on the home's score sheet and writes the
# review, which keeps the sheet away; the hotel search by its search key.
#   console_commands.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$api"

front='{"aps":{"alert":"오사카 야경 투어 특가가 시작되었어요","path":"koz://offers/101"}}'
tapped='{"aps":{"alert":"예약이 확정되었습니다","path":"koz://offers?country=japan&city=osaka"}}'
printf '%s\n' \
  'open koz://points' screen \
  'tap 홈' scroll screen 'tap 4.0/0.1' screen back \
  'open koz://offers?country=japan&city=osaka' 'tap 2.1' screen back \
  'tap item 0.2' screen 'tap item 0.0' scroll screen \
  'open koz://offers?country=greece&city=atlantis' 'tap 확인' 'tap 확인' \
  "push $front" screen 'tap pushBanner' screen \
  background foreground "push --tapped $tapped" screen \
  'open koz://web?url=https://www.kozuna.com/instants/faqs' 'tap web.refresh' screen 'tap web.close' screen \
  'open koz://web?url=javascript:alert(1)' \
  'tap 9.9' 'push {"aps":' quit >"$work/commands"
"$app" --api-host "$KOZ_API_HOST" --skip-tutorial <"$work/commands" >"$work/out" 2>&1
cat "$work/out"

# A toast is printed when it appears, and `screen` shows it while it stays.
after 'open koz://points' | grep -qxF 'toast "로그인이 필요합니다."' || { echo "the toast was not printed"; exit 1; }
after screen | grep -qxF 'toast "로그인이 필요합니다."' || { echo "screen does not show the toast"; exit 1; }
# The home's strips list their cards, each tapped by its printed index.
expect '    item 4.0/0.1 "유니버설 스튜디오 재팬 입장권 · 오사카 · ₩ 89,000"'
refuse 'row 0.1 ""'
awk '/^> tap 4.0\/0.1/ { getline; getline; print }' "$work/out" | grep -qF 'KOZNewOfferDetailViewController' ||
  { echo "the card did not open its offer"; exit 1; }
# A row tapped by index opens its offer; a category tab by its item index.
awk '/^> tap 2.1/ { getline; getline; print }' "$work/out" | grep -qF 'KOZNewOfferDetailViewController' ||
  { echo "the row did not open its offer"; exit 1; }
awk '/^> tap item 0.2/ { on = 1 } on && /^> tap item 0.0/ { exit } on' "$work/out" |
  grep -qF 'row 2.0 "티켓 · 유니버설 스튜디오 재팬 입장권' || { echo "the ticket tab shows other offers"; exit 1; }
# Scrolling to the end of the first page brings the second.
expect 'row 2.6 "액티비티 · 오사카성 기모노 체험 · 김가이드 · ₩ 55,000"'
grep -qF 'page=2' "$work/traveler.log" || { echo "the second page was not asked for"; exit 1; }
# An answer the API refuses is shown as the request layer's alert.
after 'open koz://offers?country=greece&city=atlantis' |
  grep -qxF 'alert "" "요청하신 정보를 찾을 수 없습니다." [확인]' || { echo "the alert was not printed"; exit 1; }
# Each alert once: closing the top one uncovers no new one.
[[ -z "$(after 'tap 확인' | grep '^alert ')" ]] || { echo "an uncovered alert was printed again"; exit 1; }
# A push in front shows the banner; tapping it opens the link.
after "push $front" | grep -qxF 'push banner "오사카 야경 투어 특가가 시작되었어요" koz://offers/101' ||
  { echo "the push banner was not printed"; exit 1; }
# The offer's page, presented over the tabs, is announced, and the next screen is it.
after 'tap pushBanner' | grep -q '^presented KOZNewOfferDetailViewController ' ||
  { echo "the offer the banner opened was not announced"; exit 1; }
awk '/^> tap pushBanner/ { on = 1 } on && /^> screen/ { getline; print; exit }' "$work/out" |
  grep -qF 'KOZNewOfferDetailViewController' || { echo "the banner did not open its link"; exit 1; }
# A push opened from the background opens its link at once.
after "push --tapped $tapped" | grep -q '^presented KOZOfferListContainerViewController "오사카 · 투어&티켓"' ||
  { echo "the list the tapped push opened was not announced"; exit 1; }
awk -v command="> push --tapped $tapped" '$0 == command { on = 1 } on && /^> screen/ { getline; print; exit }' \
  "$work/out" | grep -qF 'KOZOfferListContainerViewController' || { echo "the tapped push did not open its link"; exit 1; }
# The in-app web view: the booking pages' host gets the client token, which
# the console shows masked, not even its length; closing it goes back; a
# link to anything but a web address opens nothing.
grep -qxF '  web "https://www.kozuna.com/instants/faqs?access_token=****"' "$work/out" ||
  { echo "the web view did not show its page with the token redacted"; exit 1; }
refuse 'faqs?access_token=fixture'
awk '/^> tap web.close/ { getline; getline; print }' "$work/out" | grep -qF 'KOZOfferListContainerViewController' ||
  { echo "the web view did not close"; exit 1; }
expect 'open: koz://web?url=javascript:alert(1) opened nothing'
expect 'tap: nothing on screen matches "9.9"'
expect 'push: give the notification as a JSON object'
# The life cycle reached the delegate in the platform's order, twice over
# (background and foreground, then the tapped push).
grep -oE 'application(WillResignActive|DidEnterBackground|WillEnterForeground|DidBecomeActive)' "$work/traveler.log" |
  tail -8 | tr '\n' ' ' | grep -qxF 'applicationWillResignActive applicationDidEnterBackground applicationWillEnterForeground applicationDidBecomeActive applicationWillResignActive applicationDidEnterBackground applicationWillEnterForeground applicationDidBecomeActive ' ||
  { echo "the life cycle is out of order"; exit 1; }

# An unknown path answers 404 with the error envelope.
status="$(curl -s --cacert "$KOZ_EXTRA_CA_FILE" -o "$work/unknown" -w '%{http_code}' "https://$KOZ_API_HOST/v2/no-such-thing")"
[[ "$status" == 404 ]] || { echo "an unknown path answered $status"; exit 1; }
expect '"message":"요청하신 정보를 찾을 수 없습니다."' "$work/unknown"
expect 'no fixture for GET /v2/no-such-thing' "$work/api.err"
# The fixture traveller's token is answered with the traveller's session,
# any other with the anonymous client.
curl -s --cacert "$KOZ_EXTRA_CA_FILE" -H 'KOZ-API-Auth-Token: fixture-traveller-token' \
  "https://$KOZ_API_HOST/v2/auth" >"$work/traveller"
expect '"phone_verified":true' "$work/traveller"
curl -s --cacert "$KOZ_EXTRA_CA_FILE" -H 'KOZ-API-Auth-Token: someone-else' "https://$KOZ_API_HOST/v2/auth" >"$work/anonymous"
expect '"user":null' "$work/anonymous"
# `scroll` moves what shows clear of the bars over the list: a row behind
# the page's floating main button stands above it on the next screen.
printf '%s\n' 'open koz://offers/131' screen scroll screen scroll screen quit |
  KOZ_LOG_FILE="$work/offer.log" "$app" --api-host "$KOZ_API_HOST" --skip-tutorial >"$work/offer" 2>&1
awk '/^> screen$/ { n++ } n && /row 2.1 "사용방법 ・ 포함\/불포함 사항"/ { row[n] = 1 }
     n && row[n] && /#offerDetail.purchase$/ { clear = 1 } END { exit !clear }' "$work/offer" ||
  { echo "the row behind the main button is never clear of it"; exit 1; }
# The keyboard's keys and the controls no title names. The reviewer logs in
# by the keys: a line break in the address is its "next" key, on to the
# password, whose key is "go". The home's score sheet prints its stars; the
# fourth star chosen and saved opens the review form with that score, and
# once the review is written the next launch raises the sheet no more, while
# a sheet only closed comes back at the next launch, its trip still
# unreviewed. The hotel search's search key asks at once and then takes the
# first hit; a line break typed into its field is that key, never text.
mkdir -p "$work/reviewer" "$work/closer"
KOZ_HOME="$work/closer" "$app" --api-host "$KOZ_API_HOST" --skip-tutorial 'open koz://signin' 'tap login.email' \
  'type loginEmail.email reviewer@example.com' 'type loginEmail.password review22' 'press go' 'tap scorePopup.close' \
  quit >"$work/closed" 2>&1
KOZ_HOME="$work/closer" "$app" --api-host "$KOZ_API_HOST" --skip-tutorial quit >"$work/reopened" 2>&1
expect 'presented KOZRegistScorePopupViewController' "$work/closed"
expect 'presented KOZRegistScorePopupViewController' "$work/reopened"
KOZ_HOME="$work/reviewer" "$app" --api-host "$KOZ_API_HOST" --skip-tutorial 'open koz://signin' 'tap login.email' \
  $'type loginEmail.email reviewer@example.com\nreview22' 'press next' 'press go' screen 'tap scorePopup.stars' \
  'tap scorePopup.stars 4' screen 'tap scorePopup.save' screen 'tap 친절해요' 'tap 다음' \
  'type review.text 야경이 정말 멋졌어요' scroll 'tap 등록' quit >"$work/out" 2>&1
cat "$work/out"
expect 'press: the keyboard of field "loginEmail.password" names its return key "go", not "next"'
expect 'tap: stars "scorePopup.stars" takes the place a finger chooses: tap scorePopup.stars 1 to 5'
shows 1 '  stars #scorePopup.stars 0 of 5'
shows 2 '  stars #scorePopup.stars 4 of 5'
shows 2 '  label "좋았어요"'
shows 3 'KOZRegistReviewViewController "후기등록 1/2"'
shows 3 '  row 1.0 "좋았어요"'
expect 'toast "후기 등록이 완료되었습니다. 쿠폰을 확인하세요!"'
KOZ_HOME="$work/reviewer" "$app" --api-host "$KOZ_API_HOST" --skip-tutorial \
  'open koz://accommodations/hotel' 'tap accommodation.destination' 'type hotelSearch.query 도쿄' 'press search' \
  screen 'press search' screen 'tap accommodation.destination' 'clear hotelSearch.query' \
  $'type hotelSearch.query 오\n사카' screen quit >"$work/out" 2>&1
cat "$work/out"
refuse 'KOZRegistScorePopupViewController'
shows 1 '  row 0.0 "도쿄 · 일본 도쿄도"'
shows 2 '  button "도쿄" #accommodation.destination'
shows 3 '  field "오사카" #hotelSearch.query (editing)'
refuse 'type:'
echo "end-to-end: ok"
