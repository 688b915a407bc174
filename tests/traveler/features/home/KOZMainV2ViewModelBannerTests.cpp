/*
 * Drives the home view model's banner handling against a live pager and page label, with time
 * moved by hand through the main run loop. A fixture builds the tagged views, hands their parent
 * to the model, and then compares what the counter says with the banner whose cell is in view.
 * Tests feed a banner list to the model, let the pager lay out, then swipe, tap or advance the
 * clock and read both sides again. Animations take clock time too, so a check on a resting page
 * needs the pager settled first.
 */
#include "traveler/features/home/KOZMainV2ViewModel.h"
#include "tests/traveler/features/home/rows/HomeRowsTestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/InfiniteCollectionView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/TestSupport.h"
#include "traveler/features/home/rows/KOZMainV2BannerCells.h"
#include "traveler/models/common/KOZBanner.h"

#include <gtest/gtest.h>

namespace {

// Serves as the pager's width and as the swipe step, so a drag of one page moves exactly one item.
constexpr CGFloat kPageWidth = 375;
// Just short of the advance, and just past it.
constexpr double kEarly = KOZMainV2ViewModel::autoScrollInterval - 0.05;
// Added after kEarly, not measured from zero: together they end 0.05 s past the interval, so the
// pair brackets the moment of the advance.
constexpr double kLate = 0.1;

std::vector<std::shared_ptr<KOZBannerProtocol>> mainBanners(int count) {
    std::vector<std::shared_ptr<KOZBannerProtocol>> list;
    for (int id = 1; id <= count; ++id)
        list.push_back(homeModel<KOZBanner>(R"({"id": )" + std::to_string(id) + R"(, "link_for_ios": "koz://offers/)" +
                                            std::to_string(id) + R"("})"));
    return list;
}

// The home's banner view as the screen builds it: the pager (tag 100) and
// the page label (tag 102), on the manual clock.
class HomeBannerPagerTest : public HomeRowTest {
protected:
    void SetUp() override {
        HomeRowTest::SetUp();
        bannerView = std::make_shared<UIView>(CGRect{0, 0, kPageWidth, 200});
        pager = InfiniteCollectionView::make(CGRect{0, 0, kPageWidth, 200});
        pager->setTag(100);
        label = std::make_shared<UILabel>(CGRect{300, 170, 60, 20});
        label->setTag(102);
        bannerView->addSubview(pager);
        bannerView->addSubview(label);
        // Comes last so that the tagged pager and label are already inside bannerView when the
        // model receives it.
        model = std::make_shared<KOZMainV2ViewModel>(table, bannerView);
    }
    void TearDown() override {
        // The main run loop is shared between tests, so a pending advance must not outlive this
        // one.
        model->stopAutoScroll();
        HomeRowTest::TearDown();
    }
    // Hidden wins over text: a label that still holds an old string reads as "<hidden>".
    std::string counter() const {
        if (label->isHidden()) return "<hidden>";
        return label->attributedText() ? label->attributedText()->string() : "<none>";
    }
    // The banner id whose page rests in view.
    std::int64_t shownBanner() {
        // Layout has to run first, since the cell is looked up among those the pager has built. No
        // current item, another cell class or a cell without a banner all give -1, which no test
        // banner uses as an id.
        pager->layoutIfNeeded();
        const auto item = pager->currentItem();
        if (!item) return -1;
        auto cell = std::dynamic_pointer_cast<KOZMainV2TopScrolledBannerCollectionViewCell>(
            pager->cellForItem(IndexPath(*item, 0)));
        return cell && cell->banner() ? cell->banner()->ID() : -1;
    }
    void showFirstPage(int count) {
        model->setMainBanners(mainBanners(count));
        pager->layoutIfNeeded();
        model->initializeBannerScroll();
        settle();
    }
    // Runs the clock, one animation step at a time, until the pager rests
    // and has reported where (a scroll to where it stands reports on the
    // next turn).
    void settle() {
        // The cap of 100 steps, about 1.67 s, ends the loop even if an animation never finishes.
        for (int step = 0; pager->isScrollAnimating() && step < 100; ++step) RunLoop::main().advance(1.0 / 60);
        RunLoop::main().drain();
    }
    // Starts from the current offset, so positive pages go forward. It does not wait for the pager
    // to rest; callers that need the resting page call settle() afterwards.
    void swipe(int pages) {
        pager->simulateBeginDragging();
        pager->simulateDragging(CGPoint{pager->contentOffset().x + pages * kPageWidth, 0});
        pager->simulateEndDragging();
    }

    // Declared ahead of the views and the model, so it is in place before SetUp builds them and is
    // destroyed after them.
    ScopedManualClock clock;
    std::shared_ptr<UIView> bannerView;
    std::shared_ptr<InfiniteCollectionView> pager;
    std::shared_ptr<UILabel> label;
    std::shared_ptr<KOZMainV2ViewModel> model;
};

TEST_F(HomeBannerPagerTest, BannerListSetsTheCounterSwipingAndItems) {
    EXPECT_EQ(counter(), "<hidden>");
    struct Case { const char* name; int count; std::string counter; bool swipes; int items; };
    // Several banners get a copy at each end, so 5 become 7 items. A single banner gets no copies
    // and no swiping.
    const Case cases[] = {{"none", 0, "<hidden>", false, 0}, {"one", 1, "1 / 1", false, 1}, {"five", 5, "1 / 5", true, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto fresh = std::make_shared<KOZMainV2ViewModel>(table, bannerView);
        fresh->setMainBanners(mainBanners(c.count));
        EXPECT_EQ(counter(), c.counter);
        EXPECT_EQ(pager->isScrollEnabled, c.swipes);
        EXPECT_EQ(pager->numberOfItems(0), c.items);
    }
    // The page number in medium, " / count" in regular, both white 12.
    const auto text = label->attributedText();
    ASSERT_TRUE(text);
    const auto pageAttributes = text->attributes(0);
    // In "1 / 5" index 0 is the page number and index 2 is the slash, so the two lookups fall on
    // different runs.
    const auto restAttributes = text->attributes(2);
    const auto* page = attributeValue<UIFont>(pageAttributes, NSAttributedStringKey::font);
    const auto* rest = attributeValue<UIFont>(restAttributes, NSAttributedStringKey::font);
    ASSERT_TRUE(page && rest);
    EXPECT_EQ(page->weight(), UIFont::Weight::medium);
    EXPECT_EQ(rest->weight(), UIFont::Weight::regular);
    EXPECT_EQ(page->pointSize(), 12);
    EXPECT_EQ(pager->scrollsToTop, false);
}

TEST_F(HomeBannerPagerTest, PageReportsMoveTheCounterAndAnEmptyListKeepsIt) {
    model->setMainBanners(mainBanners(5));
    struct Case { int report; std::string counter; };
    // Reports count from 0 and the counter from 1, so report 4 reads "5 / 5". Reports 5 and -1 lie
    // outside 0 to 4 and must leave "1 / 5" showing.
    const Case cases[] = {{1, "2 / 5"}, {4, "5 / 5"}, {0, "1 / 5"}, {5, "1 / 5"}, {-1, "1 / 5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        model->didChangePageIndex(*pager, c.report);
        EXPECT_EQ(counter(), c.counter);
    }
    // A report from a pager other than the model's own must change nothing.
    model->didChangePageIndex(*InfiniteCollectionView::make(), 3);
    EXPECT_EQ(counter(), "1 / 5");
    model->didChangePageIndex(*pager, 2);
    model->setMainBanners({});
    // Report 2 made this page 3, and clearing the list does not reset it.
    EXPECT_EQ(model->mainBannerPageIndex(), 3);
    model->setMainBannerPageIndex(0);
    EXPECT_EQ(counter(), "<hidden>");
}

// A feed that arrives after the screen appeared gets no initializeBannerScroll:
// the list itself must rest on the page its counter names, not on the copy
// of the last banner the pager lays before the first.
TEST_F(HomeBannerPagerTest, ANewListRestsOnThePageItsCounterNames) {
    // Two banners are laid out as 2, 1, 2, 1. Resting at offset 0 would show banner 2 under a
    // counter of "1 / 2"; the right place is item 1.
    model->setMainBanners(mainBanners(2));
    EXPECT_EQ(counter(), "1 / 2");
    EXPECT_EQ(shownBanner(), 1);
    swipe(1);
    settle();
    EXPECT_EQ(counter(), "2 / 2");
    EXPECT_EQ(shownBanner(), 2);
    // Page 2 would also exist in the longer list, so this tells a return to the first page from a
    // kept position.
    model->setMainBanners(mainBanners(3));
    EXPECT_EQ(counter(), "1 / 3");
    EXPECT_EQ(shownBanner(), 1);
}

TEST_F(HomeBannerPagerTest, AdvancesEveryThreeSecondsAndWrapsToTheFirst) {
    showFirstPage(5);
    EXPECT_EQ(counter(), "1 / 5");
    EXPECT_EQ(shownBanner(), 1);
    // The last round checks the wrap: for page 6, (6 - 1) % 5 + 1 gives 1.
    for (int page = 2; page <= 6; ++page) {
        RunLoop::main().advance(kEarly);
        // settle() may already have used up clock time, so this holds only if the next interval
        // counts from the page's arrival, not from the start of its animation.
        EXPECT_EQ(shownBanner(), page - 1) << "early on page " << page;
        RunLoop::main().advance(kLate);
        settle();
        const int expected = (page - 1) % 5 + 1;
        EXPECT_EQ(counter(), std::to_string(expected) + " / 5");
        EXPECT_EQ(shownBanner(), expected);
    }
}

TEST_F(HomeBannerPagerTest, ASwipeRearmsTheAdvance) {
    showFirstPage(5);
    RunLoop::main().advance(2.0);
    swipe(1);
    // Read without settle(): the counter must follow as soon as the drag ends.
    EXPECT_EQ(counter(), "2 / 5");
    // Three seconds after the first page would have been too soon.
    RunLoop::main().advance(kEarly);
    EXPECT_EQ(shownBanner(), 2);
    RunLoop::main().advance(kLate);
    settle();
    EXPECT_EQ(shownBanner(), 3);
    EXPECT_EQ(counter(), "3 / 5");
}

TEST_F(HomeBannerPagerTest, OnePendingAdvanceAndStopCancelsIt) {
    showFirstPage(5);
    const auto pending = RunLoop::main().pendingCountForTesting();
    // Starting again replaces the pending advance; two starts that each added one would raise the
    // count by two.
    model->startAutoScroll();
    model->startAutoScroll();
    EXPECT_EQ(RunLoop::main().pendingCountForTesting(), pending);

    model->stopAutoScroll();
    EXPECT_EQ(RunLoop::main().pendingCountForTesting(), pending - 1);
    RunLoop::main().advance(10);
    EXPECT_EQ(shownBanner(), 1);
    EXPECT_EQ(counter(), "1 / 5");

    // A model that goes away takes its pending advance with it.
    model->startAutoScroll();
    // The replacement gives TearDown a model to stop, and having no banner view or list it adds no
    // advance of its own. The old model is then held by gone alone, so the reset destroys it,
    // unless its pending advance kept it alive.
    auto gone = std::exchange(model, std::make_shared<KOZMainV2ViewModel>(table));
    gone.reset();
    EXPECT_EQ(RunLoop::main().pendingCountForTesting(), pending - 1);
}

TEST_F(HomeBannerPagerTest, OneBannerNeitherMovesNorBreaks) {
    showFirstPage(1);
    EXPECT_EQ(counter(), "1 / 1");
    // With no leading copy, the only banner is item 0 and there is nothing to skip.
    EXPECT_EQ(pager->contentOffset().x, 0);
    model->startAutoScroll();
    RunLoop::main().advance(KOZMainV2ViewModel::autoScrollInterval + 1);
    EXPECT_EQ(shownBanner(), 1);
}

TEST_F(HomeBannerPagerTest, CellsShowTheirBannerAndRowsOutsideTheListGetAnEmptyCell) {
    model->setMainBanners(mainBanners(3));
    pager->layoutIfNeeded();
    auto first = std::dynamic_pointer_cast<KOZMainV2TopScrolledBannerCollectionViewCell>(pager->cellForItem(IndexPath(1, 0)));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->banner()->ID(), 1);
    // Before it, the copy of the last banner.
    pager->setContentOffset(CGPoint{0, 0});
    pager->layoutIfNeeded();
    auto copy = std::dynamic_pointer_cast<KOZMainV2TopScrolledBannerCollectionViewCell>(pager->cellForItem(IndexPath(0, 0)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->banner()->ID(), 3);
    // The second path counts banners from 0 without the copies, so row 3 is one past the end of
    // three.
    auto outside = model->cellForItemAt(*pager, IndexPath(0, 0), IndexPath(3, 0));
    ASSERT_TRUE(outside);
    EXPECT_FALSE(std::dynamic_pointer_cast<KOZMainV2TopScrolledBannerCollectionViewCell>(outside));
    EXPECT_EQ(model->numberOfItems(*InfiniteCollectionView::make(), 0), 0);
    EXPECT_EQ(model->sizeForItemAt(*pager, IndexPath(0, 0)), (CGSize{kPageWidth, 200}));
}

TEST_F(HomeBannerPagerTest, TapPostsBothClicksThenOpensTheBanner) {
    model->setMainBanners(mainBanners(3));
    pager->layoutIfNeeded();
    // Item 2 of the pager is the second banner, because item 0 is the copy of the last.
    ASSERT_TRUE(pager->userSelectItem(IndexPath(2, 0)));

    ASSERT_EQ(sender->clicks.size(), 1u);
    const auto& mainV2 = std::get<KOZStatistics::click::mainV2>(sender->clicks[0].value);
    EXPECT_EQ(std::get<KOZStatistics::click::MainTypeV2::mainCover>(mainV2.type.value).id, 2);
    const auto& events = FIRAnalytics::loggedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "click_banner");
    EXPECT_EQ(events[0].parameters.at("firebase_screen"), Variant("home"));
    EXPECT_EQ(events[0].parameters.at("banner_name"), Variant("main"));
    EXPECT_EQ(events[0].parameters.at("banner_id"), Variant(std::int64_t{2}));
    const int opened = lineIndex("koz://offers/2");
    ASSERT_NE(opened, -1);
    EXPECT_LE(static_cast<int>(linesBefore[0]), opened);

    // A row past the list and a tap from a foreign pager must both leave the two click counts at
    // 1.
    model->didSelectItemAt(*pager, IndexPath(3, 0));
    model->didSelectItemAt(*InfiniteCollectionView::make(), IndexPath(0, 0));
    EXPECT_EQ(sender->clicks.size(), 1u);
    EXPECT_EQ(FIRAnalytics::loggedEvents().size(), 1u);
}

// A banner view without the pager or the label (or with views of another
// kind under their tags) shows nothing and breaks nothing.
TEST_F(HomeBannerPagerTest, MissingViewsAbsorbTheCalls) {
    auto wrongKinds = std::make_shared<UIView>(CGRect{0, 0, kPageWidth, 200});
    auto notAPager = std::make_shared<UIView>(CGRect{0, 0, kPageWidth, 200});
    notAPager->setTag(100);
    auto notALabel = std::make_shared<UIView>(CGRect{});
    notALabel->setTag(102);
    wrongKinds->addSubview(notAPager);
    wrongKinds->addSubview(notALabel);
    // Covers no subviews, subviews of the wrong kind, and a null entry that picks the constructor
    // without a banner view.
    for (const auto& view : {std::make_shared<UIView>(CGRect{}), wrongKinds, std::shared_ptr<UIView>()}) {
        auto lone = view ? std::make_shared<KOZMainV2ViewModel>(table, view) : std::make_shared<KOZMainV2ViewModel>(table);
        lone->setMainBanners(mainBanners(5));
        // The page index follows the list even when there is no view to show it.
        EXPECT_EQ(lone->mainBannerPageIndex(), 1);
        lone->initializeBannerScroll();
        lone->nextPage();
        lone->startAutoScroll();
        // Runs past the interval so that an advance, if one was armed, fires while the views are
        // missing.
        RunLoop::main().advance(KOZMainV2ViewModel::autoScrollInterval + 1);
        lone->stopAutoScroll();
        // Two calls must give different objects, so without a real pager, state set through one
        // call cannot be expected at the next.
        EXPECT_NE(lone->mainBannerCollectionView(), lone->mainBannerCollectionView());
    }
}

}  // namespace
