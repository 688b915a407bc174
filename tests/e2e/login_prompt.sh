#!/usr/bin/env bash
# End to end: logged out, the message tab shows its placeholder, whose login
# button opens the login prompt; an e-mail login from the prompt closes it
# and the tab shows the rooms. The dormant-account notice wakes the account
# and goes home. An offer's share sheet copies the link with its toast and
# answers a missing LINE with the alert.
#   login_prompt.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

home="$work/home"
run() {
  KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" "$root/scripts/run" "$@"
}
expect() {
  grep -qxF -- "$1" "$work/out" || { echo "missing: $1"; exit 1; }
}

run 'tap 메시지' screen 'tap 로그인' screen 'tap login.email' \
  'type loginEmail.email traveller@example.com' 'type loginEmail.password secret1' 'tap loginEmail.login' \
  screen 'open koz://wakeup' screen 'tap 휴면 해제하기' screen quit >"$work/out" 2>&1
cat "$work/out"
expect 'KOZCommonForLogoutStateViewController "메시지"'
expect '  label "로그인 후 이용해주세요."'
expect '  button "페이스북으로 로그인" #login.facebook'
expect '  button "네이버로 로그인" #login.naver'
expect 'KOZAskListViewController "메시지"'
expect 'KOZManagingDormancyAccountViewController "휴면 해제 안내"'
expect 'KOZMainV2ViewController "홈"'

home="$work/home-share"
run 'open koz://offers/101' 'tap offerDetail.share' 'tap share.url' 'tap share.line' quit >"$work/out" 2>&1
cat "$work/out"
expect 'toast "URL이 클립보드에 복사되었습니다."'
expect 'alert "알림" "라인 앱이 설치되지 않았습니다." [확인]'
echo "end-to-end: ok"
