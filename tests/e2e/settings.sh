#!/usr/bin/env bash
# End to end: the account settings from the console. Signed in, the profile
# tab's settings button opens "설정" with its rows and link switches; the name
# screen sends the typed name and the row shows the answer; a Facebook link
# toasts; the logout returns to the signed-out profile tab.
#   settings.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

run() {
  KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/$1" "$root/scripts/run" "${@:2}"
}
has() {
  grep -qxF -- "$2" "$1" || { echo "missing: $2"; exit 1; }
}

# wait 2: the link's toast goes before the logout's shows.
KOZ_RUN_SIGNED_IN=1 run signed-in 'open koz://user' 'tap profile.settings' screen 'tap 이름' screen \
  'type settings.name.field 여행자' 'tap 확인' screen 'tap settings.facebook' 'wait 2' \
  'tap 로그아웃' screen quit >"$work/out" 2>&1
cat "$work/out"
has "$work/out" 'KOZProfileSettingViewController "설정"'
has "$work/out" '  row 0.0 "이름 · 김여행"'
has "$work/out" '  row 0.3 "비밀번호 변경"'
has "$work/out" '    switch #settings.facebook off'
has "$work/out" '    switch #settings.naver off'
has "$work/out" '  row 3.1 "로그아웃"'
has "$work/out" 'KOZProfileSettingNameViewController "이름 변경하기"'
has "$work/out" '  field "김여행" #settings.name.field (editing)'
has "$work/out" '  row 0.0 "이름 · 김여행여행자"'
has "$work/out" 'toast "연동되었습니다."'
has "$work/out" 'toast "로그아웃 되었습니다."'
has "$work/out" '    button #profile.login.email'
echo "end-to-end: ok"
