#!/usr/bin/env bash
# End to end: the traveller's world reads the same on any day. With the
# phone's clock a year on, every answer of the traveller's data is today's
# answer with each day and instant moved by the same days (trips ahead still
# ahead, coupons still usable, the trip waiting for its payment still ahead),
# and the console shows the same trips tab and coupon box; rooms, points and
# notifications move with it, a message and a notification by the clock's own
# difference (but a notification of a coupon, points or the joining, which is
# dated as its entry, by the days).
#   world_clock.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"
fail() { echo "$1"; exit 1; }

today=2026-12-17T13:50:00+09:00
later=2027-12-01T10:00:00+09:00
shift_days=349

# Two fixture APIs, one on each clock.
servers=()
trap 'kill "${servers[@]}" 2>/dev/null; rm -rf "$work"' EXIT
for name in today later; do
  KOZ_DEVICE_NOW="${!name}" "$api" --info "$work/$name.env" >/dev/null 2>"$work/$name.err" &
  servers+=($!)
done
for name in today later; do
  for _ in $(seq 1 200); do [[ -s "$work/$name.env" ]] && break; sleep 0.05; done
  [[ -s "$work/$name.env" ]] || fail "the fixture API on the $name clock did not start"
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
strip() { sed -E 's/[0-9]{4}년 [0-9]{2}월 [0-9]{2}일|[0-9]{2}\.[0-9]{2}\.[0-9]{2}|[0-9]{4}[.-][0-9]{2}[.-][0-9]{2}|[0-9]+월 ?[0-9]+일( \([^)]*\))?|D-[0-9]+/DAY/g' "$1"; }
diff <(strip "$work/today.out") <(strip "$work/later.out") || fail "a year on, the console reads otherwise than today"
echo "end-to-end: ok"
