// The offer list page's sheets: sorting, categories and travel dates, each
// presented from the bottom.

#include "traveler/features/offer_list/KOZOfferListV3ViewController.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewControllerSupport.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/ui/base/ModalTransitionAnimator.h"
#include "traveler/ui/cells/support/KOZChooseItemListViewController.h"
#include "traveler/ui/cells/support/KOZOffersListOrderingViewController.h"

#include <string>
#include <utility>
#include <vector>

using namespace offer_list_page;

namespace {

// Names the analytics group for a date click. Tab lists give "tour_ticket", hot-deal lists give
// whatever group the caller passes, and other list types give an empty string. The hot-deal group
// is a parameter because showCalendarView() passes QxChannel::AIRTEL while completeSelect() passes
// QxChannel::HOTDEAL.
std::string offerListPageDateGroup(const OfferListType& type, std::string_view hotdealGroup) {
    if (type.is<OfferListType::offerListTab>()) return std::string(kOfferListPageTourTicketGroup);
    if (type.is<OfferListType::offerListHotdeal>()) return std::string(hotdealGroup);
    return std::string();
}

}  // namespace

// Only builds the bottom transition; the caller still has to show the sheet with
// KOZPresenter::present(). The page keeps the transition in `animator`, so the next sheet replaces
// it. The scroll view may be null, as for the calendar.
void KOZOfferListV3ViewController::presentSheet(const std::shared_ptr<UIViewController>& sheet,
                                                const std::shared_ptr<UIScrollView>& contentScrollView) {
    animator = makeBottomSheetTransition(sheet, contentScrollView);
}

void KOZOfferListV3ViewController::showSortingView() {
    if (!viewModel) return;
    auto sheet = std::make_shared<KOZOffersListOrderingViewController>();
    // Loaded first because the sheet's table is handed to the transition on the next line.
    sheet->loadViewIfNeeded();
    presentSheet(sheet, sheet->tableView.lock());
    auto query = viewModel->parameter();
    sheet->currentSortingType = query->ordering();
    sheet->orderingTypes = query->orderingTypes();
    // The handler holds the page weakly, since the sheet may outlive it. The click is counted
    // either way, but the query changes only while both page and model are there.
    sheet->completeHandler = [weak = weakSelf()](OfferListQuery::OrderType order) {
        using V3 = KOZStatistics::click::OfferlistV3;
        KOZStatistics::click(KOZStatistics::click::offerlistV3{V3(V3::sortOffers{std::string(order.rawValue())})}).post();
        auto self = weak.lock();
        if (!self || !self->viewModel) return;
        self->viewModel->parameter()->set(
            Variant::Map{{std::string(OfferListQuery::Key::order.rawValue()), Variant(std::string(order.rawValue()))}});
        // Starts again at the first page, because rows fetched in the old order cannot be
        // continued in the new one.
        self->viewModel->refresh();
    };
    KOZPresenter::present(sheet, sharedController());
}

void KOZOfferListV3ViewController::presentCategory() {
    if (!viewModel) return;
    auto navigation = navigationController();
    if (!navigation) return;
    auto query = viewModel->parameter();
    const bool theme = viewModel->listType().is<OfferListType::themeOfferList>();
    // Theme lists keep their choice under themeCategory and the others under category, the same
    // split completeCategory() writes by. With nothing chosen `current` is empty.
    auto chosen = offerListPageClassification(*query, theme ? OfferListGet::themeCategory : OfferListGet::category);
    const std::string current = chosen ? chosen->code() : std::string();

    auto sheet = std::make_shared<KOZChooseItemListViewController>();
    sheet->loadViewIfNeeded();
    presentSheet(sheet, sheet->tableView().lock());
    // A copy, because the handler needs the list exactly as the rows were built from it.
    const auto shown = viewModel->categories;
    int currentRow = 0;
    std::vector<std::string> items{"카테고리 전체"};
    for (std::size_t index = 0; index < shown.size(); ++index) {
        // Row 0 is the entry for all categories, so each category sits one row below its index:
        // the one at index 2 is row 3. Without a match the mark stays on row 0.
        if (ext::equalsIgnoreCase(shown[index]->code(), current)) currentRow = static_cast<int>(index) + 1;
        items.push_back(shown[index]->name());
    }
    sheet->currentSelectedItemIndex = currentRow;
    sheet->items = std::move(items);
    sheet->completeHandler = [weak = weakSelf(), shown](int index) {
        auto self = weak.lock();
        if (!self || !self->viewModel) return;
        // The row stands for the category the sheet listed, even when a
        // newer answer has replaced the model's list meanwhile.
        auto latest = std::exchange(self->viewModel->categories, shown);
        self->viewModel->completeCategory(index);
        // completeCategory() looks the row up before it returns, so the newer list can go back at
        // once. With three categories shown, row 3 picks shown[2].
        self->viewModel->categories = std::move(latest);
    };
    KOZPresenter::present(sheet, navigation);
}

void KOZOfferListV3ViewController::showCalendarView() {
    if (!viewModel) return;
    using V3 = KOZStatistics::click::OfferlistV3;
    // Counts the opening of the calendar; a submitted choice is counted separately in the handler
    // below.
    KOZStatistics::click(KOZStatistics::click::offerlistV3{
                             V3(V3::clickOffersCalendarFilter{offerListPageDateGroup(viewModel->listType(), QxChannel::AIRTEL)})})
        .post();
    auto sheet = KOZOffersListCalendarViewController::make(
        KOZOffersListCalendarViewController::ViewType::Case::normal,
        viewModel->parameter()->get<OfferListQuery::DateRange>(OfferListGet::dateRange),
        [weak = weakSelf()](const std::optional<OfferListQuery::DateRange>& range) {
            // Page and model are checked again here because the traveller may apply long after the
            // sheet was opened.
            auto self = weak.lock();
            if (!self || !self->viewModel) return;
            auto& query = *self->viewModel->parameter();
            query.update(OfferListQuery::UpdateParameterType::dateRange{range});
            query.refresh();
            // Read back from the query, so the click reports the range the query now holds rather
            // than the one handed in. After a clear, start and end are both unset.
            auto applied = query.get<OfferListQuery::DateRange>(OfferListGet::dateRange);
            using Kind = KOZStatistics::click::OfferListViewType;
            KOZStatistics::click(KOZStatistics::click::offerListView{Kind(Kind::calendarFilterSubmit{
                                     applied ? std::optional<std::string>(applied->start) : std::nullopt,
                                     applied ? applied->end : std::nullopt})})
                .post();
            self->viewModel->refresh();
        });
    presentSheet(sheet, nullptr);
    KOZPresenter::present(sheet, sharedController());
}

// Applies a range handed to the page directly. Unlike the calendar handler above, it counts a
// filterOffers click and reloads through the page's own refresh() instead of the model's.
void KOZOfferListV3ViewController::completeSelect(const std::optional<Parameters::OfferList::DateRange>& dateRange) {
    if (!viewModel) return;
    auto& query = *viewModel->parameter();
    query.update(OfferListQuery::UpdateParameterType::dateRange{dateRange});
    query.refresh();
    auto applied = query.get<OfferListQuery::DateRange>(OfferListGet::dateRange);
    using V3 = KOZStatistics::click::OfferlistV3;
    // Only the group and the two dates are filled; the four unset values between them are filters
    // this choice does not touch. Their order must match the fields of filterOffers.
    V3::filterOffers filter{offerListPageDateGroup(query.listType(), QxChannel::HOTDEAL),
                            std::nullopt,
                            std::nullopt,
                            std::nullopt,
                            std::nullopt,
                            applied ? std::optional<std::string>(applied->start) : std::nullopt,
                            applied ? applied->end : std::nullopt};
    KOZStatistics::click(KOZStatistics::click::offerlistV3{V3(filter)}).post();
    refresh();
}
