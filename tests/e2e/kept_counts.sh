#!/usr/bin/env bash
# End to end: the profile counts what the world holds on the day a kept login
# starts again. A data folder logged in by e-mail on one day is relaunched 7
# and 400 days later (points have ended by the first, every coupon by the
# second): each time the profile's points are the points screen's balance and
# its coupons as many as the coupon box lists usable.
#   kept_counts.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
fail() { echo "$1"; exit 1; }

# run_on NOW COMMAND...: one run of the kept folder with the phone's clock at NOW.
run_on() {
  KOZ_DEVICE_NOW="$1" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" \
    "$root/scripts/run" "${@:2}" quit 2>&1 </dev/null | grep -vE '^(log|request) '
}
# counts FILE: "POINTS COUPONS" as the profile's rows, then as the points
# screen and the coupon box, each on a line of its own.
counts() {
  local profile_points profile_coupons balance usable
  profile_points="$(grep -oE '"내 포인트 · [0-9,]+원"' "$1" | head -1 | grep -oE '[0-9,]+원')"
  profile_coupons="$(grep -oE '"내 쿠폰 · [0-9]+장"' "$1" | head -1 | grep -oE '[0-9]+')"
  balance="$(grep -oE '^presented KOZProfilePointViewController "내 포인트" "사용 가능 포인트" "[0-9,]+원"' "$1" |
    grep -oE '[0-9,]+원')"
  usable="$(awk '/^KOZProfileCouponViewController/ { inside = 1; next } inside && !/^  / { exit }
    inside && /^  row 0\.[0-9]+ ".* 까지"$/ { n++ } END { print n + 0 }' "$1")"
  echo "$profile_points $profile_coupons"
  echo "$balance $usable"
}

mkdir -p "$work/home"
run_on 2026-12-17T13:50:00+09:00 'open koz://signin' 'tap login.email' 'type loginEmail.email traveller@example.com' \
  'type loginEmail.password secret1' 'tap loginEmail.login' 'tap 프로필' screen 'open koz://points' \
  'open koz://coupons' screen >"$work/day0.out"
seen=()
for day in 2026-12-17T13:50:00+09:00 2026-12-24T13:50:00+09:00 2028-01-21T13:50:00+09:00; do
  if [[ "$day" != 2026-12-17* ]]; then
    run_on "$day" 'tap 프로필' screen 'open koz://points' 'open koz://coupons' screen >"$work/day.out"
  else
    cp "$work/day0.out" "$work/day.out"
  fi
  mapfile -t read < <(counts "$work/day.out")
  [[ "${read[0]}" =~ ^[0-9,]+원\ [0-9]+$ ]] || { cat "$work/day.out"; fail "on $day the profile shows no counts"; }
  [[ "${read[0]}" == "${read[1]}" ]] ||
    fail "on $day the profile counts ${read[0]}, the points screen and the coupon box ${read[1]}"
  seen+=("${read[0]}")
done
# The world moved on between the runs, so each run had other counts to show.
[[ "${seen[*]}" == "3,000원 2 2,000원 2 4,000원 0" ]] || fail "the runs counted ${seen[*]}"
echo "end-to-end: ok"
