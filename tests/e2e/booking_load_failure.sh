#!/usr/bin/env bash
# End to end: signed in, offer 101's booking screen loads its months of
# occupied days (24, 25 and 31 December on the pinned day); then, with the
# fixture API held (stopped) past the client's 15-second time-out, the date
# calendar's own load of the six months after times out. The calendar says
# so under its grid, which stays: the booking screen's occupied 24th is
# greyed and refuses its tap, the free 28th is chosen and "적용" reports it to
# the booking screen. Once the API answers again a calendar opened anew says
# no failure, keeps the 24th greyed and applies the 28th again. The phone's
# day is pinned, so the days are fixed texts.
#   booking_load_failure.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

# shellcheck source=tests/e2e/held_api.sh
source "$(dirname "$0")/held_api.sh"

failure='  label "요청시간이 오래되어 실패하였습니다."'
signed_in_run

# A command's echo ("> …") prints once the one before it has ended.
printf '%s\n' 'open koz://offers/101' 'tap offerDetail.purchase' 'wait 1' >&3
printed '> wait 1'
printf '%s\n' 'wait 1' >&3
printed '> wait 1' 2
hold "$api_pid"
# Each command waits for its requests as long as a command waits, then the
# clock runs on past the time-out.
printf '%s\n' 'tap reserve.date' 'wait 8' 'wait 8' screen 'tap 24' 'tap 28' screen 'tap 적용' 'wait 2' screen >&3
printed '> screen' 3
let_go
printf '%s\n' 'tap reserve.date' 'wait 1' screen 'tap 28' 'tap 적용' 'wait 2' screen quit >&3
exec 3>&-
wait "$runner" || true
cat "$work/out"

# What the run printed after the n-th echo of a command.
after() { awk -v command="> $1" -v n="${2:-1}" 'found && /^> / { exit } found { print } $0 == command && ++seen == n { found = 1 }' "$work/out"; }
expect() { grep -qxF -- "$1" <<<"$2" || { echo "missing: $1"; exit 1; }; }
lacks() { if grep -qF -- "$1" <<<"$2"; then echo "shown: $1"; exit 1; fi; }
# day SHOWN N LOOK: the N-th of the month shown once, as LOOK (a regex of
# what follows its number: ' \(greyed\)', '' for a free day).
day() { grep -qE "^  item [0-9.]+ \"$2\"$3\$" <<<"$1" || { echo "the ${2}th is not shown as$3"; exit 1; }; }
booked() {
  grep -qF '날짜 · 2026년 12월 28일 월요일"' <<<"$1" || { echo "the booking does not show the 28th"; exit 1; }
  expect '  button "다음 단계로" #reserve.next' "$1"
}

held="$(shown 1)"
expect 'KOZReserveCalendarViewController' "$held"
expect "$failure" "$held"
day "$held" 24 ' \(greyed\)'
day "$held" 28 ''
expect 'tap: item "24" did not react' "$(after 'tap 24')"
chosen="$(shown 2)"
expect '  label "12/28(월)"' "$chosen"
booked "$(shown 3)"

answered="$(shown 4)"
expect 'KOZReserveCalendarViewController' "$answered"
lacks '요청시간이 오래되어 실패하였습니다.' "$answered"
for busy in 24 25 31; do day "$answered" "$busy" ' \(greyed\)'; done
day "$answered" 28 ''
booked "$(shown 5)"
echo "end-to-end: ok"
