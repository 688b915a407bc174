#!/usr/bin/env bash
# End to end: a first start of KozunaTraveler against the fixture API shows
# the tutorial; paging to its end and answering the push consent sends the
# answer and brings up the home screen.
#   onboarding.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$api"

printf '%s\n' 'tap 다음' 'tap 다음' screen 'tap 시작하기' screen 'tap pushConsent.agree' screen 'tap 확인' \
  screen quit >"$work/commands"
"$app" --api-host "$KOZ_API_HOST" <"$work/commands" >"$work/out" 2>&1
cat "$work/out"

head -1 "$work/out" | grep -qF 'KOZTutorialViewController' || { echo "the tutorial is not shown first"; exit 1; }
expect 'bar button "시작하기" (right)'
expect 'KOZTutorialAgreeNotificationViewController'
expect 'KOZConfirmNotificationViewController'
# What the last `screen` printed first.
awk '/^> screen/ { getline; last = $0 } END { print last }' "$work/out" | grep -qF 'KOZMainV2ViewController "홈"' ||
  { echo "the home screen does not follow"; exit 1; }
grep -qF '[PUT] https://'"$KOZ_API_HOST"'/v2/auth' "$work/traveler.log" || { echo "the answer was not sent"; exit 1; }
grep -qF 'push_settings[event]=true' "$work/traveler.log" || { echo "the answer is not the agreement"; exit 1; }

# The next start goes straight to the home screen.
printf '%s\n' quit >"$work/commands"
"$app" --api-host "$KOZ_API_HOST" <"$work/commands" >"$work/out2" 2>&1
head -1 "$work/out2" | grep -qF 'KOZMainV2ViewController "홈"' || { cat "$work/out2"; echo "the tutorial came again"; exit 1; }
echo "end-to-end: ok"
