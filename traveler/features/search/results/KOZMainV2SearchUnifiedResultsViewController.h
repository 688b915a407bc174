#pragma once

#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/tab_paging/lintra/LintraViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class KOZSearch;
class UINavigationController;

// The results side of the unified search: the search controller's results
// screen, a tab pager with three fixed pages under a button bar ("전체",
// "여행 상품", "여행 후기"). It keeps the newest answer its owner (the search
// screen or its view model) stores in `result` and, each time the container
// fetches a page, hands that answer to the page; a failure reaches every
// page, each of which says it in its empty view. The owner stores a new
// answer and calls `reloadPages()`, which brings the all-results page back;
// the offers and reviews pages take the answer when they are next fetched
// and reload only for a query they do not hold yet. No request of its own.
//
// The pages are made once, when the view loads, and owned here; each holds
// this pager weakly (`tabContainerVC`) and pushes what its rows open on
// `naviController`, the search screen's navigation controller (weak). The
// pages keep their own top insets: the bar's child insetting is off.
// Main thread only.
class KOZMainV2SearchUnifiedResultsViewController : public LintraViewController,
                                                   public SorvikViewControllerDataSource {
public:
    // No answer yet (none), an answer (possibly without a search), or the
    // request's failure.
    using Result = std::optional<KOZRequestResult<KOZSearch>>;

    // The position of each page.
    enum class TabViewIndex { unified = 0, offers = 1, reviews = 2 };
    // The button bar of the results, over the top of every page.
    static constexpr CGFloat tabBarHeight = 40;
    // None for any other number.
    static std::optional<TabViewIndex> tabViewIndex(int rawValue);

    KOZMainV2SearchUnifiedResultsViewController();
    ~KOZMainV2SearchUnifiedResultsViewController() override;

    Result result;
    std::weak_ptr<UINavigationController> naviController;
    // While `result` is a failure: the failed search asked again, which its
    // owner sends once (not while another search of its is on its way).
    // Every page saying the failure asks through askAgainFailedSearch(), on
    // the heal; any other answer clears it.
    std::function<void()> askAgain;
    void askAgainFailedSearch();

    // The pages in tab order, once the view has loaded.
    const std::vector<std::shared_ptr<UIViewController>>& tabViewControllers() const { return tabViewControllers_; }
    const std::vector<LintraBarItem>& tabBarItems() const { return tabBarItems_; }

    // Hands the stored answer to the page at `index`; an index outside the
    // pages is ignored.
    void updateView(int index);

    // --- the container's data source
    int numberOfViewControllers(SorvikViewController& sorvikViewController) override;
    std::shared_ptr<UIViewController> viewController(SorvikViewController& sorvikViewController, int index) override;
    std::optional<SorvikPage> defaultPage(SorvikViewController& sorvikViewController) override;

    // Moving to another page ends the search field's editing.
    void willScrollToPageAt(SorvikViewController& sorvikViewController, int index,
                            SorvikNavigationDirection direction, bool animated) override;

    void viewDidLoad() override;

protected:
    virtual void setupTabViewControllers();
    virtual void updatePageView();

private:
    std::vector<std::shared_ptr<UIViewController>> tabViewControllers_;
    std::vector<LintraBarItem> tabBarItems_;
};
