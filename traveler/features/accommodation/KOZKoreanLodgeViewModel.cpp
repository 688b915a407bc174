/*
 * Turns the place and dates the list is opened with into a query, and each answer to that query
 * into table rows. The constructor seeds the place and the date range; sendPage() sends
 * requestDictionary() and names processLodginsResult() as the method that takes the answer. A
 * successful answer with data replaces the place, the countries and the pagination before its rows
 * are added, so the next request is built from what the last answer said. Rows go into the base's
 * sections first, and the table is reloaded once they are complete.
 */
#include "traveler/features/accommodation/KOZKoreanLodgeViewModel.h"

#include "platform/foundation/url/URL.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/features/accommodation/KOZAccommodationHomeBannerTableViewCell.h"
#include "traveler/models/accommodation/KOZAccommodationHome.h"
#include "traveler/models/catalogue/KOZBannerInOffers.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/KOZBannerLinks.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/cells/carousel/offer_list/KOZOfferListFilterButtonCellViewModel.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/hotdeals/KOZHotdealBannerTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"

namespace {

using LodgeQuery = Parameters::OfferList;
// A banner among the guesthouses reports its tap only when its link is an
// absolute address; which of those open is the navigator's banner rule.
bool isAbsoluteLodgeBannerLink(const std::string& link) {
    auto url = URL::fromString(link);
    return url && url->scheme() && !url->scheme()->empty();
}

void postLodgeBannerClick(const KOZBannerProtocol& banner) {
    KOZStatistics2::EventBuilder::click_banner(KOZStatistics2::Screen::accommodation_lodgelist.identifier(),
                                               StatPropertyValue::main, banner.ID())
        .post();
}

void postLodgeBannerFirstGenerationClick(const KOZBannerProtocol& banner) {
    using Click = KOZStatistics::click;
    Click(Click::accommodation{Click::Accommodation(
              Click::Accommodation::clickBanner{std::string(QxChannel::LODGING), banner.ID()})})
        .post();
}

}  // namespace

// A shared_ptr has to own the model before makeChips() runs, because shared_from_this() throws
// std::bad_weak_ptr on an object that has no such owner.
std::shared_ptr<KOZKoreanLodgeViewModel> KOZKoreanLodgeViewModel::make(
    const std::optional<KOZKoreanLodgeViewParam>& viewParam, const std::shared_ptr<UITableView>& tableView) {
    return KOZBaseViewModel::make<KOZKoreanLodgeViewModel>(tableView, viewParam);
}

KOZKoreanLodgeViewModel::KOZKoreanLodgeViewModel(const std::optional<KOZKoreanLodgeViewParam>& viewParam)
    : KOZFilterBarListViewModel(std::make_shared<LodgeQuery>(LodgeQuery::ListType(LodgeQuery::ListType::hotdeal{}))) {
    // The early returns go from the place to the dates: a param without a parameter map still sets
    // country and city and leaves the query's dates as they were.
    if (!viewParam) return;
    country = viewParam->country;
    city = viewParam->city;
    if (!viewParam->parameter) return;
    const auto& given = *viewParam->parameter;
    auto start = given.find(std::string_view("start_date"));
    // A start date is required. A map with only "end_date" changes nothing, while one with only
    // "start_date" sets a range whose end is nullopt.
    if (start == given.end() || !start->second.text()) return;
    std::optional<std::string> end;
    if (auto it = given.find(std::string_view("end_date")); it != given.end() && it->second.text()) end = *it->second.text();
    parameter->update(LodgeQuery::UpdateParameterType::dateRange{LodgeQuery::DateRange::date(*start->second.text(), end)});
}

Variant::Map KOZKoreanLodgeViewModel::requestDictionary() const {
    // This is a copy, so the erasing and inserting below leave the shared parameter object
    // untouched.
    Variant::Map query = parameter->dictionary();
    // The place comes from this model's fields alone. Whatever the offer-list query holds under
    // these two keys is dropped first, so a null city cannot leave an older "city" behind: with a
    // country named "a" and no city, the result has "country" = "a" and no "city" key.
    query.erase(std::string("country"));
    query.erase(std::string("city"));
    if (country && !country->keyName().empty()) query.insert_or_assign("country", Variant(country->keyName()));
    if (city && !city->keyName().empty()) query.insert_or_assign("city", Variant(city->keyName()));
    return query;
}

void KOZKoreanLodgeViewModel::sendPage(const KOZPaging::Ask& ask) {
    KOZRequest::Accommodations::Lodgings::get(std::nullopt, requestDictionary(),
                                              pageCompletion(ask, &KOZKoreanLodgeViewModel::processLodginsResult));
}

void KOZKoreanLodgeViewModel::processLodginsResult(const KOZRequestResult<KOZAccommodationLodgingsProtocol>& result,
                                                   bool firstPage) {
    // There are two layers to check: the result can be a failure, and a success can still hold a
    // null answer. Both return before the place, the countries and the pagination are touched
    // here.
    if (!result) {
        showFailure(result.error());
        return;
    }
    const auto& answer = *result;
    if (!answer) {
        // Nothing to show, but the loading is over all the same.
        setState(RequestState::loaded);
        dataSource->reloadData();
        return;
    }

    // The answer's place takes over from the one asked for, a null included, and
    // requestDictionary() reads it for the next page. A value of another type becomes null through
    // the cast.
    country = std::dynamic_pointer_cast<KOZCountry>(answer->countryInfo());
    city = std::dynamic_pointer_cast<KOZCity>(answer->cityInfo());
    // The country list is all or nothing. If the second of three entries is not a KOZCountry, the
    // one already stored is cleared too and the list ends up empty.
    countries.clear();
    for (const auto& each : answer->lodgingsCountries()) {
        auto typed = std::dynamic_pointer_cast<KOZCountry>(each);
        if (!typed) {
            countries.clear();
            break;
        }
        countries.push_back(std::move(typed));
    }
    pagination = answer->pagination();
    // From here on pagination is not null; the page check further down dereferences it without a
    // test.
    if (!pagination) pagination = KOZPagination::make();
    const auto offers = answer->offers();
    const auto mainBanners = answer->lodgingMainBanners();
    const auto eventBanners = answer->lodgingEventBanners();

    // The reset has to come before any row is appended, or the new rows would be mixed with those
    // of the former list.
    if (firstPage) {
        startFirstPage(std::string(Constants::StringValue::koreanLodge), 6, 54);
        dataSource->reloadData();
        scrollToTopSoon();
        // The banner pager needs guesthouses below it: a first page with banners but no offers
        // gets no pager row.
        if (!mainBanners.empty() && !offers.empty()) {
            auto row = std::make_shared<KOZHotdealBannerTableViewCellModel>(
                mainBanners, false, [](const std::shared_ptr<KOZBannerInOffersProtocol>& banner) {
                    // This pager accepts any link that is not empty, whereas appendEventBanner()
                    // also asks for a scheme. The closure captures nothing, so the row does not
                    // keep the model alive.
                    if (!banner || banner->link().empty()) return;
                    postLodgeBannerClick(*banner);
                    (void)openBannerLink(banner->link());
                    postLodgeBannerFirstGenerationClick(*banner);
                });
            if (auto rows = section(Section::banner)) rows->append(row);
        }
    }

    updateHeaderMenuCell();
    for (const auto& offer : offers) appendLodging(offer, *answer);

    // Only an answer that names itself page 1 closes a short list with a banner.
    if (firstPage && pagination->currentPage() == 1 && !offers.empty() && offers.size() < 3 && !eventBanners.empty())
        appendEventBanner(eventBanners.front(), false);

    // The load-more row is brought up to date after the new pagination and the guesthouses are in
    // place, and the reload comes last so that the table reads finished sections.
    updateMoreRow();
    setState(RequestState::loaded);
    dataSource->reloadData();
}

void KOZKoreanLodgeViewModel::appendLodging(const std::shared_ptr<KOZOfferLeastProtocol>& offer,
                                            const KOZAccommodationLodgingsProtocol& answer) {
    auto contents = section(Section::contents);
    auto lodging = std::dynamic_pointer_cast<KOZOffer>(offer);
    // An offer that is not a KOZOffer is skipped and takes no position, so the banner check below
    // counts rows really added, not offers received.
    if (!contents || !lodging) return;
    const auto eventBanners = answer.lodgingEventBanners();
    // The check runs before the append, so the banner goes in only when a fourth guesthouse
    // follows. Starting from an empty section, offers A B C D E give A, B, C, banner, D, E: the
    // banner and D take the count from 3 to 5, past the test. With exactly three offers no banner
    // is added.
    if (contents->items.size() == 3 && !eventBanners.empty()) appendEventBanner(eventBanners.front(), true);
    auto wishReport = [](const std::shared_ptr<KOZOfferLeastProtocol>& wished, bool added) {
        // Only adding to the wish list is reported; a removal arrives with added false and ends
        // here. An offer without a category is reported with an empty code.
        if (!wished || !added) return;
        auto category = wished->categoryInfo();
        KOZStatistics2::EventBuilder::add_to_wishlist(KOZStatistics2::Screen::accommodation_lodgelist.identifier(),
                                                      std::string(StatPropertyValue::lodge_list), std::nullopt,
                                                      wished->ID(), category ? category->code() : std::string(),
                                                      wished->type())
            .post();
    };
    contents->append(std::make_shared<KOZCountryCityOfferTableViewCellModel>(
        OfferList::OfferAttributes(lodging), KOZCountryCityOfferTableViewCellModel::ViewType::offerList(true),
        wishReport, true));
}

void KOZKoreanLodgeViewModel::appendEventBanner(const std::shared_ptr<KOZBannerProtocol>& banner, bool listBanner) {
    auto contents = section(Section::contents);
    if (!contents || !banner) return;
    // The banner among the guesthouses reports in both generations; the one
    // closing a short list only in the second.
    auto tap = [listBanner](const std::shared_ptr<KOZBannerProtocol>& tapped) {
        // The link is tested before anything is posted, so a tap that fails the test leaves no
        // trace in either kind of statistics.
        if (!tapped || !isAbsoluteLodgeBannerLink(tapped->link())) return;
        postLodgeBannerClick(*tapped);
        (void)openBannerLink(tapped->link());
        if (listBanner) postLodgeBannerFirstGenerationClick(*tapped);
    };
    // The inset of 10 is at the top only, which sets the banner off from the row above it.
    contents->append(std::make_shared<KOZAccommodationHomeBannerTableViewCellModel>(
        banner, UIEdgeInsets{10, 0, 0, 0}, std::move(tap)));
}

// Keeps the pointers, not copies of the places. The countries list is not part of what is kept.
void KOZKoreanLodgeViewModel::keepShownChoices() {
    shownCountry_ = country;
    shownCity_ = city;
}

// Counterpart of keepShownChoices(). Since requestDictionary() reads these two fields, requests
// after this ask about the kept place again.
void KOZKoreanLodgeViewModel::restoreShownChoices() {
    country = shownCountry_;
    city = shownCity_;
}

KOZOfferListFilterButtonCellViewModel::Items KOZKoreanLodgeViewModel::makeChips() {
    const auto range = parameter->get<LodgeQuery::DateRange>(LodgeQuery::GetParameterType::dateRange);
    const std::string order(parameter->ordering().getText());
    // The chips' closures hold the model weakly: the model owns its rows, so a strong pointer
    // would form a cycle and neither would be freed. A tap after the model is gone does nothing.
    std::weak_ptr<KOZKoreanLodgeViewModel> weak = std::static_pointer_cast<KOZKoreanLodgeViewModel>(shared_from_this());
    auto date = std::make_shared<KOZOfferListFilterDateButton>(range, [weak] {
        if (auto self = weak.lock()) self->showCalendar();
    });
    auto sort = std::make_shared<KOZOfferListFilterSortButton>(order, [weak] {
        if (auto self = weak.lock()) self->showSortingView();
    });
    return KOZOfferListFilterButtonCellViewModel::Items{date, sort};
}
