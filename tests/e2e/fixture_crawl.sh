#!/usr/bin/env bash
# End to end: every card a list screen shows, in view and after one scroll,
# opens the page of the thing it names. On the home, an offer list, the
# search's tabs, the hot deals, a city's and a country's page, and signed in
# the wish list, the trips and the messages, each row and item is tapped in
# turn: an offer's page must carry the card's title and an offer number
# whose detail the API gives that same title, a reservation's the card's
# title and status, a chat the card's guide; no card may open the API's
# "not found". Each screen must open at least one such page, so the crawl
# never passes over a screen that opens nothing.
#   fixture_crawl.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"

APP="$1" SESSION="$root/traveler/resources/fixtures/session.json" WORK="$work" \
  KOZ_API_HOST="$KOZ_API_HOST" KOZ_EXTRA_CA_FILE="$KOZ_EXTRA_CA_FILE" python3 - <<'PY'
import json, os, re, ssl, subprocess, sys, urllib.request

host = os.environ["KOZ_API_HOST"]
context = ssl.create_default_context(cafile=os.environ["KOZ_EXTRA_CA_FILE"])
work = os.environ["WORK"]
faults = []

# (what, signed in, the commands that open the list)
SCREENS = [
    ("the home", False, []),
    ("an offer list", False, ["open koz://offers?country=japan&city=osaka"]),
    ("the search's all tab", False, ["dispatch koz://search?q=오사카"]),
    ("the search's offers tab", False, ["dispatch koz://search?q=오사카", "tap 여행 상품"]),
    ("the hot deals", False, ["open koz://hotdeals"]),
    ("a city's page", False, ["open koz://cities/kyoto"]),
    ("a country's page", False, ["open koz://countries/japan"]),
    ("the wish list", True, ["tap 위시리스트"]),
    ("the trips", True, ["tap 예약내역"]),
    ("the messages", True, ["tap 메시지"]),
]
CARD = re.compile(r'^\s*(row|item) (\S+) "(.*)"$')
NOT_FOUND = "요청하신 정보를 찾을 수 없습니다."

def run(signed_in, commands):
    home = os.path.join(work, "home-signed-in" if signed_in else "home")
    os.makedirs(home, exist_ok=True)
    arguments = [os.environ["APP"], "--api-host", host, "--skip-tutorial"]
    if signed_in:
        arguments += ["--session", os.environ["SESSION"]]
    environment = dict(os.environ, KOZ_HOME=home, KOZ_LOG_FILE=os.path.join(home, "traveler.log"))
    result = subprocess.run(arguments, input="\n".join(commands + ["quit"]) + "\n", capture_output=True,
                            text=True, env=environment, timeout=600)
    return result.stdout + result.stderr

def chunks(output):
    """(command, the lines it printed) for every prompt line."""
    found, command, lines = [], None, []
    for line in output.splitlines():
        if line.startswith("> "):
            if command is not None:
                found.append((command, lines))
            command, lines = line[2:], []
        elif command is not None:
            lines.append(line)
    if command is not None:
        found.append((command, lines))
    return found

def cards(lines):
    return [(match.group(2), match.group(3)) for match in map(CARD.match, lines) if match and match.group(3)]

def offer_title(number):
    request = urllib.request.Request(f"https://{host}/v2/offers/{number}")
    try:
        with urllib.request.urlopen(request, context=context) as answer:
            return (json.load(answer).get("data") or {}).get("offer", {}).get("title")
    except urllib.error.HTTPError:
        return None

def check(what, card, text, tapped, shown):
    """Whether the page opened names what the card names; a fault else."""
    name = f"{what}: {card} \"{text}\""
    if any(NOT_FOUND in line for line in tapped + shown):
        faults.append(f"{name} opened the API's not found")
        return True
    if not shown:
        return False
    page = shown[0]
    rows = {match.group(2): match.group(3) for match in map(CARD.match, shown) if match}
    if page.startswith("KOZNewOfferDetailViewController"):
        number = next((line.split("상품번호: ")[1].rstrip('"') for line in shown if "상품번호: " in line), None)
        title = rows.get("1.0", "").split(" · ")[0]
        if not title or title not in text:
            faults.append(f"{name} opened the offer \"{title}\" (number {number})")
        elif number is None or offer_title(number) != title:
            faults.append(f"{name} opened \"{title}\" numbered {number}, which the API calls \"{offer_title(number)}\"")
        return True
    if page.startswith("KOZReservationDetailViewController"):
        # "title · (the guide ·) 문의하기 · status · …"
        pieces = rows.get("0.0", "").split(" · ")
        after = pieces.index("문의하기") + 1 if "문의하기" in pieces else len(pieces)
        title, status = pieces[0], (pieces[after] if after < len(pieces) else "")
        if not title or title not in text or status not in text:
            faults.append(f"{name} opened the reservation \"{title}\" ({status})")
        return True
    if page.startswith("KOZMessageDetailViewController"):
        guide = page.split('"')[1].split(" 현지시간")[0] if '"' in page else ""
        if not guide or guide not in text:
            faults.append(f"{name} opened the chat with \"{guide}\"")
        return True
    return False

for what, signed_in, opening in SCREENS:
    printed = chunks(run(signed_in, opening + ["screen", "scroll", "screen"]))
    screens = [lines for command, lines in printed if command == "screen"]
    if len(screens) != 2:
        faults.append(f"{what}: the list did not print")
        continue
    in_view, scrolled = cards(screens[0]), cards(screens[1])
    # A card may open another list (a section's header) or a page elsewhere:
    # the list is opened again before the next card, as a user would. The
    # home is the first screen, opened by no link: each of its cards is
    # tapped in a run of its own.
    if not opening:
        taps = []
        for scrolls, found in (([], in_view), (["scroll"], scrolled)):
            for index, _ in found:
                printed = dict(chunks(run(signed_in, scrolls + [f"tap {index}", "screen"])))
                taps.append((f"tap {index}", printed.get("screen", []), printed.get(f"tap {index}", [])))
        checked = sum(check(what, index, text, tapped, shown)
                      for (index, text), (_, shown, tapped) in zip(in_view + scrolled, taps))
        print(f"{what}: {len(in_view)} cards in view, {len(scrolled)} after a scroll, {checked} pages checked")
        if checked == 0:
            faults.append(f"{what}: no card opened an offer, a reservation or a chat")
        continue
    commands = list(opening)
    for index, _ in in_view:
        commands += [f"tap {index}", "screen", "back"] + opening
    commands.append("scroll")
    for index, _ in scrolled:
        commands += [f"tap {index}", "screen", "back"] + opening + ["scroll"]
    printed = chunks(run(signed_in, commands))
    taps = [(command, printed[at + 1][1] if at + 1 < len(printed) and printed[at + 1][0] == "screen" else [], lines)
            for at, (command, lines) in enumerate(printed)
            if command.startswith("tap ") and at + 1 < len(printed) and printed[at + 1][0] == "screen"]
    checked = 0
    for (index, text), (command, shown, tapped) in zip(in_view + scrolled, taps):
        checked += check(what, index, text, tapped, shown)
    print(f"{what}: {len(in_view)} cards in view, {len(scrolled)} after a scroll, {checked} pages checked")
    if checked == 0:
        faults.append(f"{what}: no card opened an offer, a reservation or a chat")

for fault in faults:
    print("FAULT:", fault)
sys.exit(1 if faults else 0)
PY
echo "end-to-end: ok"
