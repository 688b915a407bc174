#!/usr/bin/env bash
# End to end: what the fixture API answers looks whole. Counts agree with the
# lists they count (the profile's coupons and the coupon box, a country's
# cities and offers and the lists its page opens, a theme's offers and the
# theme's list), the place pages' tiles carry the price they print, and an
# id the API does not know is answered with the 404 error envelope, so the
# page that asked shows its failure instead of a blank page.
#   fixture_counts.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$2"
app="$1"

KOZ_API_HOST="$KOZ_API_HOST" KOZ_EXTRA_CA_FILE="$KOZ_EXTRA_CA_FILE" python3 - <<'PY'
import json, os, ssl, sys, urllib.error, urllib.request

host = os.environ["KOZ_API_HOST"]
context = ssl.create_default_context(cafile=os.environ["KOZ_EXTRA_CA_FILE"])
traveller = "fixture-traveller-token"
faults = []

def get(path, token=None):
    request = urllib.request.Request("https://" + host + path)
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

# Ids the API does not know, and the ones it does.
for path, status in (("/v2/cities?key_name=nowhere", 404), ("/v2/countries?key_name=atlantis", 404),
                     ("/v2/countries?key_name=nowhere", 404), ("/v2/cities?key_name=kyoto", 200),
                     ("/v2/countries?key_name=japan", 200), ("/v2/cities", 200)):
    got, body = get(path)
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
echo "end-to-end: ok"
