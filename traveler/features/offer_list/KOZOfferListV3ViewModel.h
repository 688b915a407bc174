#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZParameters.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZBannerInOffersProtocol;
class KOZCityProtocol;
class KOZClassificationProtocol;
class KOZCountryProtocol;
class KOZLandmarkProtocol;
class KOZOffers;
class KOZOffersParent;
class KOZOffersProtocol;
class KOZPagination;

// What opens one offer list page: the list it shows.
struct KOZOfferListV3ViewParam {
    Parameters::OfferList::ListType type;
};

// The model of one offer list page: owns the page's query, sends the
// offer-list request of its list type, keeps what the latest answer brought
// and reports through optional callbacks. The page screen (or the offer list
// container) owns it; request completions hold it weakly, so a model released
// mid-request is not touched while the caller's completion and the answer's
// analytics still run.
//
// Only the answer to the latest request counts: an answer that a newer
// request replaced is dropped whole (nothing stored, no callbacks, no
// analytics) and its caller's completion gets a cancelled failure. Main
// thread only.
class KOZOfferListV3ViewModel : public std::enable_shared_from_this<KOZOfferListV3ViewModel> {
public:
    using Result = KOZRequestResult<KOZOffersProtocol>;
    using Completion = std::function<void(const Result&)>;

    struct Key {
        static constexpr std::string_view group_category = "group_category";
    };
    struct Value {
        static constexpr std::string_view experience = "experience";
        static constexpr std::string_view hotdeal = "hot_deal";
    };

    static std::shared_ptr<KOZOfferListV3ViewModel> make(const KOZOfferListV3ViewParam& param);

    std::shared_ptr<KOZPagination> pagination;
    const std::shared_ptr<Parameters::OfferList>& parameter() const { return parameter_; }
    // Replacing the whole query only logs it; nothing is sent or reset.
    void setParameter(std::shared_ptr<Parameters::OfferList> parameter);
    const Parameters::OfferList::ListType& listType() const { return parameter_->listType(); }
    std::shared_ptr<KOZOffers> offers;
    std::shared_ptr<KOZOffersParent> offersParent;
    std::optional<std::vector<std::shared_ptr<KOZLandmarkProtocol>>> landmarks;
    std::optional<std::vector<std::string>> tags;
    std::vector<std::shared_ptr<KOZClassificationProtocol>> categories;
    bool isHaveInstantlyBookings = true;

    std::function<void()> showFilterViewHandler;
    std::function<void()> showCalendarViewHandler;
    std::function<void()> showSortingViewHandler;
    std::function<void()> dataUpdatedHandler;
    std::function<void()> needToUpdateCategoryHandler;
    std::function<void()> updateNavigationBarHandler;
    std::function<void(const std::shared_ptr<KOZLandmarkProtocol>&)> selectLandmarkHandler;
    Completion requestDataCompletedHandler;

    // The country and city of tab, hot-deal and landmark lists; none else.
    std::pair<std::shared_ptr<KOZCountryProtocol>, std::shared_ptr<KOZCityProtocol>> getCountryCity() const;

    void showFilterView();
    void showCalendar();
    void showSortingView();

    // Sends the list's request (page 1 first when `firstPage`); `isMore`
    // changes nothing sent. The answer is handled, then `completionHandler`
    // runs, then the list's analytics value is posted.
    void requestOffers(bool firstPage = false, bool isMore = false, Completion completionHandler = nullptr);
    void refresh(Completion completionHandler = nullptr);
    void more();
    void clearFilter(Completion completionHandler = nullptr);
    void processOffersResult(const Result& result);
    void dataUpdate();
    void sendStat();

    void didSelect(const KOZBannerInOffersProtocol& banner);
    void didSelect(Parameters::OfferList::OrderType ordering, bool isRequest = true);
    void didToggleInstaltlyBooking(bool enabled);
    void completeSelect(const std::optional<Parameters::OfferList::DateRange>& dateRange);
    // 0: every category; i >= 1: categories[i - 1]. An index past the list
    // leaves the query alone; the request goes out either way.
    void completeCategory(int index);

    // The query as the next request sends it (the query's own keys plus the
    // model's group, and a landmark list's place keys).
    Variant::Map requestDictionary() const;

private:
    explicit KOZOfferListV3ViewModel(const KOZOfferListV3ViewParam& param);
    void store(const KOZOffersProtocol& answer);
    void postAnswerAnalytics(const Variant::Map& sent) const;

    std::shared_ptr<Parameters::OfferList> parameter_;
    std::uint64_t latestRequest_ = 0;
};
