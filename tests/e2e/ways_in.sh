#!/usr/bin/env bash
# End to end: a screen shows whole whichever way it is reached. The e-mail
# login pushed on the profile tab's navigation (its bar translucent, over
# the screen) and on the login prompt's (its bar opaque) has its fields below
# the bar, where a finger takes them, on a narrow, a common and a wide phone.
# A link to a screen that needs a signed-in traveller, opened signed out,
# says so and leaves the user on the home with its tabs. The second
# traveller, who holds no coupons and no points, reads the sentence of each
# empty list. Every door into a sign-in shows the whole account, a sign-up's
# its own.
#   ways_in.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

export KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00
run() {
  KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home-$1" KOZ_SCREEN_WIDTH="$2" KOZ_SCREEN_HEIGHT="$3" \
    "$root/scripts/run" "${@:4}" >"$work/out" 2>&1
  cat "$work/out"
}
expect() {
  grep -qxF -- "$1" "$work/out" || { echo "missing: $1"; exit 1; }
}
# What the screen printed after the n-th "> screen".
shown() { awk -v n="$1" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$work/out"; }

for size in 320x568 375x667 414x736; do
  run "login-$size" "${size%x*}" "${size#*x}" \
    'tap 프로필' 'tap 이메일로 로그인' 'tap loginEmail.password' screen back \
    'tap 메시지' 'tap 로그인' 'tap login.email' 'tap loginEmail.password' screen quit
  if grep -qF 'lies under' "$work/out"; then echo "a field of the e-mail login lies under a bar at $size"; exit 1; fi
  for n in 1 2; do
    shown "$n" | grep -qxF 'KOZLoginEmailViewController "이메일로 로그인"' ||
      { echo "the e-mail login did not open ($n) at $size"; exit 1; }
    shown "$n" | grep -qxF '  field (placeholder "비밀번호") #loginEmail.password (editing)' ||
      { echo "a finger on the password field did not reach it ($n) at $size"; exit 1; }
  done
done

run invite 375 667 'open koz://invitation/friends' screen 'tap 프로필' screen quit
expect 'toast "초대 URL 생성에 실패하였습니다."'
shown 1 | grep -qxF 'KOZMainV2ViewController "홈"' || { echo "the user was not left on the home"; exit 1; }
shown 1 | grep -qxF '  tabs: [홈] | 위시리스트 | 메시지 | 예약내역 | 프로필' || { echo "the home lost its tabs"; exit 1; }
shown 2 | grep -qxF 'KOZProfileViewController "프로필"' || { echo "the tabs do not answer"; exit 1; }

run reviewer 375 667 'tap 프로필' 'tap 이메일로 로그인' 'type loginEmail.email reviewer@example.com' \
  'type loginEmail.password review22' 'tap loginEmail.login' 'tap scorePopup.close' 'tap 내 포인트' screen back \
  'tap 내 쿠폰' screen 'tap 지난 쿠폰' screen quit
shown 1 | grep -qxF '  background "포인트 내역이 없습니다."' || { echo "the empty points history says nothing"; exit 1; }
shown 2 | grep -qxF '  background "보유한 쿠폰이 없습니다."' || { echo "the empty coupon box says nothing"; exit 1; }
shown 3 | grep -qxF '  background "사용한 쿠폰이 없습니다."' || { echo "the empty past coupons say nothing"; exit 1; }
# Whichever door the traveller signs in by after a signed-out start, the
# account shows whole: the wish list's own rows, every one a wish, and the
# home's wished offers show their hearts on, and the bell its indicator; the
# reviewer, by the same door, is asked for the review. A kept login read at
# the next launch is a door too.
doors=(
  "profile|tap 프로필|tap 이메일로 로그인"
  "link|open koz://signin|tap login.email"
  "prompt|tap 메시지|tap 로그인|tap login.email"
)
account_shows() {
  local door="$1"
  rows="$(shown 1 | grep -E '^    button \[img: ic_wish_(on|off)\] 1\.' || true)"
  [[ -n "$rows" ]] || { echo "the wish list shows no rows after the $door door"; exit 1; }
  if grep -qF 'ic_wish_off' <<<"$rows"; then echo "a wish shows its heart off after the $door door"; exit 1; fi
  for offer in 4.0/0.0 4.0/0.1; do
    shown 2 | grep -qxF "      button [img: ic_wish_on] $offer:1" ||
      { echo "the home's wished offer $offer shows its heart off after the $door door"; exit 1; }
  done
  shown 3 | grep -qxF '  bar button [img: ic_bell_md_gray_600_indicator] #profile.bell (right)' ||
    { echo "the bell lost its indicator after the $door door"; exit 1; }
}
reads=('tap 위시리스트' screen 'tap 홈' screen 'tap 프로필' screen quit)
for door in "${doors[@]}"; do
  IFS='|' read -r -a steps <<<"$door"
  run "door-${steps[0]}" 375 667 "${steps[@]:1}" 'type loginEmail.email traveller@example.com' \
    'type loginEmail.password secret1' 'tap loginEmail.login' "${reads[@]}"
  account_shows "${steps[0]}"
  run "review-${steps[0]}" 375 667 "${steps[@]:1}" 'type loginEmail.email reviewer@example.com' \
    'type loginEmail.password review22' 'tap loginEmail.login' quit
  grep -qE '^presented KOZRegistScorePopupViewController ' "$work/out" ||
    { echo "the reviewer is not asked for the review after the ${steps[0]} door"; exit 1; }
done
# A sign-up is a door too: the new account shows its own state, no heart on
# until it wishes one, then that one on the home and in the wish list, and
# the bell as the server says (its welcome waits unread). wait 1: the phone
# verification opens a second after the sign-up; the traveller leaves it.
run door-signup 375 667 'open koz://signup' 'type signUp.name 김여행' 'type signUp.email fresh@example.com' \
  'type signUp.password secret1' 'type signUp.rePassword secret1' 'tap signUp.terms.allAgree' scroll \
  'tap signUp.confirm' 'wait 1' back screen scroll 'tap 4.0/0.0:1' 'tap 위시리스트' screen 'tap 홈' screen \
  'tap 프로필' screen quit
shown 1 | grep -qxF 'KOZMainV2ViewController "홈"' || { echo "the sign-up did not lead back to the home"; exit 1; }
if shown 1 | grep -qF 'ic_wish_on'; then echo "a new account shows a heart on before it wished any"; exit 1; fi
shown 2 | grep -qxF '    button [img: ic_wish_on] 1.0:1' || { echo "the new account's wish is not in its wish list"; exit 1; }
if shown 2 | grep -qE '^    button \[img: ic_wish_off\] 1\.'; then echo "the new account's wish list shows a heart off"; exit 1; fi
shown 3 | grep -qxF '      button [img: ic_wish_on] 4.0/0.0:1' || { echo "the new account's wish is off on the home"; exit 1; }
shown 3 | grep -qxF '      button [img: ic_wish_off] 4.0/0.1:1' || { echo "the new account shows another's wish"; exit 1; }
shown 4 | grep -qxF '  bar button [img: ic_bell_md_gray_600_indicator] #profile.bell (right)' ||
  { echo "the new account's bell lost the indicator its welcome gives"; exit 1; }
run door-profile 375 667 "${reads[@]}"
account_shows relaunch
run review-profile 375 667 quit
grep -qE '^presented KOZRegistScorePopupViewController ' "$work/out" ||
  { echo "the reviewer is not asked for the review at a relaunch"; exit 1; }
echo "end-to-end: ok"
