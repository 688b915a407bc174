#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/base/KOZPaging.h"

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
// Its pages follow KOZPaging: every request that is not a further page is a
// first page and replaces whatever is on its way; a further page goes out
// only when the rule hands one out (one at a time, never past the answer's
// total pages, never a page shown), and the query's page is the page asked.
// An answer that a newer request replaced is dropped whole (nothing stored,
// no callbacks, no analytics) and its caller's completion gets a cancelled
// failure. A further page that answers another page, or comes without a
// body, ends paging: nothing is stored and `pagingEndedHandler` runs in
// place of the answer's handling; an empty page is shown and is the last. A
// failed further page is asked again only after resumePaging() (the screen
// calls it when the traveller drags) or with the next first page. Main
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

    // What a caller's completion gets for an answer a newer request replaced:
    // a cancellation by these words (a time-out shares its status, not them).
    static constexpr std::string_view replacedMessage = "요청이 취소되었습니다.";
    static bool wasReplaced(const Result& result);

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
    // Told that a further page ended paging (see above): the rows stay, the
    // load-more row goes, the loading ends. Runs before the caller's completion.
    std::function<void()> pagingEndedHandler;

    // The country and city of tab, hot-deal and landmark lists; none else.
    std::pair<std::shared_ptr<KOZCountryProtocol>, std::shared_ptr<KOZCityProtocol>> getCountryCity() const;

    void showFilterView();
    void showCalendar();
    void showSortingView();

    // Sends the list's request (page 1 first when `firstPage`). Without
    // `isMore` (or with `firstPage`) it is a first page, sent as the query
    // stands; with `isMore` alone it is the further page the paging rule
    // hands out, and nothing goes out (no completion either) when it hands
    // out none. The answer is handled, then `completionHandler` runs, then
    // the list's analytics value is posted.
    void requestOffers(bool firstPage = false, bool isMore = false, Completion completionHandler = nullptr);
    void refresh(Completion completionHandler = nullptr);
    // The next page, when the paging rule lets one go out.
    void more();
    // The traveller moved the list: a failed page is asked again at once.
    void resumePaging();
    const KOZPaging& paging() const { return paging_; }
    // Whether the answer handled last (or being handled) was a first page:
    // it replaces the rows, a further page appends to them.
    bool isFirstPageAnswer() const { return firstPageAnswer_; }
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
    KOZPaging paging_;
    bool firstPageAnswer_ = true;
};
