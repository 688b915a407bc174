/*
 * Works out what the offer list container opens on and keeps its place and vertical answer
 * current. The constructor reads the list kind and the entry map, builds the page model and hands
 * any valid entry dates to that model's query. After that, requestCheckVertical and
 * requestListData write their answers back into the same fields through weak references. A
 * reload's answer and an adopted page answer pass through the same place update, and listFailed_
 * decides whether an adopted answer is accepted.
 */
#include "traveler/features/offer_list/KOZOfferListContainerViewModel.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/DateFormatter.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewModel.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"
#include "traveler/models/catalogue/KOZOffers.h"
#include "traveler/models/catalogue/KOZOffersParent.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/request/core/Param.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"

#include <cctype>

std::string_view KOZOfferListContainerVertical::title() const {
    switch (caseValue()) {
        case Case::experience: return Constants::StringValue::tourTicket;
        case Case::hotdeal: return Constants::StringValue::airtel;
        case Case::hotel: return Constants::StringValue::accommodation;
        case Case::landmark: return "관광 명소";
        case Case::nearby: return "내 근처";
    }
    // Reached only when the value matches none of the five cases; the title is then an empty view.
    return {};
}

std::string_view KOZOfferListContainerVertical::screenName() const {
    switch (caseValue()) {
        case Case::experience: return "offerlist_tourticket";
        case Case::hotdeal: return "offerlist_airtel";
        case Case::hotel: return "offerlist_accommodation";
        case Case::landmark: return "landmark";
        case Case::nearby: return "search_instant";
    }
    return {};
}

namespace {

// A missing map, a missing key and a value that is not text all give nullopt, so callers need one
// test for the three.
std::optional<std::string> containerModelText(const std::optional<Variant::Map>& map, std::string_view key) {
    if (!map) return std::nullopt;
    auto found = map->find(std::string(key));
    if (found == map->end() || !found->second.text()) return std::nullopt;
    return *found->second.text();
}

// The travel dates a country or city page handed over, when they make a range.
std::optional<Parameters::OfferList::DateRange> containerModelEntryDates(const std::optional<Variant::Map>& map) {
    auto from = containerModelText(map, "from");
    if (!from || !ext::equalsIgnoreCase(*from, std::string_view("country_city"))) return std::nullopt;
    auto start = containerModelText(map, Param::start_date);
    if (!start) return std::nullopt;
    auto startDay = ext::strictCalendarDay(*start);
    if (!startDay) return std::nullopt;
    auto end = containerModelText(map, Param::end_date);
    // The end may be absent: the start alone still makes a range. An end that is present must
    // parse and must not lie before the start, or both dates are dropped. From 2030-05-10, an end
    // of 2030-05-10 passes and 2030-05-09 gives nullopt.
    if (end) {
        auto endDay = ext::strictCalendarDay(*end);
        if (!endDay || *endDay < *startDay) return std::nullopt;
    }
    return Parameters::OfferList::DateRange::date(*start, end);
}

}  // namespace

std::shared_ptr<KOZOfferListContainerViewModel> KOZOfferListContainerViewModel::make(
    const KOZOfferListContainerViewParam& param) {
    return std::make_shared<KOZOfferListContainerViewModel>(param);
}

KOZOfferListContainerViewModel::KOZOfferListContainerViewModel(const KOZOfferListContainerViewParam& param)
    : listType(param.offerListType) {
    const auto& type = param.offerListType;
    // The casts give null when the object is not the concrete class, so the place can stay unknown
    // even though the list kind carried one.
    auto takePlace = [this](const std::shared_ptr<KOZCountryProtocol>& c, const std::shared_ptr<KOZCityProtocol>& t) {
        country = std::dynamic_pointer_cast<KOZCountry>(c);
        city = std::dynamic_pointer_cast<KOZCity>(t);
    };
    // A missing or unknown group leaves verticalIndex at its default, experience. Only the tab and
    // hotdeal kinds read the group; nearby and landmark set their vertical themselves.
    auto takeGroup = [this, &param] {
        auto group = containerModelText(param.parameter, "group");
        if (!group) return;
        if (ext::equalsIgnoreCase(*group, Param::experience)) verticalIndex = Vertical::experience;
        else if (ext::equalsIgnoreCase(*group, Param::hot_deal)) verticalIndex = Vertical::hotdeal;
        else if (ext::equalsIgnoreCase(*group, Param::hotel)) verticalIndex = Vertical::hotel;
    };
    if (const auto* tab = type.as<ListType::offerListTab>()) {
        takePlace(tab->country, tab->city);
        takeGroup();
    } else if (const auto* hotdeal = type.as<ListType::offerListHotdeal>()) {
        takePlace(hotdeal->country, hotdeal->city);
        takeGroup();
    } else if (const auto* nearby = type.as<ListType::nearby>()) {
        lat = nearby->lat;
        lng = nearby->lng;
        verticalIndex = Vertical::nearby;
    } else if (const auto* landmarkList = type.as<ListType::offerListLandmark>()) {
        takePlace(landmarkList->country, landmarkList->city);
        landmark = landmarkList->landmark;
        verticalIndex = Vertical::landmark;
    }
    // The page model has to exist before the dates are read, because the range is written into its
    // query and not kept here.
    offerListViewModel = KOZOfferListV3ViewModel::make(KOZOfferListV3ViewParam{listType});
    if (auto range = containerModelEntryDates(param.parameter)) {
        offerListViewModel->parameter()->update(Parameters::OfferList::UpdateParameterType::dateRange{range});
    }
}

std::shared_ptr<Parameters::OfferList> KOZOfferListContainerViewModel::sharedQuery() const {
    return offerListViewModel ? offerListViewModel->parameter() : nullptr;
}

void KOZOfferListContainerViewModel::requestCheckVertical(std::function<void()> completion) {
    KOZRequestParameters parameters;
    // Each key is sent only when that part of the place is known; with neither, the check goes out
    // with no parameters.
    if (country) parameters.emplace("country", Variant(country->keyName()));
    if (city) parameters.emplace("city", Variant(city->keyName()));
    std::weak_ptr<KOZOfferListContainerViewModel> weak = weak_from_this();
    KOZRequest::offers::CheckCategories::get(
        std::nullopt, parameters,
        [weak, completion = std::move(completion)](const KOZRequestResult<KOZOfferCheckCatetoriesProtocol>& result) {
            if (auto self = weak.lock()) {
                // The flag and the stored answer change before a handler is called, so a handler
                // that reads them sees the new outcome.
                self->categoriesFailed_ = !result;
                if (!result) self->offerCheckCatetories = nullptr;
                else if (*result) self->offerCheckCatetories = *result;
                const auto& told = result ? self->categoriesAnsweredHandler : self->categoriesFailedHandler;
                if (told) told();
            }
            // Outside the lock test on purpose of the contract: a caller waiting for the check is
            // told even when the model is already gone.
            if (completion) completion();
        });
}

void KOZOfferListContainerViewModel::requestListData(std::optional<ListType> newListType) {
    // The new kind is kept in the model as well as in the query, so a later reload without an
    // argument asks for the same kind again.
    if (newListType) listType = std::move(*newListType);
    if (!offerListViewModel) return;
    offerListViewModel->parameter()->setListType(listType);
    std::weak_ptr<KOZOfferListContainerViewModel> weak = weak_from_this();
    offerListViewModel->requestOffers(false, false, [weak](const KOZOfferListV3ViewModel::Result& result) {
        auto self = weak.lock();
        if (!self) return;
        // A reload replaced by a newer one says nothing of the list.
        if (!KOZOfferListV3ViewModel::wasReplaced(result)) self->listFailed_ = !result;
        // A failed reload keeps the old place, and so does an answer that is not a KOZOffers,
        // since the cast then gives null and takePlace returns.
        if (result) self->takePlace(std::dynamic_pointer_cast<KOZOffers>(*result));
        if (self->updateCategoryHandler) self->updateCategoryHandler();
    });
}

// Null offers change nothing, but offers without a parent clear both country and city, so a place
// from an earlier answer does not linger.
void KOZOfferListContainerViewModel::takePlace(const std::shared_ptr<KOZOffers>& offers) {
    if (!offers) return;
    auto parent = offers->offersParent();
    country = parent ? std::dynamic_pointer_cast<KOZCountry>(parent->country()) : nullptr;
    city = parent ? std::dynamic_pointer_cast<KOZCity>(parent->city()) : nullptr;
}

bool KOZOfferListContainerViewModel::adoptListAnswer(const std::shared_ptr<KOZOffers>& answer) {
    if (!listFailed_ || !answer || !offerListViewModel) return false;
    // Cleared first, so one failure or wait accepts one answer: a second call finds the flag down
    // and returns false.
    listFailed_ = false;
    offerListViewModel->offers = answer;
    offerListViewModel->dataUpdate();
    takePlace(answer);
    return true;
}
