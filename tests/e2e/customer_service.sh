#!/usr/bin/env bash
# End to end: signed in, the reservation detail's "고객센터" opens the
# customer service; a telephone row asks before it dials, the e-mail rows
# open at once, and the greeting only deselects.
#   customer_service.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://reservations/501' 'tap 고객센터' screen 'tap 0.0' 'tap 1.1' 'tap 취소' 'tap 1.2' scroll screen quit \
  >"$work/out" 2>&1
cat "$work/out"
expect() { grep -qF -- "$1" "$work/out" || { echo "missing: $1"; exit 1; }; }

expect 'KOZProfileCSViewController "고객센터"'
expect '  row 1.1 "전화 문의 · 02-0000-0000 · 전화걸기"'
expect '  row 1.2 "이메일 문의 · help@kozuna.example · 문의하기"'
expect '  row 2.3 "운영시간: 한국시간 기준 평일 09:00~18:00 (토/일 공휴일 휴무)"'
[[ "$(grep -cF 'alert "" "02-0000-0000" [취소 | 전화걸기]' "$work/out")" == 1 ]] ||
  { echo "the telephone row did not ask once"; exit 1; }
# The e-mail row opens the mail address and asks nothing: no second alert.
[[ "$(grep -c '^alert ' "$work/out")" == 1 ]] || { echo "an alert came that should not"; exit 1; }
echo "end-to-end: ok"
