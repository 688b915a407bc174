#!/usr/bin/env bash
# End to end: signed in, a launch whose every answer the fixture API cuts
# off (POST /__fixture/failing before the start): the profile's bell reads
# nothing unread, as nothing is known. Once the API answers again, the first
# answer (the home shown again asks its content) tells the application the
# network answers, and the badges' checks that failed are asked again, once:
# the bell lights for the unread notification the world holds, and the
# messages tab's list, shown, asks its rooms no second time.
#   launch_badges.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
app="$1"
api="$2"
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$api"
# shellcheck source=tests/e2e/held_api.sh
source "$(dirname "$0")/held_api.sh"

host="https://$KOZ_API_HOST"
asked() { grep -cF -e "[GET] $host$1\"" -e "[GET] $host$1?" "$work/traveler.log" || true; }
unlit='  bar button [img: ic_bell_md_gray_600] #profile.bell (right)'
lit='  bar button [img: ic_bell_md_gray_600_indicator] #profile.bell (right)'

answers_cut '{"failing": true}'
feed_start "$app" --api-host "$KOZ_API_HOST" --skip-tutorial --session "$KOZ_SESSION_FILE"
printf '%s\n' 'tap 프로필' screen >&3
printed '> screen'
bells=$(asked /v2/notifications/new_exists)
answers_cut '{"failing": false}'
printf '%s\n' 'tap 홈' 'tap 프로필' screen >&3
printed '> screen' 2
rooms=$(asked /v2/messenger/rooms)
printf '%s\n' 'tap 메시지' screen quit >&3
exec 3>&-
wait "$runner" || true
runner=""
cat "$work/out"

shown 1 | grep -qxF "$unlit" || { echo "the bell is lit with nothing known"; exit 1; }
((bells >= 1)) || { echo "the launch did not ask the bell"; exit 1; }
shown 2 | grep -qxF "$lit" || { echo "the bell stayed unlit once the API answered"; exit 1; }
(($(asked /v2/notifications/new_exists) == bells + 1)) ||
  { echo "the bell was asked $(asked /v2/notifications/new_exists) times, not $((bells + 1))"; exit 1; }
(($(asked /v2/messenger/rooms) == rooms)) || { echo "the messages tab asked its rooms again"; exit 1; }
shown 3 | grep -qF '김가이드' || { echo "the messages tab does not list the rooms"; exit 1; }
echo "end-to-end: ok"
