// The screens the accommodation home opens: the destination search, the
// calendar and people-and-room sheets, the region picker and the guesthouse
// list.
#include "traveler/features/accommodation/KOZAccommodationHomeViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/Storyboard.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/features/accommodation/KOZAccommodationHomeHeaderView.h"
#include "traveler/features/accommodation/KOZAccommodationHomeHeaderViewModel.h"
#include "traveler/features/accommodation/KOZAccommodationScreens.h"
#include "traveler/features/accommodation/KOZKoreanLodgeViewController.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelViewController.h"
#include "traveler/features/accommodation/region/KOZSelectRegionViewController.h"
#include "traveler/models/accommodation/KOZAccommodationHome.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/services/KOZHotelSearchState.h"
#include "traveler/ui/base/ModalTransitionAnimator.h"

namespace {

// In seconds, counted from the choice in the region picker to the opening of the guesthouse list.
constexpr double kRegionChoiceDelay = 0.5;
// The scene bears the search controller's name but holds a navigation controller with the search
// as its first child, which is why showSearch casts twice.
constexpr std::string_view kSheetsHotelSearchScene = "KOZMainV3SearchForHotelViewController";

}  // namespace

void KOZAccommodationHomeViewController::showSearch() {
    const std::string storyboard(Storyboard::mainv2.filename());
    const std::string scene(kSheetsHotelSearchScene);
    // Checked before instantiating; a missing scene, or one of another shape in the casts below,
    // makes the tap do nothing.
    if (!UIStoryboard::hasScene(storyboard, scene)) return;
    auto navigation =
        std::dynamic_pointer_cast<UINavigationController>(UIStoryboard(storyboard).instantiateViewController(scene));
    if (!navigation) return;
    const auto children = navigation->viewControllers();
    auto search = children.empty() ? nullptr
                                   : std::dynamic_pointer_cast<KOZMainV3SearchForHotelViewController>(children.front());
    if (!search) return;
    search->modalPresentationStyle = UIModalPresentationStyle::overCurrentContext;
    // Popular hotels come from the loaded home. If the search is opened before the answer arrives,
    // its list keeps its initial value.
    if (viewModel && viewModel->accommodationHome) search->popularHotels = viewModel->accommodationHome->externalHotelInfos();
    auto weak = weakSelf();
    search->selectItemHandler = [weak](const KOZSearchHotelModel& item) {
        auto self = weak.lock();
        if (!self) return;
        // The choice is stored even when there is no header to show it; the header update comes
        // second and does not depend on what was stored.
        self->storeRecentlySearchQuery(item);
        if (self->headerView) self->headerView->updateHotelLocation(item);
    };
    // Presented from the navigation controller, so a home standing outside one opens no search.
    if (auto own = navigationController()) KOZPresenter::present(navigation, own, false);
}

void KOZAccommodationHomeViewController::storeRecentlySearchQuery(const KOZSearchHotelModel& item) {
    // The list lives in KOZHotelSearchState and not in this controller, so the next home made in
    // the same run starts from the same destinations.
    KOZHotelSearchState::addRecentDestination(item);
}

void KOZAccommodationHomeViewController::presentAsSheet(const std::shared_ptr<UIViewController>& sheet) {
    // The member is needed: a presented controller refers to its transition weakly, so the
    // animator would be gone before the sheet moved if nothing else held it. Opening another sheet
    // replaces it. Call this before presenting, as the transition is read at that point.
    animator = makeBottomSheetTransition(sheet);
}

void KOZAccommodationHomeViewController::showReservationLodgeCalendarView() {
    auto model = headerView ? headerView->viewModel : nullptr;
    // The sheet is opened on an existing range, so both dates must be there.
    if (!model || !model->startDate || !model->endDate) return;
    // The sheet works with days in wire form, so the model's dates are converted on the way in and
    // back again in the handler.
    const auto range = DateRange::date(KOZHotelSearchState::wireDay(*model->startDate),
                                       KOZHotelSearchState::wireDay(*model->endDate));
    auto sheet = makeDateSheet(KOZDateSheetPurpose::hotelStay, range, [weak = weakSelf()](const std::optional<DateRange>& chosen) {
        // Closing without a choice, or with a first day but no last one, leaves the header's dates
        // as they were.
        if (!chosen || !chosen->end) return;
        const auto start = KOZHotelSearchState::dateFromWireDay(chosen->start);
        const auto end = KOZHotelSearchState::dateFromWireDay(*chosen->end);
        // Both days must convert before either is stored, so the model cannot end up with a new
        // check-in beside an old check-out.
        if (!start || !end) return;
        auto self = weak.lock();
        // The model is looked up again when the choice arrives, not captured, so the header's
        // present one is updated. Its calendar handler then refreshes the header.
        if (self && self->headerView && self->headerView->viewModel)
            self->headerView->viewModel->updateReservationCalendarView(*start, *end);
    });
    if (!sheet) return;
    presentAsSheet(sheet);
    KOZPresenter::present(sheet, sharedController());
}

void KOZAccommodationHomeViewController::showSelectAccommodationPeopleRoomCountView() {
    const auto& factory = KOZAccommodationScreens::shared().makePeopleRoomSheet;
    auto model = headerView ? headerView->viewModel : nullptr;
    // The factory is a replaceable function; while it is empty the button opens nothing.
    if (!factory || !model) return;
    // Opens on the counts now in the model, 2 adults on a new home. The handler returns three
    // plain numbers, so all the counts are overwritten, although the update could leave absent
    // ones alone.
    auto sheet = factory(model->adultReservationCount, model->childReservationCount, model->roomReservationCount,
                         [weak = weakSelf()](std::int64_t adults, std::int64_t children, std::int64_t rooms) {
                             auto self = weak.lock();
                             if (self && self->headerView && self->headerView->viewModel)
                                 self->headerView->viewModel->updateReservationPeopleRoomView(adults, children, rooms);
                         });
    if (!sheet) return;
    presentAsSheet(sheet);
    KOZPresenter::present(sheet, sharedController());
}

void KOZAccommodationHomeViewController::showSelectRegion() {
    auto picker = std::make_shared<KOZSelectRegionViewController>();
    picker->hidesBottomBarWhenPushed = true;
    KOZSelectRegionViewParam param;
    // The countries come from the loaded home; before that the picker gets the parameter's
    // default.
    if (viewModel && viewModel->accommodationHome) param.countries = viewModel->accommodationHome->lodgingsCountries();
    picker->viewParam = std::move(param);
    picker->selectHandler = [weak = weakSelf()](const std::shared_ptr<KOZCountryProtocol>& chosenCountry,
                                                const std::shared_ptr<KOZCityProtocol>& chosenCity) {
        auto country = std::dynamic_pointer_cast<KOZCountry>(chosenCountry);
        auto city = std::dynamic_pointer_cast<KOZCity>(chosenCity);
        // A choice needs a country of the concrete type. The city may be null, which stands for
        // the country as a whole.
        if (!country) return;
        // The picker closes meanwhile.
        DispatchQueue::main().asyncAfter(kRegionChoiceDelay, [weak, country, city] {
            // An absent city is recorded as an empty key in both statistics below.
            const std::string cityKey = city ? city->keyName() : std::string();
            KOZStatistics2::EventBuilder::select_region(KOZStatistics2::Screen::accommodation_lodgemain.identifier(),
                                                        StatPropertyValue::region_navigation, country->keyName(),
                                                        cityKey)
                .post();
            // The delayed block holds the screen weakly, so leaving within the half second cancels
            // the list but not the two records. Country and city are held strongly, so they last
            // until the block runs.
            if (auto self = weak.lock()) self->showKoreanLodgeVC(country, city);
            using Accommodation = KOZStatistics::click::Accommodation;
            KOZStatistics::click(KOZStatistics::click::accommodation{Accommodation(Accommodation::clickCity{
                                     std::string(QxChannel::LODGING_HOME), country->keyName(), cityKey})})
                .post();
        });
    };
    if (auto navigation = navigationController()) KOZPresenter::present(picker, navigation);
}

// Shared end of three ways in: a city chosen in the table, a city button in the header and the
// region picker. The city may be null in each, and the header may pass a null country too; both go
// on to the list unchanged.
void KOZAccommodationHomeViewController::showKoreanLodgeVC(const std::shared_ptr<KOZCountry>& country,
                                                           const std::shared_ptr<KOZCity>& city) {
    auto list = std::make_shared<KOZKoreanLodgeViewController>();
    list->hidesBottomBarWhenPushed = true;
    list->viewParam = KOZKoreanLodgeViewParam{country, city, std::nullopt};
    // Pushed, unlike the sheets, so the list needs a navigation controller around the home;
    // without one nothing opens.
    if (auto navigation = navigationController()) navigation->pushViewController(list, true);
}
