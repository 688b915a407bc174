#!/usr/bin/env bash
# End to end: signed in, the booking of offer 101 opens its date calendar on
# the current month, `scroll right` flicks it to the next month and prints
# that month's title; there an occupied day of the offer (the world's offsets
# from today) refuses its tap, a free day (the 20th, or the next one free) is
# tapped and applied, and the booking screen shows the chosen day with its
# next step enabled. The months follow the device's zone (Seoul) on the
# phone's day (phone_clock.sh).
#   booking_next_month.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

# Offer 101's occupied days, from the world's offsets of the phone's today.
occupied=" "
while read -r offset; do
  occupied+="$(phone_date "$offset") "
done < <(jq -r '.offers[] | select(.id == 101) | .occupied // [] | .[]' "$root/traveler/resources/fixtures/world/offers.json")
[[ "$occupied" != " " ]] || { echo "offer 101 states no occupied days"; exit 1; }

# The month after the phone's current one in Seoul: its title, the free day
# chosen there (the 20th, or the next day the offer is free), as the
# calendar's label ("MM/dd(요일)") and the booking row ("yyyy년 MM월 dd일
# 요일") write it, and the first occupied day of the month (none when the
# month holds none of the offer's days).
first="$(TZ=Asia/Seoul date -d "$(phone_date 0 %Y-%m-01) +1 month" +%Y-%m-%d)"
for n in $(seq 20 28) $(seq 1 19); do
  day="${first%-01}-$(printf '%02d' "$n")"
  [[ "$occupied" == *" $day "* ]] || break
done
busy=""
for n in $(seq 1 28); do
  [[ "$occupied" == *" ${first%-01}-$(printf '%02d' "$n") "* ]] && { busy="$n"; break; }
done
days=(일 월 화 수 목 금 토)
weekday="${days[$(date -d "$day" +%w)]}"
title="$(date -d "$first" +'%Y년 %-m월')"
free="$(date -d "$day" +%-d)"
label="$(date -d "$day" +'%m/%d')($weekday)"
row="$(date -d "$day" +'%Y년 %m월 %d일') ${weekday}요일"
refused=()
[[ -n "$busy" ]] && refused=("tap $busy" screen)

KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home" "$root/scripts/run" \
  'open koz://offers/101' 'tap offerDetail.purchase' screen 'tap reserve.date' 'scroll right' "${refused[@]}" \
  "tap $free" screen 'tap 적용' screen quit >"$work/out" 2>&1
cat "$work/out"

after() { awk -v command="> $1" 'found && /^> / { exit } found { print } $0 == command { found = 1 }' "$work/out"; }
nth() { awk -v want="$1" '/^> screen$/ { n++; next } /^> / { if (n == want) exit } n == want' "$work/out"; }
expect() { grep -qxF -- "$1" <<<"$2" || { echo "missing: $1"; exit 1; }; }

# Before a day is chosen the next step waits for one.
expect '  button "인원과 날짜를 선택해주세요." #reserve.next (disabled)' "$(nth 1)"
# The flick prints the month it rests on, and only that month's days show.
[[ "$(after 'scroll right')" == "month \"$title\"" ]] || { echo "the calendar did not turn to $title"; exit 1; }
# An occupied day refuses its tap: no day is chosen yet.
shown=2
if [[ -n "$busy" ]]; then
  expect '  label "예약일"' "$(nth 2)"
  shown=3
fi
calendar="$(nth "$shown")"
expect "  month \"$title\"" "$calendar"
expect "  label \"$label\"" "$calendar"
[[ "$(grep -cE "^  item [0-9.]* \"$free\"( \(chosen\))?\$" <<<"$calendar")" == 1 ]] || { echo "the ${free}th is not shown once"; exit 1; }
# Applied, the booking screen shows the day and lets the traveller go on.
booking="$(nth $((shown + 1)))"
grep -qF "날짜 · $row\"" <<<"$booking" || { echo "the booking does not show $row"; exit 1; }
expect '  button "다음 단계로" #reserve.next' "$booking"
