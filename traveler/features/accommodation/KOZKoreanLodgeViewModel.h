#pragma once

#include "platform/foundation/values/Variant.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZParameters.h"
#include "traveler/ui/cells/filter_bar_list/KOZFilterBarListViewModel.h"

#include <memory>
#include <optional>
#include <vector>

class KOZAccommodationLodgingsProtocol;
class KOZBannerProtocol;
class KOZCity;
class KOZCountry;
class KOZOfferLeastProtocol;
class TableViewDataSource;

// The input of the guesthouse list.
struct KOZKoreanLodgeViewParam {
    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::optional<Variant::Map> parameter;
};

// The view model of the guesthouse list ("한인민박") of a country or city: it
// owns the list's query (page, order, dates, place), asks GET
// "/accommodations/lodgings" one page at a time and turns each answer into
// the five sections of the table (title, banner pager, filter chips,
// guesthouses with at most one event banner among them, load-more row). It
// opens tapped banners' links through the navigator and posts the banner and
// wish analytics.
//
// Its paging is the base's. Every answer of the current request ends the
// loading state, a success without data included.
//
// Made with make(); the screen fills the handlers (capturing itself weakly).
// The request, the load-more row and the chips hold the model weakly. Main
// thread only.
class KOZKoreanLodgeViewModel : public KOZFilterBarListViewModel {
public:
    static std::shared_ptr<KOZKoreanLodgeViewModel> make(const std::optional<KOZKoreanLodgeViewParam>& viewParam,
                                                         const std::shared_ptr<UITableView>& tableView);
    explicit KOZKoreanLodgeViewModel(const std::optional<KOZKoreanLodgeViewParam>& viewParam);

    // `parameter` is the hot-deal kind of offer-list query: page 1,
    // "popular" at first.
    std::shared_ptr<KOZCountry> country;
    std::shared_ptr<KOZCity> city;
    std::vector<std::shared_ptr<KOZCountry>> countries;

    // `firstPage` (the request's page 1) rebuilds the list; a further page
    // appends its guesthouses.
    virtual void processLodginsResult(const KOZRequestResult<KOZAccommodationLodgingsProtocol>& result,
                                      bool firstPage);

    // The query the next request sends: the offer-list query with "country"
    // and "city" set to the place's key names (left out when absent or "").
    Variant::Map requestDictionary() const;

protected:
    // GET "/accommodations/lodgings" with requestDictionary().
    void sendPage(const KOZPaging::Ask& ask) override;
    // Date and sort.
    KOZOfferListFilterButtonCellViewModel::Items makeChips() override;
    Variant::Map firstPageQuestion() const override { return requestDictionary(); }
    // The place the rows show.
    void keepShownChoices() override;
    void restoreShownChoices() override;

private:
    void appendLodging(const std::shared_ptr<KOZOfferLeastProtocol>& offer,
                       const KOZAccommodationLodgingsProtocol& answer);
    void appendEventBanner(const std::shared_ptr<KOZBannerProtocol>& banner, bool listBanner);

    std::shared_ptr<KOZCountry> shownCountry_;
    std::shared_ptr<KOZCity> shownCity_;
};
