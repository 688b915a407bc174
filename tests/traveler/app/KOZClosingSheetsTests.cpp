// Every sheet that closes on its choice, the choice's request failing (the
// server refusing it, or no route to it), driven through the console as a
// user drives it: once the choice is made, the sheet has left the window
// and each alert said stands on screen in turn, its 확인 found and tapped (a
// list with no route says so in its own place instead);
// then nothing is left over the screen behind, neither the sheet nor an
// alert nor a view of either, and the screen takes a touch again (its
// button opens the sheet anew).

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/ScreenTest.h"
#include "tests/traveler/features/wishlist/WishlistTestSupport.h"
#include "traveler/app/KOZAppWiring.h"
#include "traveler/app/console/AppConsole.h"
#include "traveler/app/routes/OfferRoutes.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/features/hotdeals/KOZHotdealsViewController.h"
#include "traveler/features/offer_list/KOZOfferListContainerViewController.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewController.h"
#include "traveler/features/wishlist/KOZWishListViewController.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <typeinfo>
#include <string>
#include <vector>

namespace koz_closing_sheets_tests {

namespace {

using ListType = Parameters::OfferList::ListType;

const char* const kRefusal = "일시적인 오류입니다.";

const char* const kOffers = R"({"offers": [{"id": 1, "title": "야경 투어", "type": "tour"}],
    "categories": [{"name": "가이드 투어", "code": "guide_tour"}, {"name": "티켓", "code": "ticket"}],
    "offers_parent": {"country_info": {"key_name": "japan", "name": "일본"},
                      "city_info": {"key_name": "osaka", "name": "오사카"}},
    "pagination": {"current_page": 1, "total_pages": 1, "total_count": 1}})";
const char* const kTabs =
    R"({"experience_tab_exposure": true, "hot_deal_tab_exposure": false, "accommodation_tab_exposure": false})";
const char* const kHotdeals = R"({"offers": [{"id": 1, "title": "오사카 에어텔 3일", "type": "tour"}],
    "root_areas": [{"code": "japan", "name": "일본"}, {"code": "china", "name": "중국"}],
    "pagination": {"current_page": 1, "total_pages": 1, "total_count": 1}})";
const char* const kOsakaWishes = R"({"offers": [{"id": 11, "title": "찜", "type": "tour"}], "wishlists_count": 1,
    "recommend_offers": [], "pagination": {"current_page": 1, "total_pages": 1, "total_count": 1}})";

std::shared_ptr<UIViewController> offerList(std::shared_ptr<KOZCity> city) {
    return makeOfferListContainer({ListType::offerListTab{KOZCountry::make("japan", std::string("일본")), std::move(city),
                                                          std::nullopt},
                                   std::nullopt});
}

std::shared_ptr<UIViewController> themeList() {
    auto page = std::make_shared<KOZOfferListV3ViewController>();
    page->viewParam.emplace(ListType::themeOfferList{KOZTheme::make(7), Variant::Map{{"theme_id", Variant("7")}}});
    return page;
}

struct ClosingSheet {
    const char* name;
    std::function<std::shared_ptr<UIViewController>()> make;
    // "METHOD path": data, the screen's loads before the choice.
    std::map<std::string, std::string> answers;
    // The commands that open the sheet and make every step but the last.
    std::vector<std::string> opening;
    // The command that chooses, closing the sheet and sending its request.
    std::string choice;
    bool signedIn = false;
    // With no route the failure is an alert (a write's), not the list's own words.
    bool noRouteAlerts = false;
    // What opens the sheet again once the network answers, when it is not
    // the first opening command (a page that says its failure in place of
    // its chips asks again first).
    std::vector<std::string> again = {};
    // The alerts a refusal says: one of each refused request (an offer list
    // page and its neighbour both ask for the choice).
    int refusedAlerts = 1;
};

const std::map<std::string, std::string> kOfferListAnswers = {{"GET /v2/offers", kOffers},
                                                              {"GET /v2/offers/check-categories", kTabs}};

const ClosingSheet kClosingSheets[] = {
    {"offerListSort", [] { return offerList(KOZCity::make("osaka", std::string("오사카"))); }, kOfferListAnswers,
     {"tap filterBar.sort"}, "tap 가격순", false, false, {}, 2},
    {"offerListCalendar", [] { return offerList(KOZCity::make("osaka", std::string("오사카"))); }, kOfferListAnswers,
     {"tap filterBar.date", "tap 24", "tap 25"}, "tap 적용하기", false, false, {}, 2},
    {"countryListCalendar", [] { return offerList(nullptr); }, kOfferListAnswers,
     {"tap filterBar.date", "tap 24", "tap 25"}, "tap 적용하기", false, false, {}, 2},
    {"themeListSort", themeList, {{"GET /v2/offers", kOffers}}, {"tap 1.0/0.0"}, "tap 가격순",
     false, false, {"tap 다시 시도하기", "tap 1.0/0.0"}},
    {"hotdealsArea", [] { return std::make_shared<KOZHotdealsViewController>(); },
     {{"GET /v2/offers/hot-deal", kHotdeals}}, {"tap hotdeal.area.parent"}, "tap 일본"},
    {"hotdealsCalendar", [] { return std::make_shared<KOZHotdealsViewController>(); },
     {{"GET /v2/offers/hot-deal", kHotdeals}}, {"tap 날짜", "tap 24", "tap 25"}, "tap 적용하기"},
    {"wishDates",
     [] {
         auto page = std::make_shared<KOZWishListViewController>();
         page->city = wishlist_test::group();
         return page;
     },
     {{"GET /v2/wishlists/cities/5", kOsakaWishes}}, {"tap wishCity.calendar", "tap 24", "tap 25"}, "tap 적용하기",
     true, true},
};

enum class Failure { refused, noRoute };

struct ClosingSheetCase {
    const ClosingSheet* sheet;
    Failure failure;
};

std::vector<ClosingSheetCase> closingSheetCases() {
    std::vector<ClosingSheetCase> out;
    for (const auto& sheet : kClosingSheets)
        for (auto failure : {Failure::refused, Failure::noRoute}) out.push_back({&sheet, failure});
    return out;
}

class ClosingSheetTest : public ScreenTest, public WithCase<ClosingSheetCase> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wireApplication();
        const auto& sheet = *GetParam().sheet;
        if (sheet.signedIn) {
            KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
            setLoginUser(wishlist_test::model<KOZUser>(R"({"id": 7})"));
        }
        apiServer().setResponder([refusing = refusing_, answers = sheet.answers](const ApiTestServer::Request& request)
                                     -> std::optional<ApiTestServer::Reply> {
            if (*refusing) return ApiTestServer::envelope(400, kRefusal);
            auto answer = answers.find(request.method + " " + request.path);
            if (answer == answers.end()) return std::nullopt;
            return ApiTestServer::envelope(200, "", answer->second);
        });
    }
    void TearDown() override {
        heal();
        window.close();
        settleRequestsForTesting();
        RunLoop::main().drain();
        KOZUserDefault::removeValue(KOZKeys::token);
        ToastCenter::default_().cancelAll();
        ScreenTest::TearDown();
    }

    void fail() {
        if (GetParam().failure == Failure::refused)
            *refusing_ = true;
        else
            noRoute_.emplace();
    }

    void heal() {
        noRoute_.reset();
        *refusing_ = false;
    }

    std::string run(const std::string& line) {
        output_.str("");
        console_.execute(line);
        return output_.str();
    }

    // What is presented over the window's root, bottom first, by class.
    std::vector<std::shared_ptr<UIViewController>> presented() {
        std::vector<std::shared_ptr<UIViewController>> chain;
        auto root = window.window()->rootViewController();
        for (auto next = root ? root->presentedViewController() : nullptr; next; next = next->presentedViewController())
            chain.push_back(next);
        return chain;
    }
    static std::string names(const std::vector<std::shared_ptr<UIViewController>>& chain) {
        std::string out;
        for (const auto& each : chain) out += (out.empty() ? "" : " > ") + ext::unqualifiedTypeName(typeid(*each));
        return out.empty() ? "nothing" : out;
    }

    std::ostringstream output_;
    AppConsole console_{output_};
    std::shared_ptr<std::atomic<bool>> refusing_ = std::make_shared<std::atomic<bool>>(false);
    std::optional<NoRoute> noRoute_;
};

int alertsSaid(const std::string& printed) {
    int count = 0;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("alert ")) ++count;
    return count;
}

CASE_TEST(ClosingSheetTest, TheChoiceFailingIsSaidAnsweredAndLeavesTheScreenTakingTouches) {
    const auto& sheet = *GetParam().sheet;
    auto screen = sheet.make();
    auto navigation = window.showInNavigation(screen);
    console_.settle();
    for (const auto& line : sheet.opening) {
        const std::string said = run(line);
        ASSERT_EQ(said.find("tap:"), std::string::npos) << line << ": " << said;
    }
    ASSERT_EQ(presented().size(), 1u) << "the sheet is open: " << names(presented());
    const auto shownSheet = presented().front();

    fail();
    const std::string chosen = run(sheet.choice);
    EXPECT_EQ(chosen.find("tap:"), std::string::npos) << chosen;
    EXPECT_EQ(shownSheet->viewIfLoaded()->window(), nullptr) << "the sheet's view left the window";
    const int said = alertsSaid(chosen);
    const bool refused = GetParam().failure == Failure::refused;
    EXPECT_EQ(said, refused ? sheet.refusedAlerts : sheet.noRouteAlerts ? 1 : 0)
        << "an alert of each refused request, the network's loss once: " << chosen;
    for (int answered = 0; answered < said; ++answered) {
        const auto shown = presented();
        ASSERT_FALSE(shown.empty()) << "alert " << answered + 1 << " of " << said << " is not on screen";
        ASSERT_TRUE(std::dynamic_pointer_cast<UIAlertController>(shown.back())) << names(shown);
        const std::string tapped = run("tap 확인");
        EXPECT_EQ(tapped.find("tap:"), std::string::npos) << tapped;
    }
    EXPECT_TRUE(presented().empty()) << names(presented());
    for (const auto& view : window.window()->subviews())
        EXPECT_EQ(view, navigation->view()) << "left over the screen: " << ext::unqualifiedTypeName(typeid(*view));

    // The screen behind takes the finger: once the network answers, its
    // button opens the sheet again.
    heal();
    for (const auto& line : sheet.again.empty() ? std::vector<std::string>{sheet.opening.front()} : sheet.again) {
        const std::string again = run(line);
        EXPECT_EQ(again.find("tap:"), std::string::npos) << line << ": " << again;
    }
    ASSERT_EQ(presented().size(), 1u) << names(presented());
    EXPECT_FALSE(std::dynamic_pointer_cast<UIAlertController>(presented().front()));
}

INSTANTIATE_CASES(Sheets, ClosingSheetTest, closingSheetCases(),
                  [](const ::testing::TestParamInfo<ClosingSheetCase>& info) {
                      return std::string(info.param.sheet->name) +
                             (info.param.failure == Failure::refused ? "_refused" : "_noRoute");
                  });

}  // namespace

}  // namespace koz_closing_sheets_tests
