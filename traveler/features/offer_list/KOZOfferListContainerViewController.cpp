/*
 * Runs the offer list screen: paged category tabs, a floating date, filter and sort bar, and a
 * dialog that switches verticals, around one query held by the view model. Loading makes the view
 * model first, then the views that read it, then asks for what the vertical needs. Answers return
 * through the view model's handlers and rebuild the tabs, and the paging controller asks here for
 * the pages. The bar's flows write to the shared query, refresh the bar and reload the pages,
 * which start from a copy of that query.
 */
#include "traveler/features/offer_list/KOZOfferListContainerViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/text/TextMeasurer.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/offer_list/KOZFloatingFilterView.h"
#include "traveler/features/offer_list/KOZOfferListContainerViewModel.h"
#include "traveler/features/offer_list/KOZOfferListNibs.h"
#include "traveler/features/offer_list/KOZOfferListScreens.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewController.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewModel.h"
#include "traveler/features/offer_list/KOZOffersListCalendarViewController.h"
#include "traveler/features/offer_list/dialog/KOZDialogTableView.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"
#include "traveler/models/catalogue/KOZOffers.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/support/KOZCountryCityFilterTypes.h"
#include "traveler/ui/cells/support/KOZOffersListOrderingViewController.h"
#include "traveler/ui/base/ModalTransitionAnimator.h"
#include "traveler/ui/paging_menu/controller/PagingView.h"
#include "traveler/ui/paging_menu/controller/PagingViewController.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"

#include <limits>

namespace {

using ContainerVertical = KOZOfferListContainerVertical;
using ContainerListType = Parameters::OfferList::ListType;
using ContainerGet = Parameters::OfferList::GetParameterType;
using ContainerClear = Parameters::OfferList::ClearParameterType;
using ContainerUpdate = Parameters::OfferList::UpdateParameterType;
using ContainerDateRange = Parameters::OfferList::DateRange;

// A missing country or city becomes an empty optional, so the statistics calls can pass the
// model's fields on without checking them first.
std::optional<std::string> containerKeyName(const std::shared_ptr<KOZCountry>& country) {
    return country ? std::optional<std::string>(country->keyName()) : std::nullopt;
}
std::optional<std::string> containerKeyName(const std::shared_ptr<KOZCity>& city) {
    return city ? std::optional<std::string>(city->keyName()) : std::nullopt;
}

// The screen name the flows' events go under; also for a screen gone meanwhile.
std::string containerFlowScreenName(const std::shared_ptr<KOZOfferListContainerViewController>& screen) {
    // The default branch also serves experience, so a screen that is gone and an ordinary tour
    // list report under the same name.
    if (!screen || !screen->viewModel) return "offerlist_tourticket";
    switch (screen->viewModel->verticalIndex.caseValue()) {
        case ContainerVertical::Case::landmark: return "landmark";
        case ContainerVertical::Case::nearby: return "search_instant";
        case ContainerVertical::Case::hotdeal: return "offerlist_airtel";
        case ContainerVertical::Case::hotel: return "offerlist_accommodation";
        default: return "offerlist_tourticket";
    }
}

// The categories check, by its name in the screen's heal.
constexpr std::string_view kCategoriesLoad = "offerList.categories";

// The whole-list tab has an empty code, and the statistics need a word for it.
std::string containerSection(const ImageItem& tab) { return tab.code.empty() ? "total" : tab.code; }

// The dialog registers its rows' nibs when made; a screen made before the
// start-up wiring (from a link, in a test) registers them itself.
std::shared_ptr<KOZDialogTableView> containerDialog() {
    registerOfferListNibs();
    return KOZDialogTableView::make();
}

}  // namespace

// Makes the subviews but attaches nothing: the view model is created from viewParam, and the views
// are pinned and wired, when the view loads. Methods that can run earlier therefore check
// viewModel for null.
KOZOfferListContainerViewController::KOZOfferListContainerViewController(KOZOfferListContainerViewParam viewParam,
                                                                         bool isShowIcon)
    : KOZViewController(std::string("KOZOfferListContainerViewController")),
      viewParam(std::move(viewParam)),
      dialogTableView(containerDialog()),
      floatingFilterView(KOZFloatingFilterView::make()),
      isShowIcon(isShowIcon),
      pagingViewController(std::make_shared<PagingViewController>()) {}

KOZOfferListContainerViewController::~KOZOfferListContainerViewController() = default;

// The handlers capture this instead of a strong pointer, because the bar, the dialog and the view
// model that store them belong to the screen and would otherwise keep it alive in a cycle.
std::weak_ptr<KOZOfferListContainerViewController> KOZOfferListContainerViewController::weakSelf() {
    return std::dynamic_pointer_cast<KOZOfferListContainerViewController>(sharedController());
}

// MARK: - life cycle

void KOZOfferListContainerViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    initialize();
    startIndicator(0);
    // Valid because initialize() has just made the model. What is asked differs by vertical: hotel
    // asks for the categories check without a list, landmark and nearby for a list without the
    // check, experience and hotdeal for both.
    auto& model = *viewModel;
    switch (model.verticalIndex.caseValue()) {
        case ContainerVertical::Case::hotel:
            hideCategoryTabView();
            hideFloatingFilterView();
            model.requestCheckVertical();
            // Hotel asks for no list here, so no list answer will build its tabs; its single tab
            // is put up at once, which also stops the indicator started above.
            updateCategoryTabViewDummy();
            break;
        case ContainerVertical::Case::landmark:
            model.useOfferListViewModelCache = true;
            model.requestListData();
            KOZStatistics::event(KOZStatistics::event::showOffers{
                                     std::string("Landmark"), std::string(), std::string(), -1, getGroupKey(),
                                     model.landmark ? std::optional<std::int64_t>(model.landmark->id()) : std::nullopt})
                .post();
            break;
        case ContainerVertical::Case::nearby:
        case ContainerVertical::Case::experience:
        case ContainerVertical::Case::hotdeal: {
            const bool nearby = model.verticalIndex == ContainerVertical::nearby;
            model.useOfferListViewModelCache = true;
            if (!nearby) model.requestCheckVertical();
            model.requestListData();
            KOZStatistics::event(KOZStatistics::event::showOffers{
                                     std::string(nearby ? QxChannel::NEARBY : QxChannel::OFFER_LIST),
                                     containerKeyName(model.country), containerKeyName(model.city), -1, getGroupKey(),
                                     -1})
                .post();
            break;
        }
    }
    KOZStatistics2::Event::make.app_start().post();
}

void KOZOfferListContainerViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    // Back on screen: what failed meanwhile is asked now.
    (void)heal_.shown();
    auto bar = ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = true});
    if (!bar) return;
    // Hotel goes without the line under the bar. updateNavigationTitle() applies the same rule, so
    // the two have to change together.
    if (viewModel && viewModel->verticalIndex == ContainerVertical::hotel) ext::setBottomBorderLine(*bar, false);
}

void KOZOfferListContainerViewController::viewDidLayoutSubviews() {
    KOZViewController::viewDidLayoutSubviews();
    // The pages span the screen's view below their top offset, at whatever
    // size the bars leave the view.
    placeSubviewFromConstraints(*pagingViewController->view());
    placeFloatingFilterView();
}

// The floating bar takes the frame its pins give it over the screen (its
// width, height, centre and distance from the bottom), as the phone lays it
// out.
void KOZOfferListContainerViewController::placeFloatingFilterView() {
    placeSubviewFromConstraints(*floatingFilterView);
    floatingFilterView->layoutIfNeeded();
}

void KOZOfferListContainerViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    // Runs on each appearance, so returning from a screen that covered this one posts the screen
    // event again.
    if (!viewModel) return;
    const auto& screens = KOZStatistics2::Screen::make;
    switch (viewModel->verticalIndex.caseValue()) {
        case ContainerVertical::Case::experience: screens.offerlist_tourticket().post(); break;
        case ContainerVertical::Case::hotdeal: screens.offerlist_airtel().post(); break;
        case ContainerVertical::Case::hotel: screens.offerlist_accommodation().post(); break;
        case ContainerVertical::Case::landmark: screens.landmark().post(); break;
        case ContainerVertical::Case::nearby: screens.search_instant().post(); break;
    }
    ext::setCurrentScreenName(*this, std::string(viewModel->verticalIndex.screenName()));
}

// The order matters twice. The view model comes first because the title, the bar and the dialog
// read it. The pages, the bar and the dialog are then added in that order, so the bar floats over
// the pages and the dialog covers both.
void KOZOfferListContainerViewController::initialize() {
    initializeViewModel();
    updateNavigationTitle();
    initializePageView();
    initializeFloatingFilterView();
    initializeDialogTableView();
}

// Connects the model's three callbacks: new list data rebuilds the tabs, a failed categories check
// is registered with the heal, and an answered one is reported to it. They are set before
// viewDidLoad() sends its first request, so no answer can find them empty.
void KOZOfferListContainerViewController::initializeViewModel() {
    viewModel = KOZOfferListContainerViewModel::make(viewParam);
    auto weak = weakSelf();
    viewModel->updateCategoryHandler = [weak] {
        if (auto self = weak.lock()) self->updateCategoryTabViewOfferlist();
    };
    viewModel->categoriesFailedHandler = [weak] {
        if (auto self = weak.lock()) self->healCategories();
    };
    // The name has to be the one healCategories() registers the failure under, or the heal could
    // not match the answer to it.
    viewModel->categoriesAnsweredHandler = [weak] {
        if (auto self = weak.lock()) self->heal_.answered(std::string(kCategoriesLoad));
    };
    heal_.watch(view());
}

// The categories' failure says nothing on screen (the dialog offers every
// vertical meanwhile), so nothing asks them again but the heal.
void KOZOfferListContainerViewController::healCategories() {
    // The retry looks at categoriesFailed() again when it runs, so a check that has been answered
    // in the meantime is not sent a second time.
    heal_.failed(std::string(kCategoriesLoad), [this] {
        if (viewModel && viewModel->categoriesFailed()) viewModel->requestCheckVertical();
    });
}

// Takes a page's answer in place of the list reload's own. The view model decides whether it is
// wanted; when it declines, the tabs, the title and the pages stay untouched.
void KOZOfferListContainerViewController::adoptListAnswer(const std::shared_ptr<KOZOffers>& answer) {
    if (!viewModel || !viewModel->adoptListAnswer(answer)) return;
    // The tabs and the place come as the reload's answer would have brought
    // them; the page that answered is made again from that answer.
    viewModel->useOfferListViewModelCache = true;
    // Reloads the pages, and viewControllerForIndex() reads the flag while making them, so the
    // flag has to be set before this call.
    updateCategoryTabViewOfferlist();
}

// Sets up the paging controller as a child of this screen. The cell factory, data source, delegate
// and menu options are in place before its view is attached, so the first menu is already built
// from them.
void KOZOfferListContainerViewController::initializePageView() {
    auto& paging = *pagingViewController;
    paging.options()->menuItemClass = [] { return KOZOfferListContainerTabCell::make(); };
    auto self = std::dynamic_pointer_cast<KOZOfferListContainerViewController>(sharedController());
    paging.setDataSource(std::static_pointer_cast<PagingViewControllerDataSource>(self));
    paging.setDelegate(std::static_pointer_cast<PagingViewControllerDelegate>(self));
    showCategoryTabView();
    // Containment follows UIKit's order: the child is added, its view is attached, and didMove()
    // closes the step at the end.
    addChild(pagingViewController);
    auto root = view();
    auto pages = paging.view();
    root->addSubview(pages);
    const CGFloat topOffset = root->safeAreaInsets().top;
    // The frame is set at once to what the constraints give.
    const CGRect bounds = root->bounds();
    // The same numbers as the four pins below: with a root 800 points high and a top inset of 44,
    // the pages start at y 44 and are 756 high, reaching the root's bottom edge.
    pages->setFrame(CGRect{0, topOffset, bounds.size.width, bounds.size.height - topOffset});
    pages->setTranslatesAutoresizingMaskIntoConstraints(false);
    using A = NSLayoutAttribute;
    using R = NSLayoutRelation;
    // Kept in a member because navigationBarHidden() changes its constant later.
    pagingViewConstraintTop = std::make_shared<NSLayoutConstraint>(pages, A::top, R::equal, root, A::top, 1, topOffset);
    NSLayoutConstraint::activate({pagingViewConstraintTop,
                                  std::make_shared<NSLayoutConstraint>(pages, A::left, R::equal, root, A::left, 1, 0),
                                  std::make_shared<NSLayoutConstraint>(pages, A::bottom, R::equal, root, A::bottom, 1, 0),
                                  std::make_shared<NSLayoutConstraint>(pages, A::right, R::equal, root, A::right, 1, 0)});
    paging.didMove(self);
}

// Pins the bar near the bottom centre of the screen and connects its three buttons to the flows.
// It is filled before it is placed, so its first layout already has the segments in the state the
// query gives them.
void KOZOfferListContainerViewController::initializeFloatingFilterView() {
    auto root = view();
    auto& bar = *floatingFilterView;
    root->addSubview(floatingFilterView);
    bar.setTranslatesAutoresizingMaskIntoConstraints(false);
    using A = NSLayoutAttribute;
    using R = NSLayoutRelation;
    // Also kept for navigationBarHidden(), which slides the bar by changing this constant. The
    // constant is negative because the bar's bottom lies above the root's.
    floatingFilterViewConstraintBottom =
        std::make_shared<NSLayoutConstraint>(floatingFilterView, A::bottom, R::equal, root, A::bottom, 1,
                                             -floatingFilterViewBottomSpace);
    // The width is a minimum, not a fixed size. 250 is the sum of the bar's narrower segment
    // widths, 82 + 74 + 94; with the two wider ones the sum is 114 + 87 + 94 = 295.
    NSLayoutConstraint::activate(
        {std::make_shared<NSLayoutConstraint>(floatingFilterView, A::height, R::equal, nullptr, A::notAnAttribute, 1,
                                              floatingFilterViewHeight),
         std::make_shared<NSLayoutConstraint>(floatingFilterView, A::width, R::greaterThanOrEqual, nullptr,
                                              A::notAnAttribute, 1, 250),
         floatingFilterViewConstraintBottom,
         std::make_shared<NSLayoutConstraint>(floatingFilterView, A::centerX, R::equal, root, A::centerX, 1, 0)});
    auto weak = weakSelf();
    bar.calendarButtonHandler = [weak] {
        if (auto self = weak.lock()) self->showCalendarView();
    };
    bar.filterButtonHandler = [weak] {
        if (auto self = weak.lock()) self->showFilterView();
    };
    bar.sortingButtonHandler = [weak] {
        if (auto self = weak.lock()) self->showSortingView();
    };
    refreshFloatingFilterView();
    placeFloatingFilterView();
}

// Stretches the dialog over the whole root and leaves it hidden with no rows. The rows are filled
// in when it is opened, since the verticals on offer depend on an answer that may not have come
// yet.
void KOZOfferListContainerViewController::initializeDialogTableView() {
    auto root = view();
    root->addSubview(dialogTableView);
    dialogTableView->setTranslatesAutoresizingMaskIntoConstraints(false);
    using A = NSLayoutAttribute;
    using R = NSLayoutRelation;
    std::vector<std::shared_ptr<NSLayoutConstraint>> edges;
    for (A edge : {A::left, A::top, A::bottom, A::right})
        edges.push_back(std::make_shared<NSLayoutConstraint>(dialogTableView, edge, R::equal, root, edge, 1, 0));
    NSLayoutConstraint::activate(edges);
    dialogTableView->setHidden(true);
    dialogTableView->updateData({}, std::string(viewModel->verticalIndex.title()));
    auto weak = weakSelf();
    // A choice comes back as the row's title, not as an index, so selectVertical() has to look the
    // title up.
    dialogTableView->selectHandler = [weak](const std::string& title) {
        if (auto self = weak.lock()) self->selectVertical(title);
    };
}

// Copies the shared query's dates, filter and ordering into the bar, which does not follow the
// query by itself. Code here that changes the query calls this afterwards. Without a query the bar
// keeps what it last showed.
void KOZOfferListContainerViewController::refreshFloatingFilterView() {
    auto query = viewModel ? viewModel->sharedQuery() : nullptr;
    if (!query) return;
    floatingFilterView->updateView(query->get<ContainerDateRange>(ContainerGet::dateRange), *query,
                                   std::string(query->ordering().getText()));
}

// MARK: - title, bar and group

void KOZOfferListContainerViewController::updateNavigationTitle() {
    if (!viewModel) return;
    // The form of the title follows the list type, while the vertical's name inside it comes from
    // verticalIndex.
    const auto& type = viewModel->listType;
    if (type.is<ContainerListType::offerListTab>() || type.is<ContainerListType::offerListHotdeal>()) {
        const std::string vertical(viewModel->verticalIndex.title());
        // The city wins over the country. With neither name known, no branch runs and the bar
        // keeps its current title; updateCategoryTabViewOfferlist() calls this method again once
        // an answer may have brought the place.
        if (viewModel->city && viewModel->city->name()) {
            updateNavigation(KOZNavigationBar::ViewType(KOZNavigationBar::OfferList{*viewModel->city->name(), vertical}));
        } else if (viewModel->country && !viewModel->country->name().empty()) {
            updateNavigation(KOZNavigationBar::ViewType(KOZNavigationBar::OfferList{viewModel->country->name(), vertical}));
        }
    } else if (type.is<ContainerListType::nearby>()) {
        updateNavigation(KOZNavigationBar::ViewType(KOZNavigationBar::Nearby{}));
    } else if (const auto* landmarkList = type.as<ContainerListType::offerListLandmark>()) {
        // A missing landmark leaves just the "#".
        updateNavigation(std::optional<std::string>(
            "#" + (landmarkList->landmark ? landmarkList->landmark->name() : std::string())));
    }
    if (auto navigation = navigationController())
        ext::setBottomBorderLine(*navigation->navigationBar(), viewModel->verticalIndex != ContainerVertical::hotel);
}

void KOZOfferListContainerViewController::showFloatingFilterView() { floatingFilterView->setHidden(false); }

void KOZOfferListContainerViewController::hideFloatingFilterView() { floatingFilterView->setHidden(true); }

// The product group the statistics events carry. Landmark and nearby lists have no group of their
// own and count as tour tickets, as does a screen without a view model.
std::string KOZOfferListContainerViewController::getGroupKey() const {
    if (!viewModel) return std::string(QxChannel::TOUR_TICKET);
    switch (viewModel->verticalIndex.caseValue()) {
        case ContainerVertical::Case::hotel: return std::string(QxChannel::ACCOMMODATION);
        case ContainerVertical::Case::hotdeal: return std::string(QxChannel::AIRTEL);
        default: return std::string(QxChannel::TOUR_TICKET);
    }
}

// MARK: - vertical switch

void KOZOfferListContainerViewController::tappedInCountry(const std::shared_ptr<Object>&) {
    // One tap target opens and closes the dialog, with the dialog's hidden state as the switch.
    if (dialogTableView->isHidden()) showVerticalSelectDialogView();
    else hideVerticalSelectDialogView();
}

void KOZOfferListContainerViewController::showVerticalSelectDialogView() {
    using S = Constants::StringValue;
    std::vector<std::string> titles;
    // An answer limits the rows to the verticals it exposes. While there is none, because the
    // check is pending or has failed, the three are offered together. The rows are made again at
    // each opening, so a later answer shows up the next time.
    if (auto answer = viewModel->offerCheckCatetories) {
        if (answer->experienceTabExposure()) titles.emplace_back(S::tourTicket);
        if (answer->accommodationTabExposure()) titles.emplace_back(S::accommodation);
        if (answer->hotDealTabExposure()) titles.emplace_back(S::airtel);
    } else {
        titles = {std::string(S::tourTicket), std::string(S::accommodation), std::string(S::airtel)};
    }
    dialogTableView->updateData(std::move(titles), std::string(viewModel->verticalIndex.title()));
    dialogTableView->show();
}

void KOZOfferListContainerViewController::hideVerticalSelectDialogView() { dialogTableView->hide(); }

// Switches the screen to the vertical whose title was picked. A title that matches none of the
// three changes nothing and posts nothing, apart from the title being set again at the end.
void KOZOfferListContainerViewController::selectVertical(const std::string& title) {
    using S = Constants::StringValue;
    auto& model = *viewModel;
    // Stays empty when the screen is left from landmark or nearby, which are not among the
    // dialog's choices. It is read before verticalIndex changes, otherwise it would name the new
    // vertical.
    std::string leaving;
    switch (model.verticalIndex.caseValue()) {
        case ContainerVertical::Case::experience: leaving = "offerlist_tourticket"; break;
        case ContainerVertical::Case::hotdeal: leaving = "offerlist_airtel"; break;
        case ContainerVertical::Case::hotel: leaving = "offerlist_accommodation"; break;
        default: break;
    }
    struct Choice {
        std::string_view title;
        ContainerVertical vertical;
        std::string_view navigationName;
        std::string_view group;
    };
    const Choice choices[] = {
        {S::tourTicket, ContainerVertical::experience, StatPropertyValue::tour_ticket, QxChannel::TOUR_TICKET},
        {S::airtel, ContainerVertical::hotdeal, StatPropertyValue::hotdeal, QxChannel::AIRTEL},
        {S::accommodation, ContainerVertical::hotel, StatPropertyValue::accommodation, QxChannel::ACCOMMODATION},
    };
    for (const auto& choice : choices) {
        if (!ext::equalsIgnoreCase(title, choice.title)) continue;
        KOZStatistics2::Event::make.select_navigation(leaving, StatPropertyValue::vertical, choice.navigationName).post();
        // Has to come before the calls below: the pages that a reload makes, and the title at the
        // end, are chosen by verticalIndex.
        model.verticalIndex = choice.vertical;
        const bool lists = choice.vertical != ContainerVertical::hotel;
        if (lists) {
            showCategoryTabView();
            showFloatingFilterView();
            // Empties the menu first, so the old vertical's categories are not left standing while
            // the new list is on its way.
            resetCategoryTabView();
            // The query outlives the switch, so the category and the list filters chosen for the
            // old vertical are cleared before the new list is requested.
            if (auto query = model.sharedQuery()) {
                query->clear(ContainerClear::category);
                query->clear(ContainerClear::offerlistAll);
            }
            // Lets the first matching page take the offers of this request instead of asking for
            // them again.
            model.useOfferListViewModelCache = true;
            if (choice.vertical == ContainerVertical::experience)
                model.requestListData(ContainerListType::offerListTab{model.country, model.city, std::nullopt});
            else
                model.requestListData(ContainerListType::offerListHotdeal{model.country, model.city, std::nullopt});
        } else {
            // Hotel requests no list; its single tab leads to the accommodation page that
            // viewControllerForIndex() gets from the factory.
            hideCategoryTabView();
            hideFloatingFilterView();
            updateCategoryTabViewDummy();
        }
        KOZStatistics::event(KOZStatistics::event::clickOffersGroup{containerKeyName(model.country),
                                                                    containerKeyName(model.city),
                                                                    std::string(QxChannel::OFFER_LIST),
                                                                    std::string(choice.group)})
            .post();
        break;
    }
    // Placed after the loop, so the title is built from the vertical just chosen.
    updateNavigationTitle();
}

// MARK: - tabs

namespace {

// The tab for the whole list. Its empty code is a marker used throughout this class: such a page
// sends no category of its own, may pass its answer to the list's reload, and is reported as
// "total".
ImageItem containerAllTab(bool isShowIcon) {
    return ImageItem(0, "전체", "", UIImage::named("ic_category_all_gray_600"), UIImage::named("ic_category_all_blue_500"),
                     isShowIcon);
}

}  // namespace

// With no items the page count is zero, so the reload takes the old pages and tabs away until a
// rebuild fills the list again.
void KOZOfferListContainerViewController::resetCategoryTabView() {
    items.clear();
    pagingViewController->reloadData();
}

// Rebuilds the tabs from the latest list answer: the whole-list tab first, then one tab for each
// category that has an icon row. It ends by bringing the indicator, the bar and the title in line
// with that answer and restoring the selected category.
void KOZOfferListContainerViewController::updateCategoryTabViewOfferlist() {
    items.clear();
    items.push_back(containerAllTab(isShowIcon));
    // Stays -1 when the query has no category or its tab is not in the new list; the reload's own
    // selection then stands.
    int selectedIndex = -1;
    auto page = viewModel->offerListViewModel;
    auto query = viewModel->sharedQuery();
    auto selected = query ? query->get<std::shared_ptr<KOZClassification>>(ContainerGet::category) : std::nullopt;
    const bool hotdeal = viewModel->verticalIndex == ContainerVertical::hotdeal;
    if (page && page->offers) {
        for (const auto& category : page->offers->categories().value_or(
                 std::vector<std::shared_ptr<KOZClassificationProtocol>>{})) {
            if (!category) continue;
            const std::string code = category->code();
            std::string off, on;
            if (hotdeal) {
                // Hotdeal categories are looked up in Package and the others in Experience. A code
                // that the table does not know is left out, even when the tabs show no icons.
                auto row = Constants::Package::fromRawValue(code);
                if (!row) continue;
                off = row->disableImage(), on = row->enableImage();
            } else {
                auto row = Constants::Experience::fromRawValue(code);
                if (!row) continue;
                off = row->disableImage(), on = row->enableImage();
            }
            // Numbered by the tabs kept so far, not by the position in the answer, because the
            // data source uses the index to find the item. If the second of three categories is
            // skipped, the other two get 1 and 2, not 1 and 3.
            const int index = static_cast<int>(items.size());
            items.emplace_back(index, category->name(), code, UIImage::named(off), UIImage::named(on), isShowIcon);
            if (selected && *selected && ext::equalsIgnoreCase(code, std::string_view((*selected)->code())))
                selectedIndex = index;
        }
    }
    // With a single tab there is no other page to swipe to.
    pagingViewController->setContentInteraction(items.size() <= 1 ? PagingContentInteraction::none
                                                                   : PagingContentInteraction::scrolling);
    stopIndicator();
    pagingViewController->reloadData();
    pagingViewController->setDelegate(
        std::static_pointer_cast<PagingViewControllerDelegate>(weakSelf().lock()));
    refreshFloatingFilterView();
    updateNavigationTitle();
    // Comes after the reload, so the item selected is one the paging controller has just been
    // given. The move is not animated, since the category was already chosen.
    if (selectedIndex >= 0 && selectedIndex < static_cast<int>(items.size()))
        pagingViewController->select(AnyPagingItem(items[static_cast<std::size_t>(selectedIndex)]), false);
}

// Puts up the whole-list tab alone, so that the data source still yields one page. Hotel needs
// this: its menu is hidden, but its accommodation page is shown as the page of this tab.
void KOZOfferListContainerViewController::updateCategoryTabViewDummy() {
    items.clear();
    items.push_back(containerAllTab(isShowIcon));
    pagingViewController->setContentInteraction(PagingContentInteraction::none);
    stopIndicator();
    pagingViewController->reloadData();
}

// Sets the menu's look for list verticals and undoes hideCategoryTabView(). The two write the same
// options, so one that is changed for hotel has to be set again here.
void KOZOfferListContainerViewController::showCategoryTabView() {
    auto& options = *pagingViewController->options();
    if (isShowIcon) {
        // The width of 64 is repeated in widthForPagingItem(), and the height of 56 has to hold
        // the cell's icon and label, which reach 46 points up from the bottom.
        options.menuItemSize = PagingMenuItemSize::fixed(64, 56);
        options.menuItemSpacing = 0;
    } else {
        options.menuItemSize = PagingMenuItemSize::sizeToFit(25, 42);
        options.menuItemSpacing = 16;
    }
    options.menuInsets = UIEdgeInsets{0, 16, 0, 16};
    options.borderColor = UIColor(224 / 255.0, 224 / 255.0, 224 / 255.0, 1);
    options.indicatorColor = ColorName::blue500.color();
    // The border gets one less than the indicator, which keeps the two in a fixed order. Counting
    // down from the maximum avoids the overflow that adding one to it would cause.
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    options.indicatorOptions = PagingIndicatorOptions::visible(2, largest, UIEdgeInsets{}, UIEdgeInsets{});
    options.borderOptions = PagingBorderOptions::visible(1, largest - 1, UIEdgeInsets{0, -180, 0, -180});
    auto pagingView = pagingViewController->pagingView();
    // The constraints are taken down and built again so that they follow the options just written;
    // adding without removing would leave the old set in force beside the new one.
    pagingView->removeViewConstraints();
    pagingView->addViewConstraints();
}

// Shrinks the menu to nothing instead of removing it, so the paging view keeps its structure and
// showCategoryTabView() can bring the menu back.
void KOZOfferListContainerViewController::hideCategoryTabView() {
    auto& options = *pagingViewController->options();
    options.menuItemSize = PagingMenuItemSize::sizeToFit(0, 0);
    options.menuInsets = UIEdgeInsets{};
    options.indicatorOptions = PagingIndicatorOptions::hidden();
    options.borderOptions = PagingBorderOptions::hidden();
    auto pagingView = pagingViewController->pagingView();
    pagingView->removeViewConstraints();
    pagingView->addViewConstraints();
}

// MARK: - flows

void KOZOfferListContainerViewController::showCalendarView() {
    KOZStatistics::event(KOZStatistics::event::clickDateFilter{containerKeyName(viewModel->country),
                                                               containerKeyName(viewModel->city), getGroupKey()})
        .post();
    // Without a query the calendar opens with no dates selected.
    std::optional<ContainerDateRange> shown;
    if (auto query = viewModel->sharedQuery()) shown = query->get<ContainerDateRange>(ContainerGet::dateRange);
    auto weak = weakSelf();
    auto sheet = KOZOffersListCalendarViewController::make(
        KOZOffersListCalendarViewController::ViewType::Case::normal, std::move(shown),
        [weak](const std::optional<ContainerDateRange>& range) {
            auto self = weak.lock();
            auto query = self && self->viewModel ? self->viewModel->sharedQuery() : nullptr;
            if (query) {
                query->update(ContainerUpdate::dateRange{range});
                self->refreshFloatingFilterView();
            }
            // The reload makes the pages again through viewControllerForIndex(), and that is how
            // the new dates reach the lists.
            if (self) self->pagingViewController->reloadData();
            const std::string screen = containerFlowScreenName(self);
            // Read back from the query instead of taken from the sheet, so the events report the
            // dates the query really holds. If the screen is gone, they are posted with empty
            // dates.
            auto applied = query ? query->get<ContainerDateRange>(ContainerGet::dateRange) : std::nullopt;
            std::optional<std::string> start, end;
            if (applied) {
                start = applied->start;
                // A range without an end is a single day and is reported with that day as both
                // start and end.
                end = applied->end.value_or(applied->start);
            }
            KOZStatistics2::Event::make
                .apply_filter(screen, StatPropertyValue::schedule,
                              Variant::Map{{"start_date", Variant(start.value_or(""))}, {"end_date", Variant(end.value_or(""))}})
                .post();
            KOZStatistics::event(KOZStatistics::event::applyDateFilter{
                                     start, end, self && self->viewModel ? containerKeyName(self->viewModel->country) : std::nullopt,
                                     self && self->viewModel ? containerKeyName(self->viewModel->city) : std::nullopt})
                .post();
        });
    // Held in a member so that the transition object outlives this call; the sheet still needs it
    // while it is on screen.
    animator = makeBottomSheetTransition(sheet);
    sheet->hidesBottomBarWhenPushed = true;
    KOZPresenter::present(sheet, sharedController());
}

void KOZOfferListContainerViewController::showFilterView() {
    KOZStatistics::event(KOZStatistics::event::clickFilter{containerKeyName(viewModel->country),
                                                           containerKeyName(viewModel->city), getGroupKey()})
        .post();
    // Taken now and copied into the completion, which may run when the screen no longer exists to
    // be asked.
    const std::string group = getGroupKey();
    auto page = viewModel->offerListViewModel;
    auto query = viewModel->sharedQuery();
    // The tap has been counted by now, but the filter screen needs both the answered list and the
    // query, so without either it does not open.
    if (!page || !query) return;
    KOZCountryCityFilterViewParam param;
    param.ignoreWaitConfirmOfferCounts = page->offers ? page->offers->ignoreWaitConfirmOfferCounts() : 0;
    param.tags = page->tags;
    param.categories = page->categories;
    param.parameter = query;
    auto weak = weakSelf();
    // The result arrives by reference but is used half a second later, so the delayed block
    // captures a copy of it.
    auto completed = [weak, group](const KOZCountryCityFilterData& result) {
        // The filter screen shows its own indicator meanwhile and is closed here.
        DispatchQueue::main().asyncAfter(0.5, [weak, group, result] {
            auto self = weak.lock();
            auto query = self && self->viewModel ? self->viewModel->sharedQuery() : nullptr;
            Variant::Map parameter{{std::string(Parameters::OfferList::Key::instantlyBookingEnabled.rawValue()),
                                    Variant(result.isInstance)}};
            // The old category and tags are cleared first because the tags key is added below just
            // for a non-empty choice. Without this step, unticking the last tag would leave the
            // old tags in the query.
            if (query) {
                query->update(ContainerUpdate::category{nullptr});
                query->update(ContainerUpdate::tags{std::nullopt});
            }
            if (result.tags && !result.tags->empty()) {
                Variant::List tags;
                for (const auto& tag : *result.tags) tags.emplace_back(tag);
                parameter.emplace(std::string(Parameters::OfferList::Key::tags.rawValue()), Variant(tags));
            }
            const std::string screen = containerFlowScreenName(self);
            // Joined with commas and no trailing one: the tags "a" and "b" give "a,b", and no tags
            // give an empty text.
            std::string tagText;
            for (const auto& tag : result.tags.value_or(std::vector<std::string>{}))
                tagText += (tagText.empty() ? "" : ",") + tag;
            KOZStatistics2::Event::make
                .apply_filter(screen, StatPropertyValue::filter,
                              Variant::Map{{"instant", Variant(result.isInstance)}, {"tags", Variant(tagText)}})
                .post();
            KOZStatistics::event(KOZStatistics::event::applyfilter{group, result.isInstance, result.tags}).post();
            // The events above are posted even when the screen is gone, since the filter was
            // applied; from here on a live screen is needed.
            if (!self) return;
            // The query is changed before the bar and the pages are renewed, since both read it.
            if (query) query->set(parameter);
            self->dismiss(true);
            self->refreshFloatingFilterView();
            self->pagingViewController->reloadData();
        });
    };
    auto& factory = KOZOfferListScreens::shared().makeFilterScreen;
    // The factory is set from outside this class. Without one, or when it returns no screen, the
    // tap has no further effect.
    auto filter = factory ? factory(param, completed) : nullptr;
    if (!filter) return;
    filter->hidesBottomBarWhenPushed = true;
    auto navigation = navigationController();
    if (!navigation) return;
    KOZPresenter::present(std::make_shared<UINavigationController>(filter), navigation);
}

void KOZOfferListContainerViewController::showSortingView() {
    auto sheet = std::make_shared<KOZOffersListOrderingViewController>();
    // The view is loaded early because tableView is a weak reference into it, and the transition
    // on the next line needs the table.
    sheet->loadViewIfNeeded();
    animator = makeBottomSheetTransition(sheet, sheet->tableView.lock());
    sheet->hidesBottomBarWhenPushed = true;
    auto query = viewModel->sharedQuery();
    if (!query) return;
    sheet->currentSortingType = query->ordering();
    // The choices come from the query, since the orderings on offer can differ from one list to
    // another.
    sheet->orderingTypes = query->orderingTypes();
    auto weak = weakSelf();
    sheet->completeHandler = [weak](Parameters::OfferList::OrderType order) {
        auto self = weak.lock();
        // Experience, hotdeal and hotel share the offer list channel, which is also what is
        // reported if the screen has gone.
        std::string channel(QxChannel::OFFER_LIST);
        if (self && self->viewModel) {
            if (self->viewModel->verticalIndex == ContainerVertical::landmark) channel = "Landmark";
            else if (self->viewModel->verticalIndex == ContainerVertical::nearby) channel = QxChannel::NEARBY;
        }
        const std::string raw(order.rawValue());
        KOZStatistics::event(KOZStatistics::event::sortOffers{channel, raw}).post();
        KOZStatistics2::Event::make
            .apply_filter(containerFlowScreenName(self), StatPropertyValue::order,
                          Variant::Map{{"order_name", Variant(raw)}})
            .post();
        if (!self) return;
        auto query = self->viewModel ? self->viewModel->sharedQuery() : nullptr;
        if (query) {
            // Sets the order key by its raw value, the same string the two events above carry,
            // then lets the reload bring the new order to the pages.
            query->set(Variant::Map{{std::string(Parameters::OfferList::Key::order.rawValue()), Variant(raw)}});
            self->refreshFloatingFilterView();
        }
        self->pagingViewController->reloadData();
    };
    KOZPresenter::present(sheet, sharedController());
}

// MARK: - pages

int KOZOfferListContainerViewController::numberOfViewControllers(PagingViewController&) {
    return static_cast<int>(items.size());
}

AnyPagingItem KOZOfferListContainerViewController::pagingItemForIndex(PagingViewController&, int index) {
    // An index outside the current tabs gets the whole-list tab, so a request made against an
    // older, longer list still receives a valid item.
    if (index < 0 || index >= static_cast<int>(items.size())) return AnyPagingItem(containerAllTab(isShowIcon));
    return AnyPagingItem(items[static_cast<std::size_t>(index)]);
}

// Out of range gives the empty code, which reads as the whole list. The check matters because page
// handlers keep their index and call this later, when the tabs may have been rebuilt.
std::string KOZOfferListContainerViewController::tabCode(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) return {};
    return items[static_cast<std::size_t>(index)].code;
}

// Makes the page for a tab. It works out the page's query from the shared one and the tab's code,
// picks the list type for the vertical, then wires the page's handlers back to this screen. Where
// something needed is missing, a plain empty controller is returned, because the paging controller
// has to be given a page.
std::shared_ptr<UIViewController> KOZOfferListContainerViewController::viewControllerForIndex(PagingViewController&,
                                                                                            int index) {
    auto weak = weakSelf();
    // Lets a page correct the place the screen is about. The model is updated before the title,
    // which is built from it.
    CountryCityHandler titleHandler = [weak](const std::shared_ptr<KOZCountry>& country,
                                             const std::shared_ptr<KOZCity>& city) {
        auto self = weak.lock();
        if (!self || !self->viewModel) return;
        self->viewModel->country = country;
        self->viewModel->city = city;
        self->updateNavigationTitle();
    };
    auto& model = *viewModel;
    if (model.verticalIndex == ContainerVertical::hotel) {
        auto& factory = KOZOfferListScreens::shared().makeAccommodationPage;
        std::shared_ptr<UIViewController> page;
        // The accommodation page needs a country; the city may be missing.
        if (model.country && factory) page = factory(model.country, model.city, titleHandler);
        return page ? page : std::make_shared<UIViewController>();
    }

    const std::string code = tabCode(index);
    const bool tabList = model.verticalIndex == ContainerVertical::experience || model.verticalIndex == ContainerVertical::hotdeal;
    const bool guideTour = ext::equalsIgnoreCase(code, Constants::Experience::guideTours.rawValue());
    auto query = model.sharedQuery();
    // A copy, so the changes below shape this page alone and leave the shared query as it is.
    Variant::Map parameter;
    if (query) parameter = query->dictionary();
    const std::string categoryKey(Parameters::OfferList::Key::category.rawValue());
    // On tab lists the tab decides the category, so the shared one is dropped first. With category
    // "A" in the query, the whole-list tab sends none and tab "B" sends "B". On nearby and
    // landmark lists the query's category survives unless the tab brings its own.
    if (tabList) parameter.erase(categoryKey);
    if (!code.empty()) parameter.insert_or_assign(categoryKey, Variant(code));
    // This key applies to guide tours; left in, it would narrow the other categories too.
    if (!guideTour) parameter.erase("private_tour");

    std::optional<ContainerListType> type;
    switch (model.verticalIndex.caseValue()) {
        case ContainerVertical::Case::experience: type = ContainerListType::offerListTab{model.country, model.city, parameter}; break;
        case ContainerVertical::Case::hotdeal: type = ContainerListType::offerListHotdeal{model.country, model.city, parameter}; break;
        case ContainerVertical::Case::nearby:
            // A nearby list without a position has nothing to show.
            if (model.lat && model.lng) type = ContainerListType::nearby{*model.lat, *model.lng, parameter};
            break;
        case ContainerVertical::Case::landmark:
            if (model.landmark)
                type = ContainerListType::offerListLandmark{model.country, model.city, model.landmark, parameter};
            break;
        case ContainerVertical::Case::hotel: break;
    }
    // Reached without a type for nearby without a position and for a landmark list without its
    // landmark.
    if (!type) return std::make_shared<UIViewController>();

    auto page = std::make_shared<KOZOfferListV3ViewController>();
    page->screenName = std::string(model.verticalIndex.screenName());
    // Equals the strip the floating bar takes up at the bottom, so the last rows can scroll clear
    // of it.
    page->bottomInset = floatingFilterViewHeight + floatingFilterViewBottomSpace;
    page->updateNavigationTitleHandler = titleHandler;
    page->viewParam.emplace(KOZOfferListV3ViewParam{*type});
    // The page hands over its query after an update. The shared one is cleared first, so keys the
    // page has dropped do not linger, and a missing dictionary leaves it cleared.
    page->dataUpdatedHandler = [weak, whole = code.empty()](const std::optional<Variant::Map>& dictionary) {
        auto self = weak.lock();
        if (!self || !self->viewModel) return;
        if (auto shared = self->viewModel->sharedQuery()) {
            shared->clear(ContainerClear::offerlistAll);
            shared->set(dictionary.value_or(Variant::Map{}));
            // Cleared after the set, because the page's dictionary may carry its own tab's
            // category, which must not become the choice for the whole screen.
            shared->clear(ContainerClear::category);
            self->refreshFloatingFilterView();
        }
        self->viewModel->requestCheckVertical();
        // The whole list's page asks the cleared question itself: its answer
        // stands for the reload's, so page 1 is asked once.
        if (whole) self->viewModel->awaitListAnswer();
        else self->viewModel->requestListData();
    };
    // Captured by value: the page may report after the dialog has switched the model to another
    // vertical, and its query has to be treated by the rules of the one it was made for.
    const ContainerVertical vertical = model.verticalIndex;
    page->parameterUpdateHandler = [weak, vertical, index](const std::shared_ptr<Parameters::OfferList>& pageQuery) {
        auto self = weak.lock();
        if (!self || !self->viewModel || !pageQuery) return;
        Variant::Map dictionary = pageQuery->dictionary();
        // The default reset for the verticals other than nearby, which replaces it below with a
        // full clear before the page's keys are written.
        ContainerClear reset = ContainerClear::offerlistAll;
        if (vertical == ContainerVertical::experience || vertical == ContainerVertical::hotdeal) {
            if (!ext::equalsIgnoreCase(self->tabCode(index), Constants::Experience::guideTours.rawValue()))
                dictionary.erase("private_tour");
        } else if (vertical == ContainerVertical::nearby) {
            reset = ContainerClear::all;
        }
        // Copies the page's query into the shared one and refreshes the bar, without a reload: the
        // page that reports already shows this state, and pages made later start from it.
        auto shared = self->viewModel->sharedQuery();
        if (!shared) return;
        shared->clear(reset);
        shared->set(dictionary);
        shared->clear(ContainerClear::category);
        self->refreshFloatingFilterView();
    };
    page->navigationBarHiddenHandler = [weak](bool hidden) {
        if (auto self = weak.lock()) self->navigationBarHidden(hidden);
    };
    // The whole list's page asks what the list's reload asked: while that
    // reload has failed, its answer stands in for it.
    if (code.empty()) {
        page->firstPageAnsweredHandler = [weak](const std::shared_ptr<KOZOffers>& answer) {
            if (auto self = weak.lock()) self->adoptListAnswer(answer);
        };
    }
    // Saves a second request for offers the list reload has already brought. They fit one page:
    // the tab of the query's category or, with no category chosen, the whole list.
    if (tabList && model.useOfferListViewModelCache) {
        auto category = query ? query->get<std::shared_ptr<KOZClassification>>(ContainerGet::category) : std::nullopt;
        const bool hasCategory = category && *category;
        if ((hasCategory && (*category)->code() == code) || (!hasCategory && code.empty()))
            page->offers = model.offerListViewModel ? model.offerListViewModel->offers : nullptr;
        // The flag serves one page. Left set, it would give later pages old offers after the query
        // has changed.
        model.useOfferListViewModelCache = false;
    }
    return page;
}

void KOZOfferListContainerViewController::navigationBarHidden(bool hidden) {
    // When hidden, the bar's bottom lies its own height below the screen's bottom, so its top edge
    // just meets it and nothing shows. When shown, it returns to its usual distance above the
    // edge.
    if (floatingFilterViewConstraintBottom) floatingFilterViewConstraintBottom->setConstant(hidden ? floatingFilterViewHeight : -floatingFilterViewBottomSpace);
    placeFloatingFilterView();
    auto weak = weakSelf();
    UIView::animate(0.3, [weak, hidden] {
        auto self = weak.lock();
        if (!self) return;
        self->view()->layoutIfNeeded();
        if (self->pagingViewConstraintTop) self->pagingViewConstraintTop->setConstant(hidden ? statusBarHeight() : 0);
        self->view()->setNeedsUpdateConstraints();
    });
}

// Gives the menu the width of a tab, or none for an item of another kind.
std::optional<CGFloat> KOZOfferListContainerViewController::widthForPagingItem(PagingViewController& paging,
                                                                               const AnyPagingItem& pagingItem,
                                                                               bool isSelected) {
    const auto* tab = pagingItem.as<ImageItem>();
    if (!tab) return std::nullopt;
    // The fixed width showCategoryTabView() sets for icon tabs.
    if (isShowIcon) return 64;
    // Has to match the fonts the cell uses for text tabs; the selected tab is bold and so usually
    // wider, which is why the selection counts here.
    NSAttributes attributes{{std::string(NSAttributedStringKey::font),
                             isSelected ? ext::font::bold(14) : ext::font::semiBold(14)}};
    const CGRect box = TextMeasurer::boundingRect(
        tab->title, CGSize{std::numeric_limits<CGFloat>::max(), paging.options()->menuItemSize.height()}, attributes);
    // Rounded up so the text is not cut by a fraction of a point, with 5 points to spare: a text
    // 40.2 wide gets 41 + 5 = 46.
    return std::ceil(box.size.width) + 5;
}

// Reports a chosen tab under its category code; changing the page is left to the paging
// controller.
void KOZOfferListContainerViewController::selectedItem(PagingViewController&, const AnyPagingItem& pagingItem) {
    const auto* tab = pagingItem.as<ImageItem>();
    if (!tab) return;
    KOZStatistics::event(KOZStatistics::event::clickCategory{containerSection(*tab), containerKeyName(viewModel->country),
                                                             containerKeyName(viewModel->city), getGroupKey()})
        .post();
}

void KOZOfferListContainerViewController::didScrollToItem(PagingViewController&, const AnyPagingItem& pagingItem,
                                                          const std::shared_ptr<UIViewController>&,
                                                          const std::shared_ptr<UIViewController>&, bool) {
    const auto* tab = pagingItem.as<ImageItem>();
    // Reports the section that has come into view, which also covers tabs reached by swiping.
    if (!tab || !viewModel) return;
    KOZStatistics2::Event::make.show_section(viewModel->verticalIndex.screenName(), containerSection(*tab)).post();
}
