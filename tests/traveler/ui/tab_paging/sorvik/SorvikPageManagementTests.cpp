/*
 * Drives a container whose data source and delegate are one recording object, and checks how it
 * chooses, caches and gives up pages. The tests change what that object answers, act on the
 * container, then compare the text from take(), which holds only what was recorded since the
 * previous take(). Reload and target cases run from tables, one row per run, while the other tests
 * lead a container through a fixed order of steps. Some write the count or the current index
 * directly to reach a state without scrolling there.
 */
#include "traveler/ui/tab_paging/sorvik/SorvikViewController.h"

#include "tests/support/CaseTable.h"
#include "tests/traveler/ui/tab_paging/sorvik/SorvikTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace sorvik_page_management_tests {

namespace {

using namespace sorvik_test;

// Sees only what was recorded since askedIndexes was last cleared, so a caller judging one action
// clears the list just before it.
bool wasAskedFor(const Pages& pages, int index) {
    return std::find(pages.askedIndexes.begin(), pages.askedIndexes.end(), index) != pages.askedIndexes.end();
}

// MARK: reloads

// Each case starts on page 2 of 4, changes what the data source answers and
// reloads.
struct ReloadCase {
    const char* name;
    // Empty keeps the four pages of the set-up; 0 is a real answer and means that no page is left.
    std::optional<int> count;
    std::optional<SorvikPage> defaultPage;
    std::set<int> refused;
    bool dropDataSource;
    int index;
    // Checked apart from index, because the container can hold an index past its count while the
    // page view controller still shows the old page.
    int shown;
    int pageCount;
    const char* trace;
    std::optional<int> neverAsked;
};

// From page 2, a reload to page 0 reads Reverse. last() of 3 pages is 3 - 1 = 2, the index already
// held, so it reads Neutral and still counts as a reload. at(4) lies one past the last index, 3.
// Rows with an empty trace keep index 2 and its page, even when the page count drops to 0.
const ReloadCase kReloadCases[] = {
    {"NoDefaultGoesBackToTheFirst", std::nullopt, std::nullopt, {}, false, 0, 0, 4, "page 0 Reverse | reload 0",
     std::nullopt},
    {"LastOfFewerPages", 3, SorvikPage::last(), {}, false, 2, 2, 3, "page 2 Neutral | reload 2", std::nullopt},
    {"PastTheEndKeepsThePageShown", std::nullopt, SorvikPage::at(4), {}, false, 2, 2, 4, "", 4},
    {"NegativeIndexIsNeverAsked", std::nullopt, SorvikPage::at(-1), {}, false, 2, 2, 4, "", -1},
    {"RefusedPageKeepsThePageShown", std::nullopt, SorvikPage::at(1), {1}, false, 2, 2, 4, "", std::nullopt},
    {"NoPagesLeftKeepsTheIndex", 0, std::nullopt, {}, false, 2, 2, 0, "", 0},
    {"NoDataSourceCountsNoPages", std::nullopt, std::nullopt, {}, true, 2, 2, 0, "", std::nullopt},
};

class SorvikReload : public SorvikTest, public WithCase<ReloadCase> {};

CASE_TEST(SorvikReload, AReloadGoesToTheDefaultPageOrLeavesEverythingAsItWas) {
    const auto& c = GetParam();
    load(4);
    ASSERT_TRUE(container->scrollToPage(SorvikPage::at(2), false));
    settle();
    pages->take();
    // Forgets what loading and scrolling asked for, so that neverAsked judges the reload alone.
    pages->askedIndexes.clear();

    pages->reportedCount = c.count;
    pages->defaultTarget = c.defaultPage;
    pages->refused = c.refused;
    if (c.dropDataSource) {
        // Setting a data source reloads by itself, even when it is empty, so no reloadPages() is
        // needed here.
        container->setDataSource({});
    } else {
        container->reloadPages();
    }
    EXPECT_EQ(pages->take(), c.trace);
    EXPECT_EQ(container->currentIndex(), c.index);
    EXPECT_EQ(container->pageCount(), c.pageCount);
    ASSERT_EQ(container->pageViewController()->viewControllers().size(), 1u);
    EXPECT_EQ(pages->indexOf(container->pageViewController()->viewControllers().front()), c.shown);
    if (c.neverAsked) {
        EXPECT_FALSE(wasAskedFor(*pages, *c.neverAsked)) << "outside the pages it counted";
    }
    // With no pages left and index 2, 0 <= 2 holds: page 2 is still on screen, yet the container
    // names no current page.
    if (c.pageCount <= c.index) {
        EXPECT_FALSE(container->currentViewController()) << "the index lies past the pages";
    }
}

INSTANTIATE_CASES(Cases, SorvikReload, kReloadCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SorvikTest, ADataSourceSetBeforeTheViewLoadsReloadsWithoutShowingAndLoadingReloadsAgain) {
    pages = std::make_shared<Pages>(4);
    pages->defaultTarget = SorvikPage::last();
    container = std::make_shared<SorvikViewController>();
    // The delegate goes in first, because setting the data source already reloads and the first
    // trace has to be caught. last() of 4 pages is index 3 on both reloads.
    container->setDelegate(pages);
    container->setDataSource(pages);
    EXPECT_EQ(pages->take(), "page 3 Neutral | reload 3");
    EXPECT_FALSE(container->pageViewController());
    EXPECT_FALSE(container->currentViewController()) << "nothing shows a page yet";

    container->loadViewIfNeeded();
    EXPECT_EQ(pages->take(), "page 3 Neutral | reload 3");
    EXPECT_EQ(container->currentViewController(), pages->pages[3]);
}

// MARK: the page cache

TEST_F(SorvikTest, ThePageCacheHoldsPagesWeaklyAndOnlyAFullReloadEmptiesIt) {
    load(4);
    // Loading shows page 0 and this loop fetches 1 to 3, so all four indexes have a cache entry.
    for (int i = 1; i < 4; ++i) ASSERT_EQ(container->viewController(i), pages->pages[static_cast<std::size_t>(i)]);
    const int asked = pages->asked;
    container->viewController(1);
    EXPECT_EQ(pages->asked, asked + 1) << "fetching asks the data source every time";

    // The owner lets page 3 go: its entry reads empty, and the page that
    // takes its place is unknown until it is fetched.
    std::weak_ptr<UIViewController> released = pages->pages[3];
    pages->pages[3] = std::make_shared<UIViewController>();
    EXPECT_TRUE(released.expired()) << "the cache keeps no page alive";
    ASSERT_TRUE(container->viewControllerMap.object(3));
    EXPECT_FALSE(container->viewControllerMap.object(3)->object());
    auto& pager = *container->pageViewController();
    // The new page 3 has not been fetched, so it matches no index: nothing is reported and no
    // expected index is stored. Once viewController(3) has cached it, the same call reports it.
    container->pageViewControllerWillTransitionTo(pager, {pages->pages[3]}, false);
    EXPECT_EQ(pages->take(), "");
    EXPECT_FALSE(container->expectedTransitionIndex);
    container->viewController(3);
    container->pageViewControllerWillTransitionTo(pager, {pages->pages[3]}, false);
    EXPECT_EQ(pages->take(), "will 3 Forward");

    container->setInterPageSpacing(8);
    EXPECT_EQ(container->viewControllerMap.objects.size(), 4u) << "a rebuild keeps the cache";
    container->reloadCurrentPageSoftly();
    EXPECT_EQ(container->viewControllerMap.objects.size(), 4u) << "so does a soft reload";
    container->reloadPages();
    std::vector<int> cached;
    for (const auto& [index, entry] : container->viewControllerMap.objects) cached.push_back(index);
    EXPECT_EQ(cached, std::vector<int>{0}) << "a full reload keeps only the page it showed";
}

// MARK: page targets

struct TargetCase {
    const char* name;
    SorvikPage page;
    std::optional<int> current;
    std::optional<int> count;
    bool infinite;
    int index;
};

// With 4 pages, last() is 4 - 1 = 3. From index 3, next() gives 4, or 0 when infinite; from index
// 0, previous() gives -1, or 3 when infinite. Resolving checks no range, so 4 and -1 are valid
// results here; the reload cases show such indexes being turned down afterwards.
const TargetCase kTargetCases[] = {
    {"AtIsUnchecked", SorvikPage::at(7), 1, 4, false, 7},
    {"AtNegativeIsUnchecked", SorvikPage::at(-2), 1, 4, false, -2},
    {"First", SorvikPage::first(), 3, 4, true, 0},
    {"Last", SorvikPage::last(), 0, 4, false, 3},
    {"LastWithoutCountIsZero", SorvikPage::last(), std::nullopt, std::nullopt, false, 0},
    {"NextWithoutIndexIsZero", SorvikPage::next(), std::nullopt, 4, true, 0},
    {"Next", SorvikPage::next(), 1, 4, false, 2},
    {"NextOnLastRunsPast", SorvikPage::next(), 3, 4, false, 4},
    {"NextOnLastWraps", SorvikPage::next(), 3, 4, true, 0},
    {"NextWrapsOnlyOnTheLast", SorvikPage::next(), 1, 4, true, 2},
    {"PreviousWithoutIndexIsZero", SorvikPage::previous(), std::nullopt, 4, false, 0},
    {"Previous", SorvikPage::previous(), 2, 4, false, 1},
    {"PreviousOnFirstRunsBelow", SorvikPage::previous(), 0, 4, false, -1},
    {"PreviousOnFirstWraps", SorvikPage::previous(), 0, 4, true, 3},
    {"PreviousWrapsWithoutCountToZero", SorvikPage::previous(), 0, std::nullopt, true, 0},
};

class SorvikTarget : public SorvikTest, public WithCase<TargetCase> {};

CASE_TEST(SorvikTarget, APageTargetResolvesToAnIndex) {
    const auto& c = GetParam();
    // Has no data source and no loaded view, so a row can pair any index with any count, or leave
    // either out.
    auto fresh = std::make_shared<SorvikViewController>();
    fresh->viewControllerCount = c.count;
    fresh->setInfiniteScrollEnabled(c.infinite);
    fresh->setCurrentIndex(c.current);
    EXPECT_EQ(fresh->indexValue(c.page), c.index);
}

INSTANTIATE_CASES(Cases, SorvikTarget, kTargetCases,
                  [](const auto& info) { return std::string(info.param.name); });

// MARK: neighbours and set-up

TEST_F(SorvikTest, NeighboursNeedACountedCurrentPage) {
    load(4);
    auto& pager = *container->pageViewController();
    auto& anyPage = *pages->pages[0];
    // With wrapping on, lying at an end is no reason to lack a neighbour, so the empty answers
    // below come from the index and count.
    container->setInfiniteScrollEnabled(true);

    container->setCurrentIndex(std::nullopt);
    EXPECT_FALSE(container->viewControllerBefore(pager, anyPage));
    EXPECT_FALSE(container->viewControllerAfter(pager, anyPage));

    // The pages shrank under an index the container still holds: the
    // data source is not asked for pages it no longer counts.
    container->setCurrentIndex(3);
    // With index 3 the neighbours would be 3 - 1 = 2 and 3 + 1 = 4, the two indexes checked below.
    container->viewControllerCount = 2;
    pages->askedIndexes.clear();
    EXPECT_FALSE(container->viewControllerBefore(pager, anyPage));
    EXPECT_FALSE(container->viewControllerAfter(pager, anyPage));
    EXPECT_FALSE(wasAskedFor(*pages, 4));
    EXPECT_FALSE(wasAskedFor(*pages, 2));
}

TEST_F(SorvikTest, OnlyAPositiveSpacingBecomesAnOption) {
    auto fresh = std::make_shared<SorvikViewController>();
    for (CGFloat spacing : {0.0, -3.0}) {
        fresh->setInterPageSpacing(spacing);
        EXPECT_FALSE(fresh->pageViewControllerOptions()) << spacing;
    }
    fresh->setInterPageSpacing(8);
    auto options = fresh->pageViewControllerOptions();
    ASSERT_TRUE(options);
    ASSERT_EQ(options->size(), 1u);
    EXPECT_EQ(options->begin()->first, UIPageViewControllerOptionInterPageSpacingKey);
    EXPECT_EQ(options->begin()->second.optDouble(), 8.0);
    EXPECT_FALSE(fresh->pageViewController()) << "settings wait for the view";
}

TEST_F(SorvikTest, APageFindsTheContainerThatShowsIt) {
    load(3);
    EXPECT_EQ(ext::parentSorvikViewController(*pages->pages[0]), container);
    EXPECT_FALSE(ext::parentSorvikViewController(*pages->pages[1])) << "a page not shown has no parent";
    EXPECT_FALSE(ext::parentSorvikViewController(*container));
    EXPECT_FALSE(ext::parentSorvikViewController(*container->pageViewController()));

    auto inner = std::make_shared<UIViewController>();
    pages->pages[0]->addChild(inner);
    EXPECT_FALSE(ext::parentSorvikViewController(*inner)) << "only a page itself, not what it holds";

    // Page 1 takes the place of page 0 on screen, so the answers for the two pages swap.
    ASSERT_TRUE(container->scrollToPage(SorvikPage::at(1), false));
    settle();
    EXPECT_EQ(ext::parentSorvikViewController(*pages->pages[1]), container);
    EXPECT_FALSE(ext::parentSorvikViewController(*pages->pages[0])) << "a page scrolled away leaves";
}

}  // namespace

}  // namespace sorvik_page_management_tests
