#!/usr/bin/env bash
# End to end: the profile tab from the console. Signed in, "koz://user" shows
# the traveller's row with its settings and verification buttons, the points,
# coupons, trips, invitation and customer-service rows, and its rows and
# bell open the screens they name. Signed out, the fifth tab offers the
# logins and the sign-up, and the e-mail login opens from it. A profile
# photo picked in the settings is served back after a relaunch.
#   profile.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

run() {
  KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/$1" "$root/scripts/run" "${@:2}"
}
# has FILE LINE: the output holds that whole line.
has() {
  grep -qxF -- "$2" "$1" || { echo "missing: $2"; exit 1; }
}

KOZ_RUN_SIGNED_IN=1 run signed-in 'open koz://user' screen 'tap 내 포인트' screen back 'tap profile.bell' screen back \
  'tap 지난 여행 · 후기' screen back 'tap 고객센터' screen quit >"$work/out" 2>&1
cat "$work/out"
has "$work/out" 'KOZProfileViewController "프로필"'
has "$work/out" '  row 0.0 "김여행 · traveller@example.com"'
has "$work/out" '    button [img: ic_setting_md_gray_600] #profile.settings'
has "$work/out" '    button #profile.verify'
has "$work/out" '  row 0.1 [img: ic_point_md_gray_600] "내 포인트 · 3,000원"'
has "$work/out" '  row 0.2 [img: ic_coupon_md_gray_600] "내 쿠폰 · 2장"'
has "$work/out" '  row 1.0 [img: ic_write_md_gray_600] "지난 여행 · 후기 · 후기쓰기"'
has "$work/out" '  row 2.0 [img: ic_invite_md_gray_600] "친구초대 · 2,000 포인트 받기"'
has "$work/out" 'KOZProfilePointViewController "내 포인트"'
has "$work/out" 'KOZNotificationViewController "알림 센터"'
has "$work/out" 'KOZTravelerFinishedTripViewController "지난 여행 · 후기"'
has "$work/out" 'KOZProfileCSViewController "고객센터"'

run signed-out 'tap 프로필' screen 'tap profile.login.email' screen quit >"$work/out2" 2>&1
cat "$work/out2"
has "$work/out2" '  tabs: 홈 | 위시리스트 | 메시지 | 예약내역 | [프로필]'
for button in profile.login.facebook profile.login.naver profile.login.email profile.signup; do
  has "$work/out2" "    button #$button"
done
if grep -qF 'row 0.1 "내 포인트' "$work/out2"; then echo "a signed-out tab shows the traveller's rows"; exit 1; fi
has "$work/out2" 'KOZLoginEmailViewController "이메일로 로그인"'
# A profile photo picked in the settings is the account's: relaunched, with nothing of the photos kept on
# the phone, the settings show the photo the account reads, served by the stand-in as the phone sent it
# (400 wide).
printf '%b' '\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x08\x02\x00\x00\x00\x12\x16\xf1\x4d\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\x38\x51\xa1\x01\x41\x0c\x70\x16\x00\x58\x34\x08\x71\x59\xdc\xde\x44\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82' \
  >"$work/photo.png"
KOZ_RUN_SIGNED_IN=1 run signed-in 'open koz://user' 'tap profile.settings' 'tap settings.photo' 'tap 라이브러리에서 사진 선택하기' \
  "pick $work/photo.png" quit >"$work/out3" 2>&1
cat "$work/out3"
has "$work/out3" 'toast "프로필 사진이 변경되었습니다."'
rm -rf "$work/signed-in/ImageCache"
KOZ_RUN_SIGNED_IN=1 run signed-in 'open koz://user' 'tap profile.settings' quit >"$work/out4" 2>&1
cat "$work/out4"
[[ "$(cached_width "$work/signed-in" /photos/users/5001_)" == 400 ]] || { echo "the profile photo was not served as sent"; exit 1; }
echo "end-to-end: ok"
