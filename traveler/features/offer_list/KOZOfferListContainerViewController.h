#pragma once

#include "traveler/features/offer_list/KOZOfferListContainerTabCell.h"
#include "traveler/features/offer_list/KOZOfferListContainerViewParam.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"
#include "traveler/ui/paging_menu/controller/PagingViewControllerProtocols.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class KOZCity;
class KOZCountry;
class KOZDialogTableView;
class KOZFloatingFilterView;
class KOZOfferListContainerViewModel;
class KOZOffers;
class ModalTransitionAnimator;
class NSLayoutConstraint;
class PagingViewController;
struct KOZCountryCityFilterData;
struct KOZCountryCityFilterViewParam;

// The offer list screen: category tabs over one list page each (a paging
// menu), a floating date / filter / sort bar, and a title naming the place
// and the vertical whose tap opens the vertical dialog. The entry parameter
// and the icon switch are fixed at creation; the view model is made when
// the view loads and lives with the screen.
//
// Every list reload rebuilds the tabs ("전체" first, then the answer's known
// categories). The date, filter and sort flows change the page model's
// query (shared by every tab page, which copies it when made) and reload
// the pages. Pages, sheets, the bar and the dialog hold the screen weakly.
// The filter screen and the accommodation page belong to other features:
// the screen reaches them through KOZOfferListScreens. Main thread only.
class KOZOfferListContainerViewController : public KOZViewController,
                                            public PagingViewControllerDataSource,
                                            public PagingViewControllerDelegate {
public:
    using CountryCityHandler =
        std::function<void(const std::shared_ptr<KOZCountry>&, const std::shared_ptr<KOZCity>&)>;

    KOZOfferListContainerViewController(KOZOfferListContainerViewParam viewParam, bool isShowIcon);
    ~KOZOfferListContainerViewController() override;

    const KOZOfferListContainerViewParam viewParam;
    std::shared_ptr<KOZOfferListContainerViewModel> viewModel;
    const std::shared_ptr<KOZDialogTableView> dialogTableView;
    const std::shared_ptr<KOZFloatingFilterView> floatingFilterView;
    // The floating bar's height and its distance from the screen's bottom:
    // the room its pages keep below their last row, so a drag to the end
    // brings every row clear of the bar.
    static constexpr CGFloat floatingFilterViewHeight = 40;
    static constexpr CGFloat floatingFilterViewBottomSpace = 24;
    std::shared_ptr<NSLayoutConstraint> floatingFilterViewConstraintBottom;
    std::shared_ptr<NSLayoutConstraint> pagingViewConstraintTop;
    const bool isShowIcon;
    std::vector<ImageItem> items;
    const std::shared_ptr<PagingViewController> pagingViewController;
    std::shared_ptr<ModalTransitionAnimator> animator;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void updateNavigationTitle();
    void showFloatingFilterView();
    void hideFloatingFilterView();
    std::string getGroupKey() const;

    // --- vertical switch and tabs
    void tappedInCountry(const std::shared_ptr<Object>& sender) override;
    void showVerticalSelectDialogView();
    void hideVerticalSelectDialogView();
    void selectVertical(const std::string& title);
    void resetCategoryTabView();
    void updateCategoryTabViewOfferlist();
    void updateCategoryTabViewDummy();
    void showCategoryTabView();
    void hideCategoryTabView();

    // --- date, filter and sort flows
    void showCalendarView();
    void showFilterView();
    void showSortingView();

    // --- pages
    int numberOfViewControllers(PagingViewController& pagingViewController) override;
    std::shared_ptr<UIViewController> viewControllerForIndex(PagingViewController& pagingViewController,
                                                             int index) override;
    AnyPagingItem pagingItemForIndex(PagingViewController& pagingViewController, int index) override;
    void didScrollToItem(PagingViewController& pagingViewController, const AnyPagingItem& pagingItem,
                         const std::shared_ptr<UIViewController>& startingViewController,
                         const std::shared_ptr<UIViewController>& destinationViewController,
                         bool transitionSuccessful) override;
    std::optional<CGFloat> widthForPagingItem(PagingViewController& pagingViewController,
                                              const AnyPagingItem& pagingItem, bool isSelected) override;
    void selectedItem(PagingViewController& pagingViewController, const AnyPagingItem& pagingItem) override;

private:
    void initialize();
    void initializeViewModel();
    void healCategories();
    void adoptListAnswer(const std::shared_ptr<KOZOffers>& answer);
    void initializePageView();
    void initializeFloatingFilterView();
    void initializeDialogTableView();
    void refreshFloatingFilterView();
    void placeFloatingFilterView();
    void navigationBarHidden(bool hidden);
    std::weak_ptr<KOZOfferListContainerViewController> weakSelf();
    // The code of the tab at `index`; empty when that tab is no longer held.
    std::string tabCode(int index) const;

    // The screen's own loads that failed (the categories check); each page
    // heals its own.
    KOZLoadHeal heal_;
};
