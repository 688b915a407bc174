#include "traveler/features/offer_detail/KOZNewOfferDetailItemsViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/views/SegmentedControl.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "traveler/features/offer_detail/KOZOfferDetailLayout.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "tests/support/ScreenTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::shared_ptr<KOZOfferProtocol> itemsOffer(const std::string& json) {
    return makeModel<KOZOffer>(JSON::parse(json).value_or(JSON()));
}

std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const auto& text : texts) out += (out.empty() ? "" : " | ") + text;
    return out;
}

struct ItemsCase {
    const char* name;
    const char* offer;
    const char* titles;   // tab titles, " | " between
    const char* segues;   // page indexes behind them
    CGFloat controlHeight;
};

const ItemsCase kItemsCases[] = {
    {"TourWithEverything",
     R"({"type": "tour", "courses": [{"title": "A"}], "prices": [{"present": "1"}], "attention": "x"})",
     "코스 소개 | 가격표 | 필수 안내", "0 1 2", 40},
    {"TourWithPricesOnly", R"({"type": "tour", "prices": [{"present": "1"}], "courses": [], "attention": ""})",
     "가격표", "1", 40},
    {"TourWithOneCoordinateAtZero", R"({"type": "tour", "location": {"lat": 0, "lng": 127.0}})", "코스 소개",
     "0", 40},
    {"TourWithAnEmptyMeetingTime", R"({"type": "tour", "meeting_time": ""})", "코스 소개", "0", 40},
    {"UnknownTypeIsATour", R"({"type": "walking", "meeting_time_extra": "매일"})", "코스 소개", "0", 40},
    {"TourWithNothing", R"({"type": "tour", "location": {"lat": 0, "lng": 0}})", "", "", 40},
    {"VoucherWithExtraInfoOnly", R"({"type": "eticket", "voucher": true, "extra_info": "x"})", "기타 안내", "2", 0},
    {"TicketWithCoursesAndAttention", R"({"type": "deliveryticket", "courses": [{"title": "A"}], "attention": "x"})",
     "코스 소개 | 사용 방법", "0 1", 40},
    {"TicketIgnoresLocationAndMeetingTime",
     R"({"type": "eticket", "location": {"lat": 37.5, "lng": 127.0}, "meeting_time": "10시"})", "", "", 40},
    {"HotDealAlwaysThree", R"({"type": "hotdeal"})", "코스 소개 | 사용 방법 | 기타 안내", "0 1 2", 40},
    {"LodgingAlwaysThree", R"({"type": "LODGING", "attention": ""})", "코스 소개 | 사용 방법 | 기타 안내", "0 1 2",
     40},
};

class ItemPagesPerKindTest : public CaseTest<ItemsCase> {};

CASE_TEST(ItemPagesPerKindTest, TabsFollowTheOffersKindAndContent) {
    const auto& row = GetParam();
    auto container = std::make_shared<KOZNewOfferDetailItemsViewController>();
    container->setOffer(itemsOffer(row.offer));
    std::vector<std::string> titles;
    std::string segues;
    for (int i = 0; i < container->numberOfPages(); ++i) {
        titles.push_back(container->titleForPage(i));
        segues += (segues.empty() ? "" : " ") +
                  container->segueIdentifierForPage(i).substr(
                      std::string(SegmentedPagerController::pageSegueIdentifierPrefix).size());
    }
    EXPECT_EQ(joined(titles), row.titles);
    EXPECT_EQ(segues, row.segues);
    EXPECT_EQ(container->heightForSegmentedControl(), row.controlHeight);
}

INSTANTIATE_CASES(Kinds, ItemPagesPerKindTest, kItemsCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(ItemPagesTitleTest, TitlesReadBackOnlyFromTheFiveTabTitles) {
    using Title = KOZNewOfferDetailItemsTitle;
    for (auto kind : {Title::courses, Title::prices, Title::notice, Title::howToUse, Title::extraInfo})
        EXPECT_EQ(Title::fromRawValue(kind.rawValue()), kind);
    EXPECT_FALSE(Title::fromRawValue("사용방법")) << "the detail link's caption is not a tab title";
    EXPECT_FALSE(Title::fromRawValue(""));
    EXPECT_EQ(Title::howToUse.segueIdentifier(), Title::prices.segueIdentifier());
    EXPECT_EQ(Title::extraInfo.segueIdentifier(), Title::notice.segueIdentifier());
}

TEST(ItemPagesTitleTest, ATallStatusBarAddsTwentyPointsToTheHeader) {
    EXPECT_EQ(offerDetailTallStatusBarExtraHeight(20), 0);
    EXPECT_EQ(offerDetailTallStatusBarExtraHeight(0), 0);
    EXPECT_EQ(offerDetailTallStatusBarExtraHeight(44), 20);
    EXPECT_EQ(KOZNewOfferDetailItemsViewController::headerHeight(), 64 + offerDetailTallStatusBarExtraHeight());
}

// A page that notes whether its view had loaded when the offer came.
class RecordingItemPage : public UIViewController, public KOZNewOfferDetailItemsViewControllerProtocol {
public:
    std::shared_ptr<KOZOfferProtocol> offer() const override { return offer_; }
    void setOffer(std::shared_ptr<KOZOfferProtocol> offer) override {
        offer_ = std::move(offer);
        viewLoadedWhenOfferCame = isViewLoaded();
        ++offerCount;
    }
    bool viewLoadedWhenOfferCame = true;
    int offerCount = 0;

private:
    std::shared_ptr<KOZOfferProtocol> offer_;
};

class PlainPage : public UIViewController {};

// The real container, its page segues replaced by recording pages (a
// subclass has its own segues), in a navigation controller on screen.
class TestItemsContainer : public KOZNewOfferDetailItemsViewController {};

class ItemPagesContainerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            UIStoryboardSegue::registerSegue<TestItemsContainer>(
                SegmentedPagerController::pageSegueIdentifier(i), [this, i]() -> std::shared_ptr<UIViewController> {
                    if (i == 1) return plain = std::make_shared<PlainPage>();
                    auto page = std::make_shared<RecordingItemPage>();
                    pages.push_back(page);
                    return page;
                });
        }
        container = std::make_shared<TestItemsContainer>();
    }
    void show(const char* offer, int index) {
        container->shouldShowIndex = index;
        container->setOffer(itemsOffer(offer));
        navigation = window.pushOver(std::make_shared<UIViewController>(), container);
        RunLoop::main().drain();
    }
    std::vector<std::string> segmentTitles() const { return container->segmentedControl()->sectionTitles(); }

    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<TestItemsContainer> container;
    std::vector<std::shared_ptr<RecordingItemPage>> pages;
    std::shared_ptr<PlainPage> plain;
};

const char* const kTourWithEverything =
    R"({"title": "서울 야경 투어", "type": "tour", "courses": [{"title": "A"}], "prices": [{"present": "1"}], "attention": "x"})";

TEST_F(ItemPagesContainerTest, OpensOnTheChosenPageWithItsOwnHeader) {
    show(kTourWithEverything, 2);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    ASSERT_TRUE(container->titleLabel.lock());
    EXPECT_EQ(container->titleLabel.lock()->text(), "서울 야경 투어");
    EXPECT_EQ(segmentTitles(), (std::vector<std::string>{"코스 소개", "가격표", "필수 안내"}));
    EXPECT_EQ(container->selectedPage(), 2);
    EXPECT_EQ(container->segmentedControl()->selectedSegmentIndex(), 2);
    ASSERT_TRUE(container->pageViewController(2));
    EXPECT_EQ(container->pageViewController(2), pages.back());
    EXPECT_FALSE(pages.back()->viewLoadedWhenOfferCame) << "the offer comes before the page's view loads";
    EXPECT_EQ(pages.back()->offer(), container->offer());

    auto header = container->parallaxHeader();
    EXPECT_EQ(header->view(), container->navigationView);
    EXPECT_EQ(header->height(), KOZNewOfferDetailItemsViewController::headerHeight());
    EXPECT_EQ(header->minimumHeight(), header->height());
    EXPECT_FALSE(container->pager()->bounces);
    EXPECT_FALSE(container->contentView()->scrollsToTop);
    EXPECT_EQ(container->segmentedControl()->frame().size.height, 40);

    ASSERT_TRUE(container->leftView());
    const auto strip = container->leftView()->frame();
    EXPECT_EQ(strip, (CGRect{0, 64, 30, container->view()->bounds().size.height - 64}));
    EXPECT_EQ(container->view()->subviews().back(), container->leftView()) << "the strip lies on top";
}

TEST_F(ItemPagesContainerTest, ComingBackShowsTheChosenPageAgain) {
    show(kTourWithEverything, 2);
    auto pager = container->pager();
    pager->simulateBeginDragging();
    pager->simulateDragging({0, 0});
    pager->simulateEndDragging();
    EXPECT_EQ(container->selectedPage(), 0);
    EXPECT_EQ(container->segmentedControl()->selectedSegmentIndex(), 0);
    ASSERT_TRUE(container->pageViewController(0));

    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    navigation->popViewController(false);
    RunLoop::main().drain();
    EXPECT_EQ(container->selectedPage(), 2);
    EXPECT_EQ(pages.size(), 2u) << "a made page is not made again";
    const auto leftView = container->leftView();
    EXPECT_EQ(container->leftView(), leftView);
}

TEST_F(ItemPagesContainerTest, ATabShowsItsPageAndAPlainPageGetsNoOffer) {
    show(kTourWithEverything, 0);
    EXPECT_EQ(container->selectedPage(), 0);
    container->segmentedControl()->segmentButtons()[1]->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(container->selectedPage(), 1);
    EXPECT_EQ(container->pageViewController(1), plain) << "shown unchanged";
    for (const auto& page : pages) EXPECT_EQ(page->offerCount, 1);
}

TEST_F(ItemPagesContainerTest, ASingleTicketTabHidesTheControlAndTheBackButtonPops) {
    show(R"({"type": "eticket", "extra_info": "x"})", 0);
    EXPECT_EQ(segmentTitles(), (std::vector<std::string>{"기타 안내"}));
    EXPECT_TRUE(container->segmentedControl()->isHidden());
    EXPECT_EQ(container->pageViewController(0), pages.back());
    ASSERT_EQ(navigation->topViewController(), container);
    auto back = std::dynamic_pointer_cast<UIButton>(
        container->navigationView->subviews().front());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->accessibilityIdentifier(), KOZNewOfferDetailItemsViewController::backButtonIdentifier);
    back->sendActions(UIControlEvents::touchUpInside);
    EXPECT_NE(navigation->topViewController(), container);
}

// A screen pushed over the pages that shows the navigation bar while it is
// on top and hides it again, animated, as it leaves (the course's map).
class BarShowingScreen : public UIViewController {
public:
    void viewWillAppear(bool animated) override {
        UIViewController::viewWillAppear(animated);
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
    }
    void viewWillDisappear(bool animated) override {
        UIViewController::viewWillDisappear(animated);
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, true);
    }
};

// Back from such a screen, the pages' cover rests at its top again, its own
// bar where it stood before, not lowered by the room the navigation bar
// took while it showed.
TEST_F(ItemPagesContainerTest, ComingBackFromAScreenThatShowedTheBarRestsAtTheTop) {
    show(kTourWithEverything, 0);
    auto cover = container->contentView();
    const auto top = [&] { return cover->contentOffset().y + cover->adjustedContentInset().top; };
    ASSERT_EQ(top(), 0);
    const auto backFrame = [&] {
        auto back = container->navigationView->subviews().front();
        return back->convert(back->bounds(), window.window().get());
    };
    const CGRect before = backFrame();
    navigation->pushViewController(std::make_shared<BarShowingScreen>(), true);
    RunLoop::main().drain();
    navigation->popViewController(true);
    RunLoop::main().drain();
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_EQ(top(), 0) << "offset " << cover->contentOffset().y << ", inset " << cover->adjustedContentInset().top;
    EXPECT_EQ(backFrame().origin.y, before.origin.y);
}

TEST_F(ItemPagesContainerTest, AnIndexOutsideThePagesOrNoPagesShowNothing) {
    show(R"({"type": "eticket"})", 5);
    EXPECT_EQ(container->pageCount(), 0);
    EXPECT_EQ(container->selectedPage(), -1);
    EXPECT_TRUE(pages.empty());
}

}  // namespace
