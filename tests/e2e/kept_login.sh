#!/usr/bin/env bash
# End to end: a login kept in the data folder holds on every tab of the next
# run. A run logs in by e-mail, and the next run on the same folder shows the
# wish list, the messages and the reservations signed in from its first
# screen, and the traveller on the profile. A run that signs a new member up
# is followed by one that shows the member's own tabs and profile. A run on a
# folder that kept no login shows every tab signed out. One fixture API
# serves every run, so the member signed up is still known to it.
#   kept_login.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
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
echo "end-to-end: ok"
