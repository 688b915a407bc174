/*
 * Turns taps on the area bar and the category chip into choice sheets, and each choice into a
 * change of the view model's query followed by a request. The view model holds the chosen areas,
 * the area lists and the categories; this class reads them to fill a sheet and writes the choice
 * back. Sheets and lists share one numbering: row 0 is the whole level and row k is the entry at k
 * - 1. makeFilterBar() and makeViewModel() supply the bar and the view model, and until they have
 * run the methods that need them return without effect.
 */
#include "traveler/features/hotdeals/KOZHotdealsViewController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/hotdeals/KOZHotdealCategoryView.h"
#include "traveler/features/hotdeals/KOZHotdealsViewModel.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/generic/KOZTitleOrderTableViewCell.h"
#include "traveler/ui/cells/support/KOZChooseItemListViewController.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"

namespace {

using HotdealQuery = Parameters::OfferList;

// Both texts stand in row 0 of a sheet, which is why each list entry sits one row below its place
// in its vector.
constexpr std::string_view kAllAreasItem = "전체 지역";
constexpr std::string_view kAllCategoriesItem = "카테고리 전체";

std::string_view hotdealScreen() { return KOZStatistics2::Screen::hotdeal_main.identifier(); }

// 1 + the position of the last entry whose code matches `code` regardless
// of case; 0 when none does.
template <typename List>
int preselectedIndex(const List& entries, const std::string& code) {
    // Row 0 is the answer until an entry matches. A null entry is skipped but still counts as a
    // row: for {null, "JP", "KR"} and the code "kr" the result is 3, the row the sheet gives "KR".
    int found = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] && ext::equalsIgnoreCase(entries[i]->code(), std::optional<std::string_view>(code)))
            found = static_cast<int>(i) + 1;
    return found;
}

// Serves labels, where the fallback is a visible text, and statistics, where it is empty.
std::string nameOr(const std::shared_ptr<KOZNameCodeProtocol>& entry, std::string_view fallback) {
    return entry ? entry->name() : std::string(fallback);
}

}  // namespace

KOZHotdealsViewController::KOZHotdealsViewController()
    : KOZFilterBarListViewController(std::string("KOZHotdealsViewController"),
                                     KOZFilterBarListSettings{
                                         .defaultBarPosY = defaultCategoryViewPosY,
                                         .barHeight = categoryViewHeight,
                                         // The bar's position is only taken from the first load on.
                                         .barPosYBeforeLoad = 0,
                                         .pinnedTitle = DEFAULT_TITLE,
                                         .emptyViewType = KOZNoDataEmptyView::ViewType::hotdealNoDataWithFilter,
                                         .statisticsScreen = hotdealScreen(),
                                         .offerSection = StatPropertyValue::hotdeal_main,
                                         .resetsBarOnLoad = true,
                                         .singleDayIsRange = true,
                                         .loadFailureIdentifier = "hotdeals.loadFailure",
                                     }) {}

KOZHotdealsViewController::~KOZHotdealsViewController() = default;

// The cast is valid because the shared controller is this very object, which must already be owned
// by a shared_ptr. Handlers keep the weak result, so a sheet or bar that outlives the screen calls
// nothing.
std::weak_ptr<KOZHotdealsViewController> KOZHotdealsViewController::weakSelf() {
    return std::static_pointer_cast<KOZHotdealsViewController>(sharedController());
}

// ---- life cycle

std::shared_ptr<UIView> KOZHotdealsViewController::makeFilterBar(const CGRect& frame) {
    // The caller gets the owning pointer and the member stays weak, so the bar lives as long as
    // whoever received it. Later uses therefore lock `categoryView` and do nothing once it is
    // gone.
    auto bar = KOZHotdealCategoryView::make(frame);
    categoryView = bar;
    return bar;
}

// Runs at every appearance, not just the first, so coming back to the list posts the screen
// statistic again.
void KOZHotdealsViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::ScreenBuilder::hotdeal_main().post();
    ext::setCurrentScreenName(*this, std::string(hotdealScreen()));
}

// ---- set-up

std::shared_ptr<KOZFilterBarListViewModel> KOZHotdealsViewController::makeViewModel(
    const std::shared_ptr<UITableView>& table) {
    // The two link values take different ways: the area goes to the view model's pending code,
    // since its name and level are unknown until an answer lists it, while the classification goes
    // straight into the query. Both are in place before the view model is returned, so its first
    // request can carry them.
    viewModel = KOZHotdealsViewModel::make(table);
    if (!area.empty()) viewModel->area = area;
    // The link's value is both the category's name and code; it reaches the
    // request only as a form-encoded query value.
    if (!classification.empty())
        viewModel->parameter->update(
            HotdealQuery::UpdateParameterType::category{KOZClassification::make(classification, classification)});
    // The view model stores this handler and the screen owns the view model, so a strong capture
    // would keep both alive for good.
    viewModel->showCategoryViewHandler = [weak = weakSelf()] {
        if (auto self = weak.lock()) self->presentCategory();
    };
    return viewModel;
}

// Needs the bar made by makeFilterBar(); without one no handler is set. Both buttons lead to
// presentSubs() and differ only in the level they pass.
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

void KOZHotdealsViewController::registerOwnRows(UITableView& table) { ext::register_<KOZTitleOrderTableViewCell>(table); }

void KOZHotdealsViewController::resetFilters() {
    if (!viewModel) return;
    // Both areas, the category and the dates go; the order stays.
    viewModel->selectedParentArea = nullptr;
    // The sub-area has to go along with its parent, because the view model sends the sub-area's
    // code first whenever one is set.
    viewModel->selectedchildArea = nullptr;
    viewModel->parameter->update(HotdealQuery::UpdateParameterType::category{nullptr});
    viewModel->parameter->update(HotdealQuery::UpdateParameterType::dateRange{std::nullopt});
    viewModel->parameter->refresh();
    // Comes last, once the query no longer holds any of the cleared choices.
    refresh();
}

// ---- areas

void KOZHotdealsViewController::updateCategoryView() {
    auto bar = categoryView.lock();
    if (!bar || !viewModel) return;
    // With no area chosen the bar gets "전체 지역" and an empty second text. With "일본" alone it gets
    // "일본" and "일본 전체"; choosing "도쿄" below it turns the second text into "도쿄".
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
        // A null area still adds a blank row, since leaving it out would shift the rows after it
        // away from the index completeCategoryHandler() expects.
        for (const auto& each : viewModel->rootAreas) items.push_back(each ? each->name() : std::string());
        const auto& chosen = viewModel->selectedParentArea;
        // A chosen area that the latest list no longer contains preselects row 0.
        selected = preselectedIndex(viewModel->rootAreas, chosen ? chosen->code() : std::string());
    } else {
        items.push_back(nameOr(viewModel->selectedParentArea, kAllAreasItem) + " 전체");
        for (const auto& each : viewModel->childAreas) items.push_back(each ? each->name() : std::string());
        const auto& chosen = viewModel->selectedchildArea;
        selected = preselectedIndex(viewModel->childAreas, chosen ? chosen->code() : std::string());
    }
    auto sheet = std::make_shared<KOZChooseItemListViewController>();
    // Views load lazily, so the load is forced here to have the sheet's table view ready for
    // presentAsSheet() below.
    sheet->loadViewIfNeeded();
    sheet->items = std::move(items);
    sheet->currentSelectedItemIndex = selected;
    // `type` is captured by value, so the answer goes to the level this sheet was opened for.
    sheet->completeHandler = [weak = weakSelf(), type](int index) {
        if (auto self = weak.lock()) self->completeCategoryHandler(type, index);
    };
    presentAsSheet(sheet, sheet->tableView().lock());
    KOZPresenter::present(sheet, sharedController());
}

void KOZHotdealsViewController::completeCategoryHandler(SubType type, int index) {
    if (!viewModel) return;
    // With three areas, 1 gives list[0] and 3 gives list[2], while 0, -1 and 4 give null, the
    // whole level. The sign is tested before the cast, which would turn a negative index into a
    // huge one.
    auto pick = [index](const std::vector<std::shared_ptr<KOZNameCodeProtocol>>& list) {
        const bool inList = index > 0 && static_cast<std::size_t>(index) <= list.size();
        return inList ? list[static_cast<std::size_t>(index) - 1] : nullptr;
    };
    if (type == SubType::parent) {
        viewModel->selectedParentArea = pick(viewModel->rootAreas);
        // Sub-areas belong to one parent, so a choice on the upper level drops the one below it.
        viewModel->selectedchildArea = nullptr;
    } else {
        viewModel->selectedchildArea = pick(viewModel->childAreas);
    }
    // Posted after the selection has changed, so it names the new areas; a whole level goes out as
    // an empty name.
    KOZStatistics2::EventBuilder::select_region(hotdealScreen(), StatPropertyValue::hotdeal_navigation, "", "",
                                                nameOr(viewModel->selectedParentArea, ""),
                                                nameOr(viewModel->selectedchildArea, ""))
        .post();
    // The bar shows the new choice at once, without waiting for the answer.
    updateCategoryView();
    // A new area lists all its categories; dates and order stay.
    viewModel->parameter->update(HotdealQuery::UpdateParameterType::category{nullptr});
    viewModel->requestPage(true, false);
}

// ---- filters

void KOZHotdealsViewController::presentCategory() {
    if (!viewModel) return;
    auto navigation = navigationController();
    if (!navigation) return;
    std::vector<std::string> items{std::string(kAllCategoriesItem)};
    for (const auto& each : viewModel->categories) items.push_back(each ? each->name() : std::string());
    // Null when no category is set, which leads to row 0 through an empty code.
    const auto current = viewModel->parameter->category();
    auto sheet = std::make_shared<KOZChooseItemListViewController>();
    sheet->loadViewIfNeeded();
    sheet->items = std::move(items);
    sheet->currentSelectedItemIndex = preselectedIndex(viewModel->categories, current ? current->code() : std::string());
    sheet->completeHandler = [weak = weakSelf()](int index) {
        auto self = weak.lock();
        // A negative index ends here, before a statistic is posted and before the cast to an
        // unsigned index below.
        if (!self || !self->viewModel || index < 0) return;
        const auto& categories = self->viewModel->categories;
        // Stays empty for row 0, so the statistic reports "every category" as an empty code.
        std::string code;
        if (index > 0 && static_cast<std::size_t>(index) <= categories.size() && categories[index - 1])
            code = categories[index - 1]->code();
        KOZStatistics2::EventBuilder::apply_filter(hotdealScreen(), StatPropertyValue::filter,
                                                   Variant::Map{{"category", Variant(code)}})
            .post();
        // The query change and the request are left to the view model, which also checks the upper
        // bound.
        self->viewModel->completeCategory(static_cast<std::size_t>(index));
    };
    presentAsSheet(sheet, sheet->tableView().lock());
    KOZPresenter::present(sheet, navigation);
}
