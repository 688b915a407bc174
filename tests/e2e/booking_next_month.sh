#!/usr/bin/env bash
# End to end: signed in, the booking of offer 101 opens its date calendar on
# the current month, `scroll right` flicks it to the next month and prints
# that month's title, the 20th (a day the fixture never marks occupied) is
# tapped there and applied, and the booking screen shows the chosen day with
# its next step enabled. The months follow the device's zone (Seoul) on the
# day the test runs.
#   booking_next_month.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

# The month after the current one in Seoul: its title, and the 20th as the
# calendar's label ("MM/dd(요일)") and the booking row ("yyyy년 MM월 dd일 요일") write it.
next_month() {
  local first weekday
  first="$(TZ=Asia/Seoul date -d "$(TZ=Asia/Seoul date +%Y-%m-01) +1 month" +%Y-%m-%d)"
  weekday="$(date -d "${first%-01}-20" +%w)"
  local days=(일 월 화 수 목 금 토)
  printf '%s\n' "$(date -d "$first" +'%Y년 %-m월')" \
    "$(date -d "${first%-01}-20" +'%m/%d')(${days[$weekday]})" \
    "$(date -d "${first%-01}-20" +'%Y년 %m월 %d일') ${days[$weekday]}요일"
}
before="$(next_month)"

KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://offers/101' 'tap offerDetail.purchase' screen 'tap reserve.date' 'scroll right' 'tap 20' screen \
  'tap 적용' screen quit >"$work/out" 2>&1
cat "$work/out"

if [[ "$(next_month)" != "$before" ]]; then
  echo "the month turned in Seoul while the run went on: nothing to compare"
  exit 0
fi
{ read -r title; read -r label; read -r row; } <<<"$before"
after() { awk -v command="> $1" 'found && /^> / { exit } found { print } $0 == command { found = 1 }' "$work/out"; }
nth() { awk -v want="$1" '/^> screen$/ { n++; next } /^> / { if (n == want) exit } n == want' "$work/out"; }
expect() { grep -qxF -- "$1" <<<"$2" || { echo "missing: $1"; exit 1; }; }

# Before a day is chosen the next step waits for one.
expect '  button "인원과 날짜를 선택해주세요." #reserve.next (disabled)' "$(nth 1)"
# The flick prints the month it rests on, and only that month's days show.
[[ "$(after 'scroll right')" == "month \"$title\"" ]] || { echo "the calendar did not turn to $title"; exit 1; }
calendar="$(nth 2)"
expect "  month \"$title\"" "$calendar"
expect "  label \"$label\"" "$calendar"
[[ "$(grep -c '^  item [0-9.]* "20"$' <<<"$calendar")" == 1 ]] || { echo "the 20th is not shown once"; exit 1; }
# Applied, the booking screen shows the day and lets the traveller go on.
booking="$(nth 3)"
grep -qF "날짜 · $row\"" <<<"$booking" || { echo "the booking does not show $row"; exit 1; }
expect '  button "다음 단계로" #reserve.next' "$booking"
