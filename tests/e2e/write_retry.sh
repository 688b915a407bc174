#!/usr/bin/env bash
# End to end: a password change the server made, whose answer never came,
# is said done and never failed. The fixture API is stopped (SIGSTOP) before
# the change is sent, so its first try times out and its outbox sends it
# again on its timer with the change's key; the API is let go (SIGCONT) once the log says
# so, changes the password at the first try and answers the second with what
# it did: the sheet says "비밀번호가 성공적으로 변경되었습니다.", and after a
# log-out the new password logs in.
#   write_retry.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
# shellcheck source=tests/e2e/held_api.sh
source "$(dirname "$0")/held_api.sh"

out="$work/out"
: >"$out"
# The waits give this script its moments to stop and let go the API: it
# stops it once the first one begins, and lets it go once the application's
# log says its outbox sent the change again, past its 15-second time-out.
KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" \
  KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://user' 'tap profile.settings' 'tap 비밀번호 변경' 'type settings.password.new newpass1' \
  'type settings.password.confirm newpass1' 'wait 4' 'tap settings.password.submit' 'wait 8' 'wait 8' 'wait 4' screen \
  'tap 확인' 'tap 로그아웃' 'open koz://signin' 'tap login.email' 'type loginEmail.email traveller@example.com' \
  'type loginEmail.password newpass1' 'tap loginEmail.login' 'open koz://user' screen quit \
  >"$out" 2>&1 &
held_past_time_out $! PUT 'the sheet opened'

if grep -qF '비밀번호 변경에 실패했습니다.' "$out"; then echo "the change the server made is said failed"; exit 1; fi
grep -qF '"비밀번호가 성공적으로 변경되었습니다."' "$out" || { echo "the change is not said done"; exit 1; }
if grep -qF '비밀번호가 일치하지 않습니다.' "$out"; then echo "the new password is refused"; exit 1; fi
[[ "$(grep -c 'refused a request: the Idempotency-Key' "$out" || true)" == 0 ]] || { echo "a key named another request"; exit 1; }
awk '/^> screen$/ { n++ } n == 2' "$out" | grep -qF 'row 0.0 "김여행 · ' ||
  { echo "the new password does not log in"; exit 1; }
echo "end-to-end: ok"
