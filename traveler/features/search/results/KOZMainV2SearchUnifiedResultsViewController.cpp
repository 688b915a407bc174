/*
 * Fills the three result tabs from one stored answer. Loading the view creates the pages first and
 * then sets up the bar and the data source. From then on the container fetches pages through
 * viewController(), which calls updateView() to push the current result into a page before
 * returning it. Storing a new result therefore changes nothing on screen until a page is fetched
 * again. The order of the pages is shared by the tab items, TabViewIndex and the casts in
 * updateView().
 */
#include "traveler/features/search/results/KOZMainV2SearchUnifiedResultsViewController.h"

#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UISearchController.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedOfferResultsViewController.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedReviewResultsViewController.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedTotallyResultsViewController.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/ui/tab_paging/lintra/LintraBarPresets.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"

#include <string>

namespace {

// Room the pages leave above them for the search bar they sit under.
constexpr CGFloat kResultsTopSafeArea = 80;

}  // namespace

std::optional<KOZMainV2SearchUnifiedResultsViewController::TabViewIndex>
KOZMainV2SearchUnifiedResultsViewController::tabViewIndex(int rawValue) {
    switch (rawValue) {
        case 0: return TabViewIndex::unified;
        case 1: return TabViewIndex::offers;
        case 2: return TabViewIndex::reviews;
        default: return std::nullopt;
    }
}

KOZMainV2SearchUnifiedResultsViewController::KOZMainV2SearchUnifiedResultsViewController()
    : LintraViewController(std::string("KOZMainV2SearchUnifiedResultsViewController")) {}

KOZMainV2SearchUnifiedResultsViewController::~KOZMainV2SearchUnifiedResultsViewController() = default;

void KOZMainV2SearchUnifiedResultsViewController::viewDidLoad() {
    LintraViewController::viewDidLoad();
    // Must come before updatePageView(), which sets the data source: until the pages exist, the
    // container would be told there are 0 of them.
    setupTabViewControllers();
    updatePageView();
}

void KOZMainV2SearchUnifiedResultsViewController::setupTabViewControllers() {
    // The pages receive this pointer into a weak member, so pages owned by the pager do not keep
    // it alive in return.
    auto self = std::static_pointer_cast<KOZMainV2SearchUnifiedResultsViewController>(sharedController());
    auto unified = std::make_shared<KOZNewSearchUnifiedTotallyResultsViewController>();
    unified->tabContainerVC = self;
    auto offers = std::make_shared<KOZNewSearchUnifiedOfferResultsViewController>();
    offers->tabContainerVC = self;
    auto reviews = std::make_shared<KOZNewSearchUnifiedReviewResultsViewController>();
    reviews->tabContainerVC = self;
    // The order must match TabViewIndex and the tab titles below. updateView() casts positions 0,
    // 1 and 2 to fixed page types without a check, so swapping two entries here would make those
    // casts undefined.
    tabViewControllers_ = {unified, offers, reviews};
    tabBarItems_ = {LintraBarItem("전체"), LintraBarItem("여행 상품"), LintraBarItem("여행 후기")};
    bar->setItems(tabBarItems_);
}

void KOZMainV2SearchUnifiedResultsViewController::updatePageView() {
    // The pages keep their own top insets, over the room the bars above
    // them leave: off before the data source, whose first reload would
    // otherwise inset the first page for the bar and stop it from adjusting.
    setAutomaticallyAdjustsChildScrollViewInsets(false);
    setDataSource(std::static_pointer_cast<KOZMainV2SearchUnifiedResultsViewController>(sharedController()));
    bar->setStyle(LintraBarStyle::buttonBar());
    bar->setLocation(LintraBarLocation::top);
    // The height goes through the appearance, so a later restyle or rebuild
    // of the bar keeps it.
    auto appearance = PresetAppearanceConfigs::forStyle(TabStyle::bar, bar->appearance());
    appearance->layout.height = LintraBarHeight::explicit_(tabBarHeight);
    bar->setAppearance(appearance);
    if (lintraBar) lintraBar->setHeight(LintraBarHeight::explicit_(tabBarHeight));
    bar->requiredInsets = LintraBarInsets({kResultsTopSafeArea, 0, 0, 0}, {});
    extendedLayoutIncludesOpaqueBars = true;
    // The top edge lets the pages run up under the bars, and the flag above extends that to opaque
    // bars.
    edgesForExtendedLayout = UIRectEdge::top;
    // Loads the pages again now that the style, height and insets are in place, which the reload
    // made with the data source came too early for.
    reloadPages();
}

void KOZMainV2SearchUnifiedResultsViewController::askAgainFailedSearch() {
    // Goes on only with a stored failure. No answer yet, or a successful one, makes this a no-op
    // even if askAgain is still set.
    if (!askAgain || !result || *result) return;
    // Calls a copy, because the owner may clear or replace askAgain while it runs, and destroying
    // a std::function during its own call is undefined.
    auto ask = askAgain;
    ask();
}

void KOZMainV2SearchUnifiedResultsViewController::updateView(int index) {
    if (index < 0 || index >= static_cast<int>(tabViewControllers_.size())) return;
    // Null in three cases: no answer yet, a failure, or an answer without a search. Only the
    // failure also fills the value below, which lets a page tell it from a plain empty result.
    const auto search = result && *result ? **result : nullptr;
    const std::optional<KOZErrorData> failure =
        result && !*result ? std::optional<KOZErrorData>(result->error()) : std::nullopt;
    // The optional can be dereferenced because the range check above leaves only 0 to 2 for the
    // three pages made at load.
    switch (*tabViewIndex(index)) {
        case TabViewIndex::offers: {
            auto page = std::static_pointer_cast<KOZNewSearchUnifiedOfferResultsViewController>(tabViewControllers_[1]);
            KOZLog("'여행상품'");
            // Without a search the list and the query are both emptied, so offers of an earlier
            // query do not stay behind.
            page->offers = search ? search->offers() : std::vector<std::shared_ptr<KOZSearchOffer>>{};
            page->setQuery(search ? search->query() : std::string());
            page->pagination = search ? search->pagination() : KOZPagination::make();
            KOZLog("offers[" + std::to_string(page->offers.size()) + "]");
            KOZLog("offers[" + std::to_string(page->pagination->currentPage()) + "]");
            page->updateData();
            // Also handed over when there is none, so the page learns that an earlier failure no
            // longer stands.
            page->setFailure(failure);
            return;
        }
        case TabViewIndex::reviews: {
            auto page =
                std::static_pointer_cast<KOZNewSearchUnifiedReviewResultsViewController>(tabViewControllers_[2]);
            // An answer without a search empties the page as well, so it
            // never shows the reviews of an earlier query under a new one.
            page->isHaveReviews = search && !search->reviews().empty();
            // This page gets only the query and whether there are reviews, not the reviews
            // themselves, unlike the offers page with its list.
            page->setQuery(search ? search->query() : std::string());
            page->updateData();
            page->setFailure(failure);
            return;
        }
        case TabViewIndex::unified:
            // Takes the stored result whole, with none and failure included, so it needs no
            // separate setFailure() call.
            std::static_pointer_cast<KOZNewSearchUnifiedTotallyResultsViewController>(tabViewControllers_[0])
                ->updateData(result);
            return;
    }
}

int KOZMainV2SearchUnifiedResultsViewController::numberOfViewControllers(SorvikViewController& sorvikViewController) {
    (void)sorvikViewController;
    return static_cast<int>(tabViewControllers_.size());
}

std::shared_ptr<UIViewController> KOZMainV2SearchUnifiedResultsViewController::viewController(
    SorvikViewController& sorvikViewController, int index) {
    (void)sorvikViewController;
    // With three pages, -1 and 3 both give null. The check also guards the unsigned cast below,
    // which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(tabViewControllers_.size())) return nullptr;
    // Runs at every fetch, so a page that was made long ago still gets the newest answer before it
    // is shown.
    updateView(index);
    return tabViewControllers_[static_cast<std::size_t>(index)];
}

std::optional<SorvikPage> KOZMainV2SearchUnifiedResultsViewController::defaultPage(
    SorvikViewController& sorvikViewController) {
    (void)sorvikViewController;
    // No value leaves the choice of the starting page to the container.
    return std::nullopt;
}

void KOZMainV2SearchUnifiedResultsViewController::willScrollToPageAt(SorvikViewController& sorvikViewController,
                                                                     int index, SorvikNavigationDirection direction,
                                                                     bool animated) {
    LintraViewController::willScrollToPageAt(sorvikViewController, index, direction, animated);
    // The cast gives null when the parent is not a search controller, and the keyboard is then
    // left alone.
    if (auto search = std::dynamic_pointer_cast<UISearchController>(parent())) search->searchBar()->resignFirstResponder();
}
