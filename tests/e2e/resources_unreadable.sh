#!/usr/bin/env bash
# End to end: a bundled resource that cannot be read (a pipe, a device or a
# folder in its place, or a file past its reader's cap) is said in one line
# naming the file and why, and the screen that needs it says what can be
# done. Without calling codes the verification screen after a sign-up says
# so on its calling-code button and offers no button that sends nothing;
# with the wished heart's picture unreadable, the wished offers show no
# picture rather than the unwished heart.
#   resources_unreadable.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
fail() { echo "$1"; exit 1; }
now=2026-12-17T13:50:00+09:00
resources="$work/resources"
cp -r "$root/traveler/resources" "$resources"

# run OUT [ARGUMENTS...]: one run on a new data folder with the copied resources.
run() {
  local out="$1"
  shift
  KOZ_RESOURCES="$resources" KOZ_DEVICE_NOW="$now" KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" \
    KOZ_HOME="$(mktemp -d "$work/home-XXXXXX")" "$root/scripts/run" "$@" >"$out" 2>&1 </dev/null ||
    { cat "$out"; fail "the run of $out failed"; }
}
# spoil KIND FILE CAP: puts what cannot be read as KIND says at FILE, in place of the file.
spoil() {
  rm -rf "$2"
  case "$1" in
    pipe) mkfifo "$2" ;;
    device) ln -s /dev/null "$2" ;;
    folder) mkdir "$2" ;;
    large) truncate -s "$(($3 + 1))" "$2" ;;
  esac
}
# said OUT LINE: LINE stands in OUT once.
said() {
  [[ "$(grep -cxF -- "$2" "$1")" == 1 ]] || { cat "$1"; fail "$1: not said once: $2"; }
}
why_of() {
  case "$1" in
    large) echo "is larger than $2 bytes" ;;
    *) echo "is not a file" ;;
  esac
}

# The calling codes, on the verification screen a sign-up opens.
codes="$resources/KOZCountryCode"
cp "$codes" "$work/KOZCountryCode"
for kind in pipe device folder large; do
  spoil "$kind" "$codes" 1048576
  run "$work/codes-$kind.out" 'open koz://signup' 'type signUp.name 김여행' 'type signUp.email new@example.com' \
    'type signUp.password secret1' 'type signUp.rePassword secret1' 'tap signUp.terms.allAgree' scroll \
    'tap signUp.confirm' 'wait 2' 'type verify.phone 01012345678' screen quit
  out="$work/codes-$kind.out"
  said "$out" "Bundle: cannot read the resource $codes ($(why_of "$kind" 1048576))"
  grep -qF 'presented KOZVerifyMultiViewController "인증하기"' "$out" || { cat "$out"; fail "$kind: no verification screen"; }
  said "$out" '  button "국가 번호를 불러오지 못했습니다. 앱을 다시 설치해주세요." #verify.callingCode (disabled)'
  said "$out" '  button "인증번호 받기" #verify.sendCode (disabled)'
done
rm -rf "$codes"
cp "$work/KOZCountryCode" "$codes"

# The wished heart, on the signed-in home's offers.
KOZ_RUN_SIGNED_IN=1 run "$work/hearts.out" quit
wished="$(grep -c '\[img: ic_wish_on\]' "$work/hearts.out" || true)"
unwished="$(grep -c '\[img: ic_wish_off\]' "$work/hearts.out" || true)"
((wished > 0)) || { cat "$work/hearts.out"; fail "the signed-in home shows no wished offer"; }
heart="$resources/Images/ic_wish_on@2x.png"
for kind in pipe device folder large; do
  spoil "$kind" "$heart" 16777216
  out="$work/heart-$kind.out"
  KOZ_RUN_SIGNED_IN=1 run "$out" quit
  said "$out" "UIImage: cannot read the image $heart ($(why_of "$kind" 16777216)); nothing is drawn in its place"
  ! grep -qF '[img: ic_wish_on]' "$out" || { cat "$out"; fail "$kind: the unreadable heart is drawn"; }
  [[ "$(grep -c '\[img: ic_wish_off\]' "$out" || true)" == "$unwished" ]] ||
    { cat "$out"; fail "$kind: a wished offer shows the unwished heart in its place"; }
done
echo "end-to-end: ok"
