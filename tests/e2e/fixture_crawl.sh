#!/usr/bin/env bash
# End to end: a crawl over the whole fixture world. From the home, the
# search and every tab, signed out and signed in (as KOZ_RUN_SIGNED_IN=1
# starts scripts/run), the notifications, a country's and a city's page and
# the searches for two cities, every row, item, tile and "더 보기" the console
# prints is tapped, breadth first, to a fixed depth: each page opened must
# name what its card showed (an offer its title, prices, review count and
# kind; a place its name and the traveller's dates; a list the place and
# kind it was asked for and as many offers as its card counts; a trip its
# title, status and dates; a chat its guide), and none may show a failure
# view or the API's "not found". One console run walks every card of one
# page, with `back` and `screen` between them to see it is back where it
# was (a page whose cards read otherwise then is a fault too); runs go side
# by side, each with a fixture API of its own, so every fault is printed
# with the scripts/run command that shows it from a fresh start.
#   fixture_crawl.sh <KozunaTraveler> <fixture-api>
set -euo pipefail
# shellcheck source=tests/e2e/fixture_api.sh
source "$(dirname "$0")/fixture_api.sh" "$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"

APP="$1" API="$2" START_API="$root/scripts/start-fixture-api" WORK="$work" \
  KOZ_API_HOST="$KOZ_API_HOST" KOZ_EXTRA_CA_FILE="$KOZ_EXTRA_CA_FILE" python3 - <<'PY'
import concurrent.futures, json, os, re, select, shlex, ssl, subprocess, sys, tempfile, termios, time
import urllib.error, urllib.request

WORK = os.environ["WORK"]
# Pages are walked to this many taps from their entry; the pages opened at
# the last depth are checked, not walked.
MAX_DEPTH = 3
PAGE_SCROLLS = 8     # a page is walked over at most this many scrolls
READ_SCROLLS = 2     # a page opened is read over this many, for its facts further down
WORKERS = 8          # runs side by side, mostly waiting on the application (about two cores in all)
ANSWER_SECONDS = 90  # a console command that answers later than this is a fault

# (where, signed in, the commands that open it from the first screen)
ENTRIES = [(where + (", signed in" if signed_in else ""), signed_in, commands)
           for signed_in in (False, True)
           for where, commands in [("the home", []), ("the search", ["tap home.search"]),
                                   ("the wish list tab", ["tap 위시리스트"]), ("the messages tab", ["tap 메시지"]),
                                   ("the trips tab", ["tap 예약내역"]), ("the profile tab", ["tap 프로필"])]]
ENTRIES.append(("the notifications, signed in", True, ["tap 프로필", "tap profile.bell"]))
# A country's and a city's page, which other applications open by link,
# and the searches for two cities, the older one and each tab of the newer.
ENTRIES += [("Japan's page", False, ["open koz://countries/japan"]), ("Kyoto's page", False, ["open koz://cities/kyoto"])]
ENTRIES += [(f"the {which} for {city}", False, commands)
            for city in ("오사카", "교토")
            for which, commands in [("older search", [f"open koz://search?q={city}"]),
                                    ("search", [f"dispatch koz://search?q={city}"]),
                                    ("search's offers", [f"dispatch koz://search?q={city}", "tap 여행 상품"]),
                                    ("search's reviews", [f"dispatch koz://search?q={city}", "tap 여행 후기"])]]

NOT_FOUND = "요청하신 정보를 찾을 수 없습니다."
FAILURE_VIEWS = [NOT_FOUND, "네트워크 연결이 끊어졌습니다.", "네트워크 연결이 원활하지 않습니다", "서버요청에 실패하였습니다.",
                 "현재 서비스가 원할하지 않습니다.", "페이지를 불러오는 데 실패했습니다.", "데이터를 불러오는데 실패하였습니다.",
                 "응답 오류입니다.", "알 수 없는 오류입니다.", "요청시간이 오래되어 실패하였습니다.", "잠시 후 다시"]
# What a finger must not set going: it changes the traveller's data, pays,
# or leaves the account.
AVOID = re.compile(r"삭제|로그아웃|탈퇴|취소 ?요청|취소하기|예약 ?취소|결제하기|적용|제출|전송|보내기|예약하기|구매하기|연동|인증하기|등록하기")
MORE = re.compile(r"더 ?보기|전체 ?보기")
CARD = re.compile(r'^(?P<indent> *)(?P<kind>row|item) (?P<index>\d[^ "]*)(?: "(?P<text>.*)"| (?P<image>\(image\)))?(?: \([a-z ]+\))*$')
BUTTON = re.compile(r'^(?P<indent> *)button(?: "(?P<title>.*?)")?(?: \[img: [^\]]*\])?(?: #(?P<id>\S+))?'
                    r'(?: (?P<index>\d\S*))?(?P<disabled> \(disabled\))?$')
# The note beneath a strip that turns to its next card by itself, with the
# row or item it is in.
TURNS_BY_ITSELF = re.compile(r"^ *strip: .* scroll (?:left|right) (\S+) for the rest; turns by itself every ")
FEEDBACK = re.compile(r"^(?:toast|alert|sheet|presented|push banner) ")
TEXT = re.compile(r'^ *(?:row|item|label) [^"]*"(.*)"')
PRICE = re.compile(r"₩ ?[\d,]+")
REVIEWS = re.compile(r"후기 ([\d,]+)개")
COUNT = re.compile(r"^([\d,]+)개(?:의 (?:상품|여행))?$")
# A stay's first and last day: "27.01.10 ~ 27.01.12", "12월24일 - 12월26일".
STAY = re.compile(r"(?:\d{2,4}\.)?(\d{1,2})\.(\d{1,2}) ?[~-] ?(?:\d{2,4}\.)?(\d{1,2})\.(\d{1,2})"
                  r"|(\d{1,2})월 ?(\d{1,2})일 ?[~-] ?(\d{1,2})월 ?(\d{1,2})일")
DATE = re.compile(r"(\d{4})(?:년 |-)(\d{2})(?:월 |-)(\d{2})")


runs = []  # one entry a launch


class Run:
    """One launch of the application against a fixture API of its own, its
    console read command by command (a terminal for its input, so it
    prompts after each)."""

    def __init__(self, signed_in):
        runs.append(self)
        self.folder = tempfile.mkdtemp(dir=WORK)
        info = os.path.join(self.folder, "api.env")
        # Started as every test starts it: the starter says "ready" once the
        # API serves, or ends with it.
        with open(os.path.join(self.folder, "api.err"), "w") as errors:
            self.server = subprocess.Popen([os.environ["START_API"], os.environ["API"], info], stdout=subprocess.PIPE,
                                           stderr=errors)
        if self.server.stdout.readline() != b"ready\n":
            self.server.wait()
            raise RuntimeError("the fixture API did not start: " + open(os.path.join(self.folder, "api.err")).read())
        values = dict(line.split("=", 1) for line in open(info).read().split())
        home = os.path.join(self.folder, "home")
        os.makedirs(home)
        arguments = [os.environ["APP"], "--api-host", values["KOZ_API_HOST"], "--skip-tutorial"]
        if signed_in:
            arguments += ["--session", values["KOZ_SESSION_FILE"]]
        environment = dict(os.environ, KOZ_HOME=home, KOZ_LOG_FILE=os.path.join(home, "traveler.log"),
                           KOZ_EXTRA_CA_FILE=values["KOZ_EXTRA_CA_FILE"], KOZ_PUSHER_HOST=values["KOZ_PUSHER_HOST"])
        # The keyboard's end of a terminal, which echoes nothing back.
        self.keyboard, terminal = os.openpty()
        modes = termios.tcgetattr(terminal)
        modes[3] &= ~termios.ECHO
        termios.tcsetattr(terminal, termios.TCSANOW, modes)
        with open(os.path.join(self.folder, "app.err"), "w") as errors:
            self.app = subprocess.Popen(arguments, stdin=terminal, stdout=subprocess.PIPE, stderr=errors, env=environment)
        os.close(terminal)
        self.first = self.read()

    def read(self):
        """What the console printed up to its next prompt."""
        printed, deadline = b"", time.monotonic() + ANSWER_SECONDS
        while not (printed.endswith(b"\n> ") or printed == b"> "):
            ready, _, _ = select.select([self.app.stdout], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(self.app.stdout.fileno(), 65536) if ready else b""
            if not chunk:
                raise TimeoutError("the console did not prompt again" if not ready else "the application ended")
            printed += chunk
        return printed[:-2].decode("utf-8", "replace").splitlines()

    def send(self, command):
        os.write(self.keyboard, (command + "\n").encode())
        return self.read()

    def close(self):
        # The application is stopped outright; the fixture API is asked to
        # stop, so it removes the certificates it made.
        if self.app.poll() is None:
            self.app.kill()
        self.app.wait()
        if self.server.poll() is None:
            self.server.terminate()
        try:
            self.server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.server.kill()
            self.server.wait()
        os.close(self.keyboard)
        self.app.stdout.close()
        self.server.stdout.close()


def unmarked(lines):
    """Lines without the mark a tap leaves on the card it chose, nor the
    unread tint and dot that opening a notification or a room takes away."""
    return [line.replace(" (selected)", "").replace(" (tinted)", "").replace(" (dot)", "") for line in lines]


def steady(lines):
    """The unmarked lines as the page shows them whatever the clock reads: a
    banner turns its pages on a timer, so which page it shows ("1 / 2") and
    the card it shows are the clock's, as are the cards of a strip that
    turns by itself (its note says so), no part of the page at rest."""
    turning_strips = {match[1] for match in map(TURNS_BY_ITSELF.match, lines) if match}
    kept, turning = [], None
    for line in unmarked(lines):
        indent = len(line) - len(line.lstrip())
        if turning is not None and indent > turning:
            continue
        turning = None
        card = CARD.match(line)
        if card and card["index"].rpartition("/")[0] in turning_strips:
            turning = indent
            continue
        if card and re.fullmatch(r"\d+ / \d+", card["text"] or ""):
            turning = indent
            line = re.sub(r'"\d+ / ', '"* / ', line)
        kept.append(line)
    return kept


class Screen:
    """One screen as the console printed it: its class and title, texts,
    rows and items by index, and what the crawl taps on it."""

    def __init__(self, lines):
        self.lines = lines
        # What the application said while the screen settled (a toast, an
        # alert, the push banner) may come before the screen's own line.
        self.head = next((line for line in lines if not FEEDBACK.match(line)), "(nothing printed)")
        name, _, title = self.head.partition(" ")
        self.name, self.title = name, title[1:-1] if title.startswith('"') else ""
        self.texts = [match.group(1) for match in map(TEXT.match, lines) if match and match.group(1)]
        # Rows and items by index, the first printed where a row and an item
        # share one (a list's head row, then the chips of its header).
        self.rows = {}
        for match in filter(None, map(CARD.match, lines)):
            self.rows.setdefault(match["index"], match["text"] or "")
        # (the command that taps it, what it shows, row|item|tile|more)
        self.targets = []
        month = None  # a date picker's days, beneath its month, are no cards
        for at, line in enumerate(lines):
            card, button = CARD.match(line), BUTTON.match(line)
            if line.lstrip().startswith("month "):
                month = len(line) - len(line.lstrip())
            elif card and month is not None and len(card["indent"]) >= month:
                continue
            elif card and (card["text"] or card["image"]) and not AVOID.search(card["text"] or ""):
                text = card["text"] or "(image)"
                self.targets += self.tiles(at, card) or [(f"tap {card['index']}", text, card["kind"])]
                # A "전체보기" row whose button takes the tap.
                if MORE.search(text):
                    self.targets += [(f"tap {inner['id']}", text, "more") for inner in self.beneath(at, card)
                                     if inner["id"] and not inner["title"] and not inner["disabled"]]
            elif button and button["title"] and MORE.search(button["title"]) and not button["disabled"]:
                self.targets.append((f"tap {button['id'] or button['title']}", button["title"], "more"))

    def cards(self):
        """The lines of its rows and items and of what they hold, as the
        page shows them at rest (a field's focus and the mark a tap leaves on
        the card it chose aside)."""
        lines, inside = [], None
        for line in steady(self.lines):
            indent = len(line) - len(line.lstrip())
            if CARD.match(line):
                inside = indent if inside is None or indent < inside else inside
            elif inside is None or indent <= inside:
                inside = None
                continue
            lines.append(line.replace(" (editing)", ""))
        return lines

    def beneath(self, at, card):
        """The buttons printed beneath a row or item."""
        found = []
        for line in self.lines[at + 1:]:
            button = BUTTON.match(line)
            if not button or len(button["indent"]) <= len(card["indent"]):
                break
            found.append(button)
        return found

    def tiles(self, at, card):
        """A row that shows nothing but its buttons' titles is a bar of tiles,
        tapped one by one."""
        titles = [button["title"] or "" for button in self.beneath(at, card)]
        if card["kind"] != "row" or not titles or " · ".join(titles) != card["text"]:
            return []
        return [(f"tap {title}", title, "tile") for title in titles if not AVOID.search(title)]

    def key(self, content=False):
        """The page by its screen class and title, or the first texts it
        shows when it has none (or when its content is asked for: a page a
        card changed in place keeps its title)."""
        # A clock in a title (a guide's local time) or a photo counter
        # ("1 / 3") is no part of the page.
        texts = [text for text in self.texts if not re.fullmatch(r"\d+ / \d+", text)]
        shown = " | ".join(texts[:4])
        return re.sub(r"\d{1,2}:\d{2}", "", self.name + " " + (self.title + " | " + shown if content else self.title or shown))

    def place(self):
        """The place a place's page or a place's list is of, if it is one."""
        if "CountryCity" in self.name:
            # "country · city · dates" on a city's page, which carries the
            # traveller's calendar; "country · counts" on a country's.
            pieces = self.rows.get("0.0", "").split(" · ")
            city = any("#place.calendar" in line for line in self.lines)
            return pieces[1] if city and len(pieces) > 1 else pieces[0] or None
        if "OfferList" in self.name and " · " in self.title:
            return self.title.split(" · ")[0]
        return None


def commands_of(path):
    """A path of taps, (scrolls before it, the tap, what the card showed)
    each, as console commands."""
    return [command for scrolls, command, _ in path for command in ["scroll"] * scrolls + [command]]


def shown(entry, path):
    """The scripts/run command that shows the page a path opens."""
    _, signed_in, opening = entry
    words = " ".join(shlex.quote(command) for command in opening + commands_of(path) + ["screen"])
    return ("KOZ_RUN_SIGNED_IN=1 " if signed_in else "") + "scripts/run " + words


class Node:
    def __init__(self, entry, path, key, place):
        self.entry, self.path, self.key, self.place, self.screen = entry, path, key, place, None
        self.seen = []  # the page at each scroll of its walk
        self.replays = 0
        self.content = False  # known by its content: a page a card changed in place


class Opened:
    """A card tapped and what it opened."""

    def __init__(self, node, path, text, kind, tapped, pages, bottom, parent):
        self.node, self.path, self.text, self.kind, self.tapped = node, path, text, kind, tapped
        self.pages, self.read_to_bottom = [Screen(lines) for lines in pages], bottom
        self.parent, self.in_place = parent, False


def walk(node, done):
    """Every card of a node's page, from one run; (what was opened, faults,
    whether the walk lost its place)."""
    found, faults, run = [], [], None
    try:
        run = Run(node.entry[1])
        for command in node.entry[2] + commands_of(node.path):
            run.send(command)
        page = Screen(run.send("screen"))
        if node.path and page.key(node.content) != node.key:
            # Once more from the start before it counts.
            node.replays += 1
            if node.replays == 1:
                return found, faults, True
            faults.append(f"the taps opened {page.key(node.content)}, once {node.key}\n    {shown(node.entry, node.path)}")
            return found, faults, False
        node.place, node.screen = node.place or page.place(), page
        node.seen.append(page)
        failure = next((line.strip() for line in page.lines if any(failure in line for failure in FAILURE_VIEWS)), None)
        if not node.path and failure:
            faults.append(f"{failure}\n    {shown(node.entry, node.path)}")
        scrolls = 0
        while True:
            for command, text, kind in page.targets:
                if (command, text) in done:
                    continue
                done.add((command, text))
                tapped = run.send(command)
                if any("did not react" in line or "nothing on screen matches" in line or " matches " in line
                       for line in tapped if line.startswith("tap: ")):
                    continue
                pages, bottom = [run.send("screen")], False
                # A tap that only marks its card chosen opened nothing.
                if steady(pages[0]) == steady(page.lines):
                    continue
                for _ in range(READ_SCROLLS):
                    bottom = any(line.startswith("scroll: ") for line in run.send("scroll"))
                    if bottom:
                        break
                    pages.append(run.send("screen"))
                opened = Opened(node, node.path + [(scrolls, command, text)], text, kind, tapped, pages, bottom, page)
                found.append(opened)
                went_back = run.send("back")
                back = Screen(run.send("screen"))
                if (back.key() != page.key() or back.head != page.head or
                        any(line.startswith("back: ") for line in went_back)):
                    # The card changed its own page, opened more than one
                    # screen, or brought an alert that only a button closes
                    # (`back` says so, as it says it is at the first screen):
                    # the walk starts again where it was.
                    opened.in_place = True
                    return found, faults, True
                before, after = page.cards(), back.cards()
                if before != after:
                    # Back on a page whose cards read otherwise now (a
                    # heart): a fault, and the walk goes on from a fresh start.
                    changed = [line.strip() for line in after if line not in before]
                    if changed:
                        faults.append(f"back on {page.head} from \"{text}\", it reads {' / '.join(changed)}"
                                      f" where it read {' / '.join(line.strip() for line in before if line not in after)}"
                                      f"\n    {shown(node.entry, opened.path)} back screen")
                    return found, faults, True
                page = back
            if scrolls == PAGE_SCROLLS or any(line.startswith("scroll: ") for line in run.send("scroll")):
                return found, faults, False
            scrolls += 1
            page = Screen(run.send("screen"))
            node.seen.append(page)
    except (TimeoutError, OSError, ValueError, KeyError) as error:
        faults.append(f"{error}\n    {shown(node.entry, node.path)}")
        return found, faults, False
    finally:
        if run:
            run.close()


def walk_all(node):
    """Every card of a node's page, in as many runs as its walk loses its
    place (each run walks at least one card more)."""
    done, found, faults, lost = set(), [], [], True
    while lost:
        more, problems, lost = walk(node, done)
        found, faults = found + more, faults + problems
    return found, faults


lookup_context = ssl.create_default_context(cafile=os.environ["KOZ_EXTRA_CA_FILE"])
offers = {}


def offer(number):
    """The API's detail of an offer, as text and as its title."""
    if number not in offers:
        try:
            request = urllib.request.Request(f"https://{os.environ['KOZ_API_HOST']}/v2/offers/{number}")
            with urllib.request.urlopen(request, context=lookup_context) as answer:
                body = answer.read().decode()
            offers[number] = (body, ((json.loads(body).get("data") or {}).get("offer") or {}).get("title"))
        except urllib.error.HTTPError:
            offers[number] = ("", None)
    return offers[number]


def review_counts(text):
    """The review counts a card reads: "후기 1,204개", or a bare "1,204"
    before its price (the older search's rows)."""
    pieces = text.split(" · ")
    return REVIEWS.findall(text) + [piece for piece, after in zip(pieces, pieces[1:])
                                    if re.fullmatch(r"[\d,]+", piece) and PRICE.match(after)]


def stay(page):
    """The first and last day of the stay a page's head row reads, as
    ((month, day), (month, day)), if it reads one."""
    match = STAY.search(page.rows.get("0.0", "")) if page else None
    if not match:
        return None
    days = [int(number) for number in match.groups() if number]
    return (days[0], days[1]), (days[2], days[3])


def is_list_row(text):
    """An offer's row in a list: "kind · title · guide · 후기 N개 · price"."""
    return bool(PRICE.search(text) and REVIEWS.search(text) and len(text.split(" · ")) > 3)


# A text of figures alone: a price, a score, a count.
FIGURES = re.compile(r"[₩\d,.%\s]+")


def names_something(text):
    """Whether a card's text holds a name and not figures alone: a card half
    under a bar over its list shows only what comes out from under it (its
    price), which names nothing."""
    return any(part and not FIGURES.fullmatch(part) for part in text.split(" · "))


def looks_like_offer(text):
    return bool(PRICE.search(text) or REVIEWS.search(text) or DATE.search(text))


class Seen:
    """What a check reads of one card tapped: the page it opened (its first
    screen, and the texts of every screen read), the card, and the world
    the crawl has seen (every place a page was of, the country of each
    city, the kinds of offer)."""

    def __init__(self, opened, places, countries, kinds):
        self.opened, self.places, self.countries, self.kinds = opened, places, countries, kinds
        self.page, self.text, self.card = opened.pages[0], opened.text, f"\"{opened.text}\""
        self.texts = [text for page in opened.pages for text in page.texts]
        self.rows = [text for page in opened.pages for text in page.rows.values()]
        # A notification tells of a trip or an offer in words of its own, on
        # the day it was sent.
        self.told = "Notification" in opened.parent.name
        self.named = opened.kind in ("row", "item") and opened.text != "(image)" and names_something(opened.text)
        self.number = next((text.split("상품번호: ")[1] for text in self.texts if "상품번호: " in text), None)


def check_offer(seen):
    """An offer's page: the card's title, prices, review count and kind."""
    page, card, faults = seen.page, seen.card, []
    title = page.rows.get("1.0", "").split(" · ")[0]
    # A card whose title lies under a bar over its list reads the rest of
    # it: each of those words the offer's own rows must show (not the offers
    # it suggests, whose titles it shows too).
    page_words = " · ".join(text for index, text in page.rows.items() if index.startswith("1."))
    covered_title = title and all(FIGURES.fullmatch(part) or part in page_words for part in seen.text.split(" · "))
    if (seen.named and not seen.told and looks_like_offer(seen.text) and (not title or title not in seen.text)
            and not covered_title):
        faults.append(f"{card} opened the offer \"{title}\" (number {seen.number})")
    elif offer(seen.number)[1] != title:
        faults.append(f"{card} opened \"{title}\" numbered {seen.number}, which the API calls \"{offer(seen.number)[1]}\"")
    if not seen.named:
        return faults
    prices = set(PRICE.findall(page.rows.get("1.0", "")))  # its own, not the offers it suggests
    faults += [f"\"{title}\" shows {', '.join(sorted(prices)) or 'no price'} where its card shows {price}"
               for price in PRICE.findall(seen.text) if price not in prices]
    counts = REVIEWS.findall(" · ".join(seen.texts))
    for count in review_counts(seen.text):
        if count not in counts:
            reads = list(dict.fromkeys([f"후기 {shown}개" for shown in counts] + [text for text in seen.texts if "첫 후기" in text]))
            faults.append(f"\"{title}\" reads {' / '.join(reads) or 'no review count'} where its card reads 후기 {count}개")
    if page.rows.get("1.2/0.0") in seen.kinds:
        shows_kind = page.rows["1.2/0.0"]
        # "가이드 투어 ・ 2시간": a tile's kind rides with what follows it.
        told_kind = next((piece.split(" ・")[0] for piece in seen.text.split(" · ")[:2]
                          if piece.split(" ・")[0] in seen.kinds), shows_kind)
        if told_kind != shows_kind:
            faults.append(f"\"{title}\" reads {shows_kind} where its card reads {told_kind}")
    place = seen.opened.node.place
    if place and place not in offer(seen.number)[0]:
        faults.append(f"{card} in the list of {place} opened \"{title}\" (number {seen.number}), whose detail names no {place}")
    return faults


def check_place(seen):
    """A place's page names the place of its card; a list of a place, the
    place its card names, else the place of the page the card is on (a
    card of one word names a place)."""
    page, place, asked = seen.page, seen.page.place(), seen.opened.node.place
    if "CountryCity" in page.name:
        faults = [f"{seen.card} opened the page of {place} (\"{page.rows.get('0.0', '')}\")"] \
            if seen.named and place not in seen.text else []
        # The traveller's dates for the place, where the page the card is on
        # reads them too.
        asked_stay, shown_stay = stay(seen.opened.node.screen), stay(page)
        if asked_stay and shown_stay and asked_stay != shown_stay:
            faults.append(f"{page.head} \"{page.rows.get('0.0', '')}\" reads other dates than "
                          f"\"{seen.opened.node.screen.rows.get('0.0', '')}\" it was opened from")
        return faults
    elsewhere = [other for other in seen.places if other in seen.text and other != place]
    word = seen.named and " · " not in seen.text
    if place not in seen.text and (elsewhere or (asked and place != asked) or (word and not asked)):
        return [f"{seen.card} on the page of {asked or 'no place'} opened the list \"{page.title}\""]
    return []


def check_trip(seen):
    """A trip's page: the card's title, status and dates."""
    pieces = seen.page.rows.get("0.0", "").split(" · ")
    title, status = pieces[0], seen.text.split(" · ")[0]
    cancelled = "여행 취소" in pieces and "취소" in status
    if not seen.named:
        return []
    if not title or title not in seen.text:
        return [f"{seen.card} opened the trip \"{title}\" ({' · '.join(pieces[1:4])})"]
    faults = []
    if not seen.told and not DATE.search(status) and status not in pieces and not cancelled:
        faults.append(f"{seen.card} opened the trip \"{title}\", which reads {' · '.join(pieces[1:4])}")
    missing = sorted(set(DATE.findall(seen.text)) - set(DATE.findall(" · ".join(seen.texts))))
    if not seen.told and missing:
        faults.append(f"{seen.card} opened the trip \"{title}\", which does not read "
                      f"{', '.join('-'.join(day) for day in missing)}")
    return faults


def check_chat(seen):
    """A chat's page: the card's guide."""
    guide = seen.page.title.split(" 현지시간")[0]
    return [f"{seen.card} opened the chat with \"{guide}\""] if seen.named and (not guide or guide not in seen.text) else []


def check_list(seen):
    """A page that lists offers: of the place and kind asked, as many as
    its card counts; a score summary adds up to its review count."""
    page, faults = seen.page, []
    # Each offer a list shows is of the place it was asked for (a city of
    # a country asked): the list's own, or for a "더 보기" or a tile the
    # place of the page it is on (a theme or a banner asks for no place).
    expected = page.place() or (seen.opened.node.place if seen.opened.kind in ("more", "tile") else None)
    if expected and "CountryCity" not in page.name:
        for text in dict.fromkeys(text for text in seen.rows if PRICE.search(text)):
            others = [other for other in seen.places
                      if other in text and other != expected and seen.countries.get(other) != expected]
            if others and expected not in text:
                faults.append(f"{page.head}, a list of {expected}, lists \"{text}\" of {others[0]}")
    # A kind chosen, or a list of one kind: each offer it lists is of it. A
    # choice of a word the crawl knows as no kind ("투어") says no kind.
    chosen = seen.named and " · " not in seen.text
    kind = seen.text if seen.text in seen.kinds else None if chosen else next(
        (told for told in (page.title.split(" · ")[-1], page.rows.get("0.0")) if told in seen.kinds), None)
    faults += [f"{page.head}, a list of {kind}, lists \"{text}\"" for text in dict.fromkeys(seen.rows)
               if kind and is_list_row(text) and kind not in text.split(" · ")]
    # "12개의 상품", "0개": a card that counts what it opens.
    told_count = next((int(match.group(1).replace(",", "")) for match in map(COUNT.match, seen.text.split(" · "))
                       if match), None)
    if told_count is not None:
        listed = {index for shown in seen.opened.pages for index, text in shown.rows.items() if PRICE.search(text)}
        bottom = seen.opened.read_to_bottom
        if len(listed) > told_count or (bottom and len(listed) != told_count):
            faults.append(f"{seen.card} opened {page.head}, which lists {len(listed)}{'' if bottom else ' or more'}")
    # "5점 · 8 · 4점 · 3 · …"
    stated = (REVIEWS.findall(page.title) or REVIEWS.findall(seen.text) or [None])[0]
    for text in seen.texts:
        scores = re.findall(r"(\d)점 · ([\d,]+)", text)
        total = sum(int(count.replace(",", "")) for _, count in scores)
        if len(scores) > 1 and stated and total != int(stated.replace(",", "")):
            faults.append(f"{page.head} counts {total} reviews in \"{text}\"")
    if seen.named and REVIEWS.findall(page.title) and REVIEWS.findall(seen.text)[:1] not in ([], REVIEWS.findall(page.title)):
        faults.append(f"{seen.card} opened {page.head}")
    return faults


def check(opened, places, countries, kinds):
    """The faults of one card tapped: a failure view, else what the page
    opened shows against what its card showed."""
    lines = opened.tapped + [line for page in opened.pages for line in page.lines]
    failure = next((line.strip() for line in lines if any(failure in line for failure in FAILURE_VIEWS)), None)
    if failure:
        return [f"\"{opened.text}\" opened {opened.pages[0].head}, which shows {failure}"]
    seen = Seen(opened, places, countries, kinds)
    if seen.number is not None:
        return check_offer(seen)
    faults = check_place(seen) if seen.page.place() else []
    if "ReservationDetail" in seen.page.name:
        faults += check_trip(seen)
    if "MessageDetail" in seen.page.name:
        faults += check_chat(seen)
    return faults + check_list(seen)


faults, visited, everything_opened, walked, started = [], set(), [], [], time.monotonic()
level = [Node(entry, [], None, None) for entry in ENTRIES]
with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
    for depth in range(MAX_DEPTH):
        following = []
        walked += level
        for node, (found, problems) in zip(level, pool.map(walk_all, level)):
            faults += problems
            everything_opened += found
            if node.screen:
                visited.add(node.screen.key(node.content))
            for opened in found:
                key = opened.pages[0].key(content=opened.in_place)
                # A page a card changed in place is walked as it then is.
                if key not in visited:
                    visited.add(key)
                    following.append(Node(node.entry, opened.path, key, opened.pages[0].place()))
                    following[-1].content = opened.in_place
        print(f"depth {depth + 1}: {len(level)} pages walked, {len(following)} new pages opened")
        level = following
first_screens = [opened.pages[0] for opened in everything_opened] + [node.screen for node in walked if node.screen]
places = {page.place() for page in first_screens} - {None}
countries = {page.place(): page.rows["0.0"].split(" · ")[0] for page in first_screens
             if "CountryCity" in page.name and page.place() and page.place() != page.rows["0.0"].split(" · ")[0]}
# The kinds of offer: what a list's filter offers ("가이드 투어", …), what
# a list's row starts with ("티켓 · 유니버설 …"), what a tile names after
# its title ("교토 에어텔 3일 · 에어텔 · ₩ 459,000"), but for a place (a
# tile naming its city: "교토 에어텔 3일 · 교토 · ₩ 459,000").
kinds = set()
for page in [page for opened in everything_opened for page in opened.pages] + [page for node in walked for page in node.seen]:
    for index, text in page.rows.items():
        pieces = text.split(" · ")
        if "OfferList" in page.name and re.fullmatch(r"0\.\d+", index) and len(pieces) == 1:
            kinds.add(text)
        elif is_list_row(text):
            kinds.add(pieces[0])
        elif "/" in index and len(pieces) == 3 and PRICE.fullmatch(pieces[2]) and not PRICE.fullmatch(pieces[1]):
            # A tile whose title lies under a bar reads its prices alone.
            kinds.add(pieces[1])
kinds -= {"전체", ""} | places
# A fault is printed once, with the shortest path of taps that shows it.
paths = {}
for opened in everything_opened:
    for fault in check(opened, places, countries, kinds):
        paths.setdefault(fault, []).append(shown(opened.node.entry, opened.path))
faults += [f"{fault}\n    {found[0]}" + (f"\n    (and {len(found) - 1} more paths)" if len(found) > 1 else "")
           for fault, found in paths.items()]
print(f"{len(everything_opened)} cards tapped in {len(runs)} console runs, {len(visited)} pages seen, "
      f"{time.monotonic() - started:.0f} s")
for fault in dict.fromkeys(faults):
    print("FAULT:", fault)
sys.exit(1 if faults else 0)
PY
echo "end-to-end: ok"
