#!/usr/bin/env bash
# End to end: what the fixture API answers looks whole. Counts agree with the
# lists they count (the profile's coupons and the coupon box, a country's
# cities and offers and the lists its page opens, a theme's offers and the
# theme's list, the trips tab's count and its cards, the cancelled trips'
# total, the wished cities' counts and their offers, the reviews waiting),
# the place pages' tiles carry the price they print, every offer a list
# serves opens a detail of its own id, title and price, every trip its own
# reservation (status, dates, people), every notification of a trip that
# trip, and every room its own chat; no review is dated before its trip and no
# coupon past its last day is usable; a lodging
# has its check-out after its check-in, and an id the API does not know is
# answered with the 404 error envelope, so the page that asked shows its
# failure instead of a blank page. The switch that fails the API's answers
# fails only the paths it names, or refuses them in the words it is given.
#   fixture_counts.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$2"
app="$1"

KOZ_API_HOST="$KOZ_API_HOST" KOZ_EXTRA_CA_FILE="$KOZ_EXTRA_CA_FILE" python3 - <<'PY'
import datetime, json, os, re, ssl, sys, time, urllib.error, urllib.parse, urllib.request

host = os.environ["KOZ_API_HOST"]
context = ssl.create_default_context(cafile=os.environ["KOZ_EXTRA_CA_FILE"])
traveller = "fixture-traveller-token"
faults = []

def get(path, token=None):
    request = urllib.request.Request("https://" + host + urllib.parse.quote(path, safe="/?=&[]*"))
    if token:
        request.add_header("KOZ-API-Auth-Token", token)
    try:
        with urllib.request.urlopen(request, context=context) as answer:
            return answer.status, json.load(answer)
    except urllib.error.HTTPError as error:
        return error.code, json.load(error)

def data(path, token=None):
    status, body = get(path, token)
    if status != 200:
        faults.append(f"{path} answered {status}")
        return {}
    return body.get("data") or {}

def agree(what, count, listed):
    if count != listed:
        faults.append(f"{what}: counts {count}, its list holds {listed}")

# The profile's coupon count and the coupon box it opens.
user = data("/v2/auth", traveller).get("user", {})
box = data("/v2/traveler/coupons", traveller)
agree("the profile's coupons", user.get("active_coupon_code_count"), len(box.get("coupon_codes", [])))
agree("the coupon box's total", box.get("pagination", {}).get("total_count"), len(box.get("coupon_codes", [])))

# A country's counts and the lists its page opens.
country = data("/v2/countries?key_name=japan")
cities = data("/v2/countries/popular-cities?key_name=japan").get("city_infos", [])
offers = data("/v2/offers?country=japan").get("pagination", {}).get("total_count")
agree("the country's cities", country.get("cities_count"), len(cities))
agree("the country's offers", country.get("offers_count"), offers)
for city in country.get("city_infos", []):
    if not city.get("offers"):
        faults.append(f"the country's city {city.get('key_name')} lists no offers for its popular-travel row")

# Themes count the offers their list shows; tiles print their main price.
def walk(value, where, answer):
    if isinstance(value, dict):
        if "title" in value and "type" in value and "present" not in (value.get("main_price") or {}):
            faults.append(f"{answer}: {where} ({value['title']}) has no price to print")
        for key, member in value.items():
            walk(member, f"{where}.{key}", answer)
    elif isinstance(value, list):
        for index, member in enumerate(value):
            walk(member, f"{where}[{index}]", answer)

places = {"/v2/countries?key_name=japan": country}
for key in ("osaka", "kyoto", "tokyo"):
    places[f"/v2/cities?key_name={key}"] = data(f"/v2/cities?key_name={key}")
for answer, place in places.items():
    walk(place, "data", answer)
    for theme in place.get("themes", []):
        theme = theme.get("theme", theme)
        listed = data(f"/v2/offers?theme_id={theme['id']}&page=1").get("pagination", {}).get("total_count")
        agree(f"{answer}: the theme {theme['title']}", theme.get("offers_count"), listed)

# The trips tab counts its ongoing reservations and its upcoming travels, and
# shows a card per reservation: a travel holds one reservation each.
trips = data("/v2/traveler/reservations/ongoing", traveller)
travels = trips.get("upcoming_travels", [])
cards = len(trips.get("ongoing_reservations", [])) + sum(len(t.get("reservations", [])) for t in travels)
agree("the trips tab's count", len(trips.get("ongoing_reservations", [])) + len(travels), cards)
cancelled = data("/v2/traveler/reservations?status=cancel&page=1", traveller)
if cancelled.get("pagination", {}).get("total_pages") == 1:
    agree("the cancelled trips' total", cancelled["pagination"].get("total_count"), len(cancelled.get("reservations", [])))
finished = data("/v2/traveler/reservations/finish", traveller)
agree("the reviews waiting", user.get("waiting_reviews_count"), len(finished.get("unreviewed_reservations", [])))

# Every trip opens its own reservation, agreeing with its card.
reservations = trips.get("ongoing_reservations", []) + [r for t in travels for r in t.get("reservations", [])]
reservations += finished.get("unreviewed_reservations", []) + finished.get("reviewed_reservations", [])
reservations += cancelled.get("reservations", [])
for card in reservations:
    if card.get("type") == "LodgingReservation" and not card.get("end_at", "") > card.get("begin_at", ""):
        faults.append(f"the lodging {card.get('id')} has no check-out after its check-in")
    detail = data(f"/v2/traveler/reservations/{card['id']}", traveller)
    for key in ("id", "status", "begin_at", "end_at", "number_of_people"):
        if key in card and detail.get(key) != card[key]:
            faults.append(f"reservation {card['id']}: its card's {key} is {card[key]}, its detail's {detail.get(key)}")
    if detail.get("offer", {}).get("title") != card.get("offer", {}).get("title"):
        faults.append(f"reservation {card['id']} opens another offer's reservation")

# A review is written after its trip; a coupon still listed as usable has not reached its
# last day; a notification of a trip opens that trip, named as the notification names it.
seoul = datetime.timezone(datetime.timedelta(hours=9))
day_of = lambda instant: datetime.datetime.fromtimestamp(instant, seoul).date().isoformat()
for card in finished.get("reviewed_reservations", []):
    written = day_of(card.get("review", {}).get("created_at", 0))
    if written < card.get("end_at", card.get("begin_at", "")):
        faults.append(f"the review of reservation {card['id']} is dated {written}, before its trip")
today = day_of(time.time())
for coupon in box.get("coupon_codes", []):
    if coupon.get("expired") or day_of(coupon.get("end_date", 0)) < today:
        faults.append(f"the coupon {coupon['id']} is listed as usable past its last day")
for note in data("/v2/notifications", traveller).get("notifications", []):
    trip = re.fullmatch(r"koz://reservations/(\d+)(/reviews/create)?", note.get("deep_link", ""))
    if trip:
        title = data(f"/v2/traveler/reservations/{trip[1]}", traveller).get("offer", {}).get("title")
        if not title or f"<b>{title}</b>" not in note.get("message", ""):
            faults.append(f"the notification {note['id']} names another trip than {trip[1]}'s ({title})")

# Every room opens its own chat.
for room in data("/v2/messenger/rooms", traveller).get("rooms", []):
    opened = data(f"/v2/messenger/rooms/{room['id']}", traveller).get("room", {})
    if opened.get("id") != room["id"]:
        faults.append(f"the room {room['id']} opens the room {opened.get('id')}")

# The wished cities count their groups and offers.
wishes = data("/v2/wishlists/cities?page=1&per=50", traveller)
groups = wishes.get("wishlists_groups", [])
agree("the wished cities' total", wishes.get("total_groups_count"), len(groups))
agree("the wished cities' page total", wishes.get("pagination", {}).get("total_count"), len(groups))
agree("the wished offers' total", wishes.get("total_offers_count"), sum(g.get("wishlists_count", 0) for g in groups))
for group in groups:
    city = group["city_info"]["id"]
    listed, page = 0, 1
    while page:
        answer = data(f"/v2/wishlists/cities/{city}?page={page}&per=12", traveller)
        listed += len(answer.get("offers", []))
        pagination = answer.get("pagination", {})
        page = page + 1 if pagination.get("current_page", 1) < pagination.get("total_pages", 1) else 0
    agree(f"the wished city {city}'s offers", group.get("wishlists_count"), listed)

# Every offer a list serves opens a detail of its own id, title and price.
def offers(value, found):
    if isinstance(value, dict):
        if "id" in value and "title" in value and ("main_price" in value or "type" in value):
            found.append(value)
        for member in value.values():
            offers(member, found)
    elif isinstance(value, list):
        for member in value:
            offers(member, found)
    return found

lists = ["/v2/main/content", "/v2/offers", "/v2/offers?page=2", "/v2/offers?categories[]=guide_tour",
         "/v2/offers?categories[]=ticket", "/v2/offers?categories[]=activity", "/v2/offers?city=kyoto",
         "/v2/offers/hot-deal", "/v2/offers/nearby", "/v2/experiences", "/v2/guides/7",
         "/v2/search?query=오사카", "/v2/search?query=교토", "/v2/search/offers?query=오사카&page=2",
         "/v2/accommodations", "/v2/accommodations/lodgings", "/v2/accommodations/lodgings?page=2",
         "/v2/hotels", "/v2/hotels?city=osaka", "/v2/countries/japan", "/v2/countries?key_name=japan",
         "/v2/cities?key_name=osaka", "/v2/cities?key_name=kyoto", "/v2/cities?key_name=tokyo"]
seen = {}
for path in lists:
    for entry in offers(data(path), []):
        seen.setdefault(str(entry["id"]), (path, entry))
        if seen[str(entry["id"])][1]["title"] != entry["title"]:
            faults.append(f"offer {entry['id']} is \"{entry['title']}\" in {path}, \"{seen[str(entry['id'])][1]['title']}\" in {seen[str(entry['id'])][0]}")
for number, (path, entry) in seen.items():
    detail = data(f"/v2/offers/{number}").get("offer", {})
    if str(detail.get("id")) != number or detail.get("title") != entry["title"]:
        faults.append(f"offer {number} of {path} opens \"{detail.get('title')}\" numbered {detail.get('id')}")
    price = (entry.get("main_price") or {}).get("present")
    if price and (detail.get("main_price") or {}).get("present") != price:
        faults.append(f"offer {number} of {path} costs {price}, its detail {(detail.get('main_price') or {}).get('present')}")

# Ids the API does not know, and the ones it does.
for path, status in (("/v2/cities?key_name=nowhere", 404), ("/v2/countries?key_name=atlantis", 404),
                     ("/v2/countries?key_name=nowhere", 404), ("/v2/cities?key_name=kyoto", 200),
                     ("/v2/countries?key_name=japan", 200), ("/v2/cities", 200), ("/v2/offers/999999", 404),
                     ("/v2/traveler/reservations/999999", 404), ("/v2/messenger/rooms/999", 404)):
    got, body = get(path, traveller)
    if got != status:
        faults.append(f"{path} answered {got}, not {status}")
    elif status == 404 and (body.get("result", {}).get("status") != 404 or body.get("data") is not None):
        faults.append(f"{path} answered 404 without the error envelope")

for fault in faults:
    print("FAULT:", fault)
sys.exit(1 if faults else 0)
PY

# The city page takes its failure path for a city the API does not know.
printf '%s\n' 'open koz://cities/nowhere' screen quit >"$work/commands"
"$app" --api-host "$KOZ_API_HOST" --skip-tutorial <"$work/commands" >"$work/out" 2>&1
cat "$work/out"
after screen | grep -qxF 'KOZCountryCityViewController' || { echo "the city page did not open"; exit 1; }
expect 'button "다시 연결하기" #place.retry'
# failing_switch BODY: what the switch answers (its status).
failing_switch() {
  curl -s -o /dev/null -w '%{http_code}' --cacert "$KOZ_EXTRA_CA_FILE" -H 'Content-Type: application/json' \
    -d "$1" "https://$KOZ_API_HOST/__fixture/failing"
}
# asked PATH: the status of PATH's answer, "cut" when its body was cut off.
asked() {
  local status
  status="$(curl -s -o "$work/asked.json" -w '%{http_code}' --cacert "$KOZ_EXTRA_CA_FILE" "https://$KOZ_API_HOST$1")" ||
    status=cut
  echo "$status"
}
categories=/v2/offers/check-categories
[[ "$(failing_switch '{"failing": true, "paths": ["/v2/offers/check-categories"]}')" == 200 ]] ||
  { echo "the switch did not take a path"; exit 1; }
[[ "$(asked "$categories?country=japan")" == cut ]] || { echo "the named path was not cut off"; exit 1; }
[[ "$(asked /v2/offers/101)" == 200 ]] || { echo "a path the switch does not name failed"; exit 1; }
[[ "$(failing_switch '{"failing": true, "paths": ["/v2/offers/*"], "refusal": "첫 줄\n둘째 줄"}')" == 200 ]] ||
  { echo "the switch did not take a refusal"; exit 1; }
[[ "$(asked /v2/offers/101)" == 400 ]] || { echo "a path below a named one was not refused"; exit 1; }
grep -qF '"message":"첫 줄\n둘째 줄"' "$work/asked.json" || { echo "the refusal is not in the server's words"; exit 1; }
[[ "$(asked /v2/offersx)" != 400 && "$(asked /v2/offers)" != 400 ]] ||
  { echo "a path beside or above the named ones was refused"; exit 1; }
for bad in '{"failing": true, "paths": "/v2"}' '{"failing": true, "paths": ["v2"]}' '{"failing": true, "refusal": 3}'; do
  [[ "$(failing_switch "$bad")" == 400 ]] || { echo "the switch took $bad"; exit 1; }
done
[[ "$(asked /v2/offers/101)" == 400 ]] || { echo "a refused switch changed what fails"; exit 1; }
[[ "$(failing_switch '{"failing": false}')" == 200 && "$(asked /v2/offers/101)" == 200 ]] ||
  { echo "the API does not answer again"; exit 1; }
echo "end-to-end: ok"
