#!/usr/bin/env bash
# End to end: the traveller's world reads the same on any day. With the
# phone's clock a year on, every answer of the traveller's data is today's
# answer with each day and instant moved by the same days (trips ahead still
# ahead, coupons still usable, the trip waiting for its payment still ahead),
# and the console shows the same trips tab and coupon box; rooms, points and
# notifications move with it, a message and a notification by the clock's own
# difference (but a notification of a coupon, points or the joining, which is
# dated as its entry, by the days). A data folder relaunched a week later
# reads on the timeline it began on: the coupons' ends (a coupon registered in
# its first run's among them) do not move, and a message sent a week ago
# stays after the guide's messages it answered, in the chat and on the list;
# so does a folder whose first run changed nothing.
#   world_clock.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
fail() { echo "$1"; exit 1; }

today=2026-12-17T13:50:00+09:00
later=2027-12-01T10:00:00+09:00
shift_days=349

# Two fixture APIs, one on each clock.
# shellcheck source=scripts/start-fixture-api
source "$root/scripts/start-fixture-api"
servers=()
stop_servers() {
  for fixture_api_pid in "${servers[@]}"; do stop_fixture_api; done
  rm -rf "$work"
}
trap stop_servers EXIT
for name in today later; do
  KOZ_DEVICE_NOW="${!name}" start_fixture_api "$api" "$work/$name.env" 2>"$work/$name.err" ||
    fail "the fixture API on the $name clock did not start"
  servers+=("$fixture_api_pid")
done
for path in /v2/traveler/reservations/ongoing /v2/traveler/reservations/finish '/v2/traveler/reservations?status=cancel' \
            /v2/traveler/reservations/7101 /v2/traveler/reservations/501 /v2/traveler/coupons \
            '/v2/traveler/coupons?status=disable' /v2/traveler/points /v2/notifications /v2/wishlists/cities \
            /v2/wishlists/cities/5 /v2/messenger/rooms /v2/messenger/rooms/701; do
  for name in today later; do
    (
      # shellcheck disable=SC1090
      source "$work/$name.env"
      curl -s --cacert "$KOZ_EXTRA_CA_FILE" -H 'KOZ-API-Auth-Token: fixture-traveller-token' "https://$KOZ_API_HOST$path" |
        sed "s/$KOZ_API_HOST/HOST/g"
    ) >"$work/$name.json"
  done
  python3 - "$work/today.json" "$work/later.json" "$shift_days" "$path" "$today" "$later" \
    "$root/traveler/resources/fixtures/world/travellerInbox.json" <<'EOF' || exit 1
import datetime, json, re, sys
today, later = (json.load(open(name)) for name in sys.argv[1:3])
days, path = int(sys.argv[3]), sys.argv[4]
# A message and a notification happened that long before the phone's now, so
# they move with the clock itself; every other instant is a time of its day.
clock = datetime.datetime.fromisoformat(sys.argv[6]) - datetime.datetime.fromisoformat(sys.argv[5])
shift = int(clock.total_seconds()) if path.startswith(("/v2/messenger", "/v2/notifications")) else days * 86400
# A notification stating no moment of its own is dated on its entry's day.
if path == "/v2/notifications":
    inbox = json.load(open(sys.argv[7]))["notifications"]
    dated = {n["id"] for held in inbox.values() for n in held if "at" not in n}
    for n in today.get("data", {}).get("notifications", []):
        if n["id"] in dated:
            n["created_at"] += days * 86400 - shift
day = re.compile(r"^\d{4}-\d{2}-\d{2}$")
instants = ("created_at", "start_date", "end_date", "used_at", "paid_at", "current_chatted_at", "checked_at")
def moved(a, key):
    if isinstance(a, str) and day.match(a):
        return (datetime.date.fromisoformat(a) + datetime.timedelta(days=days)).isoformat()
    if key in instants and isinstance(a, int):
        return a + shift
    return a
def same(a, b, where, key=None):
    if isinstance(a, dict) and isinstance(b, dict) and a.keys() == b.keys():
        return all(same(a[k], b[k], f"{where}.{k}", k) for k in a)
    if isinstance(a, list) and isinstance(b, list) and len(a) == len(b):
        return all(same(x, y, f"{where}[{i}]", key) for i, (x, y) in enumerate(zip(a, b)))
    if moved(a, key) != b:
        print(f"{path}{where}: {a!r} today, {b!r} a year on")
        return False
    return True
if today.get("result", {}).get("status") != 200:
    print(f"{path} answered {today.get('result')}")
    sys.exit(1)
sys.exit(0 if same(today, later, "") else 1)
EOF
done

# The console a year on: the trips tab and the coupon box read as today's.
run_on() {
  KOZ_DEVICE_NOW="$1" KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/home-$2" \
    "$root/scripts/run" 'open koz://reservations' screen 'open koz://coupons' screen quit 2>&1 |
    grep -vE '^(log|request) ' >"$work/$2.out"
}
run_on "$today" today
run_on "$later" later
cat "$work/later.out"
grep -qF 'KOZTravelerReadyViewController "예약내역 15"' "$work/later.out" || fail "a year on, the trips tab lost its trips"
grep -qF 'row 0.0 "결제 대기 · 오사카 도톤보리 야경 워킹 투어 · ' "$work/later.out" ||
  fail "a year on, the trip waiting for its payment is not the first ahead"
grep -qF '"겨울 맞이 쿠폰 · 3,000원' "$work/later.out" || fail "a year on, the usable coupon is not listed"
# Every line but the days shown reads the same: the days are rendered from the phone's clock.
# So is the page the home's banner stands at, which turns every three seconds
# of the machine's clock while a run starts.
strip() {
  sed -E -e 's/[0-9]{4}년 [0-9]{2}월 [0-9]{2}일|[0-9]{2}\.[0-9]{2}\.[0-9]{2}|[0-9]{4}[.-][0-9]{2}[.-][0-9]{2}|[0-9]+월 ?[0-9]+일( \([^)]*\))?|D-[0-9]+/DAY/g' \
    -e 's/^(  background ")[0-9]+ \//\1PAGE \//; s/^(    item b\/0\.)[0-9]+ /\1PAGE /' "$1"
}
diff <(strip "$work/today.out") <(strip "$work/later.out") || fail "a year on, the console reads otherwise than today"

# One folder, a week apart: what the first run shows, the second shows on the same dates.
kept_run() {
  KOZ_DEVICE_NOW="$1" KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/kept" \
    "$root/scripts/run" "${@:2}" quit 2>&1 | grep -vE '^(log|request) '
}
mkdir -p "$work/kept"
kept_run 2026-12-17T13:50:00+09:00 'open koz://coupons?code=abcd1234efgh5678' 'tap 등록' 'tap 확인' back \
  'tap 메시지' 'tap 김가이드' 'type chat.composer 일주일 전 메시지' 'tap chat.send' back 'open koz://coupons' screen \
  >"$work/week0.out"
kept_run 2026-12-24T13:50:00+09:00 'tap 메시지' 'tap 김가이드' screen back screen 'open koz://coupons' screen \
  >"$work/week1.out"
cat "$work/week1.out"
ends() { grep -oE '"[^"]* · [0-9]{2}\.[0-9]{2}\.[0-9]{2} 까지"' "$1"; }
[[ "$(ends "$work/week0.out" | wc -l)" -ge 3 ]] || fail "the first run lists no coupons"
grep -qF '"등록 쿠폰 · 2,000원 · 모든 상품 · 27.12.17 까지"' "$work/week0.out" || fail "the registered coupon is not listed"
diff <(ends "$work/week0.out") <(ends "$work/week1.out") || fail "a week on, the coupons' ends moved"
# The chat's rows in order: the guide's day before, then the day of the message sent.
chat="$(awk '/^KOZMessageDetailViewController/ { inside = 1; next } inside && /^  row / { print } inside && !/^  / { exit }' "$work/week1.out")"
expected='  row 0.0 "2026년 12월 16일 수요일"
  row 0.1 "예약해 주셔서 감사합니다! · 오후 01:30"
  row 1.0 "2026년 12월 17일 목요일"
  row 1.1 "만나는 장소가 어디인가요? · 오후 01:30 · 읽음"
  row 1.2 "내일 19시에 난바역 14번 출구에서 뵙겠습니다. · 오후 01:40"
  row 1.3 "일주일 전 메시지 · 오후 01:50"'
[[ "$chat" == "$expected" ]] || { echo "$chat"; fail "a week on, the chat reads out of its order"; }
grep -qF 'row 0.0 "김가이드 · 일주일 전 메시지 · 12월 17일"' "$work/week1.out" ||
  fail "a week on, the message list does not show the message sent as the room's latest, on its day"

# A folder whose first run only looked keeps its first day all the same: a
# week on, its coupons end and its trips fall on the days they first did.
mkdir -p "$work/still"
still_run() {
  KOZ_DEVICE_NOW="$1" KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" KOZ_HOME="$work/still" \
    "$root/scripts/run" 'open koz://coupons' screen 'open koz://reservations/501' screen back \
    'open koz://reservations/510' screen quit 2>&1 | grep -vE '^(log|request) '
}
still_run 2026-12-17T13:50:00+09:00 >"$work/still0.out"
still_run 2026-12-24T13:50:00+09:00 >"$work/still1.out"
cat "$work/still1.out"
trip_days() { grep -oE '"여행일 · [0-9]{4}-[0-9]{2}-[0-9]{2}"' "$1"; }
[[ "$(trip_days "$work/still0.out")" == '"여행일 · 2027-02-15"
"여행일 · 2027-03-09"' ]] || fail "the first run shows other days of trips 501 and 510"
grep -qF '"겨울 맞이 쿠폰 · 3,000원 · 3만원 이상 예약 시 사용 가능 · 27.12.17 까지"' "$work/still0.out" || fail "the first run lists no winter coupon"
diff <(ends "$work/still0.out") <(ends "$work/still1.out") || fail "a week after a run that changed nothing, the coupons' ends moved"
diff <(trip_days "$work/still0.out") <(trip_days "$work/still1.out") ||
  fail "a week after a run that changed nothing, the trips' days moved"
echo "end-to-end: ok"
