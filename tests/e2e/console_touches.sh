#!/usr/bin/env bash
# End to end: what a touch on the application's own screens does, as the
# console prints it. The hotel tab's contact labels open a mail and a call
# outside the application; a city's bestsellers open their offers by text and
# by index; an offer's video goes to the phone; the home's location consent
# row brings the phone's permission prompt, answered by `tap 허용`, after
# which the row opens the offers near the phone; the tour-and-ticket home's
# page dots are no controls, and its hearts and the home's show their
# pictures; an offer's place opens its city; clearing the login address
# leaves the notice a typed delete leaves; a chosen cancel reason shows its
# mark (signed in). A guide's offers are swiped by their row to the last;
# the finished trips' two review buttons are told apart by their indexes;
# the invitation's and an offer's shares print what went to KakaoTalk and
# Facebook (signed in); `back` is refused under an alert and closes a sheet,
# and the screens a command presents are announced (signed in).
#   console_touches.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"

printf '%s\n' \
  'tap 2.0' screen 'tap 허용' 'tap 2.0' screen back \
  'open koz://accommodations/hotel' scroll scroll screen 'tap customer.service@booking.example' 'tap 1.5:2' \
  'open koz://cities/kyoto' scroll screen 'tap 교토 하루 가이드 투어' screen back 'tap 1.6/1.1:2' screen back \
  'open koz://offers/101' 'tap offerDetail.video' \
  'open koz://experiences' screen 'tap 1.1:1' scroll screen \
  'open koz://offers/101' 'tap offerDetail.purchase' 'tap login.email' 'type loginEmail.email a@b.co' \
  'clear loginEmail.email' screen quit >"$work/commands"
"$app" --api-host "$KOZ_API_HOST" --skip-tutorial <"$work/commands" >"$work/out" 2>&1
cat "$work/out"

# The contact row's labels are controls of their own that hand their links out.
shows 3 '    label "customer.service@booking.example" 1.5:1'
after 'tap customer.service@booking.example' | grep -qxF 'opened outside: mailto:customer.service@booking.example' ||
  { echo "the mail label did not open its link"; exit 1; }
after 'tap 1.5:2' | grep -qxF 'opened outside: tel://00-000-0000' || { echo "the call label did not dial"; exit 1; }
# The bestsellers' offers, each under its card with its own index.
shows 4 '      view "교토 하루 가이드 투어 · ₩ 79,000" 1.6/1.0:2'
shows 5 'KOZNewOfferDetailViewController'
shows 5 '교토 하루 가이드 투어'
shows 6 'KOZNewOfferDetailViewController'
shows 6 '교토 버스 1일권'
# A video plays outside the application.
after 'tap offerDetail.video' | grep -qE '^opened outside: https?://' || { echo "the video went nowhere"; exit 1; }
# The permission prompt is an alert the user answers; then the row opens the
# offers near the phone.
after 'tap 2.0' | grep -qxF 'alert "“KozunaTraveler”이(가) 사용자의 위치를 사용하도록 허용하겠습니까?" "" [허용 안 함 | 허용]' ||
  { echo "the location prompt was not printed"; exit 1; }
shows 1 'alert "“KozunaTraveler”이(가) 사용자의 위치를 사용하도록 허용하겠습니까?"'
[[ -z "$(after 'tap 허용')" ]] || { echo "answering the prompt printed something"; exit 1; }
shows 2 'KOZOfferListContainerViewController "내 주변"'
# The banner's page dots take no touches; the hearts, under the cover, show
# their pictures.
lacks 7 'button "" 1.1:1'
after 'tap 1.1:1' | grep -qxF 'tap: nothing on screen matches "1.1:1"' || { echo "a page dot was tapped"; exit 1; }
shows 8 'button [img: ic_wish_off] 1.3/0.0:1'
# Cleared, the address field shows the notice a typed delete leaves.
after 'clear loginEmail.email' | grep -qxF 'clear: removed 6 characters from field "loginEmail.email"' ||
  { echo "the address was not cleared"; exit 1; }
shows 9 'label "올바른 메일 형식이 아닙니다."'
refuse 'did not react'

# An offer's place opens its city's page.
printf '%s\n' 'open koz://offers/101' screen 'tap offerDetail.location' screen quit >"$work/commands"
"$app" --api-host "$KOZ_API_HOST" --skip-tutorial <"$work/commands" >"$work/out" 2>&1
cat "$work/out"
shows 1 '  row 1.0 "오사카 도톤보리 야경 워킹 투어 · 오사카, 일본 · '
refuse 'did not react'
shows 2 'KOZCountryCityViewController'
shows 2 '  row 0.0 "일본 · 오사카 · '

# Signed in: a chosen cancel reason shows its mark. The reservation's cancel
# row lies under the tab bar until a scroll brings it clear: no finger
# reaches it there, and the console refuses it, saying so.
printf '%s\n' 'tap 예약내역' 'tap 0.0' 'tap 취소하기' scroll 'tap 취소하기' 'tap 여행자 개인 사정' screen quit \
  >"$work/commands"
"$app" --api-host "$KOZ_API_HOST" --skip-tutorial --session "$KOZ_SESSION_FILE" \
  <"$work/commands" >"$work/out" 2>&1
cat "$work/out"
refuse 'did not react'
grep -qxF 'tap: 취소하기 lies under the tab bar; scroll to bring it clear' "$work/out" ||
  { echo "the cancel row under the tab bar was not refused"; exit 1; }
shows 1 '  row 0.0 [img: ic_radio_selected] "여행자 개인 사정"'
shows 1 '  row 0.1 [img: ic_radiobt] "모객 마감"'
# A guide's strip of offers, below its summary, swiped to its last card and back.
printf '%s\n' 'open koz://guides/7' scroll screen 'scroll right 1.0' 'scroll right 1.0' 'scroll right 1.0' 'scroll right 1.0' \
  'scroll right 1.0' 'scroll right 1.0' 'scroll left 1.0' quit >"$work/commands"
"$app" --api-host "$KOZ_API_HOST" --skip-tutorial <"$work/commands" >"$work/out" 2>&1
cat "$work/out"
shows 1 '    strip: 3 of 8 cards shown; scroll right 1.0 for the rest'
after 'scroll right 1.0' | grep -qxF '  item 1.0/0.3 "오사카 주유패스 1일권 · 오사카 · ₩ 32,000"' ||
  { echo "the first swipe showed no next offer"; exit 1; }
after 'scroll right 1.0' | grep -qxF '  strip: 3 of 8 cards shown; scroll left 1.0 or scroll right 1.0 for the rest' ||
  { echo "the swiped strip said nothing of the rest"; exit 1; }
grep -qxF 'scroll: the strip in row 1.0 is already at its last card' "$work/out" ||
  { echo "the strip did not end at its last card"; exit 1; }
grep -q '^  item 1.0/0.7 ' "$work/out" || { echo "the guide's last offer was not reached"; exit 1; }

# Signed in: twins told apart, shares printed.
printf '%s\n' 'tap 프로필' 'tap 지난 여행 · 후기' screen 'tap finishedTrip.writeReview' \
  'open koz://invitation/friends' 'tap invite.share.kakao' 'tap invite.share.facebook' \
  'open koz://offers/101' 'tap offerDetail.share' 'tap share.kakao' 'tap share.facebook' quit >"$work/commands"
"$app" --api-host "$KOZ_API_HOST" --skip-tutorial --session "$KOZ_SESSION_FILE" \
  <"$work/commands" >"$work/out" 2>&1
cat "$work/out"
shows 1 '    button #finishedTrip.writeReview 1.0:2'
shows 1 '    button #finishedTrip.writeReview 1.1:2'
after 'tap finishedTrip.writeReview' |
  grep -qxF 'tap: "finishedTrip.writeReview" matches 2: button 1.0:2 "후기 쓰기"; button 1.1:2 "후기 쓰기"; tap one by its index' ||
  { echo "the twins were not listed by their indexes"; exit 1; }
after 'tap invite.share.kakao' | grep -qE '^shared to kakao: ".+" https://' || { echo "the kakao invitation went nowhere"; exit 1; }
after 'tap invite.share.facebook' | grep -qE '^shared to facebook: "#코주나" https://' ||
  { echo "the facebook invitation went nowhere"; exit 1; }
after 'tap share.kakao' | grep -qxF 'shared to kakao: "오사카 도톤보리 야경 워킹 투어" https://www.kozuna.com/offers/101' ||
  { echo "the offer's kakao share went nowhere"; exit 1; }
after 'tap share.facebook' | grep -qxF 'shared to facebook: "#코주나" https://www.kozuna.com/offers/101' ||
  { echo "the offer's facebook share went nowhere"; exit 1; }
refuse 'did not react'

# Signed in: an alert closes only by a button and a sheet also by a tap
# outside it, while what a command presents is announced with its texts (the
# review writer of a trip already reviewed, under its alert; the marketing
# consent's result dialog).
printf '%s\n' 'open koz://reservations/9001/reviews/create' back 'tap 확인' screen \
  'open koz://user' 'tap profile.settings' 'tap settings.photo' back screen \
  'tap 알림 설정' 'tap notificationSettings.appPush' quit >"$work/commands"
"$app" --api-host "$KOZ_API_HOST" --skip-tutorial --session "$KOZ_SESSION_FILE" \
  <"$work/commands" >"$work/out" 2>&1
cat "$work/out"
[[ "$(after 'open koz://reservations/9001/reviews/create')" == \
  $'presented KOZRegistReviewViewController "후기등록 1/2" [취소 | 다음]\nalert "" "아이코, 후기를 이미 작성하셨어요!" [확인]' ]] ||
  { echo "the review writer and its alert were not announced, in that order"; exit 1; }
[[ "$(after back)" == 'back: the alert closes only by one of its buttons [확인]' ]] ||
  { echo "back under the alert was not refused"; exit 1; }
# Its button closes both.
lacks 1 'KOZRegistReviewViewController'
lacks 1 '아이코'
after 'tap settings.photo' | grep -qxF 'sheet "Select Sharing option" "" [사진 촬영하기 | 라이브러리에서 사진 선택하기 | 취소]' ||
  { echo "the photo sheet was not printed"; exit 1; }
screen 2 | head -1 | grep -qxF 'KOZProfileSettingViewController "설정"' || { echo "back did not close the sheet"; exit 1; }
after 'tap notificationSettings.appPush' |
  grep -qE '^presented KOZConfirmNotificationViewController ".+" "코주나 마케팅 정보 수신에 거부하였습니다\." \[확인\]$' ||
  { echo "the consent's result dialog was not announced"; exit 1; }
refuse 'nothing on screen matches'
echo "end-to-end: ok"
