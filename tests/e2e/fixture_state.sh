#!/usr/bin/env bash
# End to end: what a traveller changes stays for the run, on every screen
# that shows it once left and opened again, and a run on a new data folder
# starts from the fixtures (each run here has a folder of its own). A sent message keeps its own text and the time it was sent in
# the room's history and the room list; a notification setting stays when
# another changes; a new name and a registered coupon stay on the profile and
# in the coupon box; a written review moves its trip to the reviewed; a
# cancelled reservation opens cancelled and leaves the trips tab, and every trip the tab lists
# is cancelled or refused with a reason; an own review is deleted and its trip waits again; an offer wished or unwished from its
# page is, or is not, among its city's wishes; a wished city deleted stays
# deleted, its offers unwished on their pages, and its new travel dates are its dates; a notification read stays
# read; a new password logs in and the old one no longer. The traveller's own data asked
# without the traveller's token answers 401 with the error envelope. A message, a review and a
# name of 2,000 Korean syllables are taken and served byte for byte; past the API's limit, 413. A
# data folder holds no password or phone's code that was typed, in any spelling.
#   fixture_state.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/scripts_run.sh
source "$(dirname "$0")/scripts_run.sh" "$1" "$2"

signed_in() {
  KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 KOZ_RUN_SIGNED_IN=1 KOZ_RUN_NO_SETUP=1 KOZ_BUILD_DIR="$build" \
    KOZ_HOME="$(mktemp -d "$work/home.XXXXXX")" "$root/scripts/run" "$@" quit 2>&1
}
# What the screen printed after the n-th "> screen" of output file $1.
shown() { awk -v n="$2" '/^> / { if ($0 == "> screen") seen++; inside = (seen == n && $0 == "> screen"); next } inside' "$1"; }
fail() { echo "$1"; exit 1; }

# A message sent, the chat left, the list and the chat opened again.
signed_in 'tap 메시지' 'tap 김가이드' 'type chat.composer 짧은 메시지' 'tap chat.send' screen back screen \
  'tap 김가이드' screen >"$work/chat"
cat "$work/chat"
shown "$work/chat" 1 | grep -qF '"짧은 메시지 · 오후 01:50"' || fail "the sent message is not its own text and time"
shown "$work/chat" 2 | grep -qF 'row 0.0 "김가이드 · 짧은 메시지 · 오후 01:50"' || fail "the room list lost the sent message"
shown "$work/chat" 3 | grep -qF '"짧은 메시지 · 오후 01:50"' || fail "the reopened chat lost the sent message"
if shown "$work/chat" 3 | grep -qF '"안녕하세요 · '; then fail "the chat shows another message"; fi

# A setting turned off, another turned off after it: both stay, on leaving too.
signed_in 'open koz://user' 'tap profile.settings' 'tap 알림 설정' 'tap notificationSettings.reservation' screen \
  'tap notificationSettings.appPush' 'tap 확인' screen back 'tap 알림 설정' screen >"$work/settings"
cat "$work/settings"
for n in 1 2 3; do
  shown "$work/settings" "$n" | grep -qF 'switch #notificationSettings.reservation off' ||
    fail "the reservation notifications came back on (screen $n)"
done
shown "$work/settings" 3 | grep -qF 'switch #notificationSettings.appPush off' || fail "the app push came back on"

# An offer wished from its page joins its city's wishes and is wished when opened again;
# another unwished leaves them.
signed_in 'open koz://offers/106' 'tap offerDetail.wish' back 'open koz://offers/106' screen \
  'open koz://offers/101' 'tap offerDetail.wish' back back 'tap 위시리스트' screen >"$work/wished"
cat "$work/wished"
shown "$work/wished" 1 | grep -qF 'button [img: btn_heart_on] #offerDetail.wish' || fail "the wished offer opens unwished"
shown "$work/wished" 2 | grep -qF ' · 오사카성 기모노 체험 · ' || fail "the wished offer is not among its city's wishes"
shown "$work/wished" 2 | grep -qF 'item 0.0 "오사카 · 3"' || fail "the city does not count its wishes"
if shown "$work/wished" 2 | grep -qF '오사카 도톤보리 야경 워킹 투어 · 김가이드'; then fail "the unwished offer is still wished"; fi

# A wished city deleted stays deleted when the tab opens again, and its offers are wished nowhere:
# not on their pages, not in the wish list's other city.
signed_in 'tap 위시리스트' 'tap wishCity.deleteAll' 'tap 전체 삭제하기' 'tap 확인' 'tap 홈' 'tap 위시리스트' screen \
  'open koz://offers/101' screen 'open koz://offers/104' screen >"$work/wish"
cat "$work/wish"
if shown "$work/wish" 1 | grep -qF '"오사카 · '; then fail "the deleted city came back"; fi
shown "$work/wish" 1 | grep -qF 'item 0.0 "도쿄 · 0"' || fail "the other city took the deleted city's wishes"
for n in 2 3; do
  shown "$work/wish" "$n" | grep -qF 'button [img: btn_heart_white] #offerDetail.wish' ||
    fail "an offer of the deleted city is still wished on its page (screen $n)"
done

# The traveller's own review without the guide's answer opens as "나의 후기" with modify and
# delete; deleted, its trip waits for a review again on the past trips opened again.
signed_in 'open koz://user' 'tap 지난 여행 · 후기 · 후기쓰기' scroll scroll scroll 'tap 내 후기' screen \
  'tap reviewDetail.delete' 'tap 확인' back 'tap 지난 여행 · 후기 · 후기쓰기' screen scroll screen scroll screen \
  scroll screen >"$work/own"
cat "$work/own"
shown "$work/own" 1 | grep -qF 'button #reviewDetail.modify' || fail "the own review cannot be modified"
shown "$work/own" 1 | grep -qF 'button #reviewDetail.delete' || fail "the own review cannot be deleted"
grep -qxF 'toast "후기가 삭제됐습니다."' "$work/own" || fail "the review was not deleted"
# Every screen of the past trips after the deletion, at rest and after each scroll: a row under the
# bar is not printed, so one screen alone could miss the reviewed trips' head.
after_deletion() { for n in 3 4 5 6; do shown "$work/own" "$n"; done; }
after_deletion | grep -qF '다낭 바나힐 가이드 투어 · 예약 보기 · 후기 쓰기"' || fail "the trip of the deleted review waits for none"
if after_deletion | grep -qF '"작성된 후기('; then fail "the past trips still list the deleted review"; fi

# A new name, then a coupon registered: the profile and the coupon box show both when opened again.
signed_in 'open koz://user' 'tap profile.settings' 'tap 이름' 'type settings.name.field 여행자' 'tap 확인' \
  'open koz://user' screen 'open koz://coupons?code=abcd1234efgh5678' 'tap 등록' 'tap 확인' back \
  'open koz://coupons' screen 'open koz://user' screen >"$work/profile"
cat "$work/profile"
shown "$work/profile" 1 | grep -qF 'row 0.0 "김여행여행자 · ' || fail "the profile lost the new name"
shown "$work/profile" 2 | grep -qF 'row 0.0 "등록 쿠폰 · ' || fail "the coupon box lost the registered coupon"
shown "$work/profile" 2 | grep -qF 'row 0.2 "' || fail "the registered coupon took another's place"
shown "$work/profile" 3 | grep -qF 'row 0.2 [img: ic_coupon_md_gray_600] "내 쿠폰 · 3장"' || fail "the profile does not count the registered coupon"
shown "$work/profile" 3 | grep -qF 'row 0.0 "김여행여행자 · ' || fail "the profile lost the new name later"

# A review written: its trip leaves the ones waiting and joins the reviewed, on the past trips opened again;
# the reviewed trips' head shows a scroll down, below the bar.
signed_in 'open koz://reservations/9101/reviews/create' 'tap review.star.5' 'tap 친절해요' 'tap 다음' \
  'type review.text 다시 가고 싶어요' scroll 'tap 등록' 'open koz://user' 'tap 지난 여행 · 후기 · 후기쓰기' screen \
  scroll screen scroll scroll screen >"$work/review"
cat "$work/review"
shown "$work/review" 2 | grep -qF '"작성된 후기(2)"' || fail "the past trips lost the written review"
if grep -qF '오사카 도톤보리 야경 워킹 투어 · 예약 보기 · 후기 쓰기"' "$work/review"; then
  fail "the reviewed trip still waits for its review"
fi

# A reservation cancelled opens cancelled when its link opens it again.
signed_in 'open koz://reservations/510' 'tap 취소하기' 'tap 적용' 'tap 확인' \
  'tap 건강상의 이유' 'tap refund.bank' 'tap 국민은행' 'type refund.name 홍길동' 'tap 적용' 'tap 확인' \
  'type refund.number 110123456789' 'tap 적용' 'tap cancelFinish.close' \
  'open koz://reservations/510' screen 'open koz://reservations' screen >"$work/cancel"
cat "$work/cancel"
shown "$work/cancel" 1 | grep -qF ' · 문의하기 · 여행 취소 · 여행이 취소되었습니다.' || fail "the cancelled reservation opens uncancelled"
shown "$work/cancel" 2 | grep -qxF 'KOZTravelerReadyViewController "예약내역 14"' || fail "the trips tab still counts the cancelled trip"
if shown "$work/cancel" 2 | grep -qF '"확정 대기 · 오사카 도톤보리 야경 워킹 투어 · '; then
  fail "the trips tab still lists the cancelled trip"
fi

# A run on a new data folder starts from the fixtures: the message, the setting, the city, the name, the coupons, the review and the reservation are as they were.
signed_in 'tap 메시지' screen 'tap 위시리스트' screen 'open koz://user' screen 'tap 지난 여행 · 후기 · 후기쓰기' screen \
  'open koz://reservations/510' screen >"$work/fresh"
cat "$work/fresh"
shown "$work/fresh" 1 | grep -qF 'row 0.0 "김가이드 · 내일 19시에 난바역 14번 출구에서 뵙겠습니다. · ' ||
  fail "a new run kept the last run's message"
shown "$work/fresh" 2 | grep -qF '"오사카 · 3"' || fail "a new run kept the last run's deletion"
shown "$work/fresh" 3 | grep -qF 'row 0.0 "김여행 · ' || fail "a new run kept the last run's name"
shown "$work/fresh" 3 | grep -qF 'row 0.2 [img: ic_coupon_md_gray_600] "내 쿠폰 · 2장"' || fail "a new run kept the last run's coupon"
shown "$work/fresh" 4 | grep -qF '오사카 도톤보리 야경 워킹 투어 · 예약 보기 · 후기 쓰기"' || fail "a new run kept the last run's review"
shown "$work/fresh" 5 | grep -qF ' · 문의하기 · 확정 대기 · ' || fail "a new run kept the last run's cancellation"

# Without the traveller's token the traveller's data answers 401 and its envelope.
# shellcheck source=scripts/start-fixture-api
source "$root/scripts/start-fixture-api"
trap 'stop_fixture_api; rm -rf "$work"' EXIT
start_fixture_api "$api" "$work/api.env" 2>"$work/api.err" || { cat "$work/api.err"; fail "the fixture API did not start"; }
# shellcheck disable=SC1091
source "$work/api.env"
for path in /v2/traveler/reservations/finish /v2/traveler/reservations/7102 /v2/messenger/rooms /v2/wishlists/cities \
            /v2/traveler/coupons /v2/notifications; do
  for token in "" "someone-else"; do
    answer="$(curl -s --cacert "$KOZ_EXTRA_CA_FILE" -H "KOZ-API-Auth-Token: $token" -w ' %{http_code}' \
      "https://$KOZ_API_HOST$path")"
    [[ "$answer" == *'"result":{"status":401'*'"data":null} 401' ]] || fail "$path without the token answered: $answer"
  done
  curl -s -o /dev/null -w '%{http_code}' --cacert "$KOZ_EXTRA_CA_FILE" -H 'KOZ-API-Auth-Token: fixture-traveller-token' \
    "https://$KOZ_API_HOST$path" | grep -qx 200 || fail "$path refused the traveller"
done
# A notification read stays read for the later reads of the list.
traveller=(-s --cacert "$KOZ_EXTRA_CA_FILE" -H 'KOZ-API-Auth-Token: fixture-traveller-token')
curl "${traveller[@]}" -X PUT -d "" "https://$KOZ_API_HOST/v2/notifications/9006/read" >/dev/null
curl "${traveller[@]}" "https://$KOZ_API_HOST/v2/notifications" | python3 -c '
import json, sys
unread = {n["id"]: n["unread"] for n in json.load(sys.stdin)["data"]["notifications"]}
sys.exit(0 if unread[9006] is False and unread[9005] is True else 1)' || fail "the notification read is unread again"
# A wished city's new travel dates are its dates on the city list and the city's page.
curl "${traveller[@]}" -X PUT -d 'travel_begin_at=2027-02-01&travel_end_at=2027-02-03' \
  "https://$KOZ_API_HOST/v2/wished_travel_dates/5" >/dev/null
for path in '/v2/wishlists/cities' '/v2/wishlists/cities/5'; do
  curl "${traveller[@]}" "https://$KOZ_API_HOST$path" | python3 -c '
import json, sys
data = json.load(sys.stdin)["data"]
city = next(g for g in data["wishlists_groups"] if g["city_info"]["id"] == 5) if "wishlists_groups" in data else data
sys.exit(0 if city["wished_travel_date"] == {"travel_begin_at": "2027-02-01", "travel_end_at": "2027-02-03"} else 1)' ||
    fail "$path lost the new travel dates"
done
# Every reservation the trips tab lists is cancelled as its page offers, or refused with the
# marketplace's reason. An outright cancel reads cancelled on the cancelled list, its page and the
# trips tab's count; a confirmed trip's request stays on the tab with the request pending, and is
# not asked twice.
curl "${traveller[@]}" "https://$KOZ_API_HOST/v2/traveler/reservations/ongoing" >"$work/trips.json"
python3 - "$work/trips.json" <<'EOF2' >"$work/cancellable"
import json, sys
data = json.load(open(sys.argv[1]))["data"]
for trip in data["ongoing_reservations"] + [r for t in data["upcoming_travels"] for r in t["reservations"]]:
    print(trip["id"])
EOF2
[[ $(wc -l <"$work/cancellable") -gt 10 ]] || fail "the trips tab lists too few trips to cancel"
touch "$work/cancelled" "$work/requested"
while read -r id; do
  curl "${traveller[@]}" "https://$KOZ_API_HOST/v2/traveler/reservations/$id" >"$work/trip.json"
  how="$(python3 -c '
import json, sys
info = json.load(open(sys.argv[1]))["data"]["cancel_info"]
print("cancel" if info["allow_traveler_cancel"] else "cancel-request" if info["allow_traveler_cancel_request"] else "none")' "$work/trip.json")"
  case "$how" in
    cancel) answer="$(curl "${traveller[@]}" -w ' %{http_code}' -X PUT -d 'reason=일정 변경' "https://$KOZ_API_HOST/v2/traveler/reservations/$id/cancel")"
            echo "$id" >>"$work/cancelled" ;;
    cancel-request) answer="$(curl "${traveller[@]}" -w ' %{http_code}' -X POST -d 'reason=일정 변경' \
                       "https://$KOZ_API_HOST/v2/traveler/reservations/$id/cancel-request")"
                    again="$(curl "${traveller[@]}" -w ' %{http_code}' -X POST -d 'reason=일정 변경' \
                       "https://$KOZ_API_HOST/v2/traveler/reservations/$id/cancel-request")"
                    [[ "$again" == *'"status":422,"message":"'?*'"'*' 422' ]] || fail "reservation $id was asked twice: $again"
                    echo "$id" >>"$work/requested" ;;
    none) answer="$(curl "${traveller[@]}" -w ' %{http_code}' -X PUT -d 'reason=일정 변경' "https://$KOZ_API_HOST/v2/traveler/reservations/$id/cancel")"
          [[ "$answer" == *'"status":422,"message":"'?*'"'*' 422' ]] || fail "reservation $id was refused without a reason: $answer"
          continue ;;
  esac
  [[ "$answer" == *' 200' ]] || fail "reservation $id could not be cancelled ($how): $answer"
done <"$work/cancellable"
[[ -s "$work/cancelled" && -s "$work/requested" ]] || fail "the trips tab holds no trip of one of the two ways"
for path in /v2/traveler/reservations/ongoing '/v2/traveler/reservations?status=cancel&per=50'; do
  curl "${traveller[@]}" "https://$KOZ_API_HOST$path"
  echo
done >"$work/after.json"
cat "$work/cancelled" "$work/requested" | while read -r id; do
  curl "${traveller[@]}" "https://$KOZ_API_HOST/v2/traveler/reservations/$id"; echo
done >"$work/pages.json"
python3 - "$work/after.json" "$work/pages.json" "$work/cancelled" "$work/requested" "$work/cancellable" <<'EOF2' || fail "a cancellation did not reach every list"
import json, sys
ongoing, cancelled = (json.loads(line)["data"] for line in open(sys.argv[1]))
pages = {p["id"]: p for p in (json.loads(line)["data"] for line in open(sys.argv[2]))}
gone, asked = ({int(line) for line in open(name)} for name in sys.argv[3:5])
listed = {r["id"] for r in ongoing["ongoing_reservations"]} | {r["id"] for t in ongoing["upcoming_travels"] for r in t["reservations"]}
on_cancelled = {r["id"] for r in cancelled["reservations"]}
faults = [f"{i} is still on the trips tab" for i in gone & listed]
faults += [f"{i} is not on the cancelled list" for i in gone - on_cancelled]
faults += [f"{i} opens as {pages[i]['status']}" for i in gone if pages[i]["status"] != "cancel" or not pages[i]["cancel_info"]["canceled"]]
faults += [f"the asked {i} left the trips tab" for i in asked - listed]
faults += [f"the asked {i} is on the cancelled list" for i in asked & on_cancelled]
for i in asked:
    info = pages[i]["cancel_info"]
    if pages[i]["status"] != "confirm" or not info["cancel_requested"] or not pages[i]["cancel_requested"] or info["canceled"]:
        faults.append(f"the asked {i} opens as {pages[i]['status']} with {info}")
    if info["allow_traveler_cancel"] or info["allow_traveler_cancel_request"]:
        faults.append(f"the asked {i} may still be cancelled: {info}")
count = len(ongoing["ongoing_reservations"]) + len(ongoing["upcoming_travels"])
if count != sum(1 for _ in open(sys.argv[5])) - len(gone):
    faults.append(f"the trips tab counts {count}")
print("\n".join(faults))
sys.exit(1 if faults else 0)
EOF2
# A new password logs in, and the old one no longer.
curl "${traveller[@]}" -X PUT -d 'password=newpass1' "https://$KOZ_API_HOST/v2/users" >/dev/null
for pair in 'newpass1 200' 'secret1 409'; do
  read -r password status <<<"$pair"
  curl -s -o /dev/null -w '%{http_code}' --cacert "$KOZ_EXTRA_CA_FILE" -X POST \
    -d "email=traveller@example.com&password=$password" "https://$KOZ_API_HOST/v2/users/session" | grep -qx "$status" ||
    fail "the password $password did not answer $status"
done
# What a phone writes is taken up to the API's limit and served byte for byte: a chat message, a
# review (a multipart form, as the review form sends one, its photo not counted, and kept) and a name of 2,000
# Korean syllables; a text past the limit (a megabyte) is answered 413 and changes nothing.
python3 -c 'print("가나다라마" * 400, end="")' >"$work/long"
python3 -c 'print("가" * 400000, end="")' >"$work/past"
{ printf '\x89PNG\r\n\x1a\n'; head -c 2097152 /dev/zero; } >"$work/photo.png"
api="https://$KOZ_API_HOST"
status() { curl "${traveller[@]}" -o /dev/null -w '%{http_code}' "$@"; }
same() { python3 -c 'import json, sys; sys.exit(0 if eval(sys.argv[1], {"d": json.load(sys.stdin)["data"]}) == open(sys.argv[2]).read() else 1)' "$@"; }
[[ "$(status --data-urlencode "content@$work/long" "$api/v2/messenger/rooms/701/messages")" == 200 ]] || fail "a long message was refused"
curl "${traveller[@]}" "$api/v2/messenger/rooms/701" | same 'd["messages"][0]["content"]' "$work/long" || fail "a long message changed"
[[ "$(status -F score=5 -F "message=<$work/long" -F "photo=@$work/photo.png" "$api/v2/traveler/reservations/9101/review")" == 200 ]] ||
  fail "a long review with its photo was refused"
curl "${traveller[@]}" "$api/v2/traveler/reservations/9101/review" | same 'd["message"]' "$work/long" || fail "a long review changed"
# Its photo is served as it was sent.
photo="$(curl "${traveller[@]}" "$api/v2/traveler/reservations/9101/review" | python3 -c 'import json, sys; print(json.load(sys.stdin)["data"]["photo"]["urls"]["medium"])')"
curl "${traveller[@]}" "$photo" | cmp -s - "$work/photo.png" || fail "the review's photo was not served as sent"
[[ "$(status -X PUT --data-urlencode "username@$work/long" "$api/v2/users")" == 200 ]] || fail "a long name was refused"
curl "${traveller[@]}" "$api/v2/auth" | same 'd["user"]["name"]' "$work/long" || fail "a long name changed"
[[ "$(status --data-urlencode "content@$work/past" "$api/v2/messenger/rooms/701/messages")" == 413 ]] || fail "a message past the limit was taken"
[[ "$(status -F score=4 -F "message=<$work/past" "$api/v2/traveler/reservations/9101/review")" == 413 ]] || fail "a review past the limit was taken"
[[ "$(status -X PUT --data-urlencode "username@$work/past" "$api/v2/users")" == 413 ]] || fail "a name past the limit was taken"
curl "${traveller[@]}" "$api/v2/auth" | same 'd["user"]["name"]' "$work/long" || fail "a name past the limit changed the name"

# A data folder keeps no password or phone's code typed: signed up, logged in by e-mail, a password
# changed and a phone verified, each with its key and sent again, no file of the folder holds any of
# them as typed, JSON-escaped, in base64 or percent-encoded.
stop_fixture_api
kept="$work/kept"
KOZ_DEVICE_NOW=2026-12-17T13:50:00+09:00 start_fixture_api "$build/tools/fixture-api" "$work/kept-api.env" --state "$kept/fixture-world.json" \
  2>"$work/kept-api.err" || { cat "$work/kept-api.err"; fail "the fixture API did not start on a data folder"; }
# shellcheck disable=SC1091
source "$work/kept-api.env"
keyed() { # KEY TOKEN METHOD PATH FIELD...: the write sent twice with its key, answered 200 both times alike
  local key="$1" token="$2" method="$3" path="$4" first again
  shift 4
  local fields=() field
  for field in "$@"; do fields+=(--data-urlencode "$field"); done
  first="$(curl -s --cacert "$KOZ_EXTRA_CA_FILE" -H "KOZ-API-Auth-Token: $token" -H "Idempotency-Key: $key" \
    -w ' %{http_code}' -X "$method" "${fields[@]}" "https://$KOZ_API_HOST$path")"
  again="$(curl -s --cacert "$KOZ_EXTRA_CA_FILE" -H "KOZ-API-Auth-Token: $token" -H "Idempotency-Key: $key" \
    -w ' %{http_code}' -X "$method" "${fields[@]}" "https://$KOZ_API_HOST$path")"
  [[ "$first" == *' 200' && "$again" == "$first" ]] || fail "$method $path with its key answered: $first, then $again"
}
member=fixture-account-5002-token
keyed K-1 "" POST /v2/users 'email=jiwoo@example.org' 'username=이지우' 'password=봄날 여행!2027'
keyed K-2 "" POST /v2/users/session 'email=jiwoo@example.org' 'password=봄날 여행!2027'
keyed K-3 "$member" PUT /v2/users 'password=Secret Door#42'
keyed K-4 "$member" POST /v2/verifications/send_code 'user[phone_icc]=82' 'user[phone_number]=01098765432'
keyed K-5 "$member" POST /v2/verifications/verify 'user[verify_code]=123456'
stop_fixture_api
python3 - "$kept" '봄날 여행!2027' 'Secret Door#42' 123456 <<'EOF2' || fail "the data folder holds a secret typed"
import base64, json, os, sys, urllib.parse
folder, secrets = sys.argv[1], sys.argv[2:]
files = [os.path.join(top, name) for top, _, names in os.walk(folder) for name in names]
if not any(name.endswith("fixture-world.json") for name in files):
    sys.exit(print("no kept world in", folder) or 1)
faults = []
for secret in secrets:
    spellings = {secret, json.dumps(secret)[1:-1], base64.b64encode(secret.encode()).decode(),
                 urllib.parse.quote(secret, safe=""), urllib.parse.quote_plus(secret)}
    for path in files:
        with open(path, "rb") as held:
            text = held.read()
        faults += [f"{path} holds {s}" for s in spellings if s.encode() in text]
print("\n".join(faults))
sys.exit(1 if faults else 0)
EOF2
echo "end-to-end: ok"
