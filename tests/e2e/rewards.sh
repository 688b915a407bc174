#!/usr/bin/env bash
# End to end: signed in, a coupons link carrying a code opens the
# registration with the code grouped; "등록" registers it and "확인" closes
# it onto the coupon box, whose past tab lists the used and the expired
# coupon; the points screen pages its history, its balance what the history
# leaves (an amount earned and not spent by its last day is gone) and its
# warning what of it ends within the week; the invitation copies the
# personal link. A code the server refuses shows its message and leaves the
# registration open with the code.
#   rewards.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://coupons?code=abcd1234efgh5678' screen 'tap 등록' 'tap 확인' 'tap 지난 쿠폰' screen \
  'open koz://points' screen 'tap points.more' screen \
  'open koz://invitation/friends' 'tap invite.share.link' screen quit >"$work/out" 2>&1
cat "$work/out"

# What the screen printed after the n-th "> screen".
shown() { awk -v n="$1" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$work/out"; }

shown 1 | grep -qxF 'KOZProfilePointRegistViewController "쿠폰 등록"' || { echo "the link did not open the registration"; exit 1; }
shown 1 | grep -qF 'field "ABCD-1234-EFGH-5678" #couponRegist.field' || { echo "the code is not grouped in the field"; exit 1; }
grep -qF 'alert "" "쿠폰이 등록되었습니다." [확인]' "$work/out" || { echo "the registration was not confirmed"; exit 1; }
shown 2 | grep -qxF 'KOZProfileCouponViewController "쿠폰"' || { echo "the registration did not close onto the coupon box"; exit 1; }
shown 2 | grep -qF '"가을 여행 쿠폰 · 5,000원 · 오사카 도톤보리 야경 워킹 투어 · ' || { echo "the used coupon is not listed"; exit 1; }
shown 2 | grep -qF '"연말 특가 쿠폰 · 10% · 미사용 · 기간만료"' || { echo "the expired coupon is not listed"; exit 1; }
shown 3 | grep -qxF 'KOZProfilePointViewController "내 포인트"' || { echo "the points link did not open the points"; exit 1; }
shown 3 | grep -qF '"7일 이내 소멸예정 포인트"' || { echo "the expiring points are not shown"; exit 1; }
# +2,500 ending in five days, +500 gone unspent, −1,500 spent from the +2,500, +2,000.
shown 3 | grep -A1 -xF '  label "사용 가능 포인트"' | grep -qxF '  label "3,000원"' ||
  { echo "the balance is not what the history leaves"; exit 1; }
shown 3 | grep -A1 -xF '  label "7일 이내 소멸예정 포인트"' | grep -qxF '  label "1,000원"' ||
  { echo "the expiring points are not what is left of the ending amount"; exit 1; }
shown 3 | grep -qF 'button #points.more' || { echo "the history offers no further page"; exit 1; }
shown 4 | grep -qF '회원가입 적립 · ' || { echo "the second page did not load"; exit 1; }
if shown 4 | grep -qF 'button #points.more'; then echo "the last page kept the more row"; exit 1; fi
shown 5 | grep -qxF 'KOZInviteFriendViewController "친구 초대"' || { echo "the invitation link did not open the invitation"; exit 1; }
shown 5 | grep -qF 'toast "링크가 복사되었습니다."' || { echo "copying the link was not confirmed"; exit 1; }
if grep -qF 'no fixture for' "$work/out"; then echo "a rewards request had no fixture"; exit 1; fi

KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home-refused" "$root/scripts/run" \
  'open koz://coupons?code=USED1234USED5678' 'tap 등록' 'tap 확인' screen quit >"$work/refused" 2>&1
cat "$work/refused"
grep -qxF 'alert "" "이미 등록되었거나 사용할 수 없는 쿠폰 코드입니다." [확인]' "$work/refused" ||
  { echo "a refused code did not show the server's message"; exit 1; }
grep -qF 'field "USED-1234-USED-5678" #couponRegist.field' "$work/refused" ||
  { echo "a refused code closed the registration"; exit 1; }
echo "end-to-end: ok"
