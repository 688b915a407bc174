#pragma once
// The text-fit walk's runs of every screen that loads, with its load
// failed and then shown again (tests/e2e/TextFitWalkTests.cpp): each run
// turns the fixture API's answers off (kLoadsFail: every answer cut off
// after its head, as a network that drops the connection does, so a load
// fails at once with nothing to wait for), opens or taps to its screens,
// turns them on again (kLoadsAnswer) and shows each screen again (a page
// opened over it and closed), every frame judged by the walk's rules,
// FrameWalkRules.h's failureWordsUnseen among them. A run groups several
// screens, so one launch walks many. The walk's coverage holds every
// screen that holds a failure view (KOZLoadFailureView) to having said a
// failure at each width in some case (or being named in unfailedScreens
// with why).
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/URL.h"
#include "platform/json/JSON.h"
#include "platform/net/HTTPSession.h"
#include "tests/e2e/ConsoleReach.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace koz_text_fit_walk_tests {

// The walk-only steps of a run that turn the fixture API's answers off and
// on again.
constexpr const char* kLoadsFail = "the API's answers cut off";
constexpr const char* kLoadsAnswer = "the API answering again";
// The start of a step that cuts off only the answers of some paths, and of
// one that refuses them in the server's own words: loadsFailAt, loadsRefusedAt.
constexpr std::string_view kLoadsFailAt = "the API's answers cut off at ";
constexpr std::string_view kLoadsRefusedAt = "the API refusing at ";

// The walk-only steps of a run launched with no route to the network
// (ReachCase::launchedWithNoRoute): the route back, which the platform says
// as the network reachable again, and the screen a user sees on top named
// (any other there is a fault of the run).
constexpr const char* kRouteBack = "the network's route back";
constexpr std::string_view kOnTop = "on top: ";

// No route while set: every transfer of the process goes through a proxy
// at the broadcast address, which no connection reaches ("Network is
// unreachable"), as a phone with no network finds; the fixture API, a
// program started before, is reached again once it is lifted.
inline void setNoRoute(bool none) {
    for (const char* name : {"https_proxy", "HTTPS_PROXY"}) {
        if (none) setenv(name, "http://255.255.255.255:9", 1);
        else unsetenv(name);
    }
    for (const char* name : {"no_proxy", "NO_PROXY"}) unsetenv(name);
}

// The step that cuts off only the answers of `paths` (each that path, or
// any below it when it ends in "/*"): one of a screen's loads fails while
// the others answer.
inline std::string loadsFailAt(const std::vector<std::string>& paths) {
    std::string step(kLoadsFailAt);
    for (const auto& path : paths) step += path + " ";
    return step;
}
// The step that answers `paths` with the server's refusal in `words`.
inline std::string loadsRefusedAt(const std::vector<std::string>& paths, const std::string& words) {
    return std::string(kLoadsRefusedAt) + loadsFailAt(paths).substr(kLoadsFailAt.size()) + "| " + words;
}

// The fixture API's switch a walk-only step sets, as the body it posts;
// none for a command of the console.
inline std::optional<JSON> failingSwitch(const std::string& command) {
    if (command == kLoadsFail) return JSON::object({{"failing", JSON(true)}});
    if (command == kLoadsAnswer) return JSON::object({{"failing", JSON(false)}});
    const bool refused = command.starts_with(kLoadsRefusedAt);
    if (!refused && !command.starts_with(kLoadsFailAt)) return std::nullopt;
    std::string rest = command.substr(refused ? kLoadsRefusedAt.size() : kLoadsFailAt.size());
    std::string words;
    if (refused) {
        const auto bar = rest.find("| ");
        words = bar == std::string::npos ? std::string() : rest.substr(bar + 2);
        rest = rest.substr(0, bar);
    }
    std::vector<JSON> paths;
    for (std::size_t at = 0; at < rest.size();) {
        const auto end = std::min(rest.find(' ', at), rest.size());
        if (end > at) paths.push_back(JSON(rest.substr(at, end - at)));
        at = end + 1;
    }
    auto body = JSON::object({{"failing", JSON(true)}, {"paths", JSON::array(std::move(paths))}});
    if (refused) body = JSON::object({{"failing", JSON(true)}, {"paths", body["paths"]}, {"refusal", JSON(words)}});
    return body;
}

// The fixture API at `host` ("127.0.0.1:port") takes the switch `body`
// (failingSwitch); false when it did not take it.
inline bool setLoadsFailing(const std::string& host, const JSON& body) {
    const auto url = URL::fromString("https://" + host + "/__fixture/failing");
    if (!url) return false;
    const std::string text = body.rawString();
    const bool failing = body["failing"].boolValue();
    HTTPRequest request{*url, HTTPMethod::POST, {{"Content-Type", "application/json"}}, Data(text.begin(), text.end())};
    std::optional<bool> taken;
    // Held until the answer comes: a session let go cancels what it sent.
    const auto session = HTTPSession::make();
    session->request(std::move(request))->validateStatus().responseJSON([&](const DataResponse& response) {
        taken = response.result && (*response.result)["failing"].boolValue() == failing;
    });
    RunLoop::main().runUntil([&] { return taken.has_value(); }, 10);
    return taken.value_or(false);
}

// A page opened over the screen on top and closed again: the screen is
// shown again.
inline const std::vector<std::string> kShownAgain = {"open koz://web?url=https://www.kozuna.com/faq", "back"};

// The commands that bring a screen with its load failed, then show it again
// once the API answers.
inline std::vector<std::string> failedThenShownAgain(const std::vector<std::string>& reach,
                                                     const std::vector<std::string>& after = kShownAgain,
                                                     const std::string& fail = kLoadsFail) {
    std::vector<std::string> commands{fail};
    commands.insert(commands.end(), reach.begin(), reach.end());
    commands.push_back(kLoadsAnswer);
    commands.insert(commands.end(), after.begin(), after.end());
    return commands;
}

inline std::vector<std::string> joined(const std::vector<std::vector<std::string>>& parts) {
    std::vector<std::string> commands;
    for (const auto& part : parts) commands.insert(commands.end(), part.begin(), part.end());
    return commands;
}

// The commands that bring a paged list with its first page, fail its next
// page as the list's end shows (`atTheEnd`, read to the end by default),
// then show it again once the API answers.
inline std::vector<std::string> nextPageFailed(const std::vector<std::string>& reach,
                                               const std::vector<std::string>& atTheEnd = {"read to its end and back"}) {
    std::vector<std::string> commands = reach;
    commands.push_back(kLoadsFail);
    commands.insert(commands.end(), atTheEnd.begin(), atTheEnd.end());
    commands.push_back(kLoadsAnswer);
    commands.insert(commands.end(), kShownAgain.begin(), kShownAgain.end());
    return commands;
}

// The server's refusal in two lines, as the marketplace words one.
inline const std::string kTwoLineRefusal = "일시적인 오류로 요청을 처리하지 못했습니다.\n잠시 후 다시 시도해 주세요.";

inline const std::vector<console_reach::ReachCase>& failedLoadRuns() {
    static const std::vector<console_reach::ReachCase> runs = {
        // The pages a link opens signed out, each opened over the last.
        {"FailedLinks", false,
         joined({failedThenShownAgain({"open koz://offers/101"}),
                 failedThenShownAgain({"open koz://offers?country=japan&city=osaka"}),
                 failedThenShownAgain({"open koz://offers?country=japan&city=osaka&group=hotel"}),
                 failedThenShownAgain({"open koz://themes"}), failedThenShownAgain({"open koz://experiences"}),
                 failedThenShownAgain({"open koz://guides/7"}), failedThenShownAgain({"open koz://hotdeals"}),
                 failedThenShownAgain({"open koz://search?q=오사카"}),
                 failedThenShownAgain({"dispatch koz://search?q=오사카"})})},
        // The accommodation home, read to its end while it says the
        // failure, and its other tab once the API answers.
        {"FailedAccommodations", false,
         failedThenShownAgain({"open koz://accommodations/hotel", "read to its end and back"},
                              {"tap accommodation.tab.lodge", "tap accommodation.tab.hotel"})},
        // The place page failed twice (opened, then its retry tapped, with
        // the network gone both times) and shown again; its city chooser,
        // the landmarks, the reviews and a review's photos.
        {"FailedPlaces", false,
         joined({failedThenShownAgain({"open koz://cities/kyoto", "tap place.retry"}),
                 failedThenShownAgain({"tap place.city"}),
                 {"open koz://offers?country=japan&city=kyoto", "scroll to landmarks.more"},
                 failedThenShownAgain({"tap landmarks.more"}), {"open koz://offers/101", "scroll"},
                 failedThenShownAgain({"tap offerDetail.allReviews"}),
                 {"dispatch koz://search?q=오사카", "tap 여행 후기"}, failedThenShownAgain({"tap 0.0/0.0"})})},
        // The tabs of a signed-in traveller, each shown again by its tab,
        // and a chat whose room failed, shown again under a page opened
        // over it.
        {"FailedTabs", true,
         joined({failedThenShownAgain({"tap 위시리스트"}, {"tap 홈", "tap 위시리스트"}), {"tap 메시지"},
                 failedThenShownAgain({"tap 김가이드"}), {"back"},
                 failedThenShownAgain({"tap 예약내역"}, {"tap 홈", "tap 예약내역"})})},
        // The traveller's own lists.
        {"FailedAccountLists", true,
         joined({failedThenShownAgain({"open koz://reservations/501"}), failedThenShownAgain({"open koz://points"}),
                 failedThenShownAgain({"open koz://coupons"}), failedThenShownAgain({"tap 지난 쿠폰"}),
                 {"open koz://user"},
                 failedThenShownAgain({"tap profile.bell"}, {"back", "tap profile.bell", "back"}),
                 failedThenShownAgain({"tap 지난 여행 · 후기"}, {"back", "tap 지난 여행 · 후기", "back"}),
                 failedThenShownAgain({"tap 취소된 여행"}, {"back", "tap 취소된 여행"})})},
        // One of a screen's loads failed while the others answered: Osaka's
        // offer list without its categories, the unified search without its
        // offers' tab, each healed by the API answering again.
        {"FailedOneOfItsLoads", false,
         joined({failedThenShownAgain({"open koz://offers?country=japan&city=osaka"}, kShownAgain,
                                      loadsFailAt({"/v2/offers/check-categories"})),
                 failedThenShownAgain({"dispatch koz://search?q=오사카", "tap 여행 상품"}, kShownAgain,
                                      loadsFailAt({"/v2/search/offers"}))})},
        // A refusal in the server's own words, two lines long, said whole at
        // every width where the screen says it.
        {"FailedRefused", false,
         joined({failedThenShownAgain({"dispatch koz://search?q=오사카"}, kShownAgain,
                                      loadsRefusedAt({"/v2/search", "/v2/search/offers", "/v2/search/reviews"}, kTwoLineRefusal)),
                 failedThenShownAgain({"open koz://cities/kyoto"}, kShownAgain,
                                      loadsRefusedAt({"/v2/cities"}, kTwoLineRefusal))})},
        // A launch with no route, signed out: the device's registration
        // fails and says so once; its "확인" leaves the traveller on the home,
        // which says the failure; the route back registers the device and
        // the home fills, read to its end.
        {"FailedLaunchWithNoRoute", false,
         {"on top: KOZAlertController", "tap 확인", "on top: KOZMainV2ViewController", kRouteBack,
          "on top: KOZMainV2ViewController", "read to its end and back"},
         {}, false, true},
        // Each paged list of the fixture's world that holds a next page, that
        // page failed as the list's end shows: its end says so.
        {"FailedNextPages", true,
         joined({nextPageFailed({"open koz://offers?country=japan&city=osaka"}), nextPageFailed({"open koz://themes"}),
                 nextPageFailed({"open koz://hotdeals"}),
                 nextPageFailed({"open koz://guides/7", "scroll to 후기 더 보기", "tap 후기 더 보기"}),
                 nextPageFailed({"dispatch koz://search?q=오사카", "tap 여행 상품"}), nextPageFailed({"tap 여행 후기"}),
                 nextPageFailed({"open koz://points"}, {"tap points.more"})})},
        // A chat message the server refused: the failed row's 재전송 and 삭제,
        // each where a finger reaches its words.
        {"FailedChatSend", true,
         {"tap 메시지", "tap 김가이드", "type chat.composer 내일 만나는 장소를 알려 주세요",
          loadsRefusedAt({"/v2/messenger/rooms/*"}, "메시지를 보낼 수 없습니다."), "tap chat.send", kLoadsAnswer}},
        // The booking's calendar, whose own months of occupied days fail to
        // load while the booking screen's answered, shown again by closing
        // it and opening it anew.
        {"FailedReserveCalendar", true,
         joined({{"open koz://offers/101", "tap offerDetail.purchase"},
                 failedThenShownAgain({"tap reserve.date"}, {"tap 취소", "tap reserve.date"})})},
    };
    return runs;
}

// The screens that hold a failure view the failed runs do not bring saying
// a failure, each with why.
inline const std::map<std::string, std::string>& unfailedScreens() {
    static const std::map<std::string, std::string> screens = {
        {"KOZWishlistContainerViewController",
         "the wish list's cities load as the signed-in tabs are made at the launch, and a later load that fails "
         "keeps the cities it shows (its city's page says the failure, KOZWishListViewController)"},
        {"KOZAskListViewController",
         "the messages tab's rooms load as the signed-in tabs are made at the launch, and a later load that fails "
         "keeps the rooms it shows"},
        {"KOZPhotoDetailViewController",
         "the review photos open with the reviews whose photo was tapped, which a failed load of their page keeps "
         "shown: it says a failure only with no review to show"},
    };
    return screens;
}

// The failed-load runs whose screens show a day, a month or a time of day.
inline const std::set<std::string>& failedLoadDatedRuns() {
    static const std::set<std::string> names = {"RunFailedLinks", "RunFailedAccommodations", "RunFailedPlaces",
                                                "RunFailedTabs", "RunFailedAccountLists",
                                                "RunFailedReserveCalendar", "RunFailedLaunchWithNoRoute",
                                                "RunFailedNextPages", "RunFailedChatSend"};
    return names;
}

}  // namespace koz_text_fit_walk_tests
