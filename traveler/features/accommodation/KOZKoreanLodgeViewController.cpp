#include "traveler/features/accommodation/KOZKoreanLodgeViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationHomeBannerTableViewCell.h"
#include "traveler/features/accommodation/KOZKoreanLodgeChoiceRegionView.h"
#include "traveler/features/accommodation/KOZKoreanLodgeViewModel.h"
#include "traveler/features/accommodation/region/KOZSelectRegionViewController.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/ModalTransitionAnimator.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHotdealBannerTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"
#include "traveler/ui/cells/support/KOZHotdealsSection.h"
#include "traveler/ui/cells/support/KOZOffersListOrderingViewController.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"

namespace {

using LodgeListQuery = Parameters::OfferList;

std::string_view lodgeListScreen() { return KOZStatistics2::Screen::accommodation_lodgelist.identifier(); }

void postLodgeListClick(KOZStatistics::click::Accommodation kind) {
    KOZStatistics::click(KOZStatistics::click::accommodation{std::move(kind)}).post();
}

void postLodgeListFilterClick(KOZStatistics::click::OfferListViewType kind) {
    KOZStatistics::click(KOZStatistics::click::offerListView{std::move(kind)}).post();
}

}  // namespace

KOZKoreanLodgeViewController::CalendarSheetFactory& KOZKoreanLodgeViewController::calendarSheetFactory() {
    static CalendarSheetFactory factory;
    return factory;
}

KOZKoreanLodgeViewController::KOZKoreanLodgeViewController()
    : KOZViewController(std::string("KOZKoreanLodgeViewController")), emptyView_(KOZNoDataEmptyView::make()),
      refreshControl_(std::make_shared<UIRefreshControl>()) {}

KOZKoreanLodgeViewController::~KOZKoreanLodgeViewController() = default;

std::weak_ptr<KOZKoreanLodgeViewController> KOZKoreanLodgeViewController::weakSelf() {
    return std::static_pointer_cast<KOZKoreanLodgeViewController>(sharedController());
}

// ---- life cycle

void KOZKoreanLodgeViewController::loadView() {
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    auto table = std::make_shared<UITableView>(root->bounds());
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    root->addSubview(table);
    // The chooser lies over the table, its top edge on the root's top.
    auto chooser = KOZKoreanLodgeChoiceRegionView::make(
        CGRect{0, defaultRegionChoiceViewPosY, root->bounds().size.width, 48});
    root->addSubview(chooser);
    auto top = std::make_shared<NSLayoutConstraint>(chooser, NSLayoutAttribute::top, NSLayoutRelation::equal, root,
                                                    NSLayoutAttribute::top, 1, defaultRegionChoiceViewPosY);
    NSLayoutConstraint::activate({top});
    setView(root);
    tableView = table;
    regionChoiceView = chooser;
    regionChoiceViewConstraintTop = top;
}

void KOZKoreanLodgeViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    updateNavigation(std::optional<std::string>(""));
    currentTitle.clear();
    auto weak = weakSelf();
    (void)refreshControl_->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->refresh();
        },
        UIControlEvents::valueChanged);
    tableView->addSubview(refreshControl_);
    setupViewModel();
    setupRegionChoiceView();
    setupTableView();
    if (auto chooser = regionChoiceView.lock()) chooser->setHidden(true);
    viewModel->requestLodgings(false, false);
}

void KOZKoreanLodgeViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) {
        navigation->setNavigationBarHidden(false, true);
        if (auto bar = navigation->navigationBar()) {
            ext::setBottomBorderLine(*bar, true);
            bar->setBackgroundColor(UIColor::clear());
            bar->isTranslucent = false;
        }
    }
    tableView->reloadData();
}

void KOZKoreanLodgeViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::ScreenBuilder::accommodation_lodgelist().post();
    ext::setCurrentScreenName(*this, std::string(lodgeListScreen()));
}

// ---- set-up

void KOZKoreanLodgeViewController::setupViewModel() {
    viewModel = KOZKoreanLodgeViewModel::make(viewParam, tableView);
    auto weak = weakSelf();
    viewModel->updateStateHandlerBlock = [weak](RequestState newState) {
        if (auto self = weak.lock()) self->setState(newState);
    };
    viewModel->showCalendarViewHandler = [weak] {
        if (auto self = weak.lock()) self->showCalendarView();
    };
    viewModel->showSortingViewHandler = [weak] {
        if (auto self = weak.lock()) self->showSortingView();
    };
}

void KOZKoreanLodgeViewController::setupRegionChoiceView() {
    if (auto chooser = regionChoiceView.lock()) {
        auto weak = weakSelf();
        chooser->choiceButtonHandler = [weak] {
            if (auto self = weak.lock()) self->showSelectRegion();
            postLodgeListClick(KOZStatistics::click::Accommodation(
                KOZStatistics::click::Accommodation::clickCityOfLodging{std::string(QxChannel::LODGING)}));
        };
    }
    updateRegionChoiceView();
}

void KOZKoreanLodgeViewController::updateRegionChoiceView() {
    auto chooser = regionChoiceView.lock();
    if (!chooser || !viewModel) return;
    std::optional<std::string> country;
    std::optional<std::string> city;
    if (viewModel->country) country = viewModel->country->name();
    if (viewModel->city) city = viewModel->city->name();
    chooser->updateView(country, city);
}

void KOZKoreanLodgeViewController::setupTableView() {
    ext::register_<KOZHotdealBannerTableViewCell>(*tableView);
    ext::register_<KOZHeaderTitleTableViewCell>(*tableView);
    ext::register_<KOZCountryCityOfferTableViewCell>(*tableView);
    ext::register_<KOZBaseCollectionViewTableViewCell>(*tableView);
    ext::register_<KOZAccommodationHomeBannerTableViewCell>(*tableView);
    ext::register_<KOZMoreTableViewCell>(*tableView);
    tableView->rowHeight = UITableViewAutomaticDimension;
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(weakSelf().lock()));
    tableView->estimatedRowHeight = 200;
    tableView->setContentInset(UIEdgeInsets{0, 0, 40, 0});
    auto weak = weakSelf();
    emptyView_->updateView(KOZNoDataEmptyView::ViewType::koreanLodgeNoDataWithFilter, 0, [weak] {
        auto self = weak.lock();
        if (!self || !self->viewModel) return;
        // Only the dates go: the order and the place stay.
        self->viewModel->parameter->update(LodgeListQuery::UpdateParameterType::dateRange{std::nullopt});
        self->viewModel->parameter->refresh();
        self->refresh();
    });
    tableView->setBackgroundView(emptyView_);
    emptyView_->setHidden(true);
}

// ---- state

void KOZKoreanLodgeViewController::setState(RequestState state) {
    state_ = state;
    auto chooser = regionChoiceView.lock();
    switch (state) {
        case RequestState::notLoaded:
            stopIndicator();
            refreshControl_->endRefreshing();
            if (chooser) chooser->setHidden(true);
            break;
        case RequestState::isLoading:
            startIndicator(0);
            break;
        case RequestState::loaded:
            stopIndicator();
            refreshControl_->endRefreshing();
            if (chooser) chooser->setHidden(false);
            updateRegionChoiceView();
            updateTableView();
            break;
    }
}

void KOZKoreanLodgeViewController::updateTableView() {
    bool empty = false;
    if (state_ == RequestState::loaded && viewModel) {
        auto contents = viewModel->dataSource->section(rawValue(KOZHotdealsSection::contents));
        empty = !contents || contents->items.empty();
    }
    emptyView_->setHidden(!empty);
    updateNavigationBarWithScroll();
    if (empty) {
        // Held until it has run: the list goes back to its top.
        auto self = std::static_pointer_cast<KOZKoreanLodgeViewController>(sharedController());
        DispatchQueue::main().asyncAfter(0.01, [self] {
            self->tableView->setContentOffset(CGPoint{0, self->tableView->contentInset().top}, false);
        });
        tableView->isScrollEnabled = false;
    } else {
        tableView->isScrollEnabled = true;
        updateNavigationBarWithScroll();
        view()->layoutIfNeeded();
        view()->layoutSubviews();
    }
    updateNavigationBarWithScroll();
}

void KOZKoreanLodgeViewController::updateNavigationBarWithScroll() {
    if (auto top = regionChoiceViewConstraintTop.lock()) top->setConstant(regionChoiceViewPosY);
    // Constraints are recorded, not solved: the chooser's frame follows.
    if (auto chooser = regionChoiceView.lock()) {
        auto frame = chooser->frame();
        frame.origin.y = regionChoiceViewPosY;
        chooser->setFrame(frame);
    }
}

void KOZKoreanLodgeViewController::refresh() {
    if (!viewModel) return;
    viewModel->parameter->refresh();
    viewModel->requestLodgings(true, false);
}

// ---- table and scrolling

std::optional<CGFloat> KOZKoreanLodgeViewController::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableViewAutomaticDimension;
}

void KOZKoreanLodgeViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    if (indexPath.section != rawValue(KOZHotdealsSection::contents)) return;
    auto cell = std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCell>(table.cellForRow(indexPath));
    auto offer = cell && cell->model ? cell->model->attributes.offer : nullptr;
    if (!offer) return;
    auto category = offer->categoryInfo();
    KOZStatistics2::EventBuilder::select_offer(lodgeListScreen(), StatPropertyValue::lodge_list, offer->ID(),
                                               category ? category->code() : std::string(), offer->type())
        .post();
    navigator().push(*offer);
    postLodgeListClick(KOZStatistics::click::Accommodation(
        KOZStatistics::click::Accommodation::clickOffer{std::string(QxChannel::LODGING), offer->ID()}));
}

void KOZKoreanLodgeViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    const CGFloat offset = scrollView.contentOffset().y;
    regionChoiceViewPosY = defaultRegionChoiceViewPosY - offset;
    if (regionChoiceViewPosY < 0) {
        regionChoiceViewPosY = 0;
        if (currentTitle != Constants::StringValue::koreanLodge) {
            currentTitle = std::string(Constants::StringValue::koreanLodge);
            updateNavigation(std::optional<std::string>(currentTitle));
        }
    } else if (!currentTitle.empty()) {
        currentTitle.clear();
        updateNavigation(std::optional<std::string>(""));
    }
    KOZLog("scrollView.contentOffset.y : ", offset, " ||| regionChoiceViewPosY : ", regionChoiceViewPosY);
    updateNavigationBarWithScroll();
}

void KOZKoreanLodgeViewController::scrollViewWillBeginDragging(UIScrollView&) {
    // The traveller moves the list: a next page that failed may be asked
    // again (a reload's own offset changes never do this).
    if (viewModel) viewModel->resumeMore();
}

void KOZKoreanLodgeViewController::scrollViewWillEndDragging(UIScrollView&, CGPoint velocity, CGPoint&) {
    const bool hide = velocity.y > 0.5;
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(hide, true);
    isShowNavigationBar_ = !hide;
}

// ---- filters

void KOZKoreanLodgeViewController::presentAsSheet(const std::shared_ptr<UIViewController>& sheet,
                                                  const std::shared_ptr<UIScrollView>& content) {
    animator = makeBottomSheetTransition(sheet, content);
}

void KOZKoreanLodgeViewController::showSortingView() {
    if (!viewModel) return;
    auto sheet = std::make_shared<KOZOffersListOrderingViewController>();
    sheet->loadViewIfNeeded();
    presentAsSheet(sheet, sheet->tableView.lock());
    sheet->currentSortingType = viewModel->parameter->ordering();
    sheet->orderingTypes = viewModel->parameter->orderingTypes();
    sheet->completeHandler = [weak = weakSelf()](LodgeListQuery::OrderType order) {
        const std::string raw(order.rawValue());
        using Kind = KOZStatistics::click::OfferListViewType;
        postLodgeListFilterClick(Kind(Kind::listOrdering{raw}));
        KOZStatistics2::EventBuilder::apply_filter(lodgeListScreen(), StatPropertyValue::order,
                                                   Variant::Map{{"order_name", Variant(raw)}})
            .post();
        auto self = weak.lock();
        if (!self || !self->viewModel) return;
        self->viewModel->parameter->set(Variant::Map{{std::string(LodgeListQuery::Key::order.rawValue()), Variant(raw)}});
        self->refresh();
    };
    present(sheet, true);
}

void KOZKoreanLodgeViewController::showCalendarView() {
    using Kind = KOZStatistics::click::OfferListViewType;
    postLodgeListFilterClick(Kind(Kind::calendarFilter{}));
    const auto& factory = calendarSheetFactory();
    if (!factory || !viewModel) return;
    auto range = viewModel->parameter->get<DateRange>(LodgeListQuery::GetParameterType::dateRange);
    auto sheet = factory(range, [weak = weakSelf()](const std::optional<DateRange>& chosen) {
        auto self = weak.lock();
        std::optional<DateRange> applied;
        if (self && self->viewModel) {
            self->viewModel->parameter->update(LodgeListQuery::UpdateParameterType::dateRange{chosen});
            self->viewModel->parameter->refresh();
            applied = self->viewModel->parameter->get<DateRange>(LodgeListQuery::GetParameterType::dateRange);
        }
        const std::optional<std::string> start = applied ? std::optional<std::string>(applied->start) : std::nullopt;
        const std::optional<std::string> end = applied ? applied->end : std::nullopt;
        KOZStatistics2::EventBuilder::apply_filter(
            lodgeListScreen(), StatPropertyValue::schedule,
            Variant::Map{{"start_date", Variant(start.value_or(""))}, {"end_date", Variant(end.value_or(""))}})
            .post();
        postLodgeListFilterClick(Kind(Kind::calendarFilterSubmit{start, end}));
        if (self) self->refresh();
    });
    if (!sheet) return;
    presentAsSheet(sheet, nullptr);
    present(sheet, true);
}

void KOZKoreanLodgeViewController::showSelectRegion() {
    if (!viewModel) return;
    auto picker = std::make_shared<KOZSelectRegionViewController>();
    KOZSelectRegionViewParam param;
    param.selectedCountry = viewModel->country;
    param.selectedCity = viewModel->city;
    param.countries.assign(viewModel->countries.begin(), viewModel->countries.end());
    picker->viewParam = std::move(param);
    picker->selectHandler = [weak = weakSelf()](const std::shared_ptr<KOZCountryProtocol>& country,
                                                const std::shared_ptr<KOZCityProtocol>& city) {
        auto self = weak.lock();
        if (self && self->viewModel) {
            self->viewModel->country = std::dynamic_pointer_cast<KOZCountry>(country);
            self->viewModel->city = std::dynamic_pointer_cast<KOZCity>(city);
        }
        const std::string countryKey = country ? country->keyName() : std::string();
        const std::string cityKey = city ? city->keyName() : std::string();
        KOZStatistics2::EventBuilder::select_region(lodgeListScreen(), StatPropertyValue::region_navigation, countryKey,
                                                    cityKey, "", "")
            .post();
        postLodgeListClick(KOZStatistics::click::Accommodation(
            KOZStatistics::click::Accommodation::clickCity{std::string(QxChannel::LODGING), countryKey, cityKey}));
        DispatchQueue::main().asyncAfter(0.5, [weak] {
            if (auto screen = weak.lock()) screen->refresh();
        });
    };
    auto navigation = navigationController();
    if (!navigation) return;
    navigation->present(picker, true);
}
