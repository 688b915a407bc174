#pragma once

#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewModel.h"
#include "traveler/features/offer_list/KOZOffersListCalendarViewController.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"

#include "platform/ui/lists/UITableView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZBannerInOffersProtocol;
class KOZCity;
class KOZClassificationProtocol;
class KOZCountry;
class KOZLandmarkProtocol;
class KOZNoDataEmptyView;
class KOZOfferLeastProtocol;
class KOZOffers;
class KOZOffersParent;
class ModalTransitionAnimator;
class NSLayoutConstraint;
class TableViewCellModel;
class TableViewDataSource;
class TableViewSection;
class UIRefreshControl;

// Something that knows the parent block (country, city, theme) of the offer
// list it shows.
class OfferParentProtocol {
public:
    virtual ~OfferParentProtocol() = default;
    virtual std::shared_ptr<KOZOffersParent> offersParent() const = 0;
};

// Unused marker of the two kinds of offer listing.
enum class KOZOfferlist { offerlilst, hotdeal };

// One page of offers: a country or city tab, a landmark, a theme, the user's
// surroundings or a hot-deal tab. A table of four sections (theme banner,
// header menu, offer rows with the landmark strip, load-more row) over the
// page model, which owns the query and sends the requests.
//
// The offer list container makes one page per category tab and drives it
// through the hooks below; a page is embedded exactly when
// `updateNavigationTitleHandler` is set. The offers route pushes standalone
// theme pages. Either creator sets `viewParam` (and the hooks) before the
// view loads; without it the page has no model and shows nothing.
//
// Only a failed first page shows the error state. Its button runs the reset
// action of the empty filtered list (the filters cleared, page 1 asked, the
// container told the cleared query); the heal when the network answers again
// and the page shown again ask the user's own query again (the sort, filters,
// dates and tab they chose). A failed later page keeps the rows and is asked
// again after the traveller's next drag or on the heal. Its pages follow the model's
// paging rule: the load-more row asks while the rule lets a page go out, and
// gives way to the end row once paging ended. Every handler
// the page hands out holds it weakly, so an answer or tap arriving after the
// page has gone changes nothing. Main thread only.
class KOZOfferListV3ViewController : public KOZViewController,
                                     public UITableViewDelegate,
                                     public KOZOffersListCalendarViewControllerDelegate,
                                     public OfferParentProtocol {
public:
    // The table's sections; each is the data source's section of that order.
    enum class Section { banner = 0, headerMenu = 1, contents = 2, more = 3 };
    static constexpr Section allSections[] = {Section::banner, Section::headerMenu, Section::contents,
                                              Section::more};

    using CountryCityHandler =
        std::function<void(const std::shared_ptr<KOZCountry>&, const std::shared_ptr<KOZCity>&)>;
    // The landmark list and the offers route of a landmark tap come through
    // KOZOfferListScreens.

    KOZOfferListV3ViewController();
    ~KOZOfferListV3ViewController() override;

    // --- set by the creator before the view loads
    std::optional<KOZOfferListV3ViewParam> viewParam;
    // An answer the container already holds: shown instead of a first request.
    std::shared_ptr<KOZOffers> offers;
    std::string screenName = "offerlist_tourticket";
    // The room kept below the last row (the container's floating bar over
    // the page's bottom).
    CGFloat bottomInset = 0;

    // --- the container's hooks (each skipped when unset)
    // Told the list's country and city instead of a title (tab lists only).
    CountryCityHandler updateNavigationTitleHandler;
    // Told the query's dictionary after the reset action (none when the page
    // went away meanwhile).
    std::function<void(const std::optional<Variant::Map>&)> dataUpdatedHandler;
    // Told the query after a guide-tour choice has been answered.
    std::function<void(const std::shared_ptr<Parameters::OfferList>&)> parameterUpdateHandler;
    // Told true after a drag hid the navigation bar, false after one showed it.
    std::function<void(bool)> navigationBarHiddenHandler;
    // Told every first page answered (the answer, null when it brought
    // none), after the page shows it.
    std::function<void(const std::shared_ptr<KOZOffers>&)> firstPageAnsweredHandler;

    // --- state
    std::shared_ptr<KOZOfferListV3ViewModel> viewModel;
    std::shared_ptr<TableViewDataSource> dataSource;
    std::weak_ptr<KOZNoDataEmptyView> emptyView;
    std::weak_ptr<NSLayoutConstraint> emptyViewConstraintTop;
    CGFloat beginScrollOffsetY = 0;
    // The sheet transition presented last.
    std::shared_ptr<ModalTransitionAnimator> animator;

    RequestState state() const { return state_; }
    // Every assignment, also of the same value, drives the loading indicator.
    void setState(RequestState state);

    std::shared_ptr<UITableView> tableView() const { return tableView_.lock(); }
    // Connecting the table registers the page's cells and makes the page its
    // delegate.
    void setTableView(const std::shared_ptr<UITableView>& tableView);

    // --- loading and reloading
    void initialize();
    void initializeViewModel();
    void showEmptyView();
    void setupNavigationBar(bool animated = true);
    void addRightButton();
    // Page 1 of the current query.
    void refresh();
    // Another list: before loading only the input changes; after it, the
    // query is replaced by the new list's and page 1 is requested.
    void update(const Parameters::OfferList::ListType& type);
    // Runs after every successful answer: the list type from the answer's
    // parent block, the guide-tour menu, then the rows.
    void updateData();

    // --- rows
    void updateDataSource();
    void updateContents(const std::optional<std::vector<std::shared_ptr<KOZOfferLeastProtocol>>>& offers,
                        const std::optional<std::vector<std::shared_ptr<KOZBannerInOffersProtocol>>>& banners,
                        const std::optional<std::vector<std::shared_ptr<KOZClassificationProtocol>>>& categories,
                        const std::optional<std::vector<std::shared_ptr<KOZLandmarkProtocol>>>& landmarks);
    void updateGuideTourHeaderMenuCell();
    void updateThemeHeaderMenuCell();
    std::shared_ptr<KOZOffersParent> offersParent() const override;

    // --- sheets
    void showSortingView();
    void presentCategory();
    void showCalendarView();
    void completeSelect(const std::optional<Parameters::OfferList::DateRange>& dateRange) override;

    // --- view life cycle and bar
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void rightButtonAction() override;

    // --- table delegate
    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // Also lets a failed page be asked again.
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity, CGPoint& targetContentOffset) override;

private:
    // Which debug line and analytics an offer row's heart change gets.
    enum class WishKind { afterLandmark, tab, other };

    std::weak_ptr<KOZOfferListV3ViewController> weakSelf();
    void setupDataSource();
    KOZOfferListV3ViewModel::Completion loadedCompletion();
    std::function<void()> resetHandler();
    std::function<void()> retryHandler();
    // Page 1 of the query as it stands, asked again after a failure.
    void retryFirstPage();
    void handleAnswer(const KOZOfferListV3ViewModel::Result& result);
    void pagingEnded();
    void updateMoreRow();
    void resetAction();
    void openLandmark(const std::shared_ptr<KOZLandmarkProtocol>& landmark);
    void chooseGuideTour(const std::string& title, const std::string& value);
    void restoreShownGuideTour();
    void loadMore();
    std::function<void(const std::shared_ptr<KOZOfferLeastProtocol>&, bool)> wishHandler(WishKind kind);
    std::shared_ptr<TableViewCellModel> landmarkRow(const std::vector<std::shared_ptr<KOZLandmarkProtocol>>& landmarks);
    void presentSheet(const std::shared_ptr<UIViewController>& sheet,
                      const std::shared_ptr<UIScrollView>& contentScrollView);
    std::shared_ptr<TableViewSection> section(Section which) const;

    // A failed further page, asked again on the heal (a failed first page
    // heals through its empty state).
    KOZLoadHeal heal_;
    bool firstPageFailed_ = false;
    RequestState state_ = RequestState::notLoaded;
    std::weak_ptr<UITableView> tableView_;
    std::shared_ptr<UIRefreshControl> refreshControl_;
};
