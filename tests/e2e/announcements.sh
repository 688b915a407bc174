#!/usr/bin/env bash
# End to end: what a toast or an alert announces is what the screens then
# show. Each row of the table is one announcement of a change the console can
# print (registered, linked, saved, cancelled, sent, removed): the commands
# that make the change as a traveller would, the line the console prints for
# it, and the screen that shows the fact, opened after it (the last commands
# of the row), with what it must hold. Every row runs; each one that fails is
# named with its output.
#   announcements.sh <KozunaTraveler> <fixture-api>
set -uo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

# name | signed in (1/0) | the line announced | commands, " / " between them | what the last screen holds
rows=(
  'linked|1|toast "연동되었습니다."|open koz://user / tap profile.settings / tap settings.facebook / wait 1 / back / tap profile.settings|switch #settings.facebook on'
  'unlinked|1|toast "해제되었습니다."|open koz://user / tap profile.settings / tap settings.facebook / wait 3 / tap settings.facebook / wait 1 / back / tap profile.settings|switch #settings.facebook off'
  'naver_refused|1|toast "인증에 실패했습니다. 다시 시도하거나 계정의 인증상태를 확인해주세요."|open koz://user / tap profile.settings / tap settings.naver / wait 1 / back / tap profile.settings|switch #settings.naver off'
  'coupon_registered|1|alert "" "쿠폰이 등록되었습니다." [확인]|open koz://coupons?code=abcd1234efgh5678 / tap 등록 / tap 확인 / open koz://user|"내 쿠폰 · 3장"'
  'wish_added|1|toast "위시리스트에 추가되었습니다."|open koz://offers/106 / tap offerDetail.wish / back / open koz://offers/106|button [img: btn_heart_on] #offerDetail.wish'
  'wish_removed|1|toast "위시리스트에서 제외되었습니다."|open koz://offers/101 / tap offerDetail.wish / back / open koz://offers/101|button [img: btn_heart_white] #offerDetail.wish'
  'plan_saved|1|toast "여행일정을 등록하였습니다."|open koz://cities/osaka / tap place.calendar / tap 20 / tap 22 / tap calendar.save / open koz://user / open koz://cities/osaka|"일본 · 오사카 · 1월20일 - 1월22일"'
  'phone_verified|1|toast "휴대폰 번호 인증이 완료되었습니다."|open koz://verification / type phone.number 01098765432 / tap phone.send / wait 3 / type code.field 123456 / tap code.confirm / wait 1 / open koz://user / tap profile.settings|"휴대폰 번호 인증완료 · '
  'logged_out|1|toast "로그아웃 되었습니다."|open koz://user / tap profile.settings / tap 로그아웃 / open koz://user|"로그인하고 코주나의 다양한 혜택을 받아보세요.'
)

failed=()
for entry in "${rows[@]}"; do
  IFS='|' read -r name signed_in announced commands holds <<<"$entry"
  args=()
  while IFS= read -r command; do args+=("$command"); done < <(sed 's| / |\n|g' <<<"$commands")
  echo "== $name"
  out="$work/$name"
  KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_SIGNED_IN="$signed_in" KOZ_RUN_NO_SETUP=1 \
    KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home-$name" "$root/scripts/run" "${args[@]}" screen quit >"$out" 2>&1
  why=""
  grep -qxF -- "$announced" "$out" || why="the run did not announce: $announced"
  # The last screen printed: what follows the last "> screen" up to the next command.
  if [[ -z "$why" ]] && ! awk '/^> / { inside = ($0 == "> screen"); if (inside) shown = ""; next } inside { shown = shown $0 "\n" } END { printf "%s", shown }' "$out" |
    grep -qF -- "$holds"; then
    why="announced $announced, but the screen opened after it lacks: $holds"
  fi
  if [[ -n "$why" ]]; then
    failed+=("$name: $why")
    sed 's/^/  | /' "$out"
  fi
done

if ((${#failed[@]})); then
  printf 'FAILED: %s\n' "${failed[@]}"
  exit 1
fi
echo "end-to-end: ok"
