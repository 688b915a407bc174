#!/usr/bin/env bash
# End to end: signed in, offer 101's booking with the fixture API held
# (stopped) past the client's 15-second time-out from the purchase button on:
# both loads of the occupied days time out, and the date calendar says so in
# place of its days, offers none (a tap on an occupied day, the 24th, finds
# nothing) and keeps "적용" disabled. Once the API answers again, the booking
# screen shown again and a calendar opened anew mark the occupied days (24,
# 25 and 31 December on the pinned day) and offer the others: the 23rd is
# applied. The phone's day is pinned, so the days are fixed texts.
#   booking_load_failure.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

# shellcheck source=tests/e2e/held_api.sh
source "$(dirname "$0")/held_api.sh"

failure='  label "요청시간이 오래되어 실패하였습니다."'
signed_in_run

# A command's echo ("> …") prints once the one before it has ended.
printf '%s\n' 'open koz://offers/101' 'wait 1' >&3
printed '> wait 1'
hold "$api_pid"
# Each command waits for its requests as long as a command waits, then the
# clock runs on past the time-out.
printf '%s\n' 'tap offerDetail.purchase' 'wait 8' 'tap reserve.date' 'wait 8' screen 'tap 24' 'tap 적용' 'wait 2' >&3
printed '> wait 2'
let_go
printf '%s\n' 'tap 취소' 'tap reserve.date' screen 'tap 24' 'tap 23' 'tap 적용' screen quit >&3
exec 3>&-
wait "$runner" || true
cat "$work/out"

# What the run printed after the n-th echo of a command (shown, after the n-th "> screen").
after() { awk -v command="> $1" -v n="${2:-1}" 'found && /^> / { exit } found { print } $0 == command && ++seen == n { found = 1 }' "$work/out"; }
expect() { grep -qxF -- "$1" <<<"$2" || { echo "missing: $1"; exit 1; }; }
lacks() { if grep -qF -- "$1" <<<"$2"; then echo "shown: $1"; exit 1; fi; }

held="$(shown 1)"
expect 'KOZReserveCalendarViewController' "$held"
expect "$failure" "$held"
lacks 'item' "$held"
expect 'tap: nothing on screen matches "24"' "$(after 'tap 24')"
expect 'tap: bar button "적용" did not react' "$(after 'tap 적용')"

answered="$(shown 2)"
lacks '요청시간이 오래되어 실패하였습니다.' "$answered"
day() { grep -qE "^  item [0-9.]+ \"$1\"$2\$" <<<"$answered" || { echo "the ${1}th is not shown as$2"; exit 1; }; }
for busy in 24 25 31; do day "$busy" ' \(greyed\)'; done
day 23 ''
expect 'tap: item "24" did not react' "$(after 'tap 24' 2)"
booking="$(shown 3)"
grep -qF '날짜 · 2026년 12월 23일 수요일"' <<<"$booking" || { echo "the booking does not show the 23rd"; exit 1; }
expect '  button "다음 단계로" #reserve.next' "$booking"
echo "end-to-end: ok"
