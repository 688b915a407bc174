/*
 * Fits the shared filter-bar list to guesthouses by filling in its settings and overriding its
 * hooks. The chosen place lives in the view model: the region bar displays it, the picker starts
 * from it and writes the new choice back, and a delayed refresh() then asks for the list. The bar
 * is reached through a weak pointer and the view model may still be null, so the methods that use
 * them check first.
 */
#include "traveler/features/accommodation/KOZKoreanLodgeViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationHomeBannerTableViewCell.h"
#include "traveler/features/accommodation/KOZKoreanLodgeChoiceRegionView.h"
#include "traveler/features/accommodation/KOZKoreanLodgeViewModel.h"
#include "traveler/features/accommodation/region/KOZSelectRegionViewController.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/empty/KOZNoDataEmptyView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace {

using LodgeListQuery = Parameters::OfferList;

std::string_view lodgeListScreen() { return KOZStatistics2::Screen::accommodation_lodgelist.identifier(); }

void postLodgeListClick(KOZStatistics::click::Accommodation kind) {
    KOZStatistics::click(KOZStatistics::click::accommodation{std::move(kind)}).post();
}

}  // namespace

KOZKoreanLodgeViewController::KOZKoreanLodgeViewController()
    : KOZFilterBarListViewController(std::string("KOZKoreanLodgeViewController"),
                                     KOZFilterBarListSettings{
                                         .defaultBarPosY = defaultRegionChoiceViewPosY,
                                         .barHeight = regionChoiceViewHeight,
                                         .pinnedTitle = Constants::StringValue::koreanLodge,
                                         .emptyViewType = KOZNoDataEmptyView::ViewType::koreanLodgeNoDataWithFilter,
                                         .statisticsScreen = lodgeListScreen(),
                                         .offerSection = StatPropertyValue::lodge_list,
                                         .loadFailureIdentifier = "lodge.loadFailure",
                                     }) {}

KOZKoreanLodgeViewController::~KOZKoreanLodgeViewController() = default;

std::weak_ptr<KOZKoreanLodgeViewController> KOZKoreanLodgeViewController::weakSelf() {
    // The cast is unchecked and relies on sharedController() returning this very controller.
    return std::static_pointer_cast<KOZKoreanLodgeViewController>(sharedController());
}

// ---- life cycle

std::shared_ptr<UIView> KOZKoreanLodgeViewController::makeFilterBar(const CGRect& frame) {
    // The local pointer keeps the chooser alive until it is returned. `regionChoiceView` is weak,
    // so assigning the new view straight to it would lose the view at once.
    auto chooser = KOZKoreanLodgeChoiceRegionView::make(frame);
    regionChoiceView = chooser;
    return chooser;
}

void KOZKoreanLodgeViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    // Posted at each appearance, so coming back from a pushed page counts as another view of the
    // screen.
    KOZStatistics2::ScreenBuilder::accommodation_lodgelist().post();
    ext::setCurrentScreenName(*this, std::string(lodgeListScreen()));
}

// ---- set-up

std::shared_ptr<KOZFilterBarListViewModel> KOZKoreanLodgeViewController::makeViewModel(
    const std::shared_ptr<UITableView>& table) {
    // Base and subclass share one object: the base gets it as a KOZFilterBarListViewModel, while
    // this field keeps the guesthouse type with its `country`, `city` and `countries`. `viewParam`
    // has to be set before this runs.
    viewModel = KOZKoreanLodgeViewModel::make(viewParam, table);
    return viewModel;
}

void KOZKoreanLodgeViewController::setupRegionChoiceView() {
    if (auto chooser = regionChoiceView.lock()) {
        auto weak = weakSelf();
        // The chooser stores this handler and the screen's views hold the chooser, so a strong
        // capture would form a cycle. The click is posted even when no picker opens.
        chooser->choiceButtonHandler = [weak] {
            if (auto self = weak.lock()) self->showSelectRegion();
            postLodgeListClick(KOZStatistics::click::Accommodation(
                KOZStatistics::click::Accommodation::clickCityOfLodging{std::string(QxChannel::LODGING)}));
        };
    }
    updateRegionChoiceView();
}

// Passes the display names on, while the statistics below use keyName(). A place that is not set
// goes as nullopt, which the chooser treats as an empty name. It returns early until both the bar
// and the view model exist.
void KOZKoreanLodgeViewController::updateRegionChoiceView() {
    auto chooser = regionChoiceView.lock();
    if (!chooser || !viewModel) return;
    std::optional<std::string> country;
    std::optional<std::string> city;
    if (viewModel->country) country = viewModel->country->name();
    if (viewModel->city) city = viewModel->city->name();
    chooser->updateView(country, city);
}

void KOZKoreanLodgeViewController::registerOwnRows(UITableView& table) {
    ext::register_<KOZAccommodationHomeBannerTableViewCell>(table);
}

void KOZKoreanLodgeViewController::resetFilters() {
    if (!viewModel) return;
    // Only the dates go: the order and the place stay.
    viewModel->parameter->update(LodgeListQuery::UpdateParameterType::dateRange{std::nullopt});
    // Two different refreshes: this one acts on the query, the next on the screen. The date change
    // has to come before both, or the list would be asked for with the old dates.
    viewModel->parameter->refresh();
    refresh();
}

// ---- table and scrolling

void KOZKoreanLodgeViewController::offerOpened(const KOZOffer& offer) {
    // Records the tap and nothing more; opening the offer page is not done here.
    postLodgeListClick(KOZStatistics::click::Accommodation(
        KOZStatistics::click::Accommodation::clickOffer{std::string(QxChannel::LODGING), offer.ID()}));
}

void KOZKoreanLodgeViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    // The base goes first, so the bar position logged below is the one that belongs to this scroll
    // offset.
    KOZFilterBarListViewController::scrollViewDidScroll(scrollView);
    KOZLog("scrollView.contentOffset.y : ", scrollView.contentOffset().y, " ||| regionChoiceViewPosY : ",
           filterBarPosY());
}

// ---- filters

void KOZKoreanLodgeViewController::showSelectRegion() {
    // Without a view model there is no current place or country list to hand to the picker.
    if (!viewModel) return;
    auto picker = std::make_shared<KOZSelectRegionViewController>();
    KOZSelectRegionViewParam param;
    param.selectedCountry = viewModel->country;
    param.selectedCity = viewModel->city;
    param.countries.assign(viewModel->countries.begin(), viewModel->countries.end());
    picker->viewParam = std::move(param);
    // The picker keeps this handler and may outlive the screen, hence the weak capture. The
    // statistics below need just the two arguments and are posted even if the screen has gone.
    picker->selectHandler = [weak = weakSelf()](const std::shared_ptr<KOZCountryProtocol>& country,
                                                const std::shared_ptr<KOZCityProtocol>& city) {
        auto self = weak.lock();
        if (self && self->viewModel) {
            // The choice replaces the place as a whole: picking a country with no city sets `city`
            // to null, so the earlier city does not linger in the next query.
            self->viewModel->country = std::dynamic_pointer_cast<KOZCountry>(country);
            self->viewModel->city = std::dynamic_pointer_cast<KOZCity>(city);
            // The choice asks the list half a second on: the picker closing
            // shows the list again, which asks a failed load no second time.
            if (const auto& failure = self->loadFailureView()) failure->asking();
        }
        // A part that was not chosen is reported as an empty key.
        const std::string countryKey = country ? country->keyName() : std::string();
        const std::string cityKey = city ? city->keyName() : std::string();
        KOZStatistics2::EventBuilder::select_region(lodgeListScreen(), StatPropertyValue::region_navigation, countryKey,
                                                    cityKey, "", "")
            .post();
        postLodgeListClick(KOZStatistics::click::Accommodation(
            KOZStatistics::click::Accommodation::clickCity{std::string(QxChannel::LODGING), countryKey, cityKey}));
        // The screen is looked up again when the half second is over, because it may have closed
        // meanwhile. The place was already stored above, so refresh() works with the new one.
        DispatchQueue::main().asyncAfter(0.5, [weak] {
            if (auto screen = weak.lock()) screen->refresh();
        });
    };
    // The picker is presented from the navigation controller; on a screen outside one, the
    // prepared picker is dropped and nothing opens.
    auto navigation = navigationController();
    if (!navigation) return;
    KOZPresenter::present(picker, navigation);
}
