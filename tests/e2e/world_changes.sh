#!/usr/bin/env bash
# End to end: every change reaches every screen. The fixture API lists the
# routes of its world; each one that changes something (every route but a
# GET, and any route stating a domain it changes) has a row below, which
# makes the change through the console, as a traveller would, and opens
# again every screen that shows the fact, its counts and lists included. A
# route of the world without a row fails the test, named; every row runs,
# and each one that fails is named with what its screen lacked.
#   world_changes.sh <KozunaTraveler> <fixture-api>
set -uo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

# A run of the console for the row $row (signed in unless told), its output in $work/$row.
console() {
  KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_SIGNED_IN="${signed_in-1}" KOZ_RUN_NO_SETUP=1 \
    KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home-$row" "$root/scripts/run" "$@" quit >"$work/$row" 2>&1
}
# What the n-th "screen" of the row's run printed.
shown() { awk -v n="$1" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$work/$row"; }
# shows N TEXT / lacks N TEXT: the n-th screen holds TEXT, or does not; else the row fails with WHY.
shows() { shown "$1" | grep -qF -- "$2" || { echo "  screen $1 lacks: $2 ($3)"; return 1; }; }
lacks() { if shown "$1" | grep -qF -- "$2"; then echo "  screen $1 still shows: $2 ($3)"; return 1; fi; }
printed() { grep -qxF -- "$1" "$work/$row" || { echo "  the run did not print: $1 ($2)"; return 1; }; }

osaka_wishes() { echo 'item 0.0 "오사카 · '"$1"'"'; }

wish() {
  console 'open koz://offers/106' 'tap offerDetail.wish' back 'open koz://offers/106' screen \
    'open koz://user' 'tap 위시리스트' screen 'tap 1.0' screen &&
    shows 1 'button [img: btn_heart_on] #offerDetail.wish' "the offer's page" &&
    shows 2 "$(osaka_wishes 4)" "the city's count" &&
    shows 2 ' · 오사카성 기모노 체험 · ' "the city's wishes" &&
    shows 3 'button [img: btn_heart_on] #offerDetail.wish' "the page opened from the wish list"
}

unwish() {
  console 'open koz://offers/101' 'tap offerDetail.wish' back 'open koz://offers/101' screen 'open koz://user' \
    'tap 위시리스트' screen \
    'open koz://offers/102' screen &&
    shows 1 'button [img: btn_heart_white] #offerDetail.wish' "the offer's page" &&
    shows 2 "$(osaka_wishes 2)" "the city's count" &&
    lacks 2 '오사카 도톤보리 야경 워킹 투어 · 김가이드' "the city's wishes" &&
    shows 3 'button [img: btn_heart_on] #offerDetail.wish' "another wish of the city"
}

delete_wished_city() {
  console 'tap 위시리스트' 'tap wishCity.deleteAll' 'tap 전체 삭제하기' 'tap 확인' 'tap 홈' 'tap 위시리스트' screen \
    'open koz://offers/101' screen 'open koz://cities/osaka' screen &&
    lacks 1 '"오사카 · ' "the wish list's cities" &&
    shows 2 'button [img: btn_heart_white] #offerDetail.wish' "a page of the city's offer" &&
    shows 3 '"일본 · 오사카 · 여행일정 등록"' "the city's page keeps no wished dates"
}

wished_dates() {
  console 'tap 위시리스트' 'tap wishCity.calendar' 'tap 20' 'tap 22' 'tap 적용하기' 'tap 홈' 'tap 위시리스트' screen \
    'open koz://cities/osaka' screen 'tap place.calendar' screen &&
    shows 1 '"여행 일정 · 27.01.20 ~ 27.01.22"' "the wish list" &&
    shows 2 '"일본 · 오사카 · 1월20일 - 1월22일"' "the city's page" &&
    lacks 2 '1월10일' "the city's page"
}

wished_dates_deleted() {
  console 'tap 위시리스트' 'tap wishCity.calendar' 'tap :2' 'tap 적용하기' 'tap 홈' 'tap 위시리스트' screen \
    'open koz://cities/osaka' screen &&
    shows 1 '"여행 일정 · 언제 떠나시나요?"' "the wish list" &&
    shows 2 '"일본 · 오사카 · 여행일정 등록"' "the city's page"
}

plan() {
  console 'open koz://cities/osaka' 'tap place.calendar' 'tap 20' 'tap 22' 'tap calendar.save' 'open koz://user' \
    'open koz://cities/osaka' screen 'open koz://user' 'tap 위시리스트' screen 'open koz://cities/kyoto' 'tap place.calendar' 'tap 20' \
    'tap 22' 'tap calendar.save' 'open koz://user' 'open koz://cities/kyoto' screen &&
    printed 'toast "여행일정을 등록하였습니다."' "the save" &&
    shows 1 '"일본 · 오사카 · 1월20일 - 1월22일"' "the city's page" &&
    shows 2 '"여행 일정 · 27.01.20 ~ 27.01.22"' "the wish list" &&
    lacks 3 '여행일정 등록' "a city not yet on the wish list"
}

plan_deleted() {
  console 'open koz://cities/osaka' 'tap place.calendar' 'tap calendar.delete' 'tap 삭제하기' 'open koz://user' \
    'open koz://cities/osaka' screen 'open koz://user' 'tap 위시리스트' screen &&
    shows 1 '"일본 · 오사카 · 여행일정 등록"' "the city's page" &&
    shows 2 '"여행 일정 · 언제 떠나시나요?"' "the wish list"
}

# The offer's review count on its page, as "후기 N개" of its score row.
review_count() { shown "$1" | sed -n 's/^  row 1\.4 "[0-9.]* · 후기 \([0-9]*\)개"$/\1/p' | head -1; }

# A new review earns the review coupon its toast promises: the box holds it, and the profile counts it
# once the session is asked again (the points screen asks it as it opens). The past trips' reviewed head
# shows a scroll down, below the bar.
review() {
  console 'open koz://offers/101' screen 'open koz://reservations/9101/reviews/create' 'tap review.star.5' 'tap 친절해요' \
    'tap 다음' 'type review.text 다시 가고 싶어요' scroll 'tap 등록' 'open koz://offers/101' screen scroll 'tap 후기 8개 전체보기' screen \
    'open koz://user' 'tap 지난 여행 · 후기 · 후기쓰기' scroll screen 'open koz://coupons' screen \
    'open koz://points' 'open koz://user' screen || true
  local before after
  before="$(review_count 1)" after="$(review_count 2)"
  [[ -n "$before" && "$after" == $((before + 1)) ]] ||
    { echo "  the offer's page counts ${after:-no} reviews after ${before:-no} and one written"; return 1; }
  printed 'toast "후기 등록이 완료되었습니다. 쿠폰을 확인하세요!"' "the review" &&
    shows 3 '다시 가고 싶어요' "the offer's reviews" &&
    shows 4 '"작성된 후기(2)"' "the past trips" &&
    lacks 4 '오사카 도톤보리 야경 워킹 투어 · 예약 보기 · 후기 쓰기"' "the trips waiting for a review" &&
    shows 5 'row 0.0 "후기 작성 쿠폰 · 1,000원 · 후기를 남겨주셔서 감사합니다 · 27.01.16 까지"' "the coupon box" &&
    shows 6 '"내 쿠폰 · 3장"' "the profile's count"
}

# A review edited is the same route as one written: the own review and the offer's reviews read the new text
# (the offer's count is one or two, as its own review is counted or not).
# An edit earns no coupon.
review_edited() {
  console 'open koz://user' 'tap 지난 여행 · 후기 · 후기쓰기' scroll scroll scroll 'tap 내 후기' 'tap reviewDetail.modify' \
    'clear review.text' 'type review.text 바나힐 케이블카가 최고였어요' scroll 'tap 등록' screen 'open koz://offers/4101' \
    scroll 'tap 후기 1개 전체보기' 'tap 후기 2개 전체보기' screen 'open koz://user' screen &&
    printed 'toast "후기 수정이 완료되었습니다."' "the edit" &&
    shows 1 ' · 바나힐 케이블카가 최고였어요 · 수정 · 삭제"' "the own review" &&
    shows 2 '바나힐 케이블카가 최고였어요' "the offer's reviews" &&
    shows 3 '"내 쿠폰 · 2장"' "the profile's count"
}

review_deleted() {
  console 'open koz://offers/4101' screen 'open koz://user' 'tap 지난 여행 · 후기 · 후기쓰기' scroll scroll scroll \
    'tap 내 후기' 'tap reviewDetail.delete' 'tap 확인' back 'tap 지난 여행 · 후기 · 후기쓰기' screen scroll screen \
    scroll screen scroll screen 'open koz://offers/4101' screen || true
  local before after
  before="$(review_count 1)" after="$(review_count 6)"
  # The past trips at rest and after each scroll: a row under the bar is not printed, so one screen
  # alone could miss the reviewed trips' head.
  printed 'toast "후기가 삭제됐습니다."' "the deletion" &&
    { shows 2 '다낭 바나힐 가이드 투어 · 예약 보기 · 후기 쓰기"' "the trips waiting for a review" ||
      shows 3 '다낭 바나힐 가이드 투어 · 예약 보기 · 후기 쓰기"' "the trips waiting for a review, a scroll down"; } &&
    lacks 2 '"작성된 후기(' "the reviewed trips" && lacks 3 '"작성된 후기(' "the reviewed trips" &&
    lacks 4 '"작성된 후기(' "the reviewed trips" && lacks 5 '"작성된 후기(' "the reviewed trips" &&
    { [[ -n "$before" && "$after" == $((before - 1)) ]] ||
        { echo "  the offer's page counts ${after:-no} reviews after ${before:-no} and its own one deleted"; return 1; }; }
}

# What a trip applied is the box's used coupon and the history's use: its price detail, the box's
# past coupons and the points' history read one amount, the trip's offer and its payment day; the
# cancel refunds the trip in full: the points come back, dated that day, and the coupon is usable again.
applied() {
  console 'open koz://reservations/510' 'tap 결제금액' screen back back \
    'open koz://coupons' 'tap 지난 쿠폰' screen back 'open koz://points' screen back \
    'open koz://reservations/510' 'tap 취소하기' 'tap 적용' 'tap 확인' \
    'tap 건강상의 이유' 'tap refund.bank' 'tap 국민은행' 'type refund.name 홍길동' 'tap 적용' 'tap 확인' \
    'type refund.number 110123456789' 'tap 적용' 'tap cancelFinish.close' \
    'open koz://coupons' screen 'tap 지난 쿠폰' screen back 'open koz://points' screen &&
    shows 1 '"적용된 쿠폰 · - 10,000원"' "the trip's price detail" &&
    shows 1 '"적용된 포인트 · - 2,000원"' "the trip's price detail" &&
    shows 2 '"겨울 특가 쿠폰 · 10,000원 · 오사카 도톤보리 야경 워킹 투어 · 26.12.07 사용"' "the box's past coupons" &&
    shows 3 '"사용 · 오사카 도톤보리 야경 워킹 투어 예약 · 2026.12.07 · -2,000원"' "the points' history" &&
    shows 4 '"겨울 특가 쿠폰 · 10,000원 · 오사카 투어 예약 시 사용 가능 · ' "the box's usable coupons after the cancel" &&
    lacks 5 '"겨울 특가 쿠폰 · ' "the box's past coupons after the cancel" &&
    shows 6 '"적립 · 오사카 도톤보리 야경 워킹 투어 예약 취소 · 2026.12.17~2027.12.17 · +2,000원"' "the points given back"
}

cancel() {
  console 'open koz://reservations/510' 'tap 취소하기' 'tap 적용' 'tap 확인' \
    'tap 건강상의 이유' 'tap refund.bank' 'tap 국민은행' 'type refund.name 홍길동' 'tap 적용' 'tap 확인' \
    'type refund.number 110123456789' 'tap 적용' 'tap cancelFinish.close' \
    'open koz://reservations/510' screen 'open koz://reservations' screen 'open koz://user' 'tap 취소된 여행' screen &&
    shows 1 ' · 여행 취소 · 여행이 취소되었습니다.' "the trip's page" &&
    shows 2 '"예약내역 14"' "the trips tab's count" &&
    lacks 2 '"확정 대기 · 오사카 도톤보리 야경 워킹 투어 · ' "the trips tab" &&
    shows 3 '오사카 도톤보리 야경 워킹 투어' "the cancelled trips"
}

cancel_request() {
  console 'open koz://reservations/501' scroll 'tap 취소 요청하기' \
    'tap 건강상의 이유' 'tap 적용' screen 'tap cancelFinish.close' 'open koz://reservations/501' screen \
    scroll screen 'open koz://reservations' screen \
    'open koz://user' 'tap 취소된 여행' screen &&
    shows 1 '취소요청이 완료되었습니다.' "the finish screen" &&
    lacks 2 '여행이 취소되었습니다.' "the trip's page: a request is no cancellation" &&
    shows 2 ' · 예약 확정 · ' "the trip's page keeps the trip confirmed" &&
    shows 3 '"취소요청 완료' "the trip's cancel row holds the pending request" &&
    lacks 3 '"취소 요청하기' "the trip's cancel row asks no second time" &&
    shows 4 '"예약내역 15"' "the trips tab keeps the trip" &&
    lacks 5 '오사카 도톤보리 야경 워킹 투어' "the cancelled trips"
}

invoice_mail() {
  console 'open koz://reservations/501' 'tap 영수증' 'tap document.mail' 'type document.mail.address traveller@example.com' 'tap 확인' \
    'tap document.close' 'open koz://reservations/501' screen &&
    printed 'toast "영수증이 성공적으로 전송됐습니다."' "the mail" &&
    shows 1 '"오사카 도톤보리 야경 워킹 투어 · 김가이드 · 문의하기 · 준비중 · 예약 확정 · ' "the trip's page"
}

room_created() {
  console 'open koz://guides/10' 'tap guide.message' 'type chat.composer 처음 문의드려요' 'tap chat.send' 'open koz://user' \
    'tap 메시지' screen 'tap 솜차이' screen &&
    shows 1 '"솜차이 · 처음 문의드려요 · 오후 01:50"' "the room list" &&
    shows 2 '"처음 문의드려요 · 오후 01:50"' "the room"
}

room_deleted() {
  console 'tap 메시지' 'swipe 0.1 삭제' 'tap 홈' 'tap 메시지' screen &&
    lacks 1 '이가이드' "the room list" &&
    shows 1 'row 0.0 "김가이드 · ' "the room list's other room"
}

message_sent() {
  console 'tap 메시지' 'tap 김가이드' 'type chat.composer 짧은 메시지' 'tap chat.send' back screen 'tap 김가이드' screen &&
    shows 1 'row 0.0 "김가이드 · 짧은 메시지 · 오후 01:50"' "the room list" &&
    shows 2 '"짧은 메시지 · 오후 01:50"' "the room"
}

read_marks() {
  console 'tap 메시지' 'tap 김가이드' 'type chat.composer 하나' 'tap chat.send' 'type chat.composer 둘' 'tap chat.send' \
    'type chat.composer 셋' 'tap chat.send' back 'tap 김가이드' screen &&
    shows 1 '"만나는 장소가 어디인가요? · 오후 01:30 · 읽음"' "the guide's own earlier read mark" &&
    lacks 1 '"하나 · 오후 01:50 · 읽음"' "a message the guide has not read" &&
    lacks 1 '"둘 · 오후 01:50 · 읽음"' "a message the guide has not read"
}

notifications_read() {
  console 'open koz://user' 'tap profile.bell' 'tap 1.1' back 'tap 1.0' back back background foreground 'tap 홈' \
    'tap 프로필' screen &&
    shows 1 'bar button [img: ic_bell_md_gray_600] #profile.bell' "the bell, asked again, has nothing unread"
}

# The profile, seen before, counts the coupons again once one is registered.
coupon() {
  console 'open koz://user' 'open koz://coupons?code=abcd1234efgh5678' 'tap 등록' 'tap 확인' back 'open koz://coupons' screen \
    'open koz://user' screen &&
    shows 1 'row 0.0 "등록 쿠폰 · ' "the coupon box" &&
    shows 1 'row 0.2 "' "the coupon box keeps the others" &&
    shows 2 '"내 쿠폰 · 3장"' "the profile's count"
}

push_settings() {
  console 'open koz://user' 'tap profile.settings' 'tap 알림 설정' 'tap notificationSettings.reservation' back back \
    'tap profile.settings' 'tap 알림 설정' screen &&
    shows 1 'switch #notificationSettings.reservation off' "the settings opened again"
}

marketing() {
  console 'open koz://user' 'tap profile.settings' 'tap 알림 설정' 'tap notificationSettings.appPush' 'tap 확인' back \
    back 'tap profile.settings' 'tap 알림 설정' screen &&
    shows 1 'switch #notificationSettings.appPush off' "the settings opened again" &&
    shows 1 'switch #notificationSettings.reservation on' "the other setting"
}

name_and_password() {
  console 'open koz://user' 'tap profile.settings' 'tap 이름' 'type settings.name.field 여행자' 'tap 확인' \
    'open koz://user' screen 'tap profile.settings' screen 'tap 비밀번호 변경' 'type settings.password.new newpass1' \
    'type settings.password.confirm newpass1' 'tap settings.password.submit' 'tap 로그아웃' \
    'open koz://signin' 'tap login.email' 'type loginEmail.email traveller@example.com' \
    'type loginEmail.password secret1' 'tap loginEmail.login' 'tap 확인' 'type loginEmail.password newpass1' \
    'tap loginEmail.login' 'open koz://user' screen &&
    shows 1 'row 0.0 "김여행여행자 · ' "the profile" &&
    shows 2 '"이름 · 김여행여행자"' "the settings" &&
    printed 'alert "" "비밀번호가 일치하지 않습니다. 다시 로그인해 주세요." [취소 | 확인]' "the old password refused" &&
    shows 3 'row 0.0 "김여행여행자 · ' "the profile after a login with the new password"
}

linked() {
  KOZ_FACEBOOK_APP_ID=fixture-facebook-app console 'open koz://user' 'tap profile.settings' 'tap settings.facebook' \
    back 'tap profile.settings' screen &&
    printed 'toast "연동되었습니다."' "the link" &&
    shows 1 'switch #settings.facebook on' "the settings opened again"
}

# wait 1, twice: the link's toast lives out its second before the unlink's
# can show, and the unlink's shows before the run goes back.
unlinked() {
  KOZ_FACEBOOK_APP_ID=fixture-facebook-app console 'open koz://user' 'tap profile.settings' 'tap settings.facebook' \
    'wait 1' 'tap settings.facebook' 'wait 1' back 'tap profile.settings' screen &&
    printed 'toast "해제되었습니다."' "the unlink" &&
    shows 1 'switch #settings.facebook off' "the settings opened again"
}

login() {
  signed_in=0 console 'open koz://signin' 'tap login.email' 'type loginEmail.email traveller@example.com' \
    'type loginEmail.password secret1' 'tap loginEmail.login' 'open koz://user' screen 'tap profile.settings' screen &&
    shows 1 'row 0.0 "김여행 · traveller@example.com"' "the profile" &&
    shows 2 '"이름 · 김여행"' "the settings"
}

# wait 3: the sent code's toast lives out its time before the next one;
# wait 1: the verification's toast shows before the run moves on.
phone_verified() {
  console 'open koz://verification' 'tap phone.callingCode' 'tap 선택' 'type phone.number 01098765432' 'tap phone.send' \
    'wait 3' 'type code.field 123456' 'tap code.confirm' 'wait 1' 'open koz://user' 'tap profile.settings' screen &&
    printed 'toast "휴대폰 번호 인증이 완료되었습니다."' "the verification" &&
    shows 1 '"휴대폰 번호 인증완료 · +82-01098765432' "the settings"
}

# Signed out, the code is neither sent nor checked, and nobody is signed in.
phone_signed_out() {
  signed_in=0 console 'open koz://verification' 'type phone.number 01012345678' 'tap phone.send' 'wait 3' \
    'open koz://user' screen &&
    printed 'toast "로그인이 필요합니다."' "the code asked for without a login" &&
    lacks 1 '인증번호가 발송되었습니다' "the code sent" &&
    shows 1 '로그인하고 코주나의 다양한 혜택을 받아보세요.' "the profile, signed out"
}

# A sign-up is an account of its own: its profile, its empty trips, wishes
# and coupons (once its phone is verified), the traveller's none of them.
signed_up() {
  signed_in=0 console 'open koz://signup' 'type signUp.name 박새로' 'type signUp.email new@example.com' \
    'type signUp.password secret1' 'type signUp.rePassword secret1' 'tap signUp.terms.allAgree' scroll \
    'tap signUp.confirm' 'wait 1' back 'open koz://user' screen 'tap 예약내역' screen 'tap 위시리스트' screen \
    'open koz://verification' 'type phone.number 01012345678' 'tap phone.send' 'wait 3' 'type code.field 123456' \
    'tap code.confirm' 'wait 1' 'open koz://coupons' screen 'open koz://user' 'tap profile.settings' screen \
    'open koz://user' 'tap profile.bell' screen &&
    shows 1 'row 0.0 "박새로 · new@example.com"' "the new account's profile" &&
    shows 1 '"내 포인트 · 0원"' "the new account's points" &&
    shows 1 '"내 쿠폰 · 0장"' "the new account's coupons" &&
    shows 2 '"예정된 여행이 없습니다.' "the new account's trips" &&
    lacks 2 '예약내역 15' "the traveller's trips" &&
    lacks 3 '"오사카 · ' "the traveller's wishes" &&
    lacks 4 'WELCOME3000' "the traveller's coupons" &&
    shows 5 '"휴대폰 번호 인증완료 · +82-01012345678' "the new account's settings" &&
    shows 6 '"환영합니다 · ' "the new account's welcome" &&
    lacks 6 '예약 확정' "the traveller's notifications"
}

# An e-mail the world holds is refused, and offers its login.
signed_up_twice() {
  signed_in=0 console 'open koz://signup' 'type signUp.name 박새로' 'type signUp.email traveller@example.com' \
    'type signUp.password secret1' 'type signUp.rePassword secret1' 'tap signUp.terms.allAgree' scroll \
    'tap signUp.confirm' 'tap 취소' 'open koz://user' screen &&
    printed 'alert "" "이미 가입된 이메일입니다. 이메일로 로그인해 주세요." [취소 | 확인]' "the refusal" &&
    shows 1 '로그인하고 코주나의 다양한 혜택을 받아보세요.' "the profile, signed out"
}

# The sign-up of a new member, the verification screen open after it
# (wait 2: it opens a second after the sign-up).
sign_up_sumin=('open koz://signup' 'type signUp.name 박수민' 'type signUp.email sumin.park@example.org'
  'type signUp.password sumin2027' 'type signUp.rePassword sumin2027' 'tap signUp.terms.allAgree' scroll
  'tap signUp.confirm' 'wait 2')
# The same member signed up and logged out again.
signed_up_and_out=("${sign_up_sumin[@]}" back 'open koz://user' 'tap profile.settings' 'tap 로그아웃')

# A new member's first verification earns the coupon its screen promises, once:
# the box holds it and the profile counts it; a number verified later earns none.
# wait 3: the sent code's toast lives out its time; wait 1: the verification's toast shows.
verification_coupon() {
  signed_in=0 console "${sign_up_sumin[@]}" 'type verify.phone 01012345678' 'tap verify.sendCode' 'wait 3' \
    'type verify.code 123456' 'tap verify.confirm' 'wait 1' 'open koz://coupons' screen 'open koz://user' screen \
    'open koz://verification' 'type phone.number 01098765432' 'tap phone.send' 'wait 3' 'type code.field 123456' \
    'tap code.confirm' 'wait 1' 'open koz://coupons' screen 'open koz://user' screen 'tap profile.settings' screen &&
    shows 1 'row 0.0 "휴대폰 인증 쿠폰 · 2,000원 · 휴대폰 인증 완료 시 지급 · ' "the new member's coupon box" &&
    shows 2 '"내 쿠폰 · 1장"' "the profile's count" &&
    shows 3 'row 0.0 "휴대폰 인증 쿠폰 · ' "the box after the number verified again" &&
    lacks 3 'row 0.1 "' "the box after the number verified again" &&
    shows 4 '"내 쿠폰 · 1장"' "the profile's count after the number verified again" &&
    shows 5 '"휴대폰 번호 인증완료 · +82-01098765432' "the settings, the number verified again"
}

# An address signed up already is refused in capitals too.
signed_up_in_capitals() {
  signed_in=0 console "${signed_up_and_out[@]}" 'open koz://signup' 'type signUp.name 박수민' \
    'type signUp.email SUMIN.PARK@EXAMPLE.ORG' 'type signUp.password sumin2027' 'type signUp.rePassword sumin2027' \
    'tap signUp.terms.allAgree' scroll 'tap signUp.confirm' 'tap 취소' 'open koz://user' screen &&
    printed 'alert "" "이미 가입된 이메일입니다. 이메일로 로그인해 주세요." [취소 | 확인]' "the refusal" &&
    shows 1 '로그인하고 코주나의 다양한 혜택을 받아보세요.' "the profile, signed out"
}

# A login in capitals is the account's, which keeps its address as it was typed.
login_in_capitals() {
  signed_in=0 console "${signed_up_and_out[@]}" 'open koz://signin' 'tap login.email' \
    'type loginEmail.email SUMIN.PARK@EXAMPLE.ORG' 'type loginEmail.password sumin2027' 'tap loginEmail.login' \
    'open koz://user' screen &&
    shows 1 'row 0.0 "박수민 · sumin.park@example.org"' "the profile of the account signed up"
}

# A review carries its author's name as it is when written.
review_renamed() {
  console 'open koz://user' 'tap profile.settings' 'tap 이름' 'clear settings.name.field' \
    'type settings.name.field 박여행' 'tap 확인' 'open koz://reservations/9101/reviews/create' 'tap review.star.4' \
    'tap 다음' 'type review.text 좋았어요' scroll 'tap 등록' 'wait 3' 'open koz://offers/101' scroll screen &&
    shows 1 '"박** · 30대 · 커플여행 · 2026-12-17' "the review's author renamed" &&
    lacks 1 '"김** · 0대' "the old name without an age"
}

# A friend's invitation link, then a sign-up and its phone verified: the invitation's coupon is the new
# member's, and the inviter, logged in next, reads the points it earned in its history and its balance
# (wait 2: the verification's toast and the invitation's).
invited() {
  signed_in=0 console 'open koz://signup?invite_friend_code=KOZ5001' "${sign_up_sumin[@]:1}" \
    'type verify.phone 01012345678' 'tap verify.sendCode' 'wait 3' 'type verify.code 123456' 'tap verify.confirm' \
    'wait 2' 'open koz://coupons' screen 'open koz://user' screen 'tap profile.settings' 'tap 로그아웃' \
    'open koz://signin' 'tap login.email' 'type loginEmail.email traveller@example.com' \
    'type loginEmail.password secret1' 'tap loginEmail.login' 'open koz://points' screen &&
    printed 'toast "환영해요, 나의 진짜 여행을 떠나봐요 쿠폰함에 선물도 잊지말고 확인하세요!"' "the invitation" &&
    shows 1 '"친구 초대 쿠폰 · 3,000원 · 친구의 초대로 가입하신 분께 드리는 쿠폰 · ' "the new member's coupon box" &&
    shows 1 '"휴대폰 인증 쿠폰 · 2,000원 · ' "the new member's coupon box" &&
    shows 2 '"내 쿠폰 · 2장"' "the profile's count" &&
    shows 3 'row 0.0 "적립 · 친구 초대 적립 · 2026.12.17~2027.12.17 · +2,000원"' "the inviter's history" &&
    shows 3 'label "5,000원"' "the inviter's balance"
}

# A signed-in start asks the launch and the session again; the profile and the settings read the account.
session_read() {
  console 'open koz://user' screen 'tap profile.settings' screen &&
    shows 1 'row 0.0 "김여행 · traveller@example.com"' "the profile" &&
    shows 1 '"내 쿠폰 · 2장"' "the profile's count" &&
    shows 2 'switch #settings.facebook off' "the settings"
}

# Every route that changes the world, and its rows.
declare -A rows=(
  ["POST /v2/wishlists"]=wish
  ["DELETE /v2/wishlists"]=unwish
  ["DELETE /v2/wishlists/cities/*"]=delete_wished_city
  ["PUT /v2/wished_travel_dates/*"]=wished_dates
  ["DELETE /v2/wished_travel_dates/*"]=wished_dates_deleted
  ["PUT /v2/traveler/plans/*"]=plan
  ["DELETE /v2/traveler/plans/*"]=plan_deleted
  ["POST /v2/traveler/reservations/*/review"]="review review_edited review_renamed"
  ["DELETE /v2/traveler/reservations/*/review"]=review_deleted
  ["PUT /v2/traveler/reservations/*/cancel"]="cancel applied"
  ["POST /v2/traveler/reservations/*/cancel-request"]=cancel_request
  ["POST /v2/traveler/reservations/*/send-invoice-mail"]=invoice_mail
  ["POST /v2/messenger/rooms"]=room_created
  ["DELETE /v2/messenger/rooms/*"]=room_deleted
  ["POST /v2/messenger/rooms/*/messages"]=message_sent
  ["POST /v2/messenger/rooms/*/check"]=read_marks
  ["PUT /v2/notifications/*/read"]=notifications_read
  ["POST /v2/traveler/coupons"]=coupon
  ["POST /v2/invite_friends"]=invited
  ["PUT /v2/auth"]=push_settings
  ["PUT /v2/users/subscription"]=marketing
  ["PUT /v2/users"]=name_and_password
  ["POST /v2/users/sync-sns/*"]=linked
  ["DELETE /v2/users/sync-sns/*"]=unlinked
  ["POST /v2/users/session"]="login login_in_capitals"
  ["POST /v2/verifications/verify"]="phone_verified phone_signed_out verification_coupon"
  ["POST /v2/verifications/send_code"]="phone_verified phone_signed_out"
  ["POST /v2/users"]="signed_up signed_up_twice signed_up_in_capitals"
  ["PUT /v2/launch"]=session_read
  ["PUT /v2/users/wake"]=session_read
)

failed=()
"$api" --routes >"$work/routes" || { echo "the fixture API did not list its routes"; exit 1; }
while IFS=$'\t' read -r key _ changes; do
  [[ "$key" == GET\ * && "$changes" == - ]] && continue
  [[ -n "${rows[$key]:-}" ]] || failed+=("$key: no row makes this change and reads it back")
done <"$work/routes"
[[ $(wc -l <"$work/routes") -gt 50 ]] || failed+=("the fixture API lists too few routes")

# The rows share nothing (each run has its data folder and fixture API of
# its own), so four run side by side; what each says and how it ended is
# kept, and read back in the order they started.
side_by_side=4
declare -A ran=()
order=()
for key in "${!rows[@]}"; do
  for row in ${rows[$key]}; do
    [[ -n "${ran[$row]:-}" ]] && continue
    ran[$row]=1
    order+=("$row|$key")
    while (($(jobs -rp | wc -l) >= side_by_side)); do wait -n || true; done
    ( "$row" >"$work/$row.why" 2>&1; echo $? >"$work/$row.status" ) &
  done
done
wait
for entry in "${order[@]}"; do
  row="${entry%%|*}" key="${entry#*|}"
  echo "== $row ($key)"
  cat "$work/$row.why"
  if [[ "$(cat "$work/$row.status" 2>/dev/null)" != 0 ]]; then
    failed+=("$key ($row)")
    sed 's/^/  | /' "$work/$row"
  fi
done

if ((${#failed[@]})); then
  printf 'FAILED: %s\n' "${failed[@]}"
  exit 1
fi
echo "end-to-end: ok"
