#!/usr/bin/env bash
# End to end: an account from the console. The login prompt's e-mail button
# opens the e-mail login; its password reset refuses an empty field and
# sends a typed address (once the refusal's toast has gone: the next toast
# waits for it); a typed address and password log in against the
# fixture API, home shows again and the logged-in screens open (a wrong
# password is refused first with the server's alert, whose "확인" opens the
# e-mail login again for the same address, and an address of no member is
# refused as such); the login is
# kept in the data folder, so the next run starts logged in. Neither the
# address nor the password reaches the log, and the password prints as dots.
# In a new data folder, the sign-up form refuses an empty form, takes a typed
# one, asks for marketing consent and signs up logged in but unverified; the
# next run is logged in. In another, a sign-up is followed by the phone
# verification, which sends a code and checks it; no number or code reaches
# the log. Signed in, a link's verification sends, resends and checks a code. A toast waits for the one before it to go, so a run that looks for
# the next toast first waits out the last one's life.
#   account.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

home="$work/home"
run() {
  KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$home" "$root/scripts/run" "$@"
}
# after COMMAND: what the console printed for that command, up to the next prompt line.
after() {
  awk -v c="> $1" '$0 == c { found = 1; next } found && /^> / { exit } found { print }' "$work/out"
}
check() {
  grep -qxF -- "$2" <<<"$(after "$1")" || { echo "after '$1' missing: $2"; exit 1; }
}

# wait 3: the empty field's toast goes before the sent one is looked for.
run 'open koz://signin' screen 'tap login.email' \
  'tap loginEmail.findPassword' 'tap 전송' 'wait 3' 'type searchPassword.email traveller@example.com' 'tap 전송' \
  'type loginEmail.email traveller@example.com' 'type loginEmail.password secret1' screen \
  'tap loginEmail.login' 'open koz://points' screen quit >"$work/out" 2>&1
cat "$work/out"
grep -qxF '  button "이메일로 로그인" #login.email' "$work/out" || { echo "the prompt has no e-mail button"; exit 1; }
check 'tap 전송' 'toast "메일 주소를 입력하지 않았습니다."'
grep -qxF 'toast "전송되었습니다."' "$work/out" || { echo "the reset mail was not sent"; exit 1; }
grep -qxF '  field "•••••••" #loginEmail.password (editing)' "$work/out" || { echo "the password shows"; exit 1; }
grep -qxF 'KOZProfilePointViewController "내 포인트"' "$work/out" || { echo "the login did not take"; exit 1; }
if grep -qF 'toast "로그인이 필요합니다."' "$work/out"; then echo "the run is not logged in"; exit 1; fi
for secret in traveller@example.com secret1 fixture-traveller-token; do
  if grep -qF "$secret" "$home/traveler.log"; then echo "the log holds $secret"; exit 1; fi
done

home="$work/refused"
run 'open koz://signin' 'tap login.email' 'type loginEmail.email traveller@example.com' \
  'type loginEmail.password wrongpass9' 'tap loginEmail.login' 'tap 확인' screen \
  'type loginEmail.password secret1' 'tap loginEmail.login' 'open koz://points' screen quit >"$work/refused.out" 2>&1
cat "$work/refused.out"
grep -qxF 'alert "" "비밀번호가 일치하지 않습니다. 다시 로그인해 주세요." [취소 | 확인]' "$work/refused.out" ||
  { echo "a wrong password was not refused with the server's alert"; exit 1; }
grep -qF '  field "traveller@example.com" #loginEmail.email' "$work/refused.out" ||
  { echo "the alert's 확인 did not open the e-mail login for the same address"; exit 1; }
grep -qxF 'KOZProfilePointViewController "내 포인트"' "$work/refused.out" || { echo "the right password did not log in"; exit 1; }
if grep -qF wrongpass9 "$home/traveler.log"; then echo "the log holds the refused password"; exit 1; fi
# An address no member holds here is refused as such, not as a wrong password.
home="$work/unknown"
run 'open koz://signin' 'tap login.email' 'type loginEmail.email sumin.park@example.org' \
  'type loginEmail.password sumin2027' 'tap loginEmail.login' quit >"$work/unknown.out" 2>&1
cat "$work/unknown.out"
grep -qxF 'alert "" "가입되지 않은 이메일입니다. 이메일 주소를 확인해 주세요." [취소 | 확인]' "$work/unknown.out" ||
  { echo "an address of no member was refused as a wrong password"; exit 1; }
home="$work/home"

run 'open koz://points' screen quit >"$work/out2" 2>&1
cat "$work/out2"
grep -qxF 'KOZProfilePointViewController "내 포인트"' "$work/out2" || { echo "the login was not kept"; exit 1; }

home="$work/home-signup"
# wait 3: the empty form's toast goes before the points' toast is looked for.
run 'open koz://signup' scroll 'tap signUp.confirm' \
  'type signUp.name 김여행' 'type signUp.email second@example.com' 'type signUp.password secret12' \
  'type signUp.rePassword secret12' 'tap signUp.terms.signUpAgree' 'tap signUp.terms.privateInfoAgree' screen \
  scroll 'tap signUp.confirm' screen 'tap alert.confirm' 'wait 3' 'open koz://points' screen quit >"$work/out" 2>&1
cat "$work/out"
grep -qxF 'KOZSignUpViewController "회원가입"' "$work/out" || { echo "the sign-up form did not open"; exit 1; }
check 'tap signUp.confirm' 'toast "이름을 입력해주세요."'
grep -qxF '    field "••••••••" #signUp.rePassword (editing)' "$work/out" || { echo "the password shows"; exit 1; }
grep -qxF '  button "동의" #alert.confirm' "$work/out" || { echo "no marketing prompt"; exit 1; }
# The tap that brought the prompt announced it, with its texts.
grep -qxF 'presented KOZAlertViewController "마케팅 정보 수신 동의" "이메일, SMS, 알림으로 여행 소식과 할인 혜택을 받아보시겠어요?" [동의 안 함 | 동의]' \
  "$work/out" || { echo "the marketing prompt was not announced"; exit 1; }
# Logged in, not yet verified: the points ask for the phone verification first.
check 'open koz://points' 'toast "휴대폰 인증 후 쿠폰 및 포인트 사용이 가능합니다."'
for secret in second@example.com secret12 fixture-traveller-token; do
  if grep -qF "$secret" "$home/traveler.log"; then echo "the sign-up log holds $secret"; exit 1; fi
done
run 'open koz://points' screen quit >"$work/out3" 2>&1
cat "$work/out3"
grep -qxF 'toast "휴대폰 인증 후 쿠폰 및 포인트 사용이 가능합니다."' "$work/out3" || { echo "the sign-up was not kept"; exit 1; }

# Another sign-up, then the phone verification the application opens after it.
home="$work/home-verify"
# wait 1: the verification opens one second after the sign-up; wait 3: the sent
# code's toast goes before the check's.
run 'open koz://signup' 'type signUp.name 김여행' 'type signUp.email new@example.com' \
  'type signUp.password secret1' 'type signUp.rePassword secret1' 'tap signUp.terms.allAgree' scroll \
  'tap signUp.confirm' 'wait 1' screen 'type verify.phone 01012345678' 'tap verify.sendCode' 'wait 3' \
  'type verify.code 123456' 'tap verify.confirm' 'open koz://points' screen quit >"$work/out" 2>&1
cat "$work/out"
check screen 'KOZVerifyMultiViewController "인증하기"'
grep -qxF 'toast "01012345678 입력하신 번호로 인증코드가 발송되었습니다. 3분 이내에 입력해주세요."' "$work/out" ||
  { echo "no code was sent"; exit 1; }
grep -qxF 'toast "휴대폰 번호 인증이 완료되었습니다."' "$work/out" || { echo "the code was not checked"; exit 1; }
grep -qxF 'KOZProfilePointViewController "내 포인트"' "$work/out" || { echo "the verified sign-up is not logged in"; exit 1; }
for secret in new@example.com secret1 01012345678 123456; do
  if grep -qF "$secret" "$home/traveler.log"; then echo "the log holds $secret"; exit 1; fi
done
# The phone verification a link opens, signed in: a calling code, a number, a resent and a checked code.
home="$work/home-phone"
# wait 3, twice: the sent code's toast goes before the resend shows its own, and
# that one before the check's.
KOZ_RUN_SIGNED_IN=1 run 'open koz://verification' screen 'tap phone.callingCode' 'tap 선택' 'type phone.number 01098765432' \
  'tap phone.send' 'wait 3' screen 'tap code.resend' 'wait 3' 'type code.field 123456' 'tap code.confirm' \
  screen quit >"$work/out" 2>&1
cat "$work/out"
grep -qxF 'KOZVerifyInputPhoneNumberViewController "휴대폰 인증하기"' "$work/out" || { echo "no phone entry"; exit 1; }
grep -qxF '  button "대한민국 (+82)" #phone.callingCode' "$work/out" || { echo "no calling code"; exit 1; }
grep -qxF 'KOZVerifyCodeViewController "휴대폰 인증하기"' "$work/out" || { echo "no code entry"; exit 1; }
grep -qxF 'toast "인증번호가 재발송되었습니다. 3분 이내에 입력해주세요."' "$work/out" || { echo "no resend"; exit 1; }
grep -qxF 'toast "휴대폰 번호 인증이 완료되었습니다."' "$work/out" || { echo "the code was not checked"; exit 1; }
for secret in 01098765432 123456; do
  if grep -qF "$secret" "$home/traveler.log"; then echo "the log holds $secret"; exit 1; fi
done
# A code the server does not know is refused with its message, and the screen stays.
home="$work/home-refused-code"
# wait 3: the sent code's toast goes before the refusal's.
KOZ_RUN_SIGNED_IN=1 run 'open koz://verification' 'tap phone.callingCode' 'tap 선택' 'type phone.number 01098765432' \
  'tap phone.send' 'type code.field 654321' 'tap code.confirm' 'wait 3' screen quit >"$work/out" 2>&1
cat "$work/out"
grep -qxF 'toast "인증번호가 일치하지 않습니다."' "$work/out" || { echo "a wrong code was not refused"; exit 1; }
if grep -qxF 'toast "휴대폰 번호 인증이 완료되었습니다."' "$work/out"; then echo "a wrong code verified"; exit 1; fi
echo "end-to-end: ok"
