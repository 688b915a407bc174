#include "traveler/features/hotdeals/KOZHotdealsViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/hotdeals/KOZHotdealCategoryView.h"
#include "traveler/features/hotdeals/KOZHotdealsViewModel.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/ModalTransitionAnimator.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/generic/KOZTitleOrderTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHeaderTitleTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHotdealBannerTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"
#include "traveler/ui/cells/support/KOZChooseItemListViewController.h"
#include "traveler/ui/cells/support/KOZHotdealsSection.h"
#include "traveler/ui/cells/support/KOZOffersListOrderingViewController.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"

namespace {

using HotdealQuery = Parameters::OfferList;

constexpr std::string_view kAllAreasItem = "전체 지역";
constexpr std::string_view kAllCategoriesItem = "카테고리 전체";

std::string_view hotdealScreen() { return KOZStatistics2::Screen::hotdeal_main.identifier(); }

void postHotdealFilterClick(KOZStatistics::click::OfferListViewType kind) {
    KOZStatistics::click(KOZStatistics::click::offerListView{std::move(kind)}).post();
}

// 1 + the position of the last entry whose code matches `code` regardless
// of case; 0 when none does.
template <typename List>
int preselectedIndex(const List& entries, const std::string& code) {
    int found = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] && ext::equalsIgnoreCase(entries[i]->code(), std::optional<std::string_view>(code)))
            found = static_cast<int>(i) + 1;
    return found;
}

std::string nameOr(const std::shared_ptr<KOZNameCodeProtocol>& entry, std::string_view fallback) {
    return entry ? entry->name() : std::string(fallback);
}

}  // namespace

KOZHotdealsViewController::CalendarSheetFactory& KOZHotdealsViewController::calendarSheetFactory() {
    static CalendarSheetFactory factory;
    return factory;
}

KOZHotdealsViewController::KOZHotdealsViewController()
    : KOZViewController(std::string("KOZHotdealsViewController")), emptyView_(KOZNoDataEmptyView::make()),
      refreshControl_(std::make_shared<UIRefreshControl>()) {}

KOZHotdealsViewController::~KOZHotdealsViewController() = default;

std::weak_ptr<KOZHotdealsViewController> KOZHotdealsViewController::weakSelf() {
    return std::static_pointer_cast<KOZHotdealsViewController>(sharedController());
}

// ---- life cycle

void KOZHotdealsViewController::loadView() {
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    auto table = std::make_shared<UITableView>(root->bounds());
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    root->addSubview(table);
    // The area bar lies over the table, its top edge on the root's top.
    auto bar = KOZHotdealCategoryView::make(CGRect{0, defaultCategoryViewPosY, root->bounds().size.width, 48});
    root->addSubview(bar);
    auto top = std::make_shared<NSLayoutConstraint>(bar, NSLayoutAttribute::top, NSLayoutRelation::equal, root,
                                                    NSLayoutAttribute::top, 1, defaultCategoryViewPosY);
    NSLayoutConstraint::activate({top});
    setView(root);
    tableView = table;
    categoryView = bar;
    categoryViewConstraintTop = top;
}

void KOZHotdealsViewController::viewDidLoad() {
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
    setupCategoryView();
    setupTableView();
    if (auto bar = categoryView.lock()) bar->setHidden(true);
    viewModel->requestHotdeals(false, false);
}

void KOZHotdealsViewController::viewWillAppear(bool animated) {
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

void KOZHotdealsViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::ScreenBuilder::hotdeal_main().post();
    ext::setCurrentScreenName(*this, std::string(hotdealScreen()));
}

// ---- set-up

void KOZHotdealsViewController::setupViewModel() {
    viewModel = KOZHotdealsViewModel::make(tableView);
    if (!area.empty()) viewModel->area = area;
    // The link's value is both the category's name and code; it reaches the
    // request only as a form-encoded query value.
    if (!classification.empty())
        viewModel->parameter->update(
            HotdealQuery::UpdateParameterType::category{KOZClassification::make(classification, classification)});
    auto weak = weakSelf();
    viewModel->updateStateHandlerBlock = [weak](RequestState newState) {
        if (auto self = weak.lock()) self->setState(newState);
    };
    viewModel->showCalendarViewHandler = [weak] {
        if (auto self = weak.lock()) self->showCalendarView();
    };
    viewModel->showCategoryViewHandler = [weak] {
        if (auto self = weak.lock()) self->presentCategory();
    };
    viewModel->showSortingViewHandler = [weak] {
        if (auto self = weak.lock()) self->showSortingView();
    };
}

void KOZHotdealsViewController::setupCategoryView() {
    auto bar = categoryView.lock();
    if (!bar) return;
    auto weak = weakSelf();
    bar->parentButtonHandler = [weak] {
        if (auto self = weak.lock()) self->presentSubs(SubType::parent);
    };
    bar->childButtonHandler = [weak] {
        if (auto self = weak.lock()) self->presentSubs(SubType::child);
    };
}

void KOZHotdealsViewController::setupTableView() {
    ext::register_<KOZHotdealBannerTableViewCell>(*tableView);
    ext::register_<KOZTitleOrderTableViewCell>(*tableView);
    ext::register_<KOZHeaderTitleTableViewCell>(*tableView);
    ext::register_<KOZCountryCityOfferTableViewCell>(*tableView);
    ext::register_<KOZBaseCollectionViewTableViewCell>(*tableView);
    ext::register_<KOZMoreTableViewCell>(*tableView);
    tableView->rowHeight = UITableViewAutomaticDimension;
    tableView->estimatedRowHeight = 200;
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(weakSelf().lock()));
    tableView->setContentInset(UIEdgeInsets{0, 0, 40, 0});
    auto weak = weakSelf();
    emptyView_->updateView(KOZNoDataEmptyView::ViewType::hotdealNoDataWithFilter, 0, [weak] {
        if (auto self = weak.lock()) self->resetFilters();
    });
    tableView->setBackgroundView(emptyView_);
    emptyView_->setHidden(true);
}

void KOZHotdealsViewController::resetFilters() {
    if (!viewModel) return;
    // Both areas, the category and the dates go; the order stays.
    viewModel->selectedParentArea = nullptr;
    viewModel->selectedchildArea = nullptr;
    viewModel->parameter->update(HotdealQuery::UpdateParameterType::category{nullptr});
    viewModel->parameter->update(HotdealQuery::UpdateParameterType::dateRange{std::nullopt});
    viewModel->parameter->refresh();
    refresh();
}

// ---- state

void KOZHotdealsViewController::setState(RequestState state) {
    state_ = state;
    auto bar = categoryView.lock();
    switch (state) {
        case RequestState::isLoading:
            startIndicator(0);
            break;
        case RequestState::notLoaded:
            stopIndicator();
            refreshControl_->endRefreshing();
            if (bar) bar->setHidden(true);
            break;
        case RequestState::loaded:
            stopIndicator();
            refreshControl_->endRefreshing();
            if (bar) bar->setHidden(false);
            updateCategoryView();
            updateTableView();
            break;
    }
}

void KOZHotdealsViewController::updateTableView() {
    bool empty = false;
    if (state_ == RequestState::loaded && viewModel) {
        auto contents = viewModel->dataSource->section(rawValue(KOZHotdealsSection::contents));
        empty = !contents || contents->items.empty();
    }
    emptyView_->setHidden(!empty);
    updateNavigationBarWithScroll();
    categoryViewPosY = defaultCategoryViewPosY;
    if (empty) {
        // Held until it has run: the list goes back to its top.
        auto self = std::static_pointer_cast<KOZHotdealsViewController>(sharedController());
        DispatchQueue::main().asyncAfter(0.01, [self] {
            self->tableView->setContentOffset(CGPoint{0, self->tableView->contentInset().top}, false);
        });
        tableView->isScrollEnabled = false;
        updateNavigationBarWithScroll();
    } else {
        tableView->isScrollEnabled = true;
        updateNavigationBarWithScroll();
        view()->layoutIfNeeded();
        view()->layoutSubviews();
    }
}

void KOZHotdealsViewController::updateNavigationBarWithScroll() {
    if (auto top = categoryViewConstraintTop.lock()) top->setConstant(categoryViewPosY);
    // Constraints are recorded, not solved: the bar's frame follows.
    if (auto bar = categoryView.lock()) {
        auto frame = bar->frame();
        frame.origin.y = categoryViewPosY;
        bar->setFrame(frame);
    }
}

void KOZHotdealsViewController::refresh() {
    if (!viewModel) return;
    viewModel->parameter->refresh();
    viewModel->requestHotdeals(true, false);
}

// ---- table and scrolling

std::optional<CGFloat> KOZHotdealsViewController::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableViewAutomaticDimension;
}

void KOZHotdealsViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    if (indexPath.section != rawValue(KOZHotdealsSection::contents)) return;
    auto cell = std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCell>(table.cellForRow(indexPath));
    auto offer = cell && cell->model ? cell->model->attributes.offer : nullptr;
    if (!offer) return;
    auto category = offer->categoryInfo();
    KOZStatistics2::EventBuilder::select_offer(hotdealScreen(), StatPropertyValue::hotdeal_main, offer->ID(),
                                               category ? category->code() : std::string(), offer->type())
        .post();
    navigator().push(*offer);
}

void KOZHotdealsViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    categoryViewPosY = defaultCategoryViewPosY - scrollView.contentOffset().y;
    if (categoryViewPosY < 0) {
        categoryViewPosY = 0;
        if (currentTitle != DEFAULT_TITLE) {
            currentTitle = std::string(DEFAULT_TITLE);
            updateNavigation(std::optional<std::string>(currentTitle));
        }
    } else if (!currentTitle.empty()) {
        currentTitle.clear();
        updateNavigation(std::optional<std::string>(""));
    }
    updateNavigationBarWithScroll();
}

void KOZHotdealsViewController::scrollViewWillBeginDragging(UIScrollView&) {
    // The traveller moves the list: a next page that failed may be asked
    // again (a reload's own offset changes never do this).
    if (viewModel) viewModel->tableViewDidScroll();
}

void KOZHotdealsViewController::scrollViewWillEndDragging(UIScrollView&, CGPoint velocity, CGPoint&) {
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(velocity.y > 0.5, true);
}

// ---- areas

void KOZHotdealsViewController::updateCategoryView() {
    auto bar = categoryView.lock();
    if (!bar || !viewModel) return;
    const auto rootText = nameOr(viewModel->selectedParentArea, kAllAreasItem);
    std::string childText;
    if (viewModel->selectedParentArea)
        childText = viewModel->selectedchildArea ? viewModel->selectedchildArea->name() : rootText + " 전체";
    bar->updateView(rootText, childText);
}

void KOZHotdealsViewController::presentSubs(SubType type) {
    if (!viewModel) return;
    std::vector<std::string> items;
    int selected = 0;
    if (type == SubType::parent) {
        items.emplace_back(kAllAreasItem);
        for (const auto& each : viewModel->rootAreas) items.push_back(each ? each->name() : std::string());
        const auto& chosen = viewModel->selectedParentArea;
        selected = preselectedIndex(viewModel->rootAreas, chosen ? chosen->code() : std::string());
    } else {
        items.push_back(nameOr(viewModel->selectedParentArea, kAllAreasItem) + " 전체");
        for (const auto& each : viewModel->childAreas) items.push_back(each ? each->name() : std::string());
        const auto& chosen = viewModel->selectedchildArea;
        selected = preselectedIndex(viewModel->childAreas, chosen ? chosen->code() : std::string());
    }
    auto sheet = std::make_shared<KOZChooseItemListViewController>();
    sheet->loadViewIfNeeded();
    sheet->items = std::move(items);
    sheet->currentSelectedItemIndex = selected;
    sheet->completeHandler = [weak = weakSelf(), type](int index) {
        if (auto self = weak.lock()) self->completeCategoryHandler(type, index);
    };
    presentAsSheet(sheet, sheet->tableView().lock());
    present(sheet, true);
}

void KOZHotdealsViewController::completeCategoryHandler(SubType type, int index) {
    if (!viewModel) return;
    auto pick = [index](const std::vector<std::shared_ptr<KOZNameCodeProtocol>>& list) {
        const bool inList = index > 0 && static_cast<std::size_t>(index) <= list.size();
        return inList ? list[static_cast<std::size_t>(index) - 1] : nullptr;
    };
    if (type == SubType::parent) {
        viewModel->selectedParentArea = pick(viewModel->rootAreas);
        viewModel->selectedchildArea = nullptr;
    } else {
        viewModel->selectedchildArea = pick(viewModel->childAreas);
    }
    KOZStatistics2::EventBuilder::select_region(hotdealScreen(), StatPropertyValue::hotdeal_navigation, "", "",
                                                nameOr(viewModel->selectedParentArea, ""),
                                                nameOr(viewModel->selectedchildArea, ""))
        .post();
    updateCategoryView();
    // A new area lists all its categories; dates and order stay.
    viewModel->parameter->update(HotdealQuery::UpdateParameterType::category{nullptr});
    viewModel->requestHotdeals(true, false);
}

// ---- filters

void KOZHotdealsViewController::presentAsSheet(const std::shared_ptr<UIViewController>& sheet,
                                               const std::shared_ptr<UIScrollView>& content) {
    animator = makeBottomSheetTransition(sheet, content);
}

void KOZHotdealsViewController::presentCategory() {
    if (!viewModel) return;
    auto navigation = navigationController();
    if (!navigation) return;
    std::vector<std::string> items{std::string(kAllCategoriesItem)};
    for (const auto& each : viewModel->categories) items.push_back(each ? each->name() : std::string());
    const auto current = viewModel->parameter->category();
    auto sheet = std::make_shared<KOZChooseItemListViewController>();
    sheet->loadViewIfNeeded();
    sheet->items = std::move(items);
    sheet->currentSelectedItemIndex = preselectedIndex(viewModel->categories, current ? current->code() : std::string());
    sheet->completeHandler = [weak = weakSelf()](int index) {
        auto self = weak.lock();
        if (!self || !self->viewModel || index < 0) return;
        const auto& categories = self->viewModel->categories;
        std::string code;
        if (index > 0 && static_cast<std::size_t>(index) <= categories.size() && categories[index - 1])
            code = categories[index - 1]->code();
        KOZStatistics2::EventBuilder::apply_filter(hotdealScreen(), StatPropertyValue::filter,
                                                   Variant::Map{{"category", Variant(code)}})
            .post();
        self->viewModel->completeCategory(static_cast<std::size_t>(index));
    };
    presentAsSheet(sheet, sheet->tableView().lock());
    navigation->present(sheet, true);
}

void KOZHotdealsViewController::showSortingView() {
    if (!viewModel) return;
    auto sheet = std::make_shared<KOZOffersListOrderingViewController>();
    sheet->loadViewIfNeeded();
    presentAsSheet(sheet, sheet->tableView.lock());
    sheet->currentSortingType = viewModel->parameter->ordering();
    sheet->orderingTypes = viewModel->parameter->orderingTypes();
    sheet->completeHandler = [weak = weakSelf()](HotdealQuery::OrderType order) {
        auto self = weak.lock();
        if (!self || !self->viewModel) return;
        const std::string raw(order.rawValue());
        using Kind = KOZStatistics::click::OfferListViewType;
        postHotdealFilterClick(Kind(Kind::listOrdering{raw}));
        KOZStatistics2::EventBuilder::apply_filter(hotdealScreen(), StatPropertyValue::order,
                                                   Variant::Map{{"order_name", Variant(raw)}})
            .post();
        self->viewModel->parameter->set(Variant::Map{{std::string(HotdealQuery::Key::order.rawValue()), Variant(raw)}});
        self->refresh();
    };
    present(sheet, true);
}

void KOZHotdealsViewController::showCalendarView() {
    using Kind = KOZStatistics::click::OfferListViewType;
    postHotdealFilterClick(Kind(Kind::calendarFilter{}));
    const auto& factory = calendarSheetFactory();
    if (!factory || !viewModel) return;
    auto range = viewModel->parameter->get<DateRange>(HotdealQuery::GetParameterType::dateRange);
    auto sheet = factory(range, [weak = weakSelf()](const std::optional<DateRange>& chosen) {
        auto self = weak.lock();
        if (!self || !self->viewModel) return;
        auto range = chosen;
        // A single chosen day is a one-day range.
        if (range && !range->end) range = DateRange::date(range->start, range->start);
        auto& parameter = *self->viewModel->parameter;
        parameter.update(HotdealQuery::UpdateParameterType::dateRange{range});
        parameter.refresh();
        const auto applied = parameter.get<DateRange>(HotdealQuery::GetParameterType::dateRange);
        const std::optional<std::string> start = applied ? std::optional<std::string>(applied->start) : std::nullopt;
        const std::optional<std::string> end = applied ? applied->end : std::nullopt;
        KOZStatistics2::EventBuilder::apply_filter(
            hotdealScreen(), StatPropertyValue::schedule,
            Variant::Map{{"start_date", Variant(start.value_or(""))}, {"end_date", Variant(end.value_or(""))}})
            .post();
        postHotdealFilterClick(Kind(Kind::calendarFilterSubmit{start, end}));
        self->refresh();
    });
    if (!sheet) return;
    presentAsSheet(sheet, nullptr);
    present(sheet, true);
}
