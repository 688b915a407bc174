#!/usr/bin/env bash
# End to end: a login kept in the data folder holds on every tab of the next
# run. A run logs in by e-mail, and the next run on the same folder shows the
# wish list, the messages and the reservations signed in from its first
# screen, and the traveller on the profile. A run that signs a new member up
# is followed by one that shows the member's own tabs and profile. A run on a
# folder that kept no login shows every tab signed out. One fixture API
# serves those runs, so the member signed up is still known to it.
# Then every run through scripts/run, each with a fixture API of its own, as
# a user meets them: the world a data folder keeps is the next run's (a
# member signed up and a wish are signed in and shown in the next run, with
# no alert), and a phone whose files went to a new folder without the world
# is signed out by its launch's answer, meets the refused requests' alerts,
# and the next run starts signed out with no alert. A keychain listing its
# items twice logs out all the same, and the next run starts signed out.
#   kept_login.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
build="$(cd "$(dirname "$app")/.." && pwd)"
root="$(cd "$(dirname "$0")/../.." && pwd)"
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$api"

# run FOLDER COMMAND...: one run of the application on the data folder FOLDER.
run() {
  mkdir -p "$work/$1"
  KOZ_HOME="$work/$1" KOZ_LOG_FILE="$work/$1/traveler.log" \
    "$app" --api-host "$KOZ_API_HOST" --skip-tutorial "${@:2}" quit >"$work/out" 2>&1
  cat "$work/out"
}
# The tabs, each with what its screen opens with signed in and signed out.
tabs=("위시리스트|KOZWishlistContainerViewController \"위시리스트\""
      "메시지|KOZAskListViewController \"메시지\""
      "예약내역|KOZTravelerReadyViewController \"예약내역")
placeholder='KOZCommonForLogoutStateViewController'
# read_tabs FOLDER PROFILE: a run on FOLDER taps every tab and the profile, each
# followed by a screen; the tabs are signed in when PROFILE is the member's
# row on the profile, signed out when PROFILE is empty.
read_tabs() {
  local commands=() tab n=0
  for tab in "${tabs[@]}"; do commands+=("tap ${tab%%|*}" screen); done
  run "$1" "${commands[@]}" 'tap 프로필' screen
  for tab in "${tabs[@]}"; do
    n=$((n + 1))
    if [[ -n "$2" ]]; then
      screen "$n" | head -1 | grep -qF -- "${tab#*|}" || { echo "${tab%%|*} is not signed in ($1)"; exit 1; }
    else
      screen "$n" | head -1 | grep -qF -- "$placeholder \"${tab%%|*}\"" || { echo "${tab%%|*} is signed in ($1)"; exit 1; }
      shows "$n" '  label "로그인 후 이용해주세요."'
    fi
  done
  n=$((n + 1))
  screen "$n" | head -1 | grep -qF 'KOZProfileViewController "프로필"' || { echo "the profile did not open ($1)"; exit 1; }
  if [[ -n "$2" ]]; then
    shows "$n" "$2"
  else
    lacks "$n" ' · traveller@example.com"'
  fi
  if [[ -n "$2" ]]; then refuse "$placeholder"; fi
}

run email 'open koz://signin' 'tap login.email' 'type loginEmail.email traveller@example.com' \
  'type loginEmail.password secret1' 'tap loginEmail.login'
read_tabs email '  row 0.0 "김여행 · traveller@example.com"'
# The traveller's own rooms and trips, asked with the kept token.
shows 2 '  row 0.0 "김가이드 · '
shows 3 'KOZTravelerReadyViewController "예약내역 15"'

# wait 2: the phone verification the sign-up opens comes a second and a half after it.
run signup 'open koz://signup' 'type signUp.name 박수민' 'type signUp.email sumin.park@example.org' \
  'type signUp.password sumin2027' 'type signUp.rePassword sumin2027' 'tap signUp.terms.allAgree' scroll \
  'tap signUp.confirm' 'wait 2'
read_tabs signup '  row 0.0 "박수민 · sumin.park@example.org"'
# A new member's own: no rooms, no trips.
lacks 2 '  row 0.0 "'
screen 3 | head -1 | grep -qxF 'KOZTravelerReadyViewController "예약내역"' || { echo "the new member lists trips"; exit 1; }

read_tabs visitor ''

# own_run FOLDER COMMAND...: one scripts/run on the data folder FOLDER, its fixture API its own.
own_run() {
  mkdir -p "$work/$1"
  KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/$1" "$root/scripts/run" "${@:2}" quit >"$work/out" 2>&1 </dev/null
  cat "$work/out"
}
alert_line='alert "" "로그인이 필요합니다." [확인]'
own_run kept 'open koz://signup' 'type signUp.name 박수민' 'type signUp.email sumin.park@example.org' \
  'type signUp.password sumin2027' 'type signUp.rePassword sumin2027' 'tap signUp.terms.allAgree' scroll \
  'tap signUp.confirm' 'wait 2' back 'open koz://offers/101' 'tap offerDetail.wish'
expect 'toast "위시리스트에 추가되었습니다."'
[[ -f "$work/kept/fixture-world.json" ]] || { echo "the data folder kept no world"; exit 1; }
own_run kept 'tap 프로필' screen 'tap 위시리스트' screen
refuse "$alert_line"
shows 1 '  row 0.0 "박수민 · sumin.park@example.org"'
shows 2 '  row 1.0 "가이드 투어 · 오사카 도톤보리 야경 워킹 투어 · '

# The phone's own files alone: the server does not know the member's token.
mkdir -p "$work/moved"
for file in "$work/kept"/*; do [[ "$(basename "$file")" == fixture-world.json ]] || cp -r "$file" "$work/moved/"; done
# The launch's answer is the server's word on the device: no member is on it,
# so the phone is signed out as it starts. The requests the first screens sent
# with the member's token each show their refusal; answering them ends
# nothing more, and the phone stays signed out.
own_run moved 'tap 확인' 'tap 확인' 'tap 확인' 'tap 확인' 'tap 프로필' screen
expect "$alert_line"
shows 1 '  row 0.0 "로그인하고 코주나의 다양한 혜택을 받아보세요. · '
own_run moved 'tap 프로필' screen
refuse "$alert_line"
shows 1 '  row 0.0 "로그인하고 코주나의 다양한 혜택을 받아보세요. · '

# A keychain file that lists each item twice (as an earlier run could leave
# it) is read as its first: the log-out is kept, said done, and the next
# run starts signed out.
cp -r "$work/kept" "$work/twice"
python3 - "$work/twice/keychain.json" <<'PY'
import json, sys
path = sys.argv[1]
kept = json.load(open(path))
kept["items"] += kept["items"]
json.dump(kept, open(path, "w"))
PY
own_run twice 'open koz://user' 'tap profile.settings' 'tap 로그아웃'
expect 'toast "로그아웃 되었습니다."'
expect "lists an item twice"
refuse "the keychain refused"
own_run twice 'tap 프로필' screen
refuse "lists an item twice"
shows 1 '  row 0.0 "로그인하고 코주나의 다양한 혜택을 받아보세요. · '
echo "end-to-end: ok"
