// The review menu against the local API: the first page it asks for, the
// tabs and title each answer gives, the collapsed bar of a single page, the
// write button and the writer it opens, and the reload after a review is
// written.
#include "tests/traveler/features/reviews/ReviewListTestSupport.h"
#include "tests/traveler/features/reviews/ReviewWriteClicks.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/json/JSON.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/features/reviews/KOZReviewListViewController.h"
#include "traveler/features/reviews/KOZReviewListViewModel.h"
#include "traveler/features/reviews/KOZReviewMenuViewController.h"
#include "traveler/features/reviews/KOZReviewsScreens.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZReviews.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBar.h"
#include "traveler/ui/tab_paging/sorvik/SorvikUtilities.h"

#include <variant>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_review_menu_view_controller_tests {

namespace {

using namespace reviews_test;

std::string navigationTitle(KOZReviewMenuViewController& menu) {
    auto label = std::dynamic_pointer_cast<UILabel>(menu.navigationItem()->titleView());
    return label && label->text() ? *label->text() : "";
}

std::string tabTitles(const KOZReviewMenuViewController& menu) {
    std::string out;
    for (const auto& item : menu.tabBarItems()) out += (out.empty() ? "" : "|") + item.title.value_or("?");
    return out;
}

std::string shownTabs(const KOZReviewMenuViewController& menu) {
    std::string out;
    if (const auto& items = menu.bar->items())
        for (const auto& item : *items) out += (out.empty() ? "" : "|") + item.title.value_or("?");
    return out;
}

// The detail of offer 42 by the given JSON members (after "id").
std::shared_ptr<KOZOfferDetailProtocol> detailOf(const std::string& offerMembers, const std::string& detailMembers = "") {
    return makeModel<KOZOfferDetail>(
        *JSON::parse(R"({"offer": {"id": 42, "guide": {"id": 7, "name": "김가이드"})" + offerMembers + "}" +
                     detailMembers + "}"));
}

// A partner page: any screen the maker gives.
class PartnerPage : public UIViewController, public KOZLintraChild {};

class ReviewMenuTest : public ReviewListTest {
protected:
    void SetUp() override {
        ReviewListTest::SetUp();
        KOZReviewsScreens::shared().makePartnerPage =
            [this](const std::shared_ptr<KOZReviewMenuViewController>&,
                   const std::vector<std::shared_ptr<KOZIstanbulReviewProtocol>>& reviews) {
                partnerReviews = reviews.size();
                return std::make_shared<PartnerPage>();
            };
    }
    void TearDown() override {
        menu.reset();
        ReviewListTest::TearDown();
    }
    // A menu for the detail, pushed and loaded, its first answer handled.
    KOZReviewMenuViewController& open(const std::shared_ptr<KOZOfferDetailProtocol>& detail) {
        menu = std::make_shared<KOZReviewMenuViewController>();
        menu->setOfferDetail(detail);
        navigation->pushViewController(menu, false);
        finish();
        return *menu;
    }
    // Runs the main queue until the menu's first page has been handled
    // (bounded), then lets what else was sent settle.
    void finish() {
        EXPECT_TRUE(runMainUntil([&] { return !(menu->indicator && menu->indicator->isAnimating()); }));
        settle();
    }
    CGFloat barHeight() const {
        if (!menu->lintraBar) return -1;
        return menu->lintraBar->height().explicitValue().value_or(-1);
    }

    std::shared_ptr<KOZReviewMenuViewController> menu;
    std::size_t partnerReviews = 0;
};

const std::string kPartner = R"(, "istanbul_reviews": [{"title": "Great", "score": 5}, {"title": "Nice", "score": 4}, {"title": "Ok", "score": 3}])";

struct TabCase {
    const char* name;
    std::string offer;    // members of the detail's offer
    std::string detail;   // members of the detail
    std::string answer;   // the first page
    const char* tabs;     // the pages' titles
    const char* title;    // the navigation title
    const char* bar;      // the bar's items, "" when collapsed or empty
    CGFloat barHeight;
    bool hairLineHidden;
};

const TabCase kTabCases[] = {
    {"OwnReviewsOnly", R"(, "reviews_count": 5)", "", page(1, 1, {review(1)}), "후기 5개", "후기 5개", "", 0.1, false},
    {"OwnAndPartner", R"(, "reviews_count": 12)", R"(, "istanbul_review_average_score": 4.5)",
     page(1, 1, {review(1)}, kPartner), "후기 12개|김가이드 후기", "후기", "후기 12개|김가이드 후기", 40, true},
    {"PartnerScoreZero", R"(, "reviews_count": 12)", R"(, "istanbul_review_average_score": 0)",
     page(1, 1, {review(1)}, kPartner), "후기 12개", "후기 12개", "", 0.1, false},
    {"PartnerScoreAbsent", R"(, "reviews_count": 12)", "", page(1, 1, {review(1)}, kPartner), "후기 12개", "후기 12개",
     "", 0.1, false},
    {"PartnerListEmpty", R"(, "reviews_count": 12)", R"(, "istanbul_review_average_score": 4.5)",
     page(1, 1, {review(1)}, R"(, "istanbul_reviews": [])"), "후기 12개", "후기 12개", "", 0.1, false},
    // An offer that reports no count is counted from the answer's total.
    {"NoOfferCountButReviews", R"(, "reviews_count": 0)", "", page(1, 3, {review(1)}), "후기 30개", "후기 30개", "",
     0.1, false},
    {"PartnerAlone", R"(, "reviews_count": 0)", R"(, "istanbul_review_average_score": 4.5)",
     page(1, 0, {}, kPartner), "김가이드 후기", "김가이드 후기", "", 0.1, false},
    {"NothingAtAll", R"(, "reviews_count": 0)", "", page(1, 0, {}), "", "", "", 0.1, false},
};

class ReviewMenuTabsTest : public ReviewMenuTest, public WithCase<TabCase> {};

CASE_TEST(ReviewMenuTabsTest, EachAnswerGivesItsTabsTitleAndBar) {
    const auto& c = GetParam();
    reply("/offers/42/reviews", c.answer);
    auto& shown = open(detailOf(c.offer, c.detail));
    ASSERT_FALSE(asked().empty());
    EXPECT_EQ(asked().front(), "GET /v2/offers/42/reviews?page=1");
    EXPECT_EQ(tabTitles(shown), c.tabs);
    EXPECT_EQ(navigationTitle(shown), c.title);
    EXPECT_EQ(shownTabs(shown), c.bar);
    EXPECT_EQ(barHeight(), c.barHeight);
    EXPECT_EQ(shown.isHiddenBottomHairLine, c.hairLineHidden);
    // A single page is told so before its view loads, and swiping is off.
    const bool solo = shown.tabViewControllers().size() == 1;
    for (const auto& page : shown.tabViewControllers())
        EXPECT_EQ(dynamic_cast<KOZLintraChild&>(*page).isSolo, solo);
    if (solo) {
        auto scroll = ext::scrollView(*shown.pageViewController());
        ASSERT_TRUE(scroll);
        EXPECT_FALSE(scroll->isScrollEnabled);
    }
}

INSTANTIATE_CASES(Answers, ReviewMenuTabsTest, kTabCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReviewMenuTest, TheOwnPageGetsTheAnswerOfferAndIdsAndTheMenuWeakly) {
    reply("/offers/42/reviews", page(1, 1, {review(1)}, kPartner + R"(, "guide": {"id": 8, "name": "이가이드"})"));
    auto& shown = open(detailOf(R"(, "reviews_count": 5)", R"(, "istanbul_review_average_score": 4.5)"));
    EXPECT_EQ(shown.guideID, 8) << "the answer's guide replaces the offer's";
    EXPECT_EQ(partnerReviews, 3u);
    ASSERT_EQ(shown.tabViewControllers().size(), 2u);
    auto page = std::dynamic_pointer_cast<KOZReviewListViewController>(shown.tabViewControllers().front());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->viewModel->reviewsList, shown.reviewsList);
    EXPECT_EQ(page->viewModel->offerID(), 42);
    EXPECT_EQ(page->viewModel->guideID(), 8);
    EXPECT_EQ(page->tabContainerVC.lock(), menu);
    EXPECT_EQ(page->delegate.lock(), menu);
    EXPECT_EQ(shownTabs(shown), "후기 5개|이가이드 후기");
}

TEST_F(ReviewMenuTest, AGuidesMenuAsksTheGuidesFirstPageAndNamesTheTabByItsCount) {
    reply("/guides/7/reviews", page(1, 1, {review(1)}));
    menu = std::make_shared<KOZReviewMenuViewController>();
    menu->reviewsCount = 7;
    menu->guideID = 7;
    navigation->pushViewController(menu, false);
    finish();
    EXPECT_EQ(asked(), std::vector<std::string>{"GET /v2/guides/7/reviews?page=1"});
    EXPECT_EQ(tabTitles(*menu), "후기 7개");
    EXPECT_EQ(navigationTitle(*menu), "후기 7개");
}

TEST_F(ReviewMenuTest, WithNeitherOfferNorGuideNothingIsAsked) {
    menu = std::make_shared<KOZReviewMenuViewController>();
    navigation->pushViewController(menu, false);
    settle();
    EXPECT_TRUE(asked().empty());
    EXPECT_FALSE(menu->indicator && menu->indicator->isAnimating());
    EXPECT_TRUE(menu->tabViewControllers().empty());
}

TEST_F(ReviewMenuTest, AFailureStopsTheIndicatorAndShowsTheAlertOnly) {
    reply("/offers/42/reviews", "{}", 500);
    auto& shown = open(detailOf(R"(, "reviews_count": 5)", R"(, "unreviewed_reservation_id": 501)"));
    EXPECT_FALSE(shown.indicator && shown.indicator->isAnimating());
    EXPECT_TRUE(shown.tabViewControllers().empty());
    EXPECT_EQ(navigationTitle(shown), "");
    EXPECT_FALSE(shown.navigationItem()->rightBarButtonItem());
    EXPECT_TRUE(std::dynamic_pointer_cast<UIAlertController>(topPresented()));
}

TEST_F(ReviewMenuTest, TheWriteButtonOpensTheWriterForTheWaitingReservation) {
    recordStatistics(writeClickPlace);
    reply("/offers/42/reviews", page(1, 1, {review(1)}));
    auto& shown = open(detailOf(R"(, "reviews_count": 5)", R"(, "unreviewed_reservation_id": 501)"));
    auto item = shown.navigationItem()->rightBarButtonItem();
    ASSERT_TRUE(item);
    auto button = std::dynamic_pointer_cast<UIButton>(item->customView);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->title(UIControlState::normal), std::optional<std::string>("후기작성"));
    EXPECT_EQ(button->accessibilityIdentifier(), "review.write");
    EXPECT_EQ(button->frame().size.width, 69);
    EXPECT_EQ(button->frame().size.height, 36);
    EXPECT_EQ(button->layer().borderWidth, 1);
    EXPECT_TRUE(button->simulateTap());
    RunLoop::main().drain();
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->viewModel->reservationID, 501);
    EXPECT_EQ(shown.presentedViewController(), writer->navigationController());
    EXPECT_EQ(statistics->steps(), std::vector<std::string>{"offer"});
    KOZStatisticsManager::resetForTesting();
}

TEST_F(ReviewMenuTest, WithoutAWaitingReservationThereIsNoButtonAndTheActionDoesNothing) {
    reply("/offers/42/reviews", page(1, 1, {review(1)}));
    auto& shown = open(detailOf(R"(, "reviews_count": 5)"));
    EXPECT_FALSE(shown.navigationItem()->rightBarButtonItem());
    shown.rightButtonAction();
    EXPECT_FALSE(writer);
    EXPECT_FALSE(shown.presentedViewController());
}

// A written review reloads the menu with new pages; the button goes once a
// review of this offer is announced, and stays for a delete (no review).
TEST_F(ReviewMenuTest, AWrittenReviewReloadsThePagesAndTakesTheButtonAway) {
    reply("/offers/42/reviews", page(1, 1, {review(1)}));
    auto& shown = open(detailOf(R"(, "reviews_count": 5)", R"(, "unreviewed_reservation_id": 501)"));
    const auto firstPage = shown.tabViewControllers().front();
    NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsFinishedWriteReview);
    EXPECT_TRUE(shown.indicator && shown.indicator->isAnimating());
    finish();
    EXPECT_EQ(asked().size(), 2u);
    ASSERT_EQ(shown.tabViewControllers().size(), 1u);
    EXPECT_NE(shown.tabViewControllers().front(), firstPage);
    EXPECT_TRUE(shown.navigationItem()->rightBarButtonItem());

    auto written = makeModel<KOZReview>(*JSON::parse(R"({"id": 77, "offer_id": 42})"));
    NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsFinishedWriteReview, nullptr,
                                             {{"review", Variant(std::static_pointer_cast<Object>(written))}});
    finish();
    EXPECT_EQ(asked().size(), 3u);
    EXPECT_FALSE(shown.navigationItem()->rightBarButtonItem());
}

// A reload whose answer leaves no page takes the earlier tabs and title
// away instead of showing tabs of pages that are gone.
TEST_F(ReviewMenuTest, AReloadWithoutPagesEmptiesTheTabsAndTheTitle) {
    reply("/offers/42/reviews", page(1, 1, {review(1)}, kPartner));
    auto& shown = open(detailOf(R"(, "reviews_count": 0)", R"(, "istanbul_review_average_score": 4.5)"));
    ASSERT_EQ(shownTabs(shown), "후기 10개|김가이드 후기");
    reply("/offers/42/reviews", page(1, 0, {}));
    NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsFinishedWriteReview);
    finish();
    RunLoop::main().advance(1);
    EXPECT_TRUE(shown.tabViewControllers().empty());
    EXPECT_EQ(shownTabs(shown), "");
    EXPECT_EQ(navigationTitle(shown), "");
    EXPECT_EQ(shown.numberOfViewControllers(shown), 0);
}

// Counts the answers it takes in.
class CountingMenu : public KOZReviewMenuViewController {
public:
    int answers = 0;
    void processGet(const KOZRequestResult<KOZReviewsProtocol>& result) override {
        ++answers;
        KOZReviewMenuViewController::processGet(result);
    }
};

TEST_F(ReviewMenuTest, OnlyTheAnswerToTheLastRequestIsTakenIn) {
    reply("/offers/42/reviews", page(1, 1, {review(1)}));
    auto counting = std::make_shared<CountingMenu>();
    counting->setOfferDetail(detailOf(R"(, "reviews_count": 5)"));
    menu = counting;
    navigation->pushViewController(menu, false);
    NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsFinishedWriteReview);
    NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsFinishedWriteReview);
    finish();
    EXPECT_EQ(asked().size(), 3u);
    EXPECT_EQ(counting->answers, 1);
    EXPECT_EQ(tabTitles(*menu), "후기 5개");
}

TEST_F(ReviewMenuTest, AReleasedMenuHearsNoMoreAndDropsItsAnswer) {
    reply("/offers/42/reviews", page(1, 1, {review(1)}));
    std::weak_ptr<KOZReviewMenuViewController> weak;
    {
        auto& shown = open(detailOf(R"(, "reviews_count": 5)"));
        weak = menu;
        shown.request();
        navigation->popViewController(false);
        menu.reset();
    }
    settle();
    EXPECT_TRUE(weak.expired());
    NotificationCenter::defaultCenter().post(ext::NotificationName::reservationsFinishedWriteReview);
    settle();
    EXPECT_EQ(asked().size(), 2u);
}

}  // namespace

}  // namespace koz_review_menu_view_controller_tests
