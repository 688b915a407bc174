/*
 * Checks the rows of the hot-deal screens: titles, a banner pager with a counter, a banner pager
 * with dots, themes and "more" buttons. Tests show one model after another through showRow, mostly
 * on the same reused cell, so that anything left over from the row before is noticed. The pager
 * tests move time by advancing the main run loop and then read the page that the row reports.
 * Banners and themes are parsed from small JSON texts, and requested pictures are read from the
 * fixture's `fetched` list.
 */
#include "../CellTestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/InfiniteCollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/TestSupport.h"

#include "traveler/models/catalogue/KOZBannerInOffers.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHotdealBannerTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZThemeListTableViewCell.h"
#include "traveler/extensions/ui/ColorName.h"
#include "platform/ui/drawing/UIColor.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketRows.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "traveler/models/common/KOZTheme.h"

namespace {

// Registers the row types that the plain tests show. The pager fixtures below extend it, and
// BannerPagerRows adds the cell with the dots.
class HotdealRows : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        ext::register_<KOZHeaderTitleTableViewCell>(*table);
        ext::register_<KOZHotdealBannerTableViewCell>(*table);
        ext::register_<KOZThemeListTableViewCell>(*table);
        ext::register_<KOZMoreButtonTableViewCell>(*table);
    }
    static CGFloat constant(const std::weak_ptr<NSLayoutConstraint>& outlet) { return outlet.lock()->constant(); }
};

// The rows follow each other with the spaces 6/54, 0/44, 0/0 and 8/12. A cell that wrote only
// non-zero spaces would still have 6 above the second title and 44 below the third.
TEST_F(HotdealRows, ATitleRowSetsItsTextAndBothSpacesOnEveryConfiguration) {
    struct Case {
        const char* name;
        std::shared_ptr<KOZHeaderTitleTableViewCellModel> model;
        std::string text;
        CGFloat above, below;
    } cases[] = {
        {"guesthouse title", std::make_shared<KOZHeaderTitleTableViewCellModel>("한인민박", 6, 54), "한인민박", 6, 54},
        {"hot-deal title on the reused cell", std::make_shared<KOZHeaderTitleTableViewCellModel>("에어텔", 0, 44),
         "에어텔", 0, 44},
        {"title only", std::make_shared<KOZHeaderTitleTableViewCellModel>("테마"), "테마", 0, 0},
        {"empty title keeps its spaces", std::make_shared<KOZHeaderTitleTableViewCellModel>("", 8, 12), "", 8, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.model->reuseIdentifier, "KOZHeaderTitleTableViewCell");
        EXPECT_FALSE(c.model->selected);
        auto cell = showRow<KOZHeaderTitleTableViewCell>(c.model);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->titleLabel.lock()->text(), c.text);
        EXPECT_EQ(constant(cell->titleConstraintTop), c.above);
        EXPECT_EQ(constant(cell->titleConstraintBottom), c.below);
        ASSERT_TRUE(cell->model());
        EXPECT_EQ(cell->model()->title, c.text);
        // No highlight and no separator line above or below.
        EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
        EXPECT_FALSE(cell->isShowBottomLine());
        EXPECT_FALSE(cell->isShowTopLine());
    }
}

// Text that does not parse is replaced by a default JSON value and not reported here, so a typo in
// a test's literal shows up later as missing fields.
std::shared_ptr<KOZBannerInOffersProtocol> banner(const std::string& json) {
    return makeModel<KOZBannerInOffers>(JSON::parse(json).value_or(JSON()));
}

using Banners = std::vector<std::shared_ptr<KOZBannerInOffersProtocol>>;

// Banners 1..n, each with one photo of the iOS medium size.
Banners numberedBanners(int first, int count) {
    Banners out;
    for (int id = first; id < first + count; ++id)
        out.push_back(banner(R"({"id": )" + std::to_string(id) + R"(, "photos": [{"urls": {"ios_medium": "https://img.test/)" +
                             std::to_string(id) + R"(.jpg"}}]})"));
    return out;
}

TEST_F(HotdealRows, ABannerPageShowsOnlyTheChosenPhotosIosMediumSize) {
    const auto twoPhotos = banner(R"({"id": 1, "photos": [{"urls": {"ios_medium": "https://img.test/1a.jpg"}},
                                                         {"urls": {"ios_medium": "https://img.test/1b.jpg"}}]})");
    const auto onePhoto = banner(R"({"id": 2, "photos": [{"urls": {"ios_medium": "https://img.test/2a.jpg"}}]})");
    const auto noPhoto = banner(R"({"id": 3})");
    const auto otherSize = banner(R"({"id": 4, "photos": [{"urls": {"medium": "https://img.test/4a.jpg"}}]})");
    struct Case {
        const char* name;
        bool second;
        // One entry for each banner passed to the model, in the same order; nullopt means that the
        // page has no picture to load.
        std::vector<std::optional<std::string>> images;
    } cases[] = {
        {"first photos", false, {"https://img.test/1a.jpg", "https://img.test/2a.jpg", std::nullopt, std::nullopt}},
        // A banner with one photo shows nothing rather than its first photo.
        {"second photos", true, {"https://img.test/1b.jpg", std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag picks the photo position for all pages: false takes photo 0 and true photo 1.
        // Banner 1 therefore gives 1a.jpg or 1b.jpg, while banner 2 has nothing at position 1.
        KOZHotdealBannerTableViewCellModel model({twoPhotos, onePhoto, noPhoto, otherSize}, c.second);
        EXPECT_EQ(model.reuseIdentifier, "KOZHotdealBannerTableViewCell");
        for (std::size_t page = 0; page < c.images.size(); ++page) EXPECT_EQ(model.imageURL(page), c.images[page]);
        // Four banners fill the pages 0 to 3, so 4 is one past the end and gives no URL instead of
        // failing.
        EXPECT_EQ(model.imageURL(4), std::nullopt);
    }
}

class BannerPagerRows : public HotdealRows {
protected:
    void SetUp() override {
        HotdealRows::SetUp();
        ext::register_<KOZPagingDotIndicatorTableViewCell>(*table);
    }
    // Shows the banners with their first photos. The pager is laid out at once so that its pages
    // and the counter can be read straight away. A null cell is passed on for the caller to assert
    // on.
    std::shared_ptr<KOZHotdealBannerTableViewCell> showCounter(Banners banners,
                                                               KOZHotdealBannerTableViewCellModel::TouchHandler tap = nullptr) {
        auto cell = showRow<KOZHotdealBannerTableViewCell>(
            std::make_shared<KOZHotdealBannerTableViewCellModel>(std::move(banners), false, std::move(tap)));
        if (cell) cell->pagerView().lock()->layoutIfNeeded();
        return cell;
    }
    static std::string counter(const KOZHotdealBannerTableViewCell& cell) {
        const auto& text = cell.pageLabel.lock()->attributedText();
        // The placeholder keeps a label without attributed text apart from one whose text is
        // empty.
        return text ? text->string() : "(none)";
    }
    // The counter after each of `steps` intervals of `seconds`.
    template <class Read>
    static std::vector<std::string> everyInterval(double seconds, int steps, Read read) {
        std::vector<std::string> out;
        // Each read follows its own advance, so three steps of 5 seconds give the values 5, 10 and
        // 15 seconds after the call.
        for (int step = 0; step < steps; ++step) {
            RunLoop::main().advance(seconds);
            out.push_back(read());
        }
        return out;
    }

    // As a member it is in place before SetUp runs and lasts until the fixture is destroyed, so it
    // covers every row that a test shows.
    ScopedManualClock clock;
};

TEST_F(BannerPagerRows, TheCounterSlidesEveryFiveSecondsAndWrapsOnlyWithTwoOrMoreBanners) {
    struct Case {
        const char* name;
        int count;
        double interval;
        std::string first;
        std::vector<std::string> afterEachInterval;
    } cases[] = {
        {"three banners", 3, 5.0, "1 / 3", {"2 / 3", "3 / 3", "1 / 3"}},
        {"one banner", 1, 0, "1 / 1", {"1 / 1", "1 / 1"}},
    };
    int firstID = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = showCounter(numberedBanners(firstID, c.count));
        // Moves the ids on by ten, so the next case has another first banner and the reused row
        // starts again at its first page.
        firstID += 10;
        ASSERT_NE(cell, nullptr);
        auto pager = cell->pagerView().lock();
        EXPECT_EQ(pager->automaticSlidingInterval(), c.interval);
        // From two banners on, the pager has one extra item at each end for wrapping: three
        // banners make five items, with the banners on items 1 to 3. A single banner gets no
        // extras.
        EXPECT_EQ(pager->numberOfItems(0), c.count >= 2 ? c.count + 2 : c.count);
        EXPECT_EQ(counter(*cell), c.first);
        // Just short of the interval, so the first banner must still be showing.
        RunLoop::main().advance(4.9);
        EXPECT_EQ(counter(*cell), c.first);
        // Read half a second after each slide began, once it came to rest.
        RunLoop::main().advance(0.6);
        // The clock now stands at 5.5 seconds and the later reads fall at 10.5 and 15.5. Three
        // banners give 2 / 3, 3 / 3 and then 1 / 3 again.
        std::vector<std::string> seen{counter(*cell)};
        // One step fewer than the expected values, because the first of them has been read
        // already.
        for (const auto& later : everyInterval(5.0, static_cast<int>(c.afterEachInterval.size()) - 1,
                                               [&] { return counter(*cell); }))
            seen.push_back(later);
        EXPECT_EQ(seen, c.afterEachInterval);
    }
    // The pages' photos, shown filling and clipped.
    auto cell = showCounter(numberedBanners(50, 2));
    // Item 0 is the extra item in front, so item 1 holds the first banner, id 50.
    auto page = std::dynamic_pointer_cast<KOZBannerPageCell>(cell->pagerView().lock()->cellForItem(IndexPath(1, 0)));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->imageView->contentMode(), UIViewContentMode::scaleAspectFill);
    EXPECT_TRUE(page->imageView->clipsToBounds());
    // Searches the list instead of comparing it whole, since it may also hold pictures requested
    // for the rows shown earlier in this test.
    EXPECT_NE(std::find(fetched.begin(), fetched.end(), "https://img.test/50.jpg"), fetched.end());
}

TEST_F(BannerPagerRows, NoBannersKeepTheCounterAndNeverSlide) {
    auto cell = showCounter({});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(counter(*cell), "(none)");
    EXPECT_EQ(cell->pagerView().lock()->numberOfItems(0), 0);
    EXPECT_EQ(cell->pagerView().lock()->automaticSlidingInterval(), 0);
    // Four times the five-second interval, long enough for a running slide timer to show itself.
    RunLoop::main().advance(20);
    EXPECT_EQ(counter(*cell), "(none)");
}

// A reused row keeps the page it shows for the same first banner, goes back
// to the first for a new one, and stays within the banners when their
// number changed.
TEST_F(BannerPagerRows, AReconfiguredCounterFollowsTheFirstBannerAndTheBannerCount) {
    // Every case starts at page index 2 of banners 1 to 5. With two banners only the indices 0 and
    // 1 are left, so the page is held to 1 and the counter reads 2 / 2. Banner 7 in front is a new
    // first banner, so that case returns to index 0.
    struct Case {
        const char* name;
        Banners next;
        std::string counter;
        int page;
    } cases[] = {
        {"same banners", numberedBanners(1, 5), "3 / 5", 2},
        {"same first banner, more of them", numberedBanners(1, 6), "3 / 6", 2},
        {"same first banner, page 3 gone", numberedBanners(1, 2), "2 / 2", 1},
        {"another first banner", numberedBanners(7, 4), "1 / 4", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = showCounter(numberedBanners(1, 5));
        auto pager = cell->pagerView().lock();
        // Pages count from zero, so page 2 reads 3 / 5. Without animation the counter is right as
        // soon as the call returns.
        pager->scrollToPage(2, false);
        ASSERT_EQ(counter(*cell), "3 / 5");
        auto again = showCounter(c.next);
        // It has to be the same cell; a fresh one would say nothing about what a reused row keeps.
        ASSERT_EQ(again, cell);
        EXPECT_EQ(counter(*cell), c.counter);
        EXPECT_EQ(pager->currentIndex(), c.page);
        EXPECT_FALSE(cell->needUpdateLabel);
        showCounter(numberedBanners(90, 1));  // the next case starts from a new first banner
    }
}

TEST_F(BannerPagerRows, ATapHandsItsBannerOverOnceAndMarksItsNumber) {
    std::vector<std::int64_t> tapped;
    auto cell = showCounter(numberedBanners(1, 3),
                            [&tapped](const std::shared_ptr<KOZBannerInOffersProtocol>& each) { tapped.push_back(each->ID()); });
    auto pager = cell->pagerView().lock();
    pager->scrollToPage(1, false);
    // Page 1 is the second banner and sits on item 2, after the extra item in front. The tap
    // addresses the item, not the page.
    ASSERT_TRUE(pager->userSelectItem(IndexPath(2, 0)));
    // Comparing the whole list also shows that the handler ran exactly once.
    EXPECT_EQ(tapped, std::vector<std::int64_t>{2});
    EXPECT_EQ(counter(*cell), "2 / 3");
    EXPECT_TRUE(pager->indexPathsForSelectedItems().empty());

    // Without a handler the tap only moves the counter.
    auto quiet = showCounter(numberedBanners(20, 2));
    quiet->pagerView().lock()->scrollToPage(1, false);
    ASSERT_TRUE(quiet->pagerView().lock()->userSelectItem(IndexPath(2, 0)));
    EXPECT_EQ(counter(*quiet), "2 / 2");
    // Still the single tap from before: the row shown without a handler did not call the one given
    // to the earlier row.
    EXPECT_EQ(tapped.size(), 1u);
}

class DotRows : public BannerPagerRows {
protected:
    // Shows the banners in the row with dots. A tap handler is passed on only together with a top
    // spacing; without a spacing the model is made from the banners alone and `tap` is ignored.
    std::shared_ptr<KOZPagingDotIndicatorTableViewCell> showDots(
        Banners banners, std::optional<float> top = std::nullopt,
        KOZPagingDotIndicatorTableViewCellModel::TouchHandler tap = nullptr) {
        auto model = top ? std::make_shared<KOZPagingDotIndicatorTableViewCellModel>(std::move(banners), *top, std::move(tap))
                         : std::make_shared<KOZPagingDotIndicatorTableViewCellModel>(std::move(banners));
        auto cell = showRow<KOZPagingDotIndicatorTableViewCell>(model);
        if (cell) cell->pagerView().lock()->layoutIfNeeded();
        return cell;
    }
    static int dot(const KOZPagingDotIndicatorTableViewCell& cell) { return cell.pageControl().lock()->currentIndex(); }
};

TEST_F(DotRows, OneDotPerBannerAndASlideEverySevenSecondsOnlyWithTwoOrMore) {
    // An empty banner list still gives one dot. As with the counter row, an interval of 0 stands
    // for no automatic sliding.
    struct Case {
        const char* name;
        int count;
        int dots;
        double interval;
        std::vector<std::string> dotAfterEachInterval;
    } cases[] = {
        {"no banners", 0, 1, 0, {"0", "0"}},
        {"one banner", 1, 1, 0, {"0", "0"}},
        {"five banners", 5, 5, 7.0, {"1", "2", "3", "4", "0"}},
    };
    int firstID = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = showDots(numberedBanners(firstID, c.count));
        firstID += 10;
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->model()->reuseIdentifier, "KOZPagingDotIndicatorTableViewCell");
        EXPECT_EQ(cell->pageControl().lock()->numberOfElements(), c.dots);
        EXPECT_EQ(cell->pagerView().lock()->automaticSlidingInterval(), c.interval);
        EXPECT_EQ(dot(*cell), 0);
        // Reads at 6.9 and 7.5 seconds enclose the first slide. The later reads, seven seconds
        // apart, come at 14.5, 21.5, 28.5 and 35.5, where five banners give the dots 2, 3, 4 and
        // then 0.
        RunLoop::main().advance(6.9);
        EXPECT_EQ(dot(*cell), 0);
        RunLoop::main().advance(0.6);  // the slide due at 7 s came to rest
        // The dot is turned into text because everyInterval collects strings.
        std::vector<std::string> seen{std::to_string(dot(*cell))};
        for (const auto& later : everyInterval(7.0, static_cast<int>(c.dotAfterEachInterval.size()) - 1,
                                               [&] { return std::to_string(dot(*cell)); }))
            seen.push_back(later);
        EXPECT_EQ(seen, c.dotAfterEachInterval);
        // The dots are an indicator only.
        EXPECT_FALSE(cell->pageControl().lock()->isUserInteractionEnabled());
        EXPECT_FALSE(cell->isShowBottomLine());
    }
}

TEST_F(DotRows, TheDotIsThePageAtLeastHalfInViewWrappingPastTheLast) {
    // `pages` is the distance scrolled from the first banner in page widths. It is rounded to the
    // nearest page, with a half going up: 2.4 gives 2 and 2.5 gives 3. With three banners 2.6
    // rounds to 3, one past the last index 2, and wraps to 0.
    struct Case { const char* name; int count; double pages; int dot; } cases[] = {
        {"five, 2.4 pages", 5, 2.4, 2},
        {"five, 2.5 pages", 5, 2.5, 3},
        {"three, 2.6 pages", 3, 2.6, 0},
        {"three, 0.4 pages", 3, 0.4, 0},
    };
    int firstID = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = showDots(numberedBanners(firstID, c.count));
        firstID += 10;
        // The offset below adds one page width for the extra item in front: 2.4 pages become an
        // offset of 3.4 widths.
        auto pager = cell->pagerView().lock();
        // The first banner sits on the pager's second item (one copy before it).
        pager->setContentOffset(CGPoint{(c.pages + 1) * pager->bounds().width(), 0});
        EXPECT_EQ(dot(*cell), c.dot);
    }
}

TEST_F(DotRows, TopSpacingTapsAndReuse) {
    // 31.5 has an exact float value, so the constant can be compared for equality after the
    // conversion.
    auto spaced = showDots(numberedBanners(1, 5), 31.5f);
    EXPECT_EQ(spaced->viewConstraintTop.lock()->constant(), 31.5);
    // Made without a spacing, the model falls back to 32, and the 31.5 of the row before is
    // overwritten.
    EXPECT_EQ(showDots(numberedBanners(1, 5))->viewConstraintTop.lock()->constant(), 32.0);

    // The same first banner keeps the banner in view and its dot; a new one
    // goes back to the first, with nothing selected.
    auto cell = showDots(numberedBanners(1, 5));
    // Fetched once and used across the later showDots calls, which works because the table hands
    // out the same cell again.
    auto pager = cell->pagerView().lock();
    pager->scrollToPage(3, false);
    ASSERT_EQ(dot(*cell), 3);
    showDots(numberedBanners(1, 5));
    EXPECT_EQ(pager->currentIndex(), 3);
    EXPECT_EQ(dot(*cell), 3);
    // Index 3 does not exist among three banners, so the row settles on the last one, index 2.
    showDots(numberedBanners(1, 3));
    EXPECT_EQ(pager->currentIndex(), 2);
    EXPECT_EQ(dot(*cell), 2);
    showDots(numberedBanners(7, 4));
    EXPECT_EQ(pager->currentIndex(), 0);
    EXPECT_EQ(dot(*cell), 0);
    EXPECT_TRUE(pager->indexPathsForSelectedItems().empty());

    std::vector<std::int64_t> tapped;
    cell = showDots(numberedBanners(20, 3), 31.5f,
                    [&tapped](const std::shared_ptr<KOZBannerInOffersProtocol>& each) { tapped.push_back(each->ID()); });
    pager->scrollToPage(2, false);
    ASSERT_TRUE(pager->userSelectItem(IndexPath(3, 0)));
    // The ids start at 20, so page 2, on item 3, is banner 22.
    EXPECT_EQ(tapped, std::vector<std::int64_t>{22});
    EXPECT_EQ(dot(*cell), 2);
    // Without a handler a tap only marks the dot.
    showDots(numberedBanners(30, 3));
    pager->scrollToPage(1, false);
    ASSERT_TRUE(pager->userSelectItem(IndexPath(2, 0)));
    EXPECT_EQ(dot(*cell), 1);
    // The count has not moved: the reused row no longer has the handler of the row before.
    EXPECT_EQ(tapped.size(), 1u);
}

TEST_F(HotdealRows, AThemeRowShowsItsThemeAndNothingOfTheOneBefore) {
    const auto full = makeModel<KOZTheme>(JSON::parse(R"({"id": 12, "title": "겨울 온천", "subtitle": "따뜻한 여행",
        "photo": {"urls": {"medium": "https://img.test/m.jpg", "mobile_theme": "https://img.test/t.jpg"}}})").value_or(JSON()));
    // Has neither subtitle nor photo, so the reused cell must clear what the full theme put there.
    const auto bare = makeModel<KOZTheme>(JSON::parse(R"({"id": 13, "title": "야경"})").value_or(JSON()));
    auto cell = showRow<KOZThemeListTableViewCell>(std::make_shared<KOZThemeListTableViewCellModel>(full));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel.lock()->text(), "겨울 온천");
    EXPECT_EQ(cell->detailLabel.lock()->text(), "따뜻한 여행");
    EXPECT_EQ(cell->theme(), full);
    EXPECT_FALSE(cell->isShowBottomLine());
    ASSERT_TRUE(cell->selectedBackgroundView);
    EXPECT_EQ(cell->selectedBackgroundView->backgroundColor(), std::optional<UIColor>(ColorName::gray60.color()));
    // The theme offers two sizes, and the whole list is compared: only the mobile_theme picture
    // may be requested, not the medium one.
    EXPECT_EQ(fetched, std::vector<std::string>{"https://img.test/t.jpg"});
    ASSERT_TRUE(cell->model());
    EXPECT_EQ(cell->model()->theme->ID(), 12);

    auto reused = showRow<KOZThemeListTableViewCell>(std::make_shared<KOZThemeListTableViewCellModel>(bare));
    EXPECT_EQ(reused->titleLabel.lock()->text(), "야경");
    // The label holds no text at all, rather than an empty string or the subtitle of the theme
    // before.
    EXPECT_EQ(reused->detailLabel.lock()->text(), std::nullopt);
    EXPECT_EQ(reused->theme(), bare);
    EXPECT_EQ(reused->model()->reuseIdentifier, "KOZThemeListTableViewCell");
}

TEST_F(HotdealRows, AMoreButtonRowShowsItsTitleAndTapsOnlyAHandlerItHas) {
    int taps = 0;
    auto cell = showRow<KOZMoreButtonTableViewCell>(
        std::make_shared<KOZMoreButtonTableViewCellModel>("테마 더보기", [&taps] { ++taps; }));
    ASSERT_NE(cell, nullptr);
    auto button = cell->moreButton.lock();
    EXPECT_EQ(button->title(UIControlState::normal), std::optional<std::string>("테마 더보기"));
    EXPECT_EQ(button->accessibilityIdentifier(), "tourTicket.more");
    button->sendActions(UIControlEvents::touchUpInside);
    // A model made from a title alone has no handler. The tap on the reused button must then leave
    // the count at 1 and not reach the first row's handler.
    auto reused = showRow<KOZMoreButtonTableViewCell>(std::make_shared<KOZMoreButtonTableViewCellModel>("더 보기"));
    EXPECT_EQ(reused->moreButton.lock()->title(UIControlState::normal), std::optional<std::string>("더 보기"));
    reused->moreButton.lock()->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(reused->selectionStyle, UITableViewCellSelectionStyle::none);
}

TEST_F(HotdealRows, AMoreButtonRowTakesItsMarginsAndHeightWholeOnEveryConfiguration) {
    // The margins are in the order top, left, bottom, right, so {8, 20, 4, 12} puts 20 on the left
    // and 12 on the right.
    struct Case { const char* name; std::shared_ptr<KOZMoreButtonTableViewCellModel> model; UIEdgeInsets margin; CGFloat height; std::string title; };
    int taps = 0;
    // Differs from the defaults in title, height and margins and has a handler, so the update
    // below has something to reset in each of them.
    auto updated = std::make_shared<KOZMoreButtonTableViewCellModel>("테마 더보기", 48, UIEdgeInsets{8, 20, 4, 12},
                                                                     [&taps] { ++taps; });
    updated->update();  // back to every default
    const Case cases[] = {
        {"the defaults", std::make_shared<KOZMoreButtonTableViewCellModel>(), {0, 16, 16, 16}, 40, "더 보기"},
        {"a featured theme's", std::make_shared<KOZMoreButtonTableViewCellModel>("더 보기", 40, UIEdgeInsets{0, 16, 24, 16}),
         {0, 16, 24, 16}, 40, "더 보기"},
        {"its own", std::make_shared<KOZMoreButtonTableViewCellModel>("호텔 더 보기", 52, UIEdgeInsets{8, 20, 4, 12}),
         {8, 20, 4, 12}, 52, "호텔 더 보기"},
        {"updated back", updated, {0, 16, 16, 16}, 40, "더 보기"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = showRow<KOZMoreButtonTableViewCell>(c.model);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->viewConstraintTop.lock()->constant(), c.margin.top);
        EXPECT_EQ(cell->viewConstraintLeft.lock()->constant(), c.margin.left);
        EXPECT_EQ(cell->viewConstraintBottom.lock()->constant(), c.margin.bottom);
        EXPECT_EQ(cell->viewConstraintRight.lock()->constant(), c.margin.right);
        EXPECT_EQ(cell->buttonConstraintHeight.lock()->constant(), c.height);
        EXPECT_EQ(cell->moreButton.lock()->title(UIControlState::normal), std::optional<std::string>(c.title));
        // Unlike the title, theme and dot rows, this one has a bottom line, half a point high and
        // starting 16 points in.
        EXPECT_TRUE(cell->isShowBottomLine());
        EXPECT_EQ(cell->bottomSeparatorFrame.origin.x, 16);
        EXPECT_EQ(cell->bottomSeparatorFrame.size.height, 0.5);
    }
    // The update dropped the handler: a tap does nothing.
    auto cell = showRow<KOZMoreButtonTableViewCell>(updated);
    cell->moreButton.lock()->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(taps, 0);
}

// The cell reads the handler from its shared model at tap time; the title
// waits for the next configuration.
TEST_F(HotdealRows, AnUpdatedMoreButtonModelChangesTheNextTapAtOnceAndItsTitleOnReload) {
    std::vector<std::string> taps;
    auto model = std::make_shared<KOZMoreButtonTableViewCellModel>("더 보기", 40,
                                                                   KOZMoreButtonTableViewCellModel::defaultViewMargin,
                                                                   [&taps] { taps.push_back("old"); });
    auto cell = showRow<KOZMoreButtonTableViewCell>(model);
    ASSERT_NE(cell, nullptr);
    // Changes the model that the cell shares, without configuring the cell again.
    model->update("전체 보기", 48, UIEdgeInsets{0, 16, 24, 16}, [&taps] { taps.push_back("new"); });
    cell->moreButton.lock()->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(taps, std::vector<std::string>{"new"});
    EXPECT_EQ(cell->moreButton.lock()->title(UIControlState::normal), std::optional<std::string>("더 보기"));
    table->reloadData();
    // Read through the same cell pointer, so this also relies on the reload reusing that cell.
    EXPECT_EQ(cell->moreButton.lock()->title(UIControlState::normal), std::optional<std::string>("전체 보기"));
    EXPECT_EQ(cell->buttonConstraintHeight.lock()->constant(), 48);

    // A cell never configured ignores a tap.
    auto fresh = std::make_shared<KOZMoreButtonTableViewCell>();
    fresh->buildInterface();
    fresh->moreButton.lock()->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(taps.size(), 1u);
}

}  // namespace
