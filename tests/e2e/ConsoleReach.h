#pragma once
// What the in-process end-to-end programs that check the console against
// the screens share: the launch of one case against the fixture API, and
// the texts a screen shows read from its views on their own terms, not the
// printer's. Header only: each program is one source.
#include "benchmarks/FixtureServer.h"
#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/dates/DeviceNow.h"
#include "platform/foundation/dates/Locale.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/app/console/AppConsole.h"
#include "traveler/app/console/AppConsoleInput.h"
#include "traveler/app/console/ApplicationMain.h"
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenReading.h"
#include "traveler/app/console/ScreenTouches.h"
#include "traveler/app/console/ScreenWalk.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace console_reach {

struct ReachCase {
    const char* name;
    bool signedIn;
    std::vector<std::string> commands;
    // The commands whose refusal the case expects (a tap on what it knows
    // takes no finger); every other command must do what it says.
    std::vector<std::string> refused = {};
    // Launched as on the first start: the onboarding before the home.
    bool firstStart = false;
    // Launched with no route to the network, until the walk's step that
    // brings it back (FailedLoadRuns.h's kRouteBack).
    bool launchedWithNoRoute = false;

    bool refuses(const std::string& command) const {
        return std::find(refused.begin(), refused.end(), command) != refused.end();
    }
};

inline const std::string kPhoto = KOZ_SOURCE_DIR "/traveler/resources/fixtures/offer_photo.png";

// The walkthrough's runs, their commands as written there (the screens and
// the real-time event aside: the check runs after every command anyway, and
// the event needs the channel a fixture server opens only for the console's
// own runs; of the wait lines, only those for a screen that comes a while
// after the command that brings it), and a scroll to what a command taps
// where a short screen leaves it below its edge ("scroll to", kScrollTo).
inline const std::vector<ReachCase>& reachCases() {
    static const std::vector<ReachCase> cases = {
        {"FirstWalk", false,
         {"scroll", "tap 4.0/0.0", "tap offerDetail.purchase", "tap login.email",
          "type loginEmail.email traveller@example.com", "type loginEmail.password wrong", "tap loginEmail.login",
          "tap 확인", "type loginEmail.password secret1", "tap loginEmail.login", "tap offerDetail.purchase", "back",
          "back", "tap 예약내역"}},
        {"LongWalk", false,
         {"scroll", "tap 4.0/0.1", "back", "open koz://offers?country=japan&city=osaka", "tap item 0.2",
          "tap item 0.0", "scroll", "tap 2.5", "back",
          R"(push {"aps":{"alert":"오사카 야경 투어 특가가 시작되었어요","path":"koz://offers/101"}})", "tap pushBanner",
          "tap offerDetail.photo", "tap gallery.close", "scroll to 코스 소개 ・ 만나는 시간 ・ 장소",
          "tap 코스 소개 ・ 만나는 시간 ・ 장소", "tap 가격표", "back", "open koz://web?url=https://www.kozuna.com/faq",
          "tap web.close", "dispatch koz://search?q=오사카", "scroll to 여행 상품 더보기", "tap 여행 상품 더보기",
          "tap 오사카 도톤보리 야경 워킹 투어", "back", "tap 여행 후기", "tap search.cancel",
          "open koz://points", "open koz://offers/101", "tap offerDetail.purchase", "tap login.email",
          "type loginEmail.email traveller@example.com", "type loginEmail.password secret1", "tap loginEmail.login",
          "open koz://points"}},
        {"SignUp", false,
         {"open koz://signup", "type signUp.name 김여행", "type signUp.email new@example.com",
          "type signUp.password secret1", "type signUp.rePassword secret1", "scroll to signUp.terms.allAgree",
          "tap signUp.terms.allAgree", "scroll to signUp.confirm", "tap signUp.confirm", "wait 2",
          "type verify.phone 01012345678", "tap verify.sendCode", "type verify.code 123456",
          "tap verify.confirm"}},
        {"PhoneVerification", true,
         {"open koz://verification", "type phone.number 01012345678", "tap phone.send", "type code.field 123456",
          "tap code.confirm"}},
        {"SignedInTabs", true, {"tap 위시리스트", "open koz://points", "open koz://reservations"}},
        {"Booking", true, {"open koz://offers/101", "tap offerDetail.purchase", "tap reserve.plus"}},
        {"Chat", true, {"tap 메시지", "tap 김가이드", "type chat.composer 안녕하세요", "tap chat.send", "back"}},
        {"ReservationDetail", true,
         {"open koz://reservations/501", "scroll", "scroll", "scroll", "scroll", "tap 결제금액", "back"}},
        {"Coupons", true, {"open koz://coupons?code=abcd1234efgh5678", "tap 등록", "tap 확인", "tap 지난 쿠폰"}},
        {"Settings", true,
         {"open koz://user", "tap profile.settings", "tap 이름", "type settings.name.field 여행자", "tap 확인",
          "tap settings.facebook", "tap 로그아웃"}},
        {"ProfilePoints", true, {"open koz://user", "tap 내 포인트"}},
        {"ReviewForm", true,
         {"open koz://reservations/9101/reviews/create", "tap review.star.5", "tap 친절해요", "scroll to 다음",
          "tap 다음", "type review.text 야경이 정말 멋졌어요", "tap review.photo", "pick " + kPhoto, "tap 등록"}},
        {"CustomerService", true, {"open koz://reservations/501", "tap 고객센터", "tap 1.1", "tap 전화걸기"}},
        {"Themes", false, {"open koz://themes", "tap 야경 투어", "open koz://experiences"}},
        {"Accommodation", false,
         {"open koz://accommodations/hotel", "tap accommodation.tab.lodge",
          "open koz://offers?country=japan&city=osaka&group=hotel"}},
        {"OfferFilter", false,
         {"open koz://offers?country=japan&city=osaka", "tap filterBar.filter", "tap filter.instant", "tap 가족여행",
          "tap filter.apply"}},
        {"PlacePage", false, {"open koz://cities/kyoto", "tap 투어&티켓", "back", "tap place.city", "tap 도쿄"}},
        {"Lodgings", false,
         {"open koz://lodgings?country=japan", "tap 인기순", "tap 후기순", "tap lodge.region", "tap 오사카"}},
        {"Landmarks", false,
         {"open koz://offers?country=japan&city=kyoto", "scroll to landmarks.more", "tap landmarks.more",
          "tap 후시미 이나리"}},
        {"MessagesLogin", false,
         {"tap 메시지", "tap 로그인", "tap login.email", "type loginEmail.email traveller@example.com",
          "type loginEmail.password secret1", "tap loginEmail.login", "open koz://wakeup", "tap 휴면 해제하기"}},
        {"HomeVerticals", false,
         {"tap 투어·티켓", "back", "tap 항공", "back", "tap 숙소", "back", "tap 항공+호텔", "back"}},
        // Where the crawl of the list screens starts, each in view and a
        // scroll or two down.
        {"CrawlHome", false, {"scroll", "scroll", "scroll"}},
        {"CrawlOfferList", false, {"open koz://offers?country=japan&city=osaka", "scroll", "scroll"}},
        {"CrawlSearchTabs", false,
         {"dispatch koz://search?q=오사카", "scroll", "tap 여행 상품", "scroll", "tap 여행 후기", "scroll"}},
        {"CrawlHotDeals", false, {"open koz://hotdeals", "scroll", "scroll"}},
        {"CrawlCity", false, {"open koz://cities/kyoto", "scroll", "scroll", "scroll"}},
        {"CrawlCountry", false, {"open koz://countries/japan", "scroll", "scroll", "scroll"}},
        {"CrawlWishList", true, {"tap 위시리스트", "scroll"}},
        {"CrawlTrips", true, {"tap 예약내역", "scroll"}},
        {"CrawlMessages", true, {"tap 메시지", "scroll"}},
        {"CrawlHotelTab", false, {"open koz://accommodations/hotel", "scroll", "scroll", "scroll"}},
        {"CrawlTourTicketHome", false, {"open koz://experiences", "scroll", "scroll", "scroll"}},
        // The rest of the crawl's entry points, and pages with strips and
        // twins of their own.
        {"CrawlEntriesSignedOut", false,
         {"tap home.search", "back", "tap 위시리스트", "tap 예약내역", "tap 프로필", "open koz://search?q=오사카",
          "open koz://search?q=교토", "dispatch koz://search?q=교토", "tap 여행 상품", "tap 여행 후기"}},
        {"CrawlEntriesSignedIn", true,
         {"tap home.search", "back", "tap 프로필", "tap profile.bell", "back", "tap 지난 여행 · 후기", "back",
          "open koz://invitation/friends"}},
        {"CrawlGuide", false, {"open koz://guides/7", "scroll", "scroll"}},
    };
    return cases;
}

// The line in which the console said that `command` did not do what it
// says, if it did: a tap, type, clear, swipe or edit that found nothing,
// several things or something no finger reaches, or that was refused or
// did not react; an open or dispatch that opened nothing; a back, pick or
// scroll that had nothing to act on; an unknown command. A scroll already
// at its end, or a strip at its last card, did what a drag does there. Each
// of those commands answers so on a line of its own, starting with its
// name (a clear's count of what it removed is its answer, not a refusal).
inline std::optional<std::string> refusal(const std::string& command, const std::string& said) {
    const std::string name = command.substr(0, command.find(' '));
    static const std::vector<std::string> acting = {"tap", "type", "clear", "swipe", "edit",
                                                    "open", "dispatch", "back", "pick", "scroll"};
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("unknown command")) return line;
        if (std::find(acting.begin(), acting.end(), name) == acting.end() || !line.starts_with(name + ": ")) continue;
        if (name == "clear" && line.starts_with("clear: removed")) continue;
        if (name == "scroll" && line.find(" already at ") != std::string::npos) continue;
        return line;
    }
    return std::nullopt;
}

// A step of a case beside the console's commands: "scroll to NAME" drags
// the list on screen down a screen at a time until what NAME names (as
// `tap` reads it) shows where a finger reaches it, as a user scrolls to
// what they look for, so a case reads alike on a short screen and a tall
// one; nothing when it shows already.
inline const std::string kScrollTo = "scroll to ";

// Whether what `name` names is one thing on screen a finger reaches.
inline bool withinReach(const std::string& name) {
    const auto taps = ScreenWalk::tappables(ScreenWalk::topScreen());
    const auto found = console_input::matching(taps, name);
    if (found.size() != 1) return false;
    const auto view = found.front()->view.lock();
    return !found.front()->byFinger || (view && screen_reading::fingerPoint(*view));
}

// Runs one command of a case, or its "scroll to" step, through `console`,
// which prints to `out`, and waits until the application is at rest: what
// it printed.
inline std::string perform(AppConsole& console, std::ostringstream& out, const std::string& command) {
    if (!command.starts_with(kScrollTo)) {
        out.str("");
        console.execute(command);
        console.settle();
        return out.str();
    }
    const std::string name = command.substr(kScrollTo.size());
    constexpr int kMostScrolls = 40;
    for (int scrolls = 0; scrolls < kMostScrolls && !withinReach(name); ++scrolls) {
        out.str("");
        console.execute("scroll");
        console.settle();
        if (out.str().starts_with("scroll:")) break;
    }
    if (withinReach(name)) return "";
    return "scroll: \"" + name + "\" comes within a finger's reach at no scroll\n";
}

// The instant the console programs' children, and the fixture API each
// starts, run on when the program's environment names none
// (KOZ_DEVICE_NOW): the README's walk's, so a case shows the same dates (a
// chat's day rows, a calendar's month, a trip's countdown) at any hour it
// runs. Each program's main pins it before it starts a child.
inline constexpr const char* kPinnedInstant = "2026-12-17T13:50:00+09:00";
inline void pinPhoneClock() { setenv("KOZ_DEVICE_NOW", kPinnedInstant, 0); }

// Launches the application against `server` as the phone of the
// walkthrough (Korean, Seoul), on the clock KOZ_DEVICE_NOW names (real time
// from that instant), signed in as the world's traveller or not, past the
// onboarding unless it is the first start; false, with a line on standard
// output, when it could not.
inline bool launchAgainst(const koz_bench::FixtureServer& server, bool signedIn, bool firstStart = false) {
    if (server.host().empty()) {
        std::cout << "the fixture API did not start\n";
        return false;
    }
    setKOZLogSink([](const std::string&) {});
    Locale::setCurrent(Locale("ko_KR"));
    TimeZone::setCurrent(TimeZone::named("Asia/Seoul"));
    if (const char* now = std::getenv("KOZ_DEVICE_NOW"); now && *now) {
        std::string error;
        const auto instant = readDeviceNow(now, *TimeZone::named("Asia/Seoul"), error);
        if (!instant) {
            std::cout << error << "\n";
            return false;
        }
        Clock::install(std::make_shared<ShiftedSystemClock>(*instant));
    }
    std::string error;
    if (signedIn && !storeSession(server.sessionFile(), error)) {
        std::cout << error << "\n";
        return false;
    }
    ApplicationOptions options;
    options.apiHost = server.host();
    options.skipTutorial = !firstStart;
    if (!launchApplication(options, 15.0)) {
        std::cout << "the launch did not settle\n";
        return false;
    }
    return true;
}

// The case of `cases` named `name`, or none.
template <class Case>
const Case* caseNamed(const std::vector<Case>& cases, const std::string& name) {
    const auto found = std::find_if(cases.begin(), cases.end(), [&](const Case& c) { return c.name == name; });
    return found == cases.end() ? nullptr : &*found;
}

inline std::string describe(const UIView& view) {
    std::string text = ext::runtimeClassName(view);
    if (!view.accessibilityIdentifier().empty()) text += " #" + view.accessibilityIdentifier();
    if (auto* button = dynamic_cast<const UIButton*>(&view)) {
        text += " " + ScreenPrinter::quoted(button->currentTitle().value_or(""));
        if (auto image = button->currentImage()) text += " [img: " + image->name() + "]";
    }
    if (auto parent = view.superview()) text += " in " + ext::runtimeClassName(*parent);
    return text;
}

// Visits each view shown inside `view` (itself first), by the console's own
// rule of what shows (screen_reading): a view shown and on the screen; of a
// list's cells the visible ones, of its other views those it shows; of a
// header riding on a scroll view, one that is not scrolled away. `visit`
// answers whether to look inside the view it is given. With `wholeCells`,
// a visible cell shows all it holds, as a row prints every text it holds,
// cut off at the screen's edge or not.
template <class Visit>
void visitShown(const std::shared_ptr<UIView>& view, const Visit& visit, bool wholeCells = false, bool inCell = false) {
    if (!view || !screen_reading::isShown(*view) || (!(wholeCells && inCell) && !screen_reading::isOnScreen(*view)))
        return;
    if (!visit(view)) return;
    std::vector<std::shared_ptr<UIView>> children = view->subviews();
    auto scroll = std::dynamic_pointer_cast<UIScrollView>(view);
    if (auto header = scroll ? scroll->attachedParallaxHeader() : nullptr; header && header->visibleHeight() <= 0)
        std::erase(children, header->contentView());
    const auto table = std::dynamic_pointer_cast<UITableView>(view);
    const auto collection = std::dynamic_pointer_cast<UICollectionView>(view);
    if ((table || collection) && !std::dynamic_pointer_cast<UITextView>(view)) {
        const auto tableCells = table ? table->visibleCells() : std::vector<std::shared_ptr<UITableViewCell>>{};
        const auto items = collection ? collection->visibleCells() : std::vector<std::shared_ptr<UICollectionViewCell>>{};
        // A list outside rows hides the rows a drag carried under its bars.
        const auto clear = screen_reading::clearPart(*scroll);
        const auto hidden = [&](const std::shared_ptr<UIView>& cell) {
            return !inCell && screen_reading::liesUnderBars(clear, *cell);
        };
        std::erase_if(children, [&](const auto& child) {
            if (std::dynamic_pointer_cast<UITableViewCell>(child))
                return std::find(tableCells.begin(), tableCells.end(), child) == tableCells.end() || hidden(child);
            if (std::dynamic_pointer_cast<UICollectionViewCell>(child))
                return std::find(items.begin(), items.end(), child) == items.end() || hidden(child);
            const bool header = scroll->attachedParallaxHeader() && child == scroll->attachedParallaxHeader()->contentView();
            return !header && !screen_reading::showsInList(*scroll, *child);
        });
    }
    for (const auto& child : children)
        visitShown(child, visit, wholeCells,
                   inCell || std::dynamic_pointer_cast<UITableViewCell>(child) ||
                       std::dynamic_pointer_cast<UICollectionViewCell>(child));
}

// The text of a label or the title of a button; none for another view or
// an empty text.
inline std::optional<std::string> labelOrTitle(const UIView& view) {
    std::optional<std::string> text;
    if (auto* label = dynamic_cast<const UILabel*>(&view)) text = label->text();
    else if (auto* button = dynamic_cast<const UIButton*>(&view)) text = button->currentTitle();
    if (text && text->empty()) text.reset();
    return text;
}

// Whether a label shows its text to a person (a button's title is the
// button's): it has a size, and outside a list's rows, which show all they
// hold while any of them shows, what shows of it is not wholly under the
// bars in front of it (screen_reading::textShows).
inline bool labelShows(const UIView& view) {
    if (!dynamic_cast<const UILabel*>(&view)) return true;
    for (auto parent = view.superview(); parent; parent = parent->superview())
        if (std::dynamic_pointer_cast<UITableViewCell>(parent) || std::dynamic_pointer_cast<UICollectionViewCell>(parent))
            return screen_reading::hasSize(view);
    return screen_reading::textShows(view);
}

// The texts shown inside `view` (visitShown), each with the view that
// shows it: of labels that show (labelShows), button titles, fields (their text, a secure one as
// dots, else their placeholder) and text views (their text, else what they
// show over it).
inline void collectTexts(const std::shared_ptr<UIView>& view,
                         std::vector<std::pair<std::string, std::shared_ptr<UIView>>>& found, bool wholeCells = false) {
    visitShown(
        view,
        [&](const std::shared_ptr<UIView>& shown) {
            if (dynamic_cast<const UILabel*>(shown.get()) || dynamic_cast<const UIButton*>(shown.get())) {
                if (auto text = labelOrTitle(*shown); text && labelShows(*shown)) found.emplace_back(*text, shown);
                return false;
            }
            if (auto field = std::dynamic_pointer_cast<UITextField>(shown)) {
                const std::string text = field->text().empty() ? field->placeholder().value_or("")
                                                               : screen_reading::fieldText(*field);
                if (!text.empty()) found.emplace_back(text, shown);
                return false;
            }
            if (auto textView = std::dynamic_pointer_cast<UITextView>(shown); textView && !textView->text().empty()) {
                found.emplace_back(std::string(textView->text()), shown);
                return false;
            }
            return true;
        },
        wholeCells);
}

}  // namespace console_reach
