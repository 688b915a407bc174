/*
 * Turns one page's query into offer-list requests, and their answers into the state and callbacks
 * the screen draws from. Choices of order, dates, category and instant booking edit the shared
 * query and then go through requestOffers(), which asks the paging rule for a page, sends a
 * snapshot of the query and wraps the caller's completion. An admitted answer passes through
 * processOffersResult() and store() before that completion runs. The query's page and the paging
 * state have to agree, so the query is set back to the page shown when a further page brings
 * nothing usable.
 */
#include "traveler/features/offer_list/KOZOfferListV3ViewModel.h"

#include "platform/sdk/Tallyra.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/KOZLogRedaction.h"
#include "traveler/models/catalogue/KOZBannerInOffers.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffers.h"
#include "traveler/models/catalogue/KOZOffersParent.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/core/KOZDeeplinkable.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/base/KOZPagingAnswers.h"

namespace {

using OfferListModelQuery = Parameters::OfferList;
using ListType = OfferListModelQuery::ListType;

// The offer list's groups in the analytics channel table.
constexpr std::string_view kGroupTourTicket = "tour_ticket";
constexpr std::string_view kGroupAirtel = "airtel";

}  // namespace

std::shared_ptr<KOZOfferListV3ViewModel> KOZOfferListV3ViewModel::make(const KOZOfferListV3ViewParam& param) {
    // The constructor is private, so std::make_shared cannot reach it. The model must live in a
    // shared_ptr, because requestOffers() takes weak_from_this() for its answers.
    return std::shared_ptr<KOZOfferListV3ViewModel>(new KOZOfferListV3ViewModel(param));
}

// The query exists from the start and setParameter() refuses null, so the other methods
// dereference parameter_ without a check.
KOZOfferListV3ViewModel::KOZOfferListV3ViewModel(const KOZOfferListV3ViewParam& param)
    : pagination(KOZPagination::make()), parameter_(std::make_shared<OfferListModelQuery>(param.type)) {}

bool KOZOfferListV3ViewModel::wasReplaced(const Result& result) {
    // Status and message must both match. The message is optional, so an error without one
    // compares unequal and counts as an ordinary failure.
    return !result && result.error().statusCode == KOZNetworkError::Internal::cancelled &&
           result.error().message == std::optional<std::string>(std::string(replacedMessage));
}

void KOZOfferListV3ViewModel::setParameter(std::shared_ptr<Parameters::OfferList> parameter) {
    // Null is ignored to keep parameter_ set at all times; listType() and every request read
    // through it.
    if (!parameter) return;
    parameter_ = std::move(parameter);
    KOZLog(koz_log::redactedValue(Variant(parameter_->dictionary())));
}

std::pair<std::shared_ptr<KOZCountryProtocol>, std::shared_ptr<KOZCityProtocol>>
KOZOfferListV3ViewModel::getCountryCity() const {
    // Even for the three list types that carry a place, either pointer may be null, so callers
    // check both.
    const auto& type = listType();
    if (auto tab = type.as<ListType::offerListTab>()) return {tab->country, tab->city};
    if (auto deal = type.as<ListType::offerListHotdeal>()) return {deal->country, deal->city};
    if (auto mark = type.as<ListType::offerListLandmark>()) return {mark->country, mark->city};
    return {nullptr, nullptr};
}

void KOZOfferListV3ViewModel::showFilterView() {
    if (showFilterViewHandler) showFilterViewHandler();
}
void KOZOfferListV3ViewModel::showCalendar() {
    if (showCalendarViewHandler) showCalendarViewHandler();
}
void KOZOfferListV3ViewModel::showSortingView() {
    if (showSortingViewHandler) showSortingViewHandler();
}

// Works on a copy, so the group and the place keys never enter the query itself. Theme lists leave
// early and are sent without group_category.
Variant::Map KOZOfferListV3ViewModel::requestDictionary() const {
    Variant::Map dictionary = parameter_->dictionary();
    const auto& type = listType();
    if (type.is<ListType::themeOfferList>()) return dictionary;
    const bool hotdeal = type.is<ListType::offerListHotdeal>();
    dictionary[std::string(Key::group_category)] =
        Variant(std::string(hotdeal ? Value::hotdeal : Value::experience));
    if (auto mark = type.as<ListType::offerListLandmark>()) {
        // The query's own place keys go first, so the landmark's place alone decides. A landmark
        // with a country but no city is sent with "country" and "landmarks[]" and without any
        // "city" left over from the query.
        dictionary.erase("country");
        dictionary.erase("city");
        if (mark->country) dictionary["country"] = Variant(mark->country->keyName());
        if (mark->landmark) dictionary["landmarks[]"] = Variant(mark->landmark->keyName());
        if (mark->city) dictionary["city"] = Variant(mark->city->keyName());
    }
    return dictionary;
}

void KOZOfferListV3ViewModel::requestOffers(bool firstPage, bool isMore, Completion completionHandler) {
    // `firstPage` wins over `isMore`: with both set, this is a first page.
    const bool further = isMore && !firstPage;
    if (firstPage) parameter_->refresh();
    const auto ask = paging_.ask(further);
    if (!ask) return;
    // Must come before the snapshot below, which then carries the page being asked.
    if (further) parameter_->setPage(ask->page);
    // Taken once and used for both the request and the landmark analytics, so later edits of the
    // query cannot change what is reported for this request.
    const Variant::Map sent = requestDictionary();
    std::weak_ptr<KOZOfferListV3ViewModel> weak = weak_from_this();
    // The list type and the query's keys are copied in as well, because the analytics at the end
    // run even when the model is gone by then.
    auto answer = [weak, ask = *ask, sent, completionHandler, type = listType(),
                   queryDictionary = parameter_->dictionary()](const Result& result) {
        auto self = weak.lock();
        // Without the model there is no paging state to judge the answer by, so the result goes to
        // the completion as it came.
        if (self) {
            const auto read = [](const KOZOffersProtocol& offers) {
                return pagingAnswer(offers.pagination(), offers.offers().size());
            };
            const auto ended = [&self] {
                // Another page than the one asked, or none: the rows shown
                // stay as they are and the query at their page.
                if (self->dataUpdatedHandler) self->dataUpdatedHandler();
                // If page 2 is shown and the answer to page 3 turns out to be another page, the
                // query returns to 2. Otherwise it would name a page whose rows were never added.
                self->parameter_->setPage(self->paging_.shownPage());
                if (self->pagingEndedHandler) self->pagingEndedHandler();
            };
            bool replaced = false;
            if (admitAnswer(self->paging_, ask, result, read, ended, [&replaced] { replaced = true; })) {
                // A failed further page: the query goes back to the page
                // shown, whose next page is the one that failed.
                if (!result && !ask.isFirst()) self->parameter_->setPage(self->paging_.shownPage());
                // Set before the answer is handled, since the handlers called from there read
                // isFirstPageAnswer() to choose between replacing and appending rows.
                self->firstPageAnswer_ = ask.isFirst();
                self->processOffersResult(result);
            }
            if (replaced) {
                // A newer request replaced this one: its answer must not
                // overwrite the newer page, nor speak for it.
                if (completionHandler)
                    completionHandler(std::unexpected(
                        KOZErrorData(KOZNetworkError::Internal::cancelled, std::string(replacedMessage))));
                // Leaves before the analytics below, so only the request that took over is
                // counted.
                return;
            }
        }
        // Runs after the answer is stored, so the completion can already read the new offers and
        // pagination from the model.
        if (completionHandler) completionHandler(result);
        // The answer's analytics value, also for a model already released.
        if (auto tab = type.as<ListType::offerListTab>()) {
            // Tab lists report the query's own keys, without the group; landmark lists report the
            // full dictionary sent. The result is not looked at, so failed requests are counted
            // too. Hot-deal lists have no branch here and post nothing.
            KOZStatistics::event(KOZStatistics::event::offerListV3{tab->country, tab->city, queryDictionary}).post();
        } else if (auto mark = type.as<ListType::offerListLandmark>()) {
            using L = KOZStatistics::event::ListType;
            KOZStatistics::event(KOZStatistics::event::offerList{
                                     L(L::landmark{mark->landmark ? mark->landmark->keyName() : std::string(), sent})})
                .post();
        } else if (auto theme = type.as<ListType::themeOfferList>()) {
            using L = KOZStatistics::event::ListType;
            KOZStatistics::event(KOZStatistics::event::offerList{L(L::theme{theme->theme})}).post();
        } else if (type.is<ListType::nearby>()) {
            using L = KOZStatistics::event::ListType;
            KOZStatistics::event(KOZStatistics::event::offerList{L(L::nearby{})}).post();
        }
    };
    // Nearby lists have an endpoint of their own; the other types share the list endpoint and
    // differ only in their dictionary.
    if (listType().is<ListType::nearby>()) KOZRequest::offers::nearby(sent, answer);
    else KOZRequest::offers::list(sent, answer);
    // Reached only when a request has gone out, further pages included, so a theme list counts one
    // click for each page asked.
    if (listType().is<ListType::themeOfferList>()) sendStat();
}

void KOZOfferListV3ViewModel::refresh(Completion completionHandler) {
    // Resets the query here, so requestOffers() needs no `firstPage` and sends it as it stands.
    // The outcome is the same as requestOffers(true).
    parameter_->refresh();
    requestOffers(false, false, std::move(completionHandler));
}

void KOZOfferListV3ViewModel::more() {
    // The page after the one shown: requestOffers puts the page the paging
    // rule hands out into the query.
    requestOffers(false, true, nullptr);
}

void KOZOfferListV3ViewModel::resumePaging() {
    if (paging_.resume()) more();
}

void KOZOfferListV3ViewModel::clearFilter(Completion completionHandler) {
    const auto& type = listType();
    // Tab, nearby and landmark lists clear with offerlistAll; hot-deal and theme lists clear with
    // all. A new list type falls into the second group unless it is added here.
    const bool offerListKind = type.is<ListType::offerListTab>() || type.is<ListType::nearby>() ||
                               type.is<ListType::offerListLandmark>();
    parameter_->clear(offerListKind ? OfferListModelQuery::ClearParameterType::offerlistAll : OfferListModelQuery::ClearParameterType::all);
    // Called between the clear and the request, so the handler already sees the cleared query but
    // not yet a new answer.
    if (needToUpdateCategoryHandler) needToUpdateCategoryHandler();
    requestOffers(true, false, std::move(completionHandler));
}

// Overwrites the state kept beside `offers`, so landmarks absent from this answer do not linger
// from the last one. `offers` itself is the caller's to set.
void KOZOfferListV3ViewModel::store(const KOZOffersProtocol& answer) {
    isHaveInstantlyBookings = answer.isHaveInstantlyBookings();
    offersParent = answer.offersParent();
    pagination = answer.pagination();
    landmarks = answer.landmarks();
    // If the whole list brought tags A, B and C, and an answer narrowed by a category brings only
    // A, the three stay. With no tags held yet, the answer's are taken even under a category.
    const bool hasCategory = parameter_->get<std::shared_ptr<KOZClassification>>(
                                 OfferListModelQuery::GetParameterType::category).value_or(nullptr) != nullptr;
    // While a category narrows the list, the filter screen keeps offering the
    // tags of the whole list.
    if (!(hasCategory && tags && !tags->empty())) tags = answer.tags();
}

// dataUpdatedHandler runs first, on failure too, while the model still holds the previous offers;
// code that needs the new ones belongs in requestDataCompletedHandler, which runs last. A success
// without a body stops in between: nothing is stored and the second handler does not run.
void KOZOfferListV3ViewModel::processOffersResult(const Result& result) {
    if (dataUpdatedHandler) dataUpdatedHandler();
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
    } else {
        const auto& answer = *result;
        if (!answer) return;
        // Null when the answer is another kind of KOZOffersProtocol; store() still keeps the rest
        // of it.
        offers = std::dynamic_pointer_cast<KOZOffers>(answer);
        store(*answer);
    }
    if (requestDataCompletedHandler) requestDataCompletedHandler(result);
}

// For offers put into the model by the caller instead of fetched: set `offers` first, then call
// this. No request goes out. The paging state is adopted before the completed handler runs, so
// paging() already matches the rows. Without offers only dataUpdatedHandler is told.
void KOZOfferListV3ViewModel::dataUpdate() {
    if (dataUpdatedHandler) dataUpdatedHandler();
    if (!offers) return;
    // A handed-in answer is the first page, as if it had been asked.
    paging_.adoptFirstPage(pagingAnswer(offers->pagination(), offers->offers().size()));
    firstPageAnswer_ = true;
    store(*offers);
    if (requestDataCompletedHandler) requestDataCompletedHandler(Result(std::static_pointer_cast<KOZOffersProtocol>(offers)));
}

void KOZOfferListV3ViewModel::sendStat() {
    using V3 = KOZStatistics::click::OfferlistV3;
    // Starts as a plain offer list with empty group and country; the branches below fill in only
    // what their list type knows. Nearby and theme lists replace the channel instead of setting a
    // group.
    V3::showOffers value{std::string(QxChannel::OFFER_LIST), "", std::nullopt, std::nullopt, "", std::nullopt};
    const auto& type = listType();
    if (auto tab = type.as<ListType::offerListTab>()) {
        value.country = tab->country ? tab->country->keyName() : std::string();
        if (tab->city) value.city = tab->city->keyName();
        value.group = std::string(kGroupTourTicket);
    } else if (type.is<ListType::offerListHotdeal>()) {
        value.group = std::string(kGroupAirtel);
    } else if (type.is<ListType::nearby>()) {
        value.channel = std::string(QxChannel::NEARBY);
    } else if (auto mark = type.as<ListType::offerListLandmark>()) {
        if (mark->landmark) value.landmark = mark->landmark->id();
    } else if (auto theme = type.as<ListType::themeOfferList>()) {
        value.channel = std::string(QxChannel::THEME_LIST);
        if (theme->theme) value.themeId = theme->theme->ID();
    }
    KOZStatistics::click(KOZStatistics::click::offerlistV3{V3(value)}).post();
}

void KOZOfferListV3ViewModel::didSelect(const KOZBannerInOffersProtocol& banner) {
    using Kind = KOZStatistics::click::OfferListViewType;
    KOZStatistics::click(KOZStatistics::click::offerListView{Kind(Kind::bannerList{banner.ID()})}).post();
    const std::string link = banner.link();
    // The filter link is not opened as a destination; the banner click above has been counted by
    // then.
    if (link == "koz://filter") return;
    navigator().open(KOZDeeplinkText(link), std::any());
}

// With `isRequest` false only the query changes, and the next request carries the new order. The
// query is refreshed here for that case, as requestOffers(true) would otherwise do it.
void KOZOfferListV3ViewModel::didSelect(Parameters::OfferList::OrderType ordering, bool isRequest) {
    parameter_->update(OfferListModelQuery::UpdateParameterType::order{ordering});
    parameter_->refresh();
    if (isRequest) requestOffers(true, false, nullptr);
}

void KOZOfferListV3ViewModel::didToggleInstaltlyBooking(bool enabled) {
    parameter_->update(OfferListModelQuery::UpdateParameterType::instantlyBooking{enabled});
    parameter_->refresh();
    requestOffers(true, false, nullptr);
}

void KOZOfferListV3ViewModel::completeSelect(const std::optional<Parameters::OfferList::DateRange>& dateRange) {
    parameter_->update(OfferListModelQuery::UpdateParameterType::dateRange{dateRange});
    parameter_->refresh();
    // Read back after the update, so the click names the range the query really holds. A cleared
    // range posts both ends unset.
    auto range = parameter_->get<OfferListModelQuery::DateRange>(OfferListModelQuery::GetParameterType::dateRange);
    using Kind = KOZStatistics::click::OfferListViewType;
    Kind::calendarFilterSubmit submit{range ? std::optional<std::string>(range->start) : std::nullopt,
                                      range ? range->end : std::nullopt};
    KOZStatistics::click(KOZStatistics::click::offerListView{Kind(submit)}).post();
    requestOffers(true, false, nullptr);
}

void KOZOfferListV3ViewModel::completeCategory(int index) {
    const bool theme = listType().is<ListType::themeOfferList>();
    // Three states: unset leaves the query alone, a null pointer clears the category, and a
    // pointer selects one. With four categories, index 4 picks categories[3], while 5 or -1 leaves
    // this unset.
    std::optional<std::shared_ptr<KOZClassification>> choice;
    if (index == 0) {
        choice = std::shared_ptr<KOZClassification>();
    } else if (index >= 1 && static_cast<std::size_t>(index) <= categories.size()) {
        // An entry that is not a KOZClassification leaves the choice unset, so the query keeps its
        // former category.
        if (auto picked = std::dynamic_pointer_cast<KOZClassification>(categories[static_cast<std::size_t>(index - 1)]))
            choice = picked;
    }
    if (choice) {
        if (theme) parameter_->update(OfferListModelQuery::UpdateParameterType::themeCategory{*choice});
        else parameter_->update(OfferListModelQuery::UpdateParameterType::category{*choice});
    }
    // Also moves the query back to the first page, which the category updates above rely on.
    requestOffers(true, false, nullptr);
}
